#pragma once
// The one rounding helper for money. Amounts are doubles of cents; products such as
// 410 × 0.15 come out as 61.499999… in binary, so values are first read back at 12
// significant digits (the precision any amount here can carry) and only then rounded, half
// away from zero: 61.5 → 62, 0.29 × 100 → 29, -2.5 → -3.
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pos {

inline double cleanDecimal(double value) {
    if (!std::isfinite(value)) return value;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.12g", value);
    return std::strtod(buf, nullptr);
}

// Rounds to `decimals` places, half away from zero.
inline double roundHalfAwayFromZero(double value, int decimals = 0) {
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, decimals);
    return std::round(cleanDecimal(cleanDecimal(value) * scale)) / scale;
}

// An amount typed in currency units (12.34) as whole cents (1234).
inline long long toCents(double amountInUnits) {
    return static_cast<long long>(roundHalfAwayFromZero(amountInUnits * 100.0));
}

}  // namespace pos
