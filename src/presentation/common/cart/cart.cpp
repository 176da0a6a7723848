#include "presentation/common/cart/cart.h"

#include "common/core/json.h"
#include "data/remote/request_codec.h"
#include "presentation/common/pricing/pricing_chain.h"

#include <QUuid>

namespace pos {

QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

Cart Cart::copyWith(const Patch& p) const {
    Cart c = *this;
    if (p.discountsSelected) c.discountsSelected = *p.discountsSelected;
    if (p.extraFeesSelected) c.extraFeesSelected = *p.extraFeesSelected;
    if (p.items) c.items = *p.items;
    if (p.note) c.note = *p.note;
    if (p.numOfPeople) c.numOfPeople = *p.numOfPeople;
    if (p.seat) c.seat = *p.seat;
    if (p.selectedTable) c.selectedTable = *p.selectedTable;
    if (p.ticketNumber) c.ticketNumber = *p.ticketNumber;
    if (p.type) c.type = *p.type;
    c.error.clear();
    return c;
}

Cart Cart::copyWithNullable(const NullablePatch& p) const {
    Cart c = *this;
    if (p.coupon) c.coupon = p.coupon();
    if (p.customer) c.customer = p.customer();
    if (p.taxAmount) c.taxAmount = p.taxAmount();
    if (p.ticketNumber) c.ticketNumber = p.ticketNumber();
    if (p.discountAmount) c.discountAmount = *p.discountAmount;
    if (p.discountsSelected) c.discountsSelected = *p.discountsSelected;
    if (p.type) c.type = *p.type;
    c.error.clear();
    return c;
}

json::OJson Cart::toJson() const {
    using reqjson::writeField;
    json::OJson o = json::OJson::object();
    writeField(o, "items", items);
    o["type"] = toString(type).toStdString();
    writeField(o, "selectedTable", selectedTable);
    writeField(o, "note", note);
    writeField(o, "extraFeesSelected", extraFeesSelected);
    writeField(o, "numOfPeople", numOfPeople);
    writeField(o, "discountsSelected", discountsSelected);
    writeField(o, "discountAmount", discountAmount);
    writeField(o, "taxAmount", taxAmount);
    writeField(o, "ticketNumber", ticketNumber);
    writeField(o, "customer", customer);
    writeField(o, "error", error);
    writeField(o, "coupon", coupon);
    writeField(o, "isEdit", isEdit);
    writeField(o, "seat", seat);
    return o;
}

const Cart& emptyCart() {
    static const Cart empty;
    return empty;
}

CartState CartState::initial() {
    CartState s;
    s.carts.emplace_back(newUuid(), Cart{});
    return s;
}

CartState CartState::copyWith(const Patch& p) const {
    CartState s = *this;
    if (p.activeCartId) s.activeCartId = *p.activeCartId;
    if (p.carts) s.carts = *p.carts;
    if (p.enableSeat) s.enableSeat = *p.enableSeat;
    if (p.error) s.error = *p.error;
    if (p.extraFees) s.extraFees = *p.extraFees;
    if (p.order) s.order = *p.order;
    if (p.status) s.status = *p.status;
    if (p.statusExtraFee) s.statusExtraFee = *p.statusExtraFee;
    if (p.typeDefault) s.typeDefault = *p.typeDefault;
    if (p.types) s.types = *p.types;
    if (p.removedItems) s.removedItems = *p.removedItems;
    if (p.discountError) s.discountError = *p.discountError;
    return s;
}

namespace CartMapExt {
const Cart* find(const CartMap& carts, const QString& id) {
    for (const auto& [k, c] : carts)
        if (k == id) return &c;
    return nullptr;
}
CartMap put(CartMap carts, const QString& id, Cart cart) {
    for (auto& [k, c] : carts) {
        if (k == id) {
            c = std::move(cart);
            return carts;
        }
    }
    carts.emplace_back(id, std::move(cart));
    return carts;
}
CartMap remove(CartMap carts, const QString& id) {
    std::erase_if(carts, [&id](const auto& e) { return e.first == id; });
    return carts;
}
}  // namespace CartMapExt

namespace CartExt {
namespace {
Pricing::Totals totalsOf(const Cart& c, const std::vector<ExtraFee>& applying) {
    Pricing::TotalsInput in;
    in.included = Pricing::priceIncludesTax();
    in.discountAmount = c.discountAmount;
    in.backEndTax = c.taxAmount;
    return Pricing::cartTotals(c.items, applying, in);
}
}  // namespace

bool validate(const Cart& c) { return !c.items.empty(); }
bool hasBillableItem(const Cart& c) {
    return std::any_of(c.items.begin(), c.items.end(), [](const Product& p) { return p.type == ProductType::billable; });
}
std::vector<ExtraFee> extraFeeApplies(const Cart& c, const std::vector<ExtraFee>& shopFees) {
    return Pricing::feesThatApply(shopFees, c.extraFeesSelected, c.type);
}
double subTotal(const Cart& c) { return totalsOf(c, {}).subTotal; }
double totalTaxAmount(const Cart& c) { return totalsOf(c, {}).totalTaxAmount; }
double extraFee(const Cart& c, const std::vector<ExtraFee>& applying) { return totalsOf(c, applying).extraFee; }
qint64 itemQuantity(const Cart& c) {
    qint64 n = 0;
    for (const auto& p : c.items) n += p.quantity;
    return n;
}
}  // namespace CartExt

namespace CartStateExt {
const Cart& activeCart(const CartState& s) {
    const Cart* c = CartMapExt::find(s.carts, s.activeCartId);
    return c ? *c : emptyCart();
}
bool hasSeat(const CartState& s) { return s.enableSeat && activeCart(s).type == CartType::dineIn; }
bool invalidDineIn(const CartState& s) {
    const Cart& c = activeCart(s);
    return c.type == CartType::dineIn && !c.selectedTable;
}
bool invalidTogo(const CartState& s) {
    const Cart& c = activeCart(s);
    return c.type == CartType::toGo && !c.ticketNumber;
}
bool validate(const CartState& s) { return CartExt::validate(activeCart(s)); }
bool hasBillableItem(const CartState& s) { return CartExt::hasBillableItem(activeCart(s)); }
double subTotal(const CartState& s) { return CartExt::subTotal(activeCart(s)); }
double totalTaxAmount(const CartState& s) { return CartExt::totalTaxAmount(activeCart(s)); }
double shownSubTotal(const CartState& s) {
    return Pricing::shownSubTotal(subTotal(s), totalTaxAmount(s), Pricing::priceIncludesTax());
}
std::vector<ExtraFee> extraFeeApplies(const CartState& s) { return CartExt::extraFeeApplies(activeCart(s), s.extraFees); }
double extraFee(const CartState& s) { return CartExt::extraFee(activeCart(s), extraFeeApplies(s)); }
double totalAmount(const CartState& s) {
    const Cart& c = activeCart(s);
    Pricing::TotalsInput in;
    in.included = Pricing::priceIncludesTax();
    in.discountAmount = c.discountAmount;
    in.backEndTax = c.taxAmount;
    return Pricing::cartTotals(c.items, extraFeeApplies(s), in).totalAmount;
}
}  // namespace CartStateExt

}  // namespace pos
