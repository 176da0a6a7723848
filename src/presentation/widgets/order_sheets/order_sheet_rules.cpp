#include "presentation/widgets/order_sheets/order_sheet_rules.h"

#include "common/core/rounding.h"
#include "common/utils/money_format.h"
#include "common/utils/validator.h"

#include <cmath>

namespace pos {

namespace {
const ProductSize* chosenSize(const Product& p) {
    for (const ProductSize& s : p.productSizes)
        if (s.isSelected) return &s;
    return nullptr;
}

// The shortest decimal text of a number, always with a point ("25.0", "33.33").
QString sheetDecimalText(double v) {
    QString t = QString::number(v, 'g', QLocale::FloatingPointShortest);
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'))) t += QStringLiteral(".0");
    return t;
}

double typedDiscount(const QString& text, bool percent) {
    return parseAmount(percent ? getOnlyDoubles(text) : cleanTextInputCurrency(text));
}
}  // namespace

namespace ManualDiscountRules {

std::optional<ManualDiscountValue> value(const QString& typed, bool percent) {
    const double v = parseAmount(percent ? typed : cleanTextInputCurrency(typed));
    const ManualDiscountValue out = percent ? ManualDiscountValue::percent(v) : ManualDiscountValue::amount(v);
    if (!out.isValid()) return std::nullopt;
    return out;
}

}  // namespace ManualDiscountRules

namespace DiscountItemRules {

LinePrices pricesOf(const Product& line) {
    LinePrices out;
    const ProductSize* size = chosenSize(line);
    if (!size)
        out.base = ProductExt::basePriceWithoutManualDiscount(line);
    else if (!size->manualDiscount)
        out.base = ProductSizeExt::getBasePriceWithDynamic(*size, line.settingPrices);
    else
        out.base = ProductSizeExt::basePriceWithoutManualDiscount(*size);
    if (line.productSizes.empty())
        out.current = ProductExt::basePrice(line);
    else if (size)
        out.current = ProductSizeExt::getBasePriceWithDynamic(*size, line.settingPrices);
    if (size && size->manualDiscount)
        out.manualPrice = ProductSizeExt::basePrice(*size);
    else if (line.manualDiscount)
        out.manualPrice = line.manualDiscount->price;
    return out;
}

QString priceText(double cents) { return formatInputCurrency(roundWithCurrency(convertDollar(cents))); }

QString newPriceText(double base, const QString& discountText, bool percent) {
    if (discountText.isEmpty()) return {};
    const double d = typedDiscount(discountText, percent);
    const double price = percent ? base - percentOfRounded(base, d) : base - Ex::toCent(d);
    if (price > 0) return priceText(price);
    return QStringLiteral("0");
}

QString discountText(double base, const QString& newPriceText, bool percent, Currency currency) {
    if (newPriceText.isEmpty() || base <= 0) return {};
    const double p = Ex::toCent(parseAmount(cleanTextInputCurrency(newPriceText)));
    const double c = percent ? (base - p) / base * 100 : (base - p) / 100;
    if (c < 0) return {};
    if (!percent && currency == Currency::vnd) return formatInputCurrency(QString::number(roundHalfAwayFromZero(c), 'f', 0));
    return sheetDecimalText(Ex::toPrecision(c));
}

Decision confirm(const LinePrices& prices, const QString& newPrice, const QString& discount, bool percent) {
    if (newPrice.isEmpty() && discount.isEmpty()) return {Outcome::removeDiscount, {}};
    const double n = parseAmount(cleanTextInputCurrency(newPrice));
    const double d = typedDiscount(discount, percent);
    if (!(d > 0) || (percent && d > 100) || n < 0) return {Outcome::invalid, {}};
    const double cents = Ex::toCent(n);
    if (prices.current && cents == *prices.current) return {Outcome::unchanged, {}};
    return {Outcome::create, DiscountRequest::priceChange(prices.base, cents)};
}

Product withManualDiscount(const Product& line, const std::optional<DiscountModel>& discount) {
    if (line.productSizes.empty()) return line.copyWithNullable({.manualDiscount = discount});
    Product out = line;
    for (ProductSize& s : out.productSizes)
        if (s.isSelected) s.manualDiscount = discount;
    return out;
}

}  // namespace DiscountItemRules

namespace CustomerInfoRules {

std::optional<QString> phoneError(const QString& phoneText) { return Validator::validateMobile(phoneText); }

std::optional<Customer> customer(const QString& name, const QString& phoneText) {
    if (name.isEmpty() && phoneText.isEmpty()) return std::nullopt;
    Customer c;
    c.fullName = name;
    c.phoneNumber = getOnlyNumbers(phoneText);
    return c;
}

}  // namespace CustomerInfoRules

}  // namespace pos
