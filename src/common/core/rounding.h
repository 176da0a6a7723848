#pragma once
// The one rounding helper for money. Amounts are doubles of cents; products such as
// 410 × 0.15 come out as 61.499999… in binary, so values are first read back at 12
// significant digits (the precision any amount here can carry) and only then rounded, half
// away from zero: 61.5 → 62, 0.29 × 100 → 29, -2.5 → -3.
//
// "Read back at 12 significant digits" is exactly what printing with "%.12g" and reading the text
// again gives; it is done in integer arithmetic (the formatting of long amount lists calls it
// twice per amount), with the text round trip kept only for magnitudes no amount reaches.

#include <cmath>

namespace pos {

// The value at 12 significant digits (ties of the exact binary value to even, as printf rounds).
double cleanDecimal(double value);

// Rounds to `decimals` places, half away from zero.
double roundHalfAwayFromZero(double value, int decimals = 0);

// `percent` % of `amount`, rounded half away from zero. The product is formed on the decimal
// values (410 × 15 = 6150, then / 100 = 61.5 → 62), never as amount / 100 × percent, whose
// binary error (4.1 × 15 = 61.4999…) could round a half the wrong way.
double percentOfRounded(double amount, double percent);

// An amount typed in currency units (12.34) as whole cents (1234).
inline long long toCents(double amountInUnits) { return static_cast<long long>(roundHalfAwayFromZero(amountInUnits * 100.0)); }

}  // namespace pos
