#pragma once
// The billed time of a line charged by the time spent: what its two fields show and the start and
// end a change gives. The start never lies after the end: a start moved past the end takes the end
// with it. Used by the cart lines and the order-edit lines alike.
#include "common/core/date_time.h"

#include <QString>
#include <optional>

namespace pos::BillableTime {

struct Range {
    std::optional<DateTime> start;
    std::optional<DateTime> end;
    bool operator==(const Range&) const = default;
};

// A change of the start field (`pickedStart`) or of the end field (`pickedEnd`); none when
// neither is given. `created` is the order's creation time (now for a cart line); without a
// current start the base is that time to the minute. Both come back in UTC.
std::optional<Range> update(const Range& current, const std::optional<DateTime>& pickedStart,
                            const std::optional<DateTime>& pickedEnd, const DateTime& created);
// What a field shows: the value in local time in the shop currency's short pattern, "--:--" for
// none.
QString fieldText(const std::optional<DateTime>& value);
// The start field's value: the line's start, else the creation time.
DateTime shownStart(const Range& current, const DateTime& created);

}  // namespace pos::BillableTime
