#pragma once
// How the kitchen display folds a reply into its lists without reloading everything. Plain
// functions over the lists, so that each rule can be checked (and timed) on its own.
#include "data/remote/kds/kds_order.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos::KdsOrderMerge {

struct Lists {
    std::vector<KdsOrder> active;
    std::vector<KdsOrder> held;
    bool operator==(const Lists&) const = default;
};

// Whether the order waits on hold at `now`: its hold time lies after it.
bool isHeldAt(const KdsOrder& order, const DateTime& now);

// A full load: orders held at `now` go to the held list, every other one to the active list.
Lists splitByHold(std::vector<KdsOrder> loaded, const DateTime& now);

// The orders that still have a line to make here.
std::vector<KdsOrder> stillNeeded(std::vector<KdsOrder> orders);

// The delivered count of the first line `itemId` in the list, if any.
std::optional<qint64> deliveredOf(const std::vector<KdsOrder>& orders, const QString& itemId);

// One unit of line `itemId` served. The line's count becomes the larger of its current value and
// `deliveredBefore` + 1 (its value when the request left), never above its quantity, so a count
// that a refetch already raised is not raised again. Without a value from before, the line is
// left as it is: its copy arrived after the request went out. Finished orders drop out.
std::vector<KdsOrder> servedItem(const std::vector<KdsOrder>& orders, const QString& itemId,
                                 std::optional<qint64> deliveredBefore);

// Every line of order `orderId` delivered in full; the order drops out with the finished ones.
std::vector<KdsOrder> completed(const std::vector<KdsOrder>& orders, const QString& orderId);

// Orders fetched by id placed where a full load at `now` would put them: a held one replaces
// its copy in the held list (or joins its end) and leaves the active list; any other one leaves
// the held list and replaces its active copy in place (or joins the end, in reply order). A
// later duplicate in the reply wins. Finished active orders drop out.
Lists refetched(const Lists& current, const std::vector<KdsOrder>& fetched, const DateTime& now);

// The two orders exchanged by id; nothing when either is not in the list.
std::optional<std::vector<KdsOrder>> swapped(const std::vector<KdsOrder>& orders, const QString& a, const QString& b);

// The list with `order` in place of its copy (same id), or at the end when it has none.
std::vector<KdsOrder> replacedOrAppended(std::vector<KdsOrder> orders, const KdsOrder& order);

// The list without any order of that id.
std::vector<KdsOrder> without(const std::vector<KdsOrder>& orders, const QString& orderId);

// Index of the order of that id.
std::optional<size_t> indexOf(const std::vector<KdsOrder>& orders, const QString& orderId);

}  // namespace pos::KdsOrderMerge
