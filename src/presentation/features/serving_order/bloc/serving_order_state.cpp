#include "presentation/features/serving_order/bloc/serving_order_state.h"

#include "generated/s.h"

#include <algorithm>

namespace pos {

QString toName(ServingOrderTab tab) {
    const S& s = S::current();
    switch (tab) {
    case ServingOrderTab::orders: return s.byOrderTab();
    case ServingOrderTab::tables: return s.byTableTab();
    case ServingOrderTab::items: return s.byItemTab();
    }
    return {};
}

QString toName(OrderServingType type) {
    const S& s = S::current();
    return type == OrderServingType::unserved ? s.unservedItems() : s.delayedItems();
}

ServingOrderState ServingOrderState::copyWith(const Patch& p) const {
    ServingOrderState c = *this;
    if (p.status) c.status = *p.status;
    if (p.byTableStatus) c.byTableStatus = *p.byTableStatus;
    if (p.byItemStatus) c.byItemStatus = *p.byItemStatus;
    if (p.servingOrders) c.servingOrders = *p.servingOrders;
    if (p.servingOrdersByTable) c.servingOrdersByTable = *p.servingOrdersByTable;
    if (p.servingOrderItems) c.servingOrderItems = *p.servingOrderItems;
    if (p.shopId) c.shopId = *p.shopId;
    if (p.currentTab) c.currentTab = *p.currentTab;
    return c;
}

namespace ServingOrderStateExt {

namespace {
qint64 left(const std::optional<qint64>& qty, const std::optional<qint64>& delivered) {
    return std::max<qint64>(0, qty.value_or(0) - delivered.value_or(0));
}
qint64 leftOf(const std::optional<std::vector<ServingOrderItem>>& items) {
    qint64 n = 0;
    if (items)
        for (const auto& i : *items) n += left(i.qty, i.deliveryQty);
    return n;
}
template <class T>
void sortByIncrement(std::vector<T>& list) {
    if (list.size() <= 2) return;
    std::stable_sort(list.begin(), list.end(),
                     [](const T& a, const T& b) { return a.incrementId.value_or(0) < b.incrementId.value_or(0); });
}
}  // namespace

qint64 unservedItemsByOrder(const ServingOrderState& s) {
    qint64 n = 0;
    for (const auto& o : s.servingOrders) n += leftOf(o.orderItems);
    return n;
}

qint64 unservedItemsByTable(const ServingOrderState& s) {
    qint64 n = 0;
    for (const auto& t : s.servingOrdersByTable)
        if (t.orders)
            for (const auto& o : *t.orders) n += leftOf(o.items);
    return n;
}

qint64 unservedItemsByItem(const ServingOrderState& s) {
    qint64 n = 0;
    for (const auto& p : s.servingOrderItems)
        if (p.orders)
            for (const auto& e : *p.orders)
                if (e.item) n += left(e.item->qty, e.item->deliveryQty);
    return n;
}

qint64 unservedItems(const ServingOrderState& s) {
    switch (s.currentTab) {
    case ServingOrderTab::orders: return unservedItemsByOrder(s);
    case ServingOrderTab::tables: return unservedItemsByTable(s);
    case ServingOrderTab::items: return unservedItemsByItem(s);
    }
    return 0;
}

std::vector<ServingOrder> sortServingOrders(const ServingOrderState& s) {
    std::vector<ServingOrder> out = s.servingOrders;
    sortByIncrement(out);
    return out;
}

std::vector<ServingItemProduct> sortServingOrderItems(const ServingOrderState& s) {
    std::vector<ServingItemProduct> out;
    out.reserve(s.servingOrderItems.size());
    for (const auto& p : s.servingOrderItems) {
        std::vector<ServingOrderByItems> entries = p.orders.value_or(std::vector<ServingOrderByItems>{});
        sortByIncrement(entries);
        out.push_back(p.copyWith(std::move(entries)));
    }
    return out;
}

}  // namespace ServingOrderStateExt

}  // namespace pos
