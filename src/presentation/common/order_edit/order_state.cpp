#include "presentation/common/order_edit/order_state.h"

#include "data/models/catalog/shop.h"
#include "data/models/order/order_item_ext.h"
#include "presentation/common/pricing/pricing_chain.h"

#include <algorithm>

namespace pos {

OrderState OrderState::copyWith(const Patch& p) const {
    OrderState s = *this;
    if (p.addOrderItems) s.addOrderItems = *p.addOrderItems;
    if (p.approvedById) s.approvedById = *p.approvedById;
    if (p.coupon) s.coupon = *p.coupon;
    if (p.discountsSelected) s.discountsSelected = *p.discountsSelected;
    if (p.extraFees) s.extraFees = *p.extraFees;
    if (p.extraFeesSelected) s.extraFeesSelected = *p.extraFeesSelected;
    if (p.metadata) s.metadata = *p.metadata;
    if (p.order) s.order = *p.order;
    if (p.orderPaymentUpdatedFlag) s.orderPaymentUpdatedFlag = *p.orderPaymentUpdatedFlag;
    if (p.products) s.products = *p.products;
    if (p.status) s.status = *p.status;
    return s;
}

OrderState OrderState::copyWithNullable(const NullablePatch& p) const {
    OrderState s = *this;
    if (p.coupon) s.coupon = p.coupon();
    if (p.discountAmount) s.discountAmount = *p.discountAmount;
    if (p.discountsSelected) s.discountsSelected = *p.discountsSelected;
    if (p.status) s.status = *p.status;
    if (p.taxAmount) s.taxAmount = p.taxAmount();
    return s;
}

namespace OrderItemEditExt {
qint64 deleteQty(const OrderItem& line) { return line.deleteQty.value_or(0); }
qint64 remainingQty(const OrderItem& line) { return line.qty.value_or(0) - deleteQty(line); }
}  // namespace OrderItemEditExt

namespace OrderStateExt {

namespace {

bool toGo(const OrderState& s) { return s.metadata.toGo.value_or(false); }

// The catalogue groups a loaded line's linked products are read against: the size's when the
// product's toppings follow the size (none when that size is gone), else the product's.
const std::vector<LinkedProductGroup>* catalogueGroups(const Product& record, const OrderItem& line) {
    if (!record.applyToppingBySize) return &record.linkedProductGroups.get();
    for (const auto& s : record.productSizes)
        if (s.id == line.productSizeId && s.linkedProductGroups) return &*s.linkedProductGroups;
    return nullptr;
}

// The line with today's catalogue rates where it stores none of its own.
OrderItem withRates(const OrderItem& line, const Product* record) {
    OrderItem l = line;
    if (!l.productTax) l.productTax = l.taxPercent ? l.taxPercent : (record ? record->tax : std::nullopt);
    const std::vector<LinkedProductGroup>* groups = record ? catalogueGroups(*record, line) : nullptr;
    if (!groups || !l.linkedProductGroups) return l;
    for (auto& g : *l.linkedProductGroups) {
        const auto cg = std::find_if(groups->begin(), groups->end(), [&g](const LinkedProductGroup& c) { return c.id == g.id; });
        if (cg == groups->end()) continue;
        for (auto& lp : g.linkedProducts) {
            if (lp.productTax) continue;
            for (const auto& c : cg->linkedProducts)
                if (c.id == lp.id) lp.productTax = c.tax;
        }
    }
    return l;
}

double rateOf(const OrderItem& l) {
    if (l.productTax) return *l.productTax;
    const std::optional<Shop> shop = currentShop();
    return shop ? shop->tax : 0.0;
}

}  // namespace

const Product* product(const OrderState& s, const std::optional<QString>& productId) {
    if (!productId) return nullptr;
    for (const auto& p : s.products)
        if (p.id == productId) return &p;
    return nullptr;
}

// A stored line price is net of tax. Its unit tax is the line's stored tax amount (which covers
// its linked products); a line that stores none is taxed here on the net prices at its own rate,
// else today's catalogue rate, else the shop's. With prices that include tax the unit price is
// the net price plus that tax, so an edited order totals exactly like the same items in a cart.
// A time-billed line is priced by its stay, as in a cart.
ItemToCalPrice itemToCalPrice(const OrderState& s, const OrderItem& line) {
    const OrderItem l = withRates(line, product(s, line.productId));
    ItemToCalPrice item;
    item.id = line.id;
    item.qty = OrderItemEditExt::remainingQty(line);
    item.type = line.productType.value_or(ProductType::simple);
    if (item.type == ProductType::billable) {
        item.price = OrderItemEx::totalPriceAndBillable(l);
        item.taxAmount = OrderItemEx::taxAmountAndBillable(l);
        return item;
    }
    const double net = l.price.value_or(0) + OrderItemEx::groupTotal(l);
    double tax = 0;
    if (l.taxAmount) {
        tax = *l.taxAmount;
    } else {
        const double rate = rateOf(l);
        tax = Pricing::unitTax(l.price.value_or(0), rate, false);
        if (l.linkedProductGroups)
            for (const auto& g : *l.linkedProductGroups)
                for (const auto& lp : g.linkedProducts)
                    tax += lp.taxAmount ? *lp.taxAmount
                                        : Pricing::unitTax(lp.price.value_or(0) * double(lp.qty.value_or(0)),
                                                           lp.productTax.value_or(rate), false);
    }
    item.taxAmount = tax;
    item.price = Pricing::priceIncludesTax() ? net + tax : net;
    return item;
}

std::vector<ItemToCalPrice> items(const OrderState& s) {
    std::vector<ItemToCalPrice> out;
    if (s.order) {
        for (const auto& line : s.order->orderItems)
            if (OrderItemEditExt::remainingQty(line) > 0) out.push_back(itemToCalPrice(s, line));
    }
    for (const auto& p : s.addOrderItems) {
        const Pricing::LineUnit u = Pricing::lineUnit(p);
        out.push_back({p.id, p.quantity, u.price, u.tax, p.type});
    }
    return out;
}

namespace {
Pricing::Totals totals(const OrderState& s, bool withFees) {
    std::vector<Pricing::PricedLine> lines;
    for (const auto& i : items(s)) lines.push_back({i.price, i.taxAmount, i.qty});
    Pricing::TotalsInput in;
    in.included = Pricing::priceIncludesTax();
    in.discountAmount = s.discountAmount;
    in.backEndTax = s.taxAmount;
    in.feeFloorAtZero = true;  // like a cart: percentages on a sale discounted below 0 add nothing
    return Pricing::totalsOf(lines, withFees ? extraFeeApplies(s) : std::vector<ExtraFee>{}, in);
}
}  // namespace

double subTotal(const OrderState& s) { return totals(s, false).subTotal; }
double totalTaxAmount(const OrderState& s) { return totals(s, false).totalTaxAmount; }
double extraFee(const OrderState& s) { return totals(s, true).extraFee; }
double totalAmount(const OrderState& s) { return totals(s, true).totalAmount; }

std::vector<ExtraFee> extraFeeApplies(const OrderState& s) {
    return Pricing::feesThatApply(s.extraFees, s.extraFeesSelected, toGo(s) ? CartType::toGo : CartType::dineIn);
}

bool hasBillableItem(const OrderState& s) {
    const auto all = items(s);
    return std::any_of(all.begin(), all.end(), [](const ItemToCalPrice& i) { return i.type == ProductType::billable; });
}

bool invalidDineIn(const OrderState& s) { return !toGo(s) && !s.metadata.tableId; }
bool invalidTogo(const OrderState& s) { return toGo(s) && !s.metadata.ticketNumber; }
bool invalidCustomer(const OrderState& s) {
    if (!toGo(s)) return false;
    const auto& c = s.metadata.customer;
    return !c || (!c->id && CustomerExt::name(*c).isEmpty());
}

bool hasSeat(const OrderState& s, const std::optional<Shop>& shop, bool brandHasSeats) {
    return shop && shop->setting.isSeatingNumber && brandHasSeats && !toGo(s);
}

}  // namespace OrderStateExt

}  // namespace pos
