#pragma once
// ISO-8601 read straight from UTF-8 bytes, for the record readers: the same texts with the same
// meaning as DateTime::parse, without making a QString first for the usual shapes.
#include "common/core/date_time.h"

#include <optional>
#include <string_view>

namespace pos {

std::optional<DateTime> parseDateTimeUtf8(std::string_view text);

}  // namespace pos
