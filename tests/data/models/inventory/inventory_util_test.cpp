// The request code, the quantity text, the six-decimal rounding and the stock comparison.
#include "data/models/inventory/inventory_util.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace pos::inventory {
namespace {

TEST(InventoryUtilCode, PrefixInCapitalsAndTheDateOnTheTwelveHourClock) {
    struct Case {
        const char* what;
        QString prefix;
        DateTime date;
        const char* code;
    };
    const Case cases[] = {
        {"lower case with blanks, 14:05", QStringLiteral("  imp "), DateTime::local(2025, 3, 7, 14, 5), "IMP-202503070205"},
        {"00:30 is 12", QStringLiteral("tr"), DateTime::local(2025, 12, 31, 0, 30), "TR-202512311230"},
        {"12:59 stays 12", QStringLiteral("RT"), DateTime::local(2025, 1, 2, 12, 59), "RT-202501021259"},
        {"09:00", QStringLiteral("x"), DateTime::local(2025, 1, 2, 9, 0), "X-202501020900"},
        {"blank prefix", QStringLiteral("   "), DateTime::local(2025, 3, 7, 14, 5), "INV-202503070205"},
        {"empty prefix", QString(), DateTime::local(2025, 3, 7, 23, 5), "INV-202503071105"},
        // A UTC date is written in its own fields, not converted.
        {"UTC fields", QStringLiteral("imp"), DateTime::utcOf(2025, 3, 7, 13, 45), "IMP-202503070145"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InventoryUtil::generateTransactionCode(c.date, c.prefix), QString::fromLatin1(c.code));
    }
}

TEST(InventoryUtilQty, WholeNumbersPlainAndOthersTheShortestText) {
    struct Case {
        double qty;
        const char* text;
    };
    const Case cases[] = {
        {12.0, "12"},
        {5.0, "5"},
        {-3.0, "-3"},
        {-0.0, "0"},
        {0.0, "0"},
        {12.5, "12.5"},
        {0.1, "0.1"},
        {0.125, "0.125"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {100000000.0, "100000000"},  // not 1e+08
        {123456.789, "123456.789"},
        {1e-6, "0.000001"},
        {1e-7, "1e-7"},
        {-1.5e-7, "-1.5e-7"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e300, "1.5e+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(InventoryUtil::formatQty(c.qty), QString::fromLatin1(c.text));
    }
}

TEST(InventoryUtilQty, SixDecimalsHalfAwayFromZeroOnTheExactValue) {
    struct Case {
        double in;
        double out;
    };
    const Case cases[] = {
        {1.23456789, 1.234568},
        {2.0, 2.0},
        {1.0 / 3.0, 0.333333},
        {2.0 / 3.0, 0.666667},
        {0.1234567, 0.123457},
        {-0.1234567, -0.123457},
        {0.0078125, 0.007813},    // an exact tie (1/128) goes away from zero
        {-0.0078125, -0.007813},  // in both directions
        {0.0000004, 0.0},
        {0.0000005, 0.0},  // the stored value lies just below the half
        {0.0000015, 0.000002},
        {std::ldexp(1.0, 33) + 1.0 / 3.0, std::ldexp(1.0, 33) + 1.0 / 3.0},  // no finer step above 2^33
        {-34359738368.7, -34359738368.7},
        {1e18, 1e18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(InventoryUtil::transferQuantityFraction(c.in), c.out);
    }
    EXPECT_TRUE(std::isnan(InventoryUtil::transferQuantityFraction(std::numeric_limits<double>::quiet_NaN())));
}

TEST(InventoryUtilQty, StockCoversARequestAtTwoDecimals) {
    struct Case {
        std::optional<double> stock;
        std::optional<double> requested;
        bool covered;
    };
    const Case cases[] = {
        {5, 5, true},
        {5, 5.01, false},
        {1.004, 1.001, true},   // both 1.00
        {0.004, 0.001, false},  // both 0
        {1.005, 1.006, true},   // both 1.01
        {5, 0, false},
        {0, 0, false},
        {std::nullopt, 1, false},
        {1, std::nullopt, false},
        {5, -1, false},
        {-1, -2, false},
        {std::numeric_limits<double>::quiet_NaN(), 1, false},
        {3, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stock.value_or(-999) << " / " << c.requested.value_or(-999));
        EXPECT_EQ(InventoryUtil::compareStockQty(c.stock, c.requested), c.covered);
    }
}

}  // namespace
}  // namespace pos::inventory
