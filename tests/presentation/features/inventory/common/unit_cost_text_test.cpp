// A line's unit cost is written with the decimals that make "quantity × unit cost = total" add up
// on screen (12.5 đ is not "13 đ" beside 20 × … = 250 đ), up to four; a cost the currency's own
// decimals hold reads as every other amount, in dong and in dollars.
#include "common/core/shop_context.h"
#include "common/utils/money_format.h"
#include "presentation/features/inventory/common/unit_cost_text.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

struct UnitCostCurrency {
    explicit UnitCostCurrency(Currency c) {
        setShopContextProvider([c] { return ShopContext{.currency = c}; });
    }
    ~UnitCostCurrency() { setShopContextProvider({}); }
};

struct UnitCostCase {
    Currency currency;
    double cost;
    const char16_t* shown;
};

const UnitCostCase kUnitCostCases[] = {
    {Currency::vnd, 12.5, u"12,5\u00A0đ"},
    {Currency::vnd, 13, u"13\u00A0đ"},
    {Currency::vnd, 0, u"0\u00A0đ"},
    {Currency::vnd, 1234.25, u"1.234,25\u00A0đ"},
    {Currency::vnd, 1.0 / 3.0, u"0,3333\u00A0đ"},
    {Currency::vnd, 24000, u"24.000\u00A0đ"},
    {Currency::usd, 12.5, u"$12.50"},
    {Currency::usd, 1.125, u"$1.125"},
    {Currency::usd, 1234.5678, u"$1,234.5678"},
    {Currency::usd, 0.1 + 0.2, u"$0.30"},
};

TEST(UnitCostText, ShowsTheDecimalsTheLineNeeds) {
    for (const UnitCostCase& c : kUnitCostCases) {
        SCOPED_TRACE(c.cost);
        UnitCostCurrency currency(c.currency);
        EXPECT_EQ(unitCostText(c.cost), QString::fromUtf16(c.shown));
    }
}

// A line's cost follows its unit: the same goods cost the same money in any of its units.
TEST(UnitCostText, ACostFollowsTheUnitItIsFor) {
    EXPECT_DOUBLE_EQ(measureUnitCost(15, 1000), 0.015);
    EXPECT_DOUBLE_EQ(measureUnitCost(240, 1000), 0.24);
    EXPECT_DOUBLE_EQ(measureUnitCost(15, 1), 15);
    EXPECT_DOUBLE_EQ(measureUnitCost(15, 0), 15) << "no ratio: the purchase cost";
    EXPECT_DOUBLE_EQ(convertedUnitCost(15, 1, 1000), 0.015);
    EXPECT_DOUBLE_EQ(convertedUnitCost(0.015, 1000, 1), 15);
    EXPECT_DOUBLE_EQ(convertedUnitCost(12.5, 1, 1), 12.5);
    EXPECT_DOUBLE_EQ(convertedUnitCost(3, 12, 1), 36) << "a box of 12 at 3 each";
}

struct CostFieldCase {
    Currency currency;
    const char* typed;
    const char* kept;
    std::optional<double> cost;
    const char* shown;  // the field once it shows the cost again
};

const CostFieldCase kCostFieldCases[] = {
    {Currency::vnd, "12,5", "12,5", 12.5, "12,5"},
    {Currency::vnd, "0,015", "0,015", 0.015, "0,015"},
    {Currency::vnd, "37.500", "37500", 37500, "37500"},
    {Currency::vnd, "1,2,3", "1,23", 1.23, "1,23"},
    {Currency::vnd, "1,12345678", "1,123456", 1.123456, "1,123456"},
    {Currency::vnd, "", "", std::nullopt, ""},
    {Currency::vnd, ",", ",", std::nullopt, ""},
    {Currency::usd, "12.5", "12.5", 12.5, "12.50"},
    {Currency::usd, "0.015", "0.015", 0.015, "0.015"},
    {Currency::usd, "1,200", "1200", 1200, "1200.00"},
};

TEST(UnitCostText, ACostFieldTakesTheCurrencysDecimals) {
    for (const CostFieldCase& c : kCostFieldCases) {
        SCOPED_TRACE(c.typed);
        UnitCostCurrency currency(c.currency);
        EXPECT_EQ(keepUnitCostFieldText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept));
        EXPECT_EQ(typedUnitCost(QString::fromLatin1(c.typed)), c.cost);
        EXPECT_EQ(unitCostFieldText(c.cost), QString::fromLatin1(c.shown));
    }
}

}  // namespace
}  // namespace pos::inventory
