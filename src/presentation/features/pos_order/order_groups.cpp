#include "presentation/features/pos_order/order_groups.h"

#include "common/core/clock.h"
#include "common/utils/date_time_utils.h"

#include <algorithm>

namespace pos {

namespace {
qint64 number(const PosOrder& o) { return o.incrementId.value_or(0); }
QString idOf(const PosOrder& o) { return o.id.value_or(QString()); }
}  // namespace

QString OrderGroups::dayKey(const std::optional<DateTime>& createdAt) {
    // The shop's day: an order made late in the evening belongs to the day the shop saw it.
    const QDateTime inShop = DateTimeUtils::toShopTimeZone(createdAt ? *createdAt : appClock().now());
    return inShop.date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00.000");
}

qint64 OrderGroups::orderCount() const {
    qint64 n = 0;
    for (const auto& g : groups_) n += qint64(g.data->orders.size());
    return n;
}

bool OrderGroups::contains(const QString& id) const {
    for (const auto& g : groups_)
        if (g.data->ids.contains(id)) return true;
    return false;
}

const std::vector<PosOrder>* OrderGroups::day(const QString& key) const {
    for (const auto& g : groups_)
        if (g.day == key) return &g.data->orders;
    return nullptr;
}

OrderGroups::Day& OrderGroups::editable(size_t index) {
    // Copy on write: the group may still belong to an earlier state.
    auto copy = std::make_shared<Day>(*groups_[index].data);
    Day& out = *copy;
    groups_[index].data = std::move(copy);
    return out;
}

void OrderGroups::insertSorted(const QString& key, const PosOrder& order) {
    for (size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].day != key) continue;
        Day& d = editable(i);
        // After every order with the same or a higher number: the group stays sorted as a
        // stable sort of the appended order would leave it.
        const auto at = std::upper_bound(d.orders.begin(), d.orders.end(), number(order),
                                         [](qint64 n, const PosOrder& o) { return n > number(o); });
        d.orders.insert(at, order);
        d.ids.insert(idOf(order));
        return;
    }
    auto d = std::make_shared<Day>();
    d->orders.push_back(order);
    d->ids.insert(idOf(order));
    groups_.push_back(Group{key, std::move(d)});
}

OrderGroups OrderGroups::merged(const std::vector<PosOrder>& orders) const {
    OrderGroups out = *this;
    std::vector<const PosOrder*> fresh;
    fresh.reserve(orders.size());
    for (const auto& o : orders)
        if (!contains(idOf(o))) fresh.push_back(&o);
    // Each touched group is copied once for the whole page; `mine` holds the copies and the
    // groups this merge made.
    std::vector<Day*> mine(out.groups_.size(), nullptr);
    for (const PosOrder* o : fresh) {
        const QString key = dayKey(o->createdAt);
        size_t i = 0;
        while (i < out.groups_.size() && out.groups_[i].day != key) ++i;
        if (i == out.groups_.size()) {
            auto d = std::make_shared<Day>();
            mine.push_back(d.get());
            out.groups_.push_back(Group{key, std::move(d)});
        } else if (!mine[i]) {
            mine[i] = &out.editable(i);
        }
        Day& d = *mine[i];
        const auto at = std::upper_bound(d.orders.begin(), d.orders.end(), number(*o),
                                         [](qint64 n, const PosOrder& x) { return n > number(x); });
        d.orders.insert(at, *o);
        d.ids.insert(idOf(*o));
    }
    return out;
}

OrderGroups OrderGroups::refreshed(const PosOrder& loaded) const {
    OrderGroups out = *this;
    const QString id = idOf(loaded);
    const QString key = dayKey(loaded.createdAt);
    for (size_t i = 0; i < out.groups_.size(); ++i) {
        if (!out.groups_[i].data->ids.contains(id)) continue;
        const auto& list = out.groups_[i].data->orders;
        const auto at = std::find_if(list.begin(), list.end(), [&](const PosOrder& o) { return idOf(o) == id; });
        const size_t pos = size_t(at - list.begin());
        const PosOrder updated = list[pos].copyWith({.orderTransactions = loaded.orderTransactions});
        if (out.groups_[i].day == key) {
            out.editable(i).orders[pos] = updated;
            return out;
        }
        Day& d = out.editable(i);
        d.orders.erase(d.orders.begin() + qsizetype(pos));
        // Another order with the same id may remain in this group.
        d.ids.clear();
        for (const auto& o : d.orders) d.ids.insert(idOf(o));
        if (d.orders.empty()) out.groups_.erase(out.groups_.begin() + qsizetype(i));
        out.insertSorted(key, updated);
        return out;
    }
    out.insertSorted(key, loaded);
    return out;
}

bool OrderGroups::operator==(const OrderGroups& o) const {
    if (groups_.size() != o.groups_.size()) return false;
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].day != o.groups_[i].day || groups_[i].data != o.groups_[i].data) return false;
    return true;
}

}  // namespace pos
