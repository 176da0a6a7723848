#include "common/core/rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace pos {

namespace {

using u128 = unsigned __int128;

constexpr int kDigits = 12;
constexpr long long kLow = 100'000'000'000LL;     // 10^11
constexpr long long kHigh = 1'000'000'000'000LL;  // 10^12

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

u128 pow5(int m) {
    u128 p = 1;
    for (int i = 0; i < m; ++i) p *= 5;
    return p;
}

// The exact value |x| · 10^m as p · 2^s.
struct Exact {
    u128 p;
    int s;
};

// Compares p · 2^s with t (t < 2^40). Answers -1, 0, 1; nullopt when the shift is out of reach.
std::optional<int> compare(const Exact& v, long long t) {
    if (v.s >= 0) {
        if (v.s > 60) return 1;  // p ≥ 1, so p · 2^s > 2^60 > t
        const u128 lhs = v.p << v.s;
        return lhs < u128(t) ? -1 : (lhs > u128(t) ? 1 : 0);
    }
    if (-v.s > 80) return std::nullopt;
    const u128 rhs = u128(t) << -v.s;
    return v.p < rhs ? -1 : (v.p > rhs ? 1 : 0);
}

// p · 2^s rounded to a whole number, ties to even.
std::optional<unsigned long long> roundEven(const Exact& v) {
    if (v.s >= 0) {
        if (v.s > 60) return std::nullopt;
        return static_cast<unsigned long long>(v.p << v.s);
    }
    const int shift = -v.s;
    if (shift >= 127) return std::nullopt;
    const u128 q = v.p >> shift;
    const u128 r = v.p - (q << shift);
    const u128 half = u128(1) << (shift - 1);
    u128 n = q;
    if (r > half || (r == half && (q & 1))) ++n;
    return static_cast<unsigned long long>(n);
}

// |x| at 12 significant digits, without text: the 12-digit integer N and the power m with
// |x| ≈ N / 10^m; nullopt outside 10^-10 ≤ |x| < 10^12 (the text round trip takes over there).
std::optional<double> fastClean(double x) {
    if (!(x >= 1e-10 && x < 1e12)) return std::nullopt;
    int e2 = 0;
    const double f = std::frexp(x, &e2);  // x = f · 2^e2, 0.5 ≤ f < 1
    const auto mantissa = static_cast<unsigned long long>(std::ldexp(f, 53));
    const int exp2 = e2 - 53;
    // Digits before the point, from the binary exponent; corrected below by exact comparison.
    int k = int(std::floor((e2 - 1) * 0.30102999566398120)) + 1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int m = kDigits - k;
        if (m < 0 || m > 22) return std::nullopt;
        const Exact v{u128(mantissa) * pow5(m), m + exp2};
        const auto low = compare(v, kLow);
        const auto high = compare(v, kHigh);
        if (!low || !high) return std::nullopt;
        if (*low < 0) {
            --k;  // fewer digits before the point than guessed
            continue;
        }
        if (*high >= 0) {
            ++k;
            continue;
        }
        const auto n = roundEven(v);
        if (!n) return std::nullopt;
        return double(*n) / kPow10[m];
    }
    return std::nullopt;
}

double textClean(double value) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.12g", value);
    return std::strtod(buf, nullptr);
}

}  // namespace

double cleanDecimal(double value) {
    if (!std::isfinite(value) || value == 0) return value;
    const double magnitude = std::fabs(value);
    if (const auto fast = fastClean(magnitude)) return value < 0 ? -*fast : *fast;
    return textClean(value);
}

double roundHalfAwayFromZero(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    const double scale = decimals >= 0 && decimals <= 22 ? kPow10[decimals] : std::pow(10.0, decimals);
    return std::round(cleanDecimal(cleanDecimal(value) * scale)) / scale;
}

double percentOfRounded(double amount, double percent) {
    const double product = cleanDecimal(cleanDecimal(amount) * cleanDecimal(percent));
    return roundHalfAwayFromZero(product / 100.0);
}

}  // namespace pos
