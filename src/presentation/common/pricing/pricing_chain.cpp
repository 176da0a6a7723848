#include "presentation/common/pricing/pricing_chain.h"

#include "common/core/rounding.h"
#include "common/core/shop_context.h"

#include <algorithm>

namespace pos::Pricing {

bool priceIncludesTax() { return shopContext().priceIncludedTax; }

double unitTax(double base, std::optional<double> rate, bool included) {
    const double r = rate.value_or(0);
    return included ? base / (100 + r) * r : base / 100 * r;
}

namespace {
const ProductSize* selectedSize(const Product& p) {
    for (const auto& s : p.productSizes)
        if (s.isSelected) return &s;
    return nullptr;
}
}  // namespace

// Reads the line where it lies: no copy of its groups, sizes or schedules, nothing allocated.
LineValues lineValues(const Product& line, bool included) {
    const ProductSize* size = selectedSize(line);
    double linkedBase = 0, linkedList = 0, linkedTax = 0;
    if (const std::vector<LinkedProductGroup>* groups = ProductExt::currentLinkedProductGroups(line)) {
        for (const auto& g : *groups) {
            for (const auto& lp : g.linkedProducts) {
                if (lp.qty == 0) continue;
                const double q = double(lp.qty);
                linkedBase += LinkedProductExt::basePrice(lp) * q;
                linkedList += lp.price * q;
                linkedTax += LinkedProductExt::taxAmount(lp, included) * q;
            }
        }
    }
    LineValues v;
    const double unitBase =
        size ? ProductSizeExt::getBasePriceWithDynamic(*size, line.settingPrices) : ProductExt::basePrice(line);
    v.totalPrice = roundHalfAwayFromZero(unitBase + roundHalfAwayFromZero(linkedBase));
    v.priceWithoutDiscount = roundHalfAwayFromZero((size ? size->price : line.price) + roundHalfAwayFromZero(linkedList));
    // The line's own tax is taken on the same unit base (size with schedules, or product).
    v.taxAmount = unitTax(unitBase, line.tax.value_or(0), included) + linkedTax;
    return v;
}

void price(Product& line, bool included) {
    const LineValues v = lineValues(line, included);
    line.priceWithoutDiscount = v.priceWithoutDiscount;
    line.taxAmount = v.taxAmount;
    line.totalPrice = v.totalPrice;
}

Product priced(const Product& line, bool included) {
    Product out = line;
    price(out, included);
    return out;
}

Product quickLine(const Product& product, bool included) {
    Product line = product.copyWithoutQuantity();
    line.note = QString();
    return priced(line, included);
}

LineUnit lineUnit(const Product& line) {
    return {ProductExt::totalPriceAndBillable(line), ProductExt::taxAmountAndBillable(line)};
}

std::vector<ExtraFee> feesThatApply(const std::vector<ExtraFee>& shopFees, const std::vector<ExtraFee>& selected, CartType type) {
    std::vector<ExtraFee> out;
    const auto put = [&out](const ExtraFee& fee) {
        for (auto& f : out) {
            if (f.id == fee.id) {
                f = fee;
                return;
            }
        }
        out.push_back(fee);
    };
    for (const auto& f : shopFees) {
        const bool auto_ =
            type == CartType::dineIn ? f.isAutoApplyForDineIn.value_or(false) : f.isAutoApplyForTakeAway.value_or(false);
        if (auto_) put(f);
    }
    for (const auto& f : selected) put(f);
    return out;
}

double feeAmount(const ExtraFee& fee, double base) {
    if (fee.isPercent.value_or(false)) return fee.percent ? percentOfRounded(base, *fee.percent) : 0;
    return fee.cents.value_or(0);
}

double shownSubTotal(double subTotal, double totalTax, bool included) { return included ? subTotal + totalTax : subTotal; }

namespace {
// The sums of a sale's lines, in line order: gross and tax (unit values times quantity), units.
struct LineSums {
    double gross = 0;
    double tax = 0;
    qint64 quantity = 0;
    qint64 count = 0;
    void add(double linePrice, double lineTax, qint64 lineQuantity) {
        const double q = double(lineQuantity);
        gross += linePrice * q;
        tax += lineTax * q;
        quantity += lineQuantity;
        ++count;
    }
};

Totals totalsOfSums(const LineSums& sums, const std::vector<ExtraFee>& applyingFees, const TotalsInput& in) {
    Totals t;
    if (sums.count == 0) return t;
    const double gross = sums.gross, tax = sums.tax;
    t.itemQuantity = sums.quantity;
    t.itemCount = sums.count;
    t.discountAmount = in.discountAmount;
    t.totalTaxAmount = roundHalfAwayFromZero(in.backEndTax ? *in.backEndTax : tax);
    // With prices that include tax the subtotal is the gross less the tax as shown, so the
    // total comes back to the gross prices exactly instead of a fraction of a cent off.
    t.subTotal = in.included ? gross - t.totalTaxAmount : gross;

    double sum = 0;
    const double base = t.subTotal - t.discountAmount;
    for (const auto& f : applyingFees) sum += feeAmount(f, base);
    if (in.feeFloorAtZero)
        t.extraFee = sum > 0 ? roundHalfAwayFromZero(sum) : 0;
    else
        t.extraFee = roundHalfAwayFromZero(sum);

    const double total =
        in.included ? gross + t.extraFee - t.discountAmount : t.subTotal + t.totalTaxAmount + t.extraFee - t.discountAmount;
    t.totalAmount = total > 0 ? total : 0;
    return t;
}
}  // namespace

Totals totalsOf(const std::vector<PricedLine>& lines, const std::vector<ExtraFee>& applyingFees, const TotalsInput& in) {
    LineSums sums;
    for (const auto& l : lines) sums.add(l.price, l.tax, l.quantity);
    return totalsOfSums(sums, applyingFees, in);
}

Totals cartTotals(const std::vector<Product>& lines, const std::vector<ExtraFee>& applyingFees, const TotalsInput& in) {
    LineSums sums;
    for (const auto& l : lines) {
        const LineUnit u = lineUnit(l);
        sums.add(u.price, u.tax, l.quantity);
    }
    return totalsOfSums(sums, applyingFees, in);
}

namespace {
double minimumSpend(const std::optional<DiscountActionSetting>& s) {
    return s && s->minimumSpendRequired ? *s->minimumSpendRequired : 0;
}
}  // namespace

bool discountHolds(const Discount& d, bool hasLines, double subTotal, const std::optional<Coupon>& coupon) {
    if (d.discountType == DiscountType::kiosk) return true;
    if (!hasLines) return false;
    if (minimumSpend(d.discountActionSetting) > subTotal) return false;
    if (!DiscountExt::validDate(d)) return false;
    if (coupon && coupon->discountId && coupon->discountId == d.id) return false;
    return true;
}

bool couponHolds(const std::optional<Coupon>& coupon, bool hasLines, double subTotal) {
    if (!coupon || !hasLines) return false;
    if (minimumSpend(coupon->discountActionSetting) > subTotal) return false;
    return CouponExtension::validDate(*coupon);
}

DiscountAnswer readDiscountAnswer(const std::optional<ApplyDiscountRes>& res, const std::vector<Discount>& chosen,
                                  const std::optional<Coupon>& coupon) {
    DiscountAnswer a;
    a.amount = res && res->discountedAmount ? *res->discountedAmount : 0.0;
    a.tax = res ? res->taxAmount : std::nullopt;
    const std::vector<QString> rejected = res ? res->discountErrorIds : std::vector<QString>{};
    const auto isRejected = [&rejected](const std::optional<QString>& id) {
        return id && std::find(rejected.begin(), rejected.end(), *id) != rejected.end();
    };
    for (const auto& d : chosen)
        if (!isRejected(d.id)) a.kept.push_back(d);
    a.coupon = coupon;
    if (a.coupon && isRejected(a.coupon->discountId)) a.coupon.reset();
    return a;
}

}  // namespace pos::Pricing
