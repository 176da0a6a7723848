#include "presentation/features/pos_order/history/pos_order_history_rules.h"

#include "common/utils/date_time_utils.h"

namespace pos {

namespace PosOrderHistoryRules {

QString dateArgument(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000"); }

QString dateText(const std::optional<QString>& currentDate, bool dong) {
    const QString current = currentDate.value_or(QString());
    if (DateTimeUtils::isDate(current)) {
        try {
            return DateTimeUtils::date(current);
        } catch (const FormatError&) {}
    }
    return (dong ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy")).toLower();
}

std::vector<PosOrderStatusEnum> offeredStatuses() { return PosOrderStatusEnumExt::availableStatus(); }

PosOrderStatusEnum tappedStatus(PosOrderStatusEnum tapped, PosOrderStatusEnum current, bool hasAllTab) {
    return !hasAllTab && tapped == current ? PosOrderStatusEnum::all : tapped;
}

}  // namespace PosOrderHistoryRules

}  // namespace pos
