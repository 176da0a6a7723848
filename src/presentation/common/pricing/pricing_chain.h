#pragma once
// The one place that prices a sale: the unit values of a line (from the product sheet or the
// grid alike), the unit price and tax a line counts with in totals, the fees that apply and
// the totals of a cart or an edited order. Pure reads of the records, the clock and the shop
// context; nothing is cached, so a time-billed line's price grows between two reads.
//
// Money is in cents (doubles). Rounding, half away from zero, happens only where noted: the
// line values of a configured line, each percentage fee and the fee sum, and the total tax.
#include "data/models/catalog/cart_type.h"
#include "data/models/catalog/product.h"
#include "data/models/order/discount.h"
#include "data/models/order/extra_fee.h"
#include "data/repositories/order/order_edit_request.h"

#include <optional>
#include <vector>

namespace pos::Pricing {

// The price-includes-tax preference of the chosen shop.
bool priceIncludesTax();

// Tax of one unit of `base` at `rate` percent (absent = 0): the part of a gross price when
// prices include tax, else the amount added on top. Not rounded.
double unitTax(double base, std::optional<double> rate, bool included);

// The three stored values of a line: its unit price (with its chosen size and linked
// products), the same at list prices, and its unit tax.
struct LineValues {
    double totalPrice = 0;
    double priceWithoutDiscount = 0;
    double taxAmount = 0;
    bool operator==(const LineValues&) const = default;
};

// Grid and product sheet price a line by this one rule, so the same choices give the same
// price on either path: unit base (size with schedules, or product) plus the rounded sum of
// the linked products, rounded.
LineValues lineValues(const Product& line, bool included);
// Sets the line's values in place (a cart's own lines: no copy of the product).
void price(Product& line, bool included);
// A copy of the line with its values set.
Product priced(const Product& line, bool included);
// A product taken straight from the grid: no note, quantity 1, priced like the sheet.
Product quickLine(const Product& product, bool included);

// Unit price and unit tax of a cart line in totals: a time-billed line is priced by its stay
// (and taxed at its rate, else the shop's, by the shop's flag), any other by its stored values.
struct LineUnit {
    double price = 0;
    double tax = 0;
};
LineUnit lineUnit(const Product& line);

// The fees that apply to a sale of `type`: the shop's fees auto-applied for that kind, then the
// selected ones; one per id, at the place of its first occurrence with its last value.
std::vector<ExtraFee> feesThatApply(const std::vector<ExtraFee>& shopFees, const std::vector<ExtraFee>& selected, CartType type);

// What one fee adds on `base` cents (subtotal less discount): its cents, or the rounded
// percentage. A fee that lacks the value its kind needs adds nothing.
double feeAmount(const ExtraFee& fee, double base);

struct Totals {
    double subTotal = 0;
    double totalTaxAmount = 0;
    double discountAmount = 0;
    double extraFee = 0;
    double totalAmount = 0;
    qint64 itemQuantity = 0;
    qint64 itemCount = 0;
    bool operator==(const Totals&) const = default;
};

// What the subtotal reads as on screen and on paper: the lines' sum at the prices the lines show
// (with the tax in them where prices include it), so that the lines, discount, fee, tax and total
// of a sale add up. The totals' own subtotal leaves the included tax out.
double shownSubTotal(double subTotal, double totalTax, bool included);

struct TotalsInput {
    bool included = false;             // prices include tax
    double discountAmount = 0;         // the back end's last order-level discount
    std::optional<double> backEndTax;  // the back end's tax after discounts, when held
    bool feeFloorAtZero = true;        // a cart's fee sum not above 0 is 0
};

// Totals over lines given as (unit price, unit tax, quantity).
struct PricedLine {
    double price = 0;
    double tax = 0;
    qint64 quantity = 0;
};
Totals totalsOf(const std::vector<PricedLine>& lines, const std::vector<ExtraFee>& applyingFees, const TotalsInput& in);

// Totals of cart lines.
Totals cartTotals(const std::vector<Product>& lines, const std::vector<ExtraFee>& applyingFees, const TotalsInput& in);

// Whether an order-level rule may still be asked of the back end for a sale with `hasLines` and
// `subTotal`: a manual (kiosk) rule always; any other needs lines, a minimum spend within the
// subtotal, its dates around now, and must not be the rule of the coupon held beside it.
bool discountHolds(const Discount& d, bool hasLines, double subTotal, const std::optional<Coupon>& coupon);
// The same for the coupon: present, lines, minimum spend and dates.
bool couponHolds(const std::optional<Coupon>& coupon, bool hasLines, double subTotal);

// What a sale keeps of the back end's discount answer: the chosen rules it did not refuse, the
// coupon unless its rule was refused, the discount amount (0 without one) and its tax total.
struct DiscountAnswer {
    std::vector<Discount> kept;
    std::optional<Coupon> coupon;
    double amount = 0;
    std::optional<double> tax;
};
DiscountAnswer readDiscountAnswer(const std::optional<ApplyDiscountRes>& res, const std::vector<Discount>& chosen,
                                  const std::optional<Coupon>& coupon);

}  // namespace pos::Pricing
