#pragma once
// The listed orders of the order history, grouped by the local day on which each was created.
// Groups keep the order in which their day first appeared; within a group the highest order
// number comes first. Groups are shared between successive states and copied only when they
// change, so merging a page costs what the page touches, not what the list holds.
#include "data/repositories/order/pos_order.h"

#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class OrderGroups {
public:
    struct Day {
        std::vector<PosOrder> orders;  // highest incrementId first
        QSet<QString> ids;             // an order without id counts as the empty id
    };
    struct Group {
        QString day;  // local midnight, "2024-03-05T00:00:00.000"
        std::shared_ptr<const Day> data;
        const std::vector<PosOrder>& orders() const { return data->orders; }
    };

    // The day key of an order's creation in local time; an order without one falls under
    // the current local day.
    static QString dayKey(const std::optional<DateTime>& createdAt);

    const std::vector<Group>& groups() const { return groups_; }
    bool empty() const { return groups_.empty(); }
    qint64 orderCount() const;
    bool contains(const QString& id) const;
    // The group of that day, or nothing.
    const std::vector<PosOrder>* day(const QString& key) const;

    // The orders not listed yet added under their days (a page's repeats of one order are kept).
    OrderGroups merged(const std::vector<PosOrder>& orders) const;
    // One order reloaded: a listed order takes only the reloaded transactions (and moves to
    // the reloaded day when that differs); an order not listed is added.
    OrderGroups refreshed(const PosOrder& loaded) const;

    // Same groups, not same values: every change makes new groups.
    bool operator==(const OrderGroups& o) const;

private:
    void insertSorted(const QString& key, const PosOrder& order);
    Day& editable(size_t index);

    std::vector<Group> groups_;
};

}  // namespace pos
