#include "data/repositories/order/place_order_request.h"

#include "data/models/catalog/product_option.h"
#include "data/remote/request_codec.h"

namespace pos {

using rec::readField;
using reqjson::writeField;

json::OJson OptionRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "name", name);
    return o;
}

json::OJson OptionTypeRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "name", name);
    writeField(o, "options", options);
    return o;
}

OptionRequest ProductOptionExt::orderRequest(const ProductOption& o) {
    return {o.id.value_or(QString()), o.name.value_or(QString())};
}

OptionTypeRequest ProductOptionExt::orderRequest(const ProductOptionType& g) {
    OptionTypeRequest r;
    r.id = g.optionTypeId.value_or(QString());
    r.name = g.name.value_or(QString());
    for (const auto& o : ProductOptionExt::options(g))
        if (o.isSelected) r.options.push_back(orderRequest(o));
    return r;
}

json::OJson LinkedProductRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "name", name);
    writeField(o, "productId", productId);
    writeField(o, "productSizeId", productSizeId);
    writeField(o, "linkedProductId", linkedProductId);
    writeField(o, "linkedProductSizeId", linkedProductSizeId);
    writeField(o, "price", price);
    writeField(o, "qty", qty);
    writeField(o, "discountId", discountId);
    writeField(o, "metaData", metaData);
    writeField(o, "optionTypes", optionTypes);
    return o;
}

json::OJson LinkedProductGroupRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "name", name);
    writeField(o, "linkedProducts", linkedProducts);
    return o;
}

json::OJson OrderItemRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "productId", productId);
    writeField(o, "productName", productName);
    writeField(o, "productSizeId", productSizeId);
    writeField(o, "productSizeName", productSizeName);
    writeField(o, "qty", qty);
    writeField(o, "price", price);
    writeField(o, "discountAmount", discountAmount);
    writeField(o, "note", note);
    writeField(o, "linkedProductGroups", linkedProductGroups);
    writeField(o, "optionTypes", optionTypes);
    writeField(o, "discountIds", discountIds);
    writeField(o, "metaData", metaData);
    writeField(o, "productType", productType);
    writeField(o, "seat", seat);
    return o;
}

json::OJson PlaceOrderRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "quoteId", quoteId);
    writeField(o, "customerId", customerId);
    writeField(o, "customerName", customerName);
    writeField(o, "customerEmail", customerEmail);
    writeField(o, "customerPhone", customerPhone);
    writeField(o, "isGuest", isGuest);
    writeField(o, "note", note);
    writeField(o, "subTotal", subTotal);
    writeField(o, "grandTotal", grandTotal);
    writeField(o, "itemCount", itemCount);
    writeField(o, "itemQuantity", itemQuantity);
    writeField(o, "discountAmount", discountAmount);
    writeField(o, "taxAmount", taxAmount);
    writeField(o, "tableId", tableId);
    writeField(o, "tableName", tableName);
    writeField(o, "stateId", stateId);
    writeField(o, "cityId", cityId);
    writeField(o, "address", address);
    writeField(o, "paymentMethod", paymentMethod);
    writeField(o, "shopId", shopId);
    writeField(o, "toGo", toGo);
    writeField(o, "orderItems", orderItems);
    writeField(o, "extraFee", extraFee);
    writeField(o, "extraFeeIds", extraFeeIds);
    writeField(o, "pax", pax);
    writeField(o, "discountIds", discountIds);
    writeField(o, "ticketNumber", ticketNumber);
    writeField(o, "orderItemType", orderItemType);
    writeField(o, "coupon", coupon);
    return o;
}

PlaceOrderRes PlaceOrderRes::copyWith(const Patch& p) const {
    PlaceOrderRes r = *this;
    rec::patch(r.result, p.result);
    rec::patch(r.clientSecret, p.clientSecret);
    rec::patch(r.paymentIntentId, p.paymentIntentId);
    rec::patch(r.orderId, p.orderId);
    rec::patch(r.orderTransactionId, p.orderTransactionId);
    rec::patch(r.placedTotal, p.placedTotal);
    return r;
}

PlaceOrderRes PlaceOrderRes::fromJson(const json::Json& j) {
    json::requireObject(j, "PlaceOrderRes");
    PlaceOrderRes r;
    readField(j, "result", r.result);
    readField(j, "clientSecret", r.clientSecret);
    readField(j, "paymentIntentId", r.paymentIntentId);
    readField(j, "orderId", r.orderId);
    readField(j, "orderTransactionId", r.orderTransactionId);
    return r;
}

json::OJson PlaceOrderRes::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "result", result);
    writeField(o, "clientSecret", clientSecret);
    writeField(o, "paymentIntentId", paymentIntentId);
    writeField(o, "orderId", orderId);
    writeField(o, "orderTransactionId", orderTransactionId);
    return o;
}

bool PlaceOrderResExt::isPlaced(const BaseResponse<PlaceOrderRes>& reply) {
    return reply.isSuccess && reply.data && reply.data->orderId && !reply.data->orderId->trimmed().isEmpty();
}

}  // namespace pos
