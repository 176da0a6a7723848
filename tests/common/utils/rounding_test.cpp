#include "common/core/rounding.h"
#include "common/core/shop_context.h"
#include "common/utils/money_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace pos {
namespace {

// What "12 significant digits" means: printing with %.12g and reading the text back.
double throughText(double value) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.12g", value);
    return std::strtod(buf, nullptr);
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(CleanDecimal, MatchesTheTextRoundTripBitForBit) {
    std::mt19937_64 generator(7);
    std::uniform_int_distribution<long long> cents(-50'000'000'000LL, 50'000'000'000LL);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        const long long c = cents(generator);
        values.push_back(double(c) / 100.0);                          // typed amounts
        values.push_back(double(c) * 0.15);                           // percentages of amounts
        values.push_back(double(c) / 100.0 * 100.0);                  // back to cents
        values.push_back(std::pow(10.0, unit(generator) * 30 - 14));  // every magnitude
    }
    // Around every power of ten, where the count of digits before the point changes.
    for (int k = -14; k <= 16; ++k) {
        double below = std::pow(10.0, k), above = below;
        for (int j = 0; j < 50; ++j) {
            values.push_back(below);
            values.push_back(above);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e300);
        }
    }
    for (const double v : {0.0, -0.0, 5e-324, 1.7e308, 999999999999.5, 9.999999999995e11, 0.1, 1.005, 61.499999999999})
        values.push_back(v);
    for (const double v : values) {
        ASSERT_TRUE(sameBits(cleanDecimal(v), throughText(v))) << v;
        ASSERT_TRUE(sameBits(cleanDecimal(-v), throughText(-v))) << -v;
    }
    EXPECT_TRUE(std::isnan(cleanDecimal(std::nan(""))));
    EXPECT_EQ(cleanDecimal(INFINITY), INFINITY);
}

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

class RoundingEdges : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundingEdges, HalfAwayFromZero) {
    const auto& c = GetParam();
    EXPECT_EQ(roundHalfAwayFromZero(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(Table, RoundingEdges,
                         ::testing::Values(
                             // halves, also where the binary value lies just below the half
                             RoundCase{0.5, 0, 1}, RoundCase{1.5, 0, 2}, RoundCase{2.5, 0, 3}, RoundCase{-0.5, 0, -1},
                             RoundCase{-2.5, 0, -3}, RoundCase{0.125, 2, 0.13}, RoundCase{1.005, 2, 1.01},
                             RoundCase{2.675, 2, 2.68}, RoundCase{-2.675, 2, -2.68}, RoundCase{410 * 0.15, 0, 62},
                             RoundCase{0.29 * 100, 0, 29}, RoundCase{1.0049999, 2, 1.0}, RoundCase{-0.0049, 2, -0.0},
                             // large values: billions of cents; past twelve digits the value is cut to twelve first
                             RoundCase{12345678901.5, 0, 12345678902}, RoundCase{-12345678901.5, 0, -12345678902},
                             RoundCase{123456789012.5, 0, 123456789012}, RoundCase{-123456789012.5, 0, -123456789012},
                             RoundCase{99999999.995, 2, 100000000.0}, RoundCase{1e15 + 0.5, 0, 1e15},
                             RoundCase{5e11 + 0.25, 1, 5e11},
                             // dong: whole units
                             RoundCase{15000.4, 0, 15000}, RoundCase{15000.5, 0, 15001}, RoundCase{-15000.5, 0, -15001},
                             RoundCase{1234567.5, 0, 1234568}, RoundCase{999.5, 0, 1000}));

TEST(RoundingEdges, CentsOfTypedAmounts) {
    const std::vector<std::pair<double, long long>> cases{{0.29, 29}, {12.34, 1234}, {50000, 5000000},         {-0.015, -2},
                                                          {0.015, 2}, {19.99, 1999}, {1234567.895, 123456790}, {-1e-9, 0}};
    for (const auto& [units, cents] : cases) EXPECT_EQ(toCents(units), cents) << units;
}

TEST(RoundingEdges, DongAmountsShowWholeUnits) {
    setShopContextProvider([] { return ShopContext{.currency = Currency::vnd}; });
    const QString tail = QString(QChar(0x00A0)) + QChar(0x0111);
    const std::vector<std::pair<double, QString>> cases{{50, QStringLiteral("1")},
                                                        {49, QStringLiteral("0")},
                                                        {-50, QStringLiteral("-1")},
                                                        {-49, QStringLiteral("0")},
                                                        {99999950, QStringLiteral("1.000.000")},
                                                        {123456789012345, QStringLiteral("1.234.567.890.120")},
                                                        {-100, QStringLiteral("-1")}};
    for (const auto& [cents, text] : cases) EXPECT_EQ(formatCurrency(cents), text + tail) << cents;
    setShopContextProvider({});
}

}  // namespace
}  // namespace pos
