#pragma once
#include <cstdint>

namespace pos::ProductUtils {

// The shop's weekday and minute of the day at one moment, read once for checking many items'
// hours against it (reading the shop's zone and converting to it costs far more than the check).
struct ShopTime {
    enum class Zone : std::uint8_t { none, known, unknown };
    Zone zone = Zone::none;  // none: every item is in its hours; unknown: none is
    int weekday = 0;         // Sunday 0 .. Saturday 6
    int minute = 0;          // since midnight
};

}  // namespace pos::ProductUtils
