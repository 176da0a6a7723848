#pragma once
// The decisions of the shared sale sheets (manual discount on the sale or on one line, ticket
// number, customer), kept apart from their views so they can be checked on their own.
#include "common/core/shop_context.h"
#include "data/models/catalog/product.h"
#include "data/models/order/customer.h"
#include "data/remote/discount/discount_request.h"

#include <QString>
#include <optional>

namespace pos {

namespace ManualDiscountRules {
// The typed value of a discount on the whole sale, or nothing when it may not be sent: not above
// 0, or a percentage above 100. An amount is typed in currency units and sent in cents.
std::optional<ManualDiscountValue> value(const QString& typed, bool percent);
}  // namespace ManualDiscountRules

namespace DiscountItemRules {
// What one cart line costs a unit, in cents.
struct LinePrices {
    double base = 0;                    // without the line's own manual discount
    std::optional<double> current;      // as the cart prices it now (none: sizes, none chosen)
    std::optional<double> manualPrice;  // the manual price the line carries, if any
};
LinePrices pricesOf(const Product& line);

// The new-price text that a typed discount gives (empty for an empty discount; "0" when the
// discount takes the whole price). A percentage is taken off with the shared rounding.
QString newPriceText(double base, const QString& discountText, bool percent);
// The discount text that a typed new price gives; empty for an empty price, a price above the
// base, or a base of 0.
QString discountText(double base, const QString& newPriceText, bool percent, Currency currency);
// The start text of the new-price field for a line priced `cents` by its manual discount.
QString priceText(double cents);

enum class Outcome { removeDiscount, invalid, unchanged, create };
struct Decision {
    Outcome outcome = Outcome::invalid;
    DiscountRequest request;  // for create: the discount per unit in cents, always an amount
};
Decision confirm(const LinePrices& prices, const QString& newPriceText, const QString& discountText, bool percent);

// The line with `discount` as its manual discount (none clears it), on the line itself or, for
// a line with sizes, on every chosen size.
Product withManualDiscount(const Product& line, const std::optional<DiscountModel>& discount);
}  // namespace DiscountItemRules

namespace CustomerInfoRules {
// The phone field's message: none for an empty text or a whole number of the mask's form.
std::optional<QString> phoneError(const QString& phoneText);
// What the sheet reports: no customer when both fields are empty, else the name as typed and
// the phone's digits.
std::optional<Customer> customer(const QString& name, const QString& phoneText);
}  // namespace CustomerInfoRules

}  // namespace pos
