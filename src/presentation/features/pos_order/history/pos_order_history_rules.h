#pragma once
// The order-history filters' own rules: the picked day as the list holder takes it, the date
// filter's text, the statuses offered per brand and what a tap on a status tab asks for.
#include "data/repositories/order/pos_order.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace pos {

namespace PosOrderHistoryRules {
// The picked day as the list holder takes it: "2024-03-05 00:00:00.000".
QString dateArgument(const QDate& day);
// The date filter's text: the day in the shop's pattern, or the pattern itself in lower case.
QString dateText(const std::optional<QString>& currentDate, bool dong);
// The statuses offered, in order: the order's own list for the brand (one brand has no "All").
std::vector<PosOrderStatusEnum> offeredStatuses();
// The status a tap on a tab asks for: without an "All" tab, a tap on the selected tab switches
// the filter off.
PosOrderStatusEnum tappedStatus(PosOrderStatusEnum tapped, PosOrderStatusEnum current, bool hasAllTab);
}  // namespace PosOrderHistoryRules

}  // namespace pos
