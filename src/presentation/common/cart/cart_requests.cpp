#include "presentation/common/cart/cart_requests.h"

#include "presentation/common/pricing/pricing_chain.h"

namespace pos::CartRequests {

namespace {
LinkedProductRequest linkedProduct(const LinkedProduct& lp) {
    LinkedProductRequest r;
    r.id = lp.id.value_or(QString());
    r.name = lp.name.value_or(QString());
    r.productId = lp.productId.value_or(QString());
    r.linkedProductId = lp.linkedProductId.value_or(QString());
    r.linkedProductSizeId = lp.linkedProductSizeId;
    r.price = lp.price;
    r.qty = lp.qty;
    if (lp.discount) r.discountId = lp.discount->id;
    for (const auto& t : lp.productOptionTypes) r.optionTypes.push_back(ProductOptionExt::orderRequest(t));
    return r;
}
}  // namespace

OrderItemRequest orderItem(const Product& line, bool hasSeat) {
    OrderItemRequest r;
    r.productId = line.id.value_or(QString());
    r.productName = line.name.value_or(QString());
    const ProductSize* size = nullptr;
    for (const auto& s : line.productSizes) {
        if (s.isSelected) {
            size = &s;
            break;
        }
    }
    if (size) {
        r.productSizeId = size->id;
        r.productSizeName = size->size;
    }
    r.qty = line.quantity;
    r.price = line.price;
    r.note = line.note;
    if (const auto groups = ProductExt::crrLinkedProductGroups(line)) {
        for (const auto& g : *groups) {
            LinkedProductGroupRequest gr;
            gr.id = g.id.value_or(QString());
            gr.name = g.name.value_or(QString());
            for (const auto& lp : g.linkedProducts)
                if (lp.qty > 0) gr.linkedProducts.push_back(linkedProduct(lp));
            if (!gr.linkedProducts.empty()) r.linkedProductGroups->push_back(std::move(gr));
        }
    }
    for (const auto& t : line.productOptionTypes)
        if (ProductOptionExt::hasSelected(t)) r.optionTypes->push_back(ProductOptionExt::orderRequest(t));
    const QStringList ids = size ? ProductSizeExt::discountIds(*size) : ProductExt::discountIds(line);
    for (const auto& id : ids) r.discountIds.push_back(id);
    r.metaData = line.metaData;
    r.productType = line.type;
    if (hasSeat && line.seat) r.seat = QString::number(*line.seat);
    return r;
}

std::vector<OrderItemRequest> orderItems(const std::vector<Product>& lines, bool hasSeat) {
    std::vector<OrderItemRequest> out;
    out.reserve(lines.size());
    for (const auto& l : lines) out.push_back(orderItem(l, hasSeat));
    return out;
}

void setCustomer(PlaceOrderRequest& r, const std::optional<Customer>& customer) {
    if (!customer) return;
    r.customerId = customer->id;
    r.customerName = CustomerExt::name(*customer);
    r.customerEmail = customer->email;
    r.customerPhone = customer->phoneNumber;
}

PlaceOrderRequest placeOrder(const CartState& state, const std::optional<Shop>& shop) {
    const Cart& cart = CartStateExt::activeCart(state);
    const std::vector<ExtraFee> fees = CartStateExt::extraFeeApplies(state);
    Pricing::TotalsInput in;
    in.included = Pricing::priceIncludesTax();
    in.discountAmount = cart.discountAmount;
    in.backEndTax = cart.taxAmount;
    const Pricing::Totals t = Pricing::cartTotals(cart.items, fees, in);

    PlaceOrderRequest r;
    setCustomer(r, cart.customer);
    r.isGuest = false;
    r.note = cart.note;
    r.subTotal = t.subTotal;
    r.grandTotal = t.totalAmount;
    r.orderItems = orderItems(cart.items, CartStateExt::hasSeat(state));
    r.itemCount = qint64(r.orderItems.size());
    r.itemQuantity = t.itemQuantity;
    r.taxAmount = t.totalTaxAmount;
    if (cart.type == CartType::dineIn && cart.selectedTable) {
        r.tableId = cart.selectedTable->id;
        r.tableName = cart.selectedTable->name;
    }
    r.paymentMethod = QStringLiteral("pay_later");
    if (shop) r.shopId = shop->shopId;
    r.toGo = cart.type == CartType::toGo;
    r.extraFee = t.extraFee;
    for (const auto& f : fees)
        if (f.id) r.extraFeeIds.push_back(*f.id);
    r.pax = cart.numOfPeople;
    for (const auto& d : cart.discountsSelected)
        if (d.id) r.discountIds.push_back(*d.id);
    r.ticketNumber = cart.ticketNumber;
    r.orderItemType = OrderItemTypeEnum::product;
    r.coupon = cart.coupon;
    return r;
}

}  // namespace pos::CartRequests
