#pragma once
// What the back office charges for an order: every line priced from the shop's catalogue (its
// size, linked products, own and manual discounts, time billing), the order's discounts, its
// fees and its tax, inclusive or exclusive per shop. The terminal's own pricing chain does the
// arithmetic, so an order costs here what its cart cost on the terminal.
//
// A stored line keeps, beside the fields the terminal reads, the unit values it was priced with
// ("unitPrice", "unitTax"), so that an edit, a split or a refund reprices what is left without
// asking the catalogue again.
#include "demo_server.h"

#include <QString>
#include <optional>

namespace demo::pricing {

// The facts of a shop that pricing reads: whether its prices include tax, its tax rate, its fees,
// its currency's scale against the fixture's prices (dong), its language and currency.
struct ShopFacts {
    QString shopId;
    bool included = false;
    double taxRate = 0;
    Json fees = Json::array();
    double priceFactor = 1.0;
    std::string currency = "vnd";  // "vnd" or "usd"
    std::string language = "vi";   // "vi", "en" or "es"
    std::string name;
    Json shop = Json::object();        // the shop's entry of shops.json
    std::optional<double> productTax;  // the rate every product of the shop is taxed at, when set
};
ShopFacts shopFacts(DemoServer& server, const QString& shopId);

// Catalogue data as the shop sees it: prices scaled to its currency, tax rates its own.
void adaptToShop(const ShopFacts& shop, Json& catalogueData);

// The catalogue's product as the shop sees it (prices scaled, tax rates set); null when unknown.
Json catalogueProduct(DemoServer& server, const ShopFacts& shop, const std::string& productId);
// The fixture's product list and its index by id, made once per fixture.
const Json& catalogueProducts(DemoServer& server);

// One line of an order body priced: the line to store (its values set) or, for a product the
// catalogue does not know, an error text.
struct PricedLine {
    Json stored;
    QString error;
};
PricedLine priceLine(DemoServer& server, const ShopFacts& shop, const Json& requestLine);

// The order-level discounts by id (and the coupon's rule) on `base` cents: the amount and the ids
// refused (unknown, out of their dates, above the spend, or not of this shop).
struct DiscountResult {
    double amount = 0;
    Json refused = Json::array();
};
DiscountResult discountOf(DemoServer& server, const ShopFacts& shop, double base, const Json& ids, const Json& coupon);

// The order's totals over stored lines: subtotal, tax (after the order's discount), discount,
// fees and grand total; what the terminal's cart shows for the same lines and choices.
struct OrderTotals {
    double subTotal = 0;
    double taxAmount = 0;
    double discountAmount = 0;
    double extraFee = 0;
    double grandTotal = 0;
    qint64 itemCount = 0;
    qint64 itemQuantity = 0;
    Json refused = Json::array();
};
OrderTotals totalsOf(DemoServer& server, const ShopFacts& shop, const Json& storedLines, const Json& discountIds,
                     const Json& coupon, const Json& extraFeeIds);

// The unit values of a line that is not priced from the catalogue (a seeded or made-to-measure
// order's line): its gross unit price and the unit tax at the shop's rate.
void setPlainValues(const ShopFacts& shop, Json& storedLine);

// An amount of cents in the shop's smallest coin: whole dong (hundreds of cents) in a dong shop,
// whole cents otherwise; halves away from zero.
double inShopUnits(const ShopFacts& shop, double cents);

// The tax of the lines once a discount of `discount` cents is taken from their `gross` value.
double taxAfterDiscount(double tax, double gross, double discount);

// Sets an order's amounts from its live lines (a voided line keeps its place with qty 0), its
// discounts, coupon and fees.
void recompute(DemoServer& server, Json& order);

// Money as the shop shows it ("29.000 đ", "$2.90").
std::string money(const ShopFacts& shop, double cents);

}  // namespace demo::pricing
