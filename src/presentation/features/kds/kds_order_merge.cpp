#include "presentation/features/kds/kds_order_merge.h"

#include <QHash>
#include <algorithm>

namespace pos::KdsOrderMerge {

namespace {
bool hasId(const KdsOrder& o, const QString& id) { return o.id && *o.id == id; }
}  // namespace

bool isHeldAt(const KdsOrder& order, const DateTime& now) { return order.holdOrderTime && order.holdOrderTime->isAfter(now); }

Lists splitByHold(std::vector<KdsOrder> loaded, const DateTime& now) {
    Lists out;
    for (auto& o : loaded) (isHeldAt(o, now) ? out.held : out.active).push_back(std::move(o));
    return out;
}

std::vector<KdsOrder> stillNeeded(std::vector<KdsOrder> orders) {
    std::erase_if(orders, [](const KdsOrder& o) { return !KdsOrderX::hasShowOrderItemAndServing(o); });
    return orders;
}

std::optional<qint64> deliveredOf(const std::vector<KdsOrder>& orders, const QString& itemId) {
    for (const auto& o : orders) {
        if (!o.orderItems) continue;
        for (const auto& i : *o.orderItems)
            if (i.id && *i.id == itemId) return i.deliveryQty;
    }
    return std::nullopt;
}

std::vector<KdsOrder> servedItem(const std::vector<KdsOrder>& orders, const QString& itemId,
                                 std::optional<qint64> deliveredBefore) {
    std::vector<KdsOrder> next = orders;
    if (deliveredBefore) {
        for (auto& o : next) {
            if (!o.orderItems) continue;
            for (auto& i : *o.orderItems) {
                if (!i.id || *i.id != itemId) continue;
                // Never above the quantity, and never below what a newer copy says.
                i.deliveryQty = std::max(i.deliveryQty, std::min(*deliveredBefore + 1, i.qty));
            }
        }
    }
    return stillNeeded(std::move(next));
}

std::vector<KdsOrder> completed(const std::vector<KdsOrder>& orders, const QString& orderId) {
    std::vector<KdsOrder> next = orders;
    for (auto& o : next) {
        if (!hasId(o, orderId) || !o.orderItems) continue;
        for (auto& i : *o.orderItems) i.deliveryQty = i.qty;
    }
    return stillNeeded(std::move(next));
}

Lists refetched(const Lists& current, const std::vector<KdsOrder>& fetched, const DateTime& now) {
    // The reply by id, in first-seen order, a later duplicate replacing an earlier one.
    std::vector<QString> ids;
    QHash<QString, const KdsOrder*> byId;
    for (const auto& o : fetched) {
        if (!o.id) continue;
        auto it = byId.find(*o.id);
        if (it == byId.end()) {
            ids.push_back(*o.id);
            byId.insert(*o.id, &o);
        } else {
            it.value() = &o;
        }
    }
    QHash<QString, bool> heldNow;  // id -> whether it belongs to the held list
    for (const auto& id : ids) heldNow.insert(id, isHeldAt(*byId.value(id), now));

    Lists out;
    out.active.reserve(current.active.size() + ids.size());
    QHash<QString, bool> placed;
    for (const auto& o : current.active) {
        const auto it = o.id ? heldNow.constFind(*o.id) : heldNow.constEnd();
        if (it == heldNow.constEnd()) {
            out.active.push_back(o);
        } else if (!it.value()) {
            out.active.push_back(*byId.value(*o.id));
            placed.insert(*o.id, true);
        }
    }
    out.held.reserve(current.held.size() + ids.size());
    for (const auto& o : current.held) {
        const auto it = o.id ? heldNow.constFind(*o.id) : heldNow.constEnd();
        if (it == heldNow.constEnd()) {
            out.held.push_back(o);
        } else if (it.value() && !placed.contains(*o.id)) {
            out.held.push_back(*byId.value(*o.id));
            placed.insert(*o.id, true);
        }
    }
    for (const auto& id : ids) {
        if (placed.contains(id)) continue;
        (heldNow.value(id) ? out.held : out.active).push_back(*byId.value(id));
    }
    out.active = stillNeeded(std::move(out.active));
    return out;
}

std::optional<std::vector<KdsOrder>> swapped(const std::vector<KdsOrder>& orders, const QString& a, const QString& b) {
    const auto i = indexOf(orders, a);
    const auto j = indexOf(orders, b);
    if (!i || !j) return std::nullopt;
    std::vector<KdsOrder> next = orders;
    std::swap(next[*i], next[*j]);
    return next;
}

std::vector<KdsOrder> replacedOrAppended(std::vector<KdsOrder> orders, const KdsOrder& order) {
    if (order.id)
        if (const auto i = indexOf(orders, *order.id)) {
            orders[*i] = order;
            return orders;
        }
    orders.push_back(order);
    return orders;
}

std::vector<KdsOrder> without(const std::vector<KdsOrder>& orders, const QString& orderId) {
    std::vector<KdsOrder> next;
    next.reserve(orders.size());
    for (const auto& o : orders)
        if (!hasId(o, orderId)) next.push_back(o);
    return next;
}

std::optional<size_t> indexOf(const std::vector<KdsOrder>& orders, const QString& orderId) {
    for (size_t i = 0; i < orders.size(); ++i)
        if (hasId(orders[i], orderId)) return i;
    return std::nullopt;
}

}  // namespace pos::KdsOrderMerge
