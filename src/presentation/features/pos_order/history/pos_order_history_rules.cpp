#include "presentation/features/pos_order/history/pos_order_history_rules.h"

#include "common/utils/date_time_utils.h"

namespace pos {

namespace PosOrderHistoryRules {

QString dateArgument(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000"); }

QString dateText(const std::optional<QString>& currentDate, bool dong) {
    // The filter's day ("2024-03-05 00:00:00.000") as the day it names.
    const QDate day = QDate::fromString(currentDate.value_or(QString()).left(10), QStringLiteral("yyyy-MM-dd"));
    if (day.isValid()) return DateTimeUtils::shownDay(day);
    Q_UNUSED(dong);
    return DateTimeUtils::shownPattern(ShownParts::date).toLower();
}

std::vector<PosOrderStatusEnum> offeredStatuses() { return PosOrderStatusEnumExt::availableStatus(); }

PosOrderStatusEnum tappedStatus(PosOrderStatusEnum tapped, PosOrderStatusEnum current, bool hasAllTab) {
    return !hasAllTab && tapped == current ? PosOrderStatusEnum::all : tapped;
}

}  // namespace PosOrderHistoryRules

}  // namespace pos
