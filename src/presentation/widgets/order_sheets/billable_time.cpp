#include "presentation/widgets/order_sheets/billable_time.h"

#include "common/core/shop_context.h"
#include "common/utils/date_time_utils.h"
#include "data/models/catalog/general_setting.h"

namespace pos::BillableTime {

std::optional<Range> update(const Range& current, const std::optional<DateTime>& pickedStart,
                            const std::optional<DateTime>& pickedEnd, const DateTime& created) {
    if (!pickedStart && !pickedEnd) return std::nullopt;
    const DateTime base = DateOnlyCompare::withoutSecond(created).toUtc();
    Range next;
    next.start = pickedStart ? pickedStart->toUtc() : current.start ? current.start->toUtc() : base;
    next.end = pickedEnd     ? std::optional<DateTime>(pickedEnd->toUtc())
               : current.end ? std::optional<DateTime>(current.end->toUtc())
                             : std::nullopt;
    // A time that ends before it starts would bill a negative span.
    if (next.end && next.start->isAfter(*next.end)) next.end = next.start;
    return next;
}

QString fieldText(const std::optional<DateTime>& value) {
    if (!value) return QStringLiteral("--:--");
    return DateTimeUtils::getDate(value->toLocal(), CurrencyExt::formatDateTimeShort(shopContext().currency));
}

DateTime shownStart(const Range& current, const DateTime& created) { return current.start ? *current.start : created; }

}  // namespace pos::BillableTime
