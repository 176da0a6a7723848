// A line's unit cost is written with the decimals that make "quantity × unit cost = total" add up
// on screen (12.5 đ is not "13 đ" beside 20 × … = 250 đ), up to four; a cost the currency's own
// decimals hold reads as every other amount, in dong and in dollars.
#include "common/core/shop_context.h"
#include "common/utils/money_format.h"
#include "presentation/features/inventory/inbound/unit_cost_text.h"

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

}  // namespace
}  // namespace pos::inventory
