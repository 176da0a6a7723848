#include "presentation/features/serving_order/bloc/serving_order_merge.h"

#include "data/models/order/order_ext.h"
#include "data/models/order/order_item_ext.h"

#include <algorithm>
#include <map>

namespace pos::ServingOrderMerge {

namespace {

QString text(const std::optional<QString>& s) { return s.value_or(QString()); }

std::vector<ServingOrderItemOptionType> optionTypesOf(const std::vector<OrderOptionType>& types, bool skipEmpty) {
    std::vector<ServingOrderItemOptionType> out;
    out.reserve(types.size());
    for (const auto& t : types) {
        if (skipEmpty && t.options.empty()) continue;
        std::vector<QString> names;
        names.reserve(t.options.size());
        for (const auto& o : t.options) names.push_back(text(o.name));
        out.push_back({t.name, std::move(names)});
    }
    return out;
}

std::vector<ServingOrderLinkedProduct> linkedOf(const OrderItem& item) {
    std::vector<ServingOrderLinkedProduct> out;
    if (!item.linkedProductGroups) return out;
    for (const auto& g : *item.linkedProductGroups)
        for (const auto& p : g.linkedProducts)
            out.push_back({OrderLinkProductExt::getName(p), p.qty, optionTypesOf(p.optionTypes, true)});
    return out;
}

bool itemOpen(const std::optional<qint64>& qty, const std::optional<qint64>& delivered) {
    return delivered.value_or(0) < qty.value_or(0);
}

// The kitchen lines with something left to make or serve once the refunded units are taken out: a
// refunded unit is neither made nor served.
std::vector<OrderItem> servingItems(const Order& order) {
    std::vector<OrderItem> out = OrderExt::kitchenItems(order);
    std::erase_if(out, [](const OrderItem& i) { return i.unitsLeft() <= 0; });
    return out;
}

qint64 quantityOf(const std::vector<ServingTableOrder>& orders) {
    qint64 n = 0;
    for (const auto& o : orders)
        if (o.items)
            for (const auto& i : *o.items) n += i.qty.value_or(0);
    return n;
}

// The table with its orders of `orderId` dropped and its quantity counted again.
ServingTable withoutOrder(const ServingTable& t, const QString& orderId) {
    std::vector<ServingTableOrder> kept;
    if (t.orders)
        for (const auto& o : *t.orders)
            if (text(o.id) != orderId) kept.push_back(o);
    const qint64 quantity = quantityOf(kept);
    return t.copyWith(std::move(kept), quantity);
}

std::vector<ServingTable> validTables(std::vector<ServingTable> tables) {
    std::erase_if(tables, [](const ServingTable& t) { return !ServingTableExt::isValid(t); });
    return tables;
}

std::vector<ServingOrderByItems> entriesWithout(const ServingItemProduct& p, const QString& orderId) {
    std::vector<ServingOrderByItems> kept;
    if (p.orders)
        for (const auto& e : *p.orders)
            if (text(e.id) != orderId) kept.push_back(e);
    return kept;
}

std::vector<ServingItemProduct> withoutOrderEntries(const std::vector<ServingItemProduct>& list, const QString& orderId) {
    std::vector<ServingItemProduct> out;
    out.reserve(list.size());
    for (const auto& p : list) {
        ServingItemProduct next = p.copyWith(entriesWithout(p, orderId));
        if (ServingItemProductExt::isServing(next)) out.push_back(std::move(next));
    }
    return out;
}

}  // namespace

bool isStillServing(const Order& order) {
    const std::vector<OrderItem> items = servingItems(order);
    if (items.empty()) return false;
    if (order.status) {
        using S = OrderStatusEnum;
        switch (*order.status) {
        case S::reject:
        case S::canceled:
        case S::failed:
        case S::refunded:
        case S::recalled: return false;
        default: break;
        }
    }
    if (order.deletedAt) return false;
    return std::any_of(items.begin(), items.end(), [](const OrderItem& i) { return i.deliveryQty.value_or(0) < i.unitsLeft(); });
}

ServingOrderItem mapItem(const OrderItem& item) {
    ServingOrderItem s;
    s.id = item.id;
    s.productId = item.productId;
    s.productName = item.productName;
    s.productSizeName = item.productSizeName;
    // Counted without the refunded units, as the serving reads count them; a line served before
    // a refund reads all served.
    s.qty = item.qty ? std::optional<qint64>(item.unitsLeft()) : std::nullopt;
    s.deliveryQty = item.deliveryQty && s.qty ? std::optional<qint64>(std::min(*item.deliveryQty, *s.qty)) : item.deliveryQty;
    s.note = item.note;
    s.optionTypes = optionTypesOf(item.optionTypes.value_or(std::vector<OrderOptionType>{}), false);
    s.linkedProducts = linkedOf(item);
    return s;
}

namespace {
std::vector<ServingOrderItem> mappedItems(const Order& order) {
    std::vector<ServingOrderItem> out;
    for (const auto& i : servingItems(order)) out.push_back(mapItem(i));
    return out;
}
qint64 unitsToServe(const Order& order) {
    qint64 n = 0;
    for (const auto& i : servingItems(order)) n += i.unitsLeft();
    return n;
}
}  // namespace

ServingOrder toServingOrder(const Order& order) {
    ServingOrder s;
    s.id = order.id;
    s.incrementId = order.incrementId;
    s.createdAt = order.createdAt;
    s.toGo = order.toGo;
    s.tableId = order.tableId;
    s.tableName = order.tableName;
    s.ticketNumber = order.ticketNumber;
    s.note = order.note;
    s.itemQuantity = unitsToServe(order);
    s.orderItems = mappedItems(order);
    return s;
}

ServingTableOrder toServingTableOrder(const Order& order) {
    return ServingTableOrder{order.id, order.incrementId, order.toGo, mappedItems(order)};
}

std::vector<ServingOrderByItems> toServingOrderByItems(const Order& order) {
    std::vector<ServingOrderByItems> out;
    for (const auto& i : servingItems(order)) {
        const ServingOrderItem m = mapItem(i);
        ServingOrderItemByItems item;
        item.id = m.id;
        item.productSizeName = m.productSizeName;
        item.note = m.note;
        item.qty = m.qty;
        item.deliveryQty = m.deliveryQty;
        item.optionTypes = m.optionTypes;
        item.linkedProducts = m.linkedProducts;
        item.productId = m.productId;
        item.productName = m.productName;
        ServingOrderByItems e;
        e.id = order.id;
        e.tableName = order.tableName;
        e.incrementId = order.incrementId;
        e.toGo = order.toGo;
        e.item = std::move(item);
        e.ticketNumber = order.ticketNumber;
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<ServingOrder> syncServingOrder(const std::vector<ServingOrder>& list, const Order& order) {
    const QString id = text(order.id);
    std::vector<ServingOrder> out;
    out.reserve(list.size() + 1);
    if (!isStillServing(order)) {
        for (const auto& o : list)
            if (text(o.id) != id) out.push_back(o);
        return out;
    }
    const ServingOrder mapped = toServingOrder(order);
    bool replaced = false;
    for (const auto& o : list) {
        if (text(o.id) == id) {
            out.push_back(mapped);
            replaced = true;
        } else {
            out.push_back(o);
        }
    }
    if (!replaced) out.push_back(mapped);
    std::erase_if(out, [](const ServingOrder& o) { return !ServingOrderExt::isServing(o); });
    return out;
}

std::vector<ServingTable> syncServingTable(const std::vector<ServingTable>& list, const Order& order) {
    const QString id = text(order.id);
    const QString tableId = text(order.tableId);
    std::vector<ServingTable> out;
    out.reserve(list.size() + 1);
    // An order without a table (to go) has no card here: it only leaves the tables it was in.
    if (!isStillServing(order) || tableId.isEmpty()) {
        for (const auto& t : list) out.push_back(withoutOrder(t, id));
        return validTables(std::move(out));
    }
    const ServingTableOrder mapped = toServingTableOrder(order);
    bool tableFound = false;
    for (const auto& t : list) {
        if (text(t.tableId) != tableId) {
            out.push_back(withoutOrder(t, id));
            continue;
        }
        tableFound = true;
        std::vector<ServingTableOrder> orders;
        bool replaced = false;
        if (t.orders)
            for (const auto& o : *t.orders) {
                if (text(o.id) == id) {
                    orders.push_back(mapped);
                    replaced = true;
                } else {
                    orders.push_back(o);
                }
            }
        if (!replaced) orders.push_back(mapped);
        const qint64 quantity = quantityOf(orders);
        out.push_back(t.copyWith(std::move(orders), quantity));
    }
    if (!tableFound) {
        ServingTable t;
        t.tableId = order.tableId;
        t.tableName = order.tableName;
        t.createdAt = order.createdAt;
        t.itemQuantity = unitsToServe(order);
        t.orders = std::vector<ServingTableOrder>{mapped};
        out.push_back(std::move(t));
    }
    return validTables(std::move(out));
}

std::vector<ServingItemProduct> syncServingItem(const std::vector<ServingItemProduct>& list, const Order& order) {
    const QString id = text(order.id);
    if (!isStillServing(order)) return withoutOrderEntries(list, id);
    const std::vector<ServingOrderByItems> entries = toServingOrderByItems(order);
    const auto productOf = [](const ServingOrderByItems& e) { return e.item ? e.item->productId : std::optional<QString>{}; };
    std::vector<ServingOrderByItems> pending = entries;
    std::vector<ServingItemProduct> out;
    out.reserve(list.size() + pending.size());
    for (const auto& p : list) {
        std::vector<ServingOrderByItems> matches;
        std::vector<ServingOrderByItems> rest;
        for (auto& e : pending) (productOf(e) == p.productId ? matches : rest).push_back(std::move(e));
        pending = std::move(rest);
        if (!matches.empty()) {
            std::vector<ServingOrderByItems> next = entriesWithout(p, id);
            next.insert(next.end(), std::make_move_iterator(matches.begin()), std::make_move_iterator(matches.end()));
            out.push_back(p.copyWith(std::move(next)));
            continue;
        }
        const bool takenEarlier = std::any_of(entries.begin(), entries.end(),
                                              [&](const ServingOrderByItems& e) { return productOf(e) == p.productId; });
        if (takenEarlier)
            out.push_back(p);
        else
            out.push_back(p.copyWith(entriesWithout(p, id)));
    }
    // What is left starts products of its own, in order of first appearance.
    std::vector<ServingItemProduct> added;
    for (auto& e : pending) {
        const auto product = productOf(e);
        auto it = std::find_if(added.begin(), added.end(), [&](const ServingItemProduct& p) { return p.productId == product; });
        if (it == added.end()) {
            ServingItemProduct p;
            p.productName = e.item ? e.item->productName : std::nullopt;
            p.productId = product;
            p.orders = std::vector<ServingOrderByItems>{};
            added.push_back(std::move(p));
            it = std::prev(added.end());
        }
        it->orders->push_back(std::move(e));
    }
    out.insert(out.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    std::erase_if(out, [](const ServingItemProduct& p) { return !p.orders || p.orders->empty(); });
    return out;
}

qint64 oneMoreServed(const std::optional<qint64>& now, const std::optional<qint64>& before, const std::optional<qint64>& qty) {
    const qint64 current = now.value_or(0);
    qint64 next = std::max(current, before.value_or(current) + 1);
    if (qty) next = std::min(next, std::max(*qty, current));
    return next;
}

std::optional<qint64> deliveredInOrders(const std::vector<ServingOrder>& list, const QString& itemId) {
    for (const auto& o : list)
        if (o.orderItems)
            for (const auto& i : *o.orderItems)
                if (text(i.id) == itemId) return i.deliveryQty.value_or(0);
    return std::nullopt;
}

std::optional<qint64> deliveredInTables(const std::vector<ServingTable>& list, const QString& itemId) {
    for (const auto& t : list)
        if (t.orders)
            for (const auto& o : *t.orders)
                if (o.items)
                    for (const auto& i : *o.items)
                        if (text(i.id) == itemId) return i.deliveryQty.value_or(0);
    return std::nullopt;
}

std::optional<qint64> deliveredInItems(const std::vector<ServingItemProduct>& list, const QString& itemId) {
    for (const auto& p : list)
        if (p.orders)
            for (const auto& e : *p.orders)
                if (e.item && text(e.item->id) == itemId) return e.item->deliveryQty.value_or(0);
    return std::nullopt;
}

QString orderOfItemInOrders(const std::vector<ServingOrder>& list, const QString& itemId) {
    for (const auto& o : list)
        if (o.orderItems)
            for (const auto& i : *o.orderItems)
                if (text(i.id) == itemId) return text(o.id);
    return {};
}

QString orderOfItemInTables(const std::vector<ServingTable>& list, const QString& itemId) {
    for (const auto& t : list)
        if (t.orders)
            for (const auto& o : *t.orders)
                if (o.items)
                    for (const auto& i : *o.items)
                        if (text(i.id) == itemId) return text(o.id);
    return {};
}

QString orderOfItemInItems(const std::vector<ServingItemProduct>& list, const QString& itemId) {
    for (const auto& p : list)
        if (p.orders)
            for (const auto& e : *p.orders)
                if (e.item && text(e.item->id) == itemId) return text(e.id);
    return {};
}

std::vector<QString> ordersOfTable(const std::vector<ServingTable>& list, const QString& tableId) {
    std::vector<QString> out;
    for (const auto& t : list)
        if (text(t.tableId) == tableId && t.orders)
            for (const auto& o : *t.orders)
                if (o.id) out.push_back(*o.id);
    return out;
}

namespace {
// The items with one more unit of `itemId` served.
std::vector<ServingOrderItem> oneMore(const std::vector<ServingOrderItem>& items, const QString& itemId,
                                      const std::optional<qint64>& before, bool* hit = nullptr) {
    std::vector<ServingOrderItem> out = items;
    for (auto& i : out)
        if (text(i.id) == itemId) {
            i.deliveryQty = oneMoreServed(i.deliveryQty, before, i.qty);
            if (hit) *hit = true;
        }
    return out;
}
}  // namespace

std::vector<ServingOrder> servedItemByOrder(const std::vector<ServingOrder>& list, const QString& itemId,
                                            const std::optional<qint64>& before) {
    std::vector<ServingOrder> out;
    out.reserve(list.size());
    for (const auto& o : list) {
        ServingOrder next = o.orderItems ? o.copyWith(oneMore(*o.orderItems, itemId, before)) : o;
        if (ServingOrderExt::isServing(next)) out.push_back(std::move(next));
    }
    return out;
}

TableServe servedItemByTable(const std::vector<ServingTable>& list, const QString& itemId, const std::optional<qint64>& before) {
    TableServe r;
    std::optional<QString> servedTable;
    for (const auto& t : list) {
        std::vector<ServingTableOrder> orders;
        if (t.orders)
            for (const auto& o : *t.orders) {
                bool hit = false;
                ServingTableOrder next = o.items ? o.copyWith(oneMore(*o.items, itemId, before, &hit)) : o;
                if (hit) servedTable = text(t.tableId);
                if (ServingTableOrderExt::isServing(next)) orders.push_back(std::move(next));
            }
        ServingTable next = t.copyWith(std::move(orders));
        if (ServingTableExt::isValid(next)) r.list.push_back(std::move(next));
    }
    if (servedTable && !servedTable->isEmpty())
        r.isDone =
            std::none_of(r.list.begin(), r.list.end(), [&](const ServingTable& t) { return text(t.tableId) == *servedTable; });
    return r;
}

ItemServe servedItemByItem(const std::vector<ServingItemProduct>& list, const QString& itemId,
                           const std::optional<qint64>& before) {
    ItemServe r;
    r.list.reserve(list.size());
    QString servedOrder;
    for (const auto& p : list) {
        if (!p.orders) {
            r.list.push_back(p);
            continue;
        }
        std::vector<ServingOrderByItems> entries = *p.orders;
        for (auto& e : entries)
            if (e.item && text(e.item->id) == itemId) {
                e.item->deliveryQty = oneMoreServed(e.item->deliveryQty, before, e.item->qty);
                servedOrder = text(e.id);
                r.found = true;
            }
        r.list.push_back(p.copyWith(std::move(entries)));
    }
    if (!r.found || servedOrder.isEmpty()) return r;
    const bool orderLeft = std::any_of(r.list.begin(), r.list.end(), [&](const ServingItemProduct& p) {
        return p.orders && std::any_of(p.orders->begin(), p.orders->end(), [&](const ServingOrderByItems& e) {
                   return text(e.id) == servedOrder && e.item && itemOpen(e.item->qty, e.item->deliveryQty);
               });
    });
    if (!orderLeft) r.list = withoutOrderEntries(r.list, servedOrder);
    return r;
}

std::vector<ServingOrder> servedAllOrder(const std::vector<ServingOrder>& list, const QString& orderId) {
    std::vector<ServingOrder> out;
    out.reserve(list.size());
    for (const auto& o : list) {
        ServingOrder next = o;
        if (text(o.id) == orderId && next.orderItems)
            for (auto& i : *next.orderItems)
                if (i.qty) i.deliveryQty = i.qty;
        if (ServingOrderExt::isServing(next)) out.push_back(std::move(next));
    }
    return out;
}

std::vector<ServingTable> servedAllTable(const std::vector<ServingTable>& list, const QString& tableId) {
    std::vector<ServingTable> out;
    out.reserve(list.size());
    for (const auto& t : list) {
        if (text(t.tableId) != tableId) {
            out.push_back(t);
            continue;
        }
        std::vector<ServingTableOrder> orders;
        if (t.orders)
            for (auto o : *t.orders) {
                if (o.items)
                    for (auto& i : *o.items)
                        if (i.qty) i.deliveryQty = i.qty;
                if (ServingTableOrderExt::isServing(o)) orders.push_back(std::move(o));
            }
        ServingTable next = t.copyWith(std::move(orders));
        if (ServingTableExt::isValid(next)) out.push_back(std::move(next));
    }
    return out;
}

}  // namespace pos::ServingOrderMerge
