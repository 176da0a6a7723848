#include "data/repositories/order/order_edit_request.h"

#include "data/remote/request_codec.h"

namespace pos {

using rec::readField;
using reqjson::writeField;

json::OJson DeleteOrderItemRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "qty", qty);
    writeField(o, "reason", reason);
    writeField(o, "qtyRefundIngredient", qtyRefundIngredient);
    writeField(o, "productType", productType);
    writeField(o, "linkedProductGroups", linkedProductGroups);
    return o;
}

json::OJson VoidOrderRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderId", orderId);
    writeField(o, "deleteOrderItems", deleteOrderItems);
    writeField(o, "orderItems", orderItems);
    writeField(o, "extraFeeIds", extraFeeIds);
    writeField(o, "discountIds", discountIds);
    writeField(o, "approvedById", approvedById);
    writeField(o, "coupon", coupon);
    writeField(o, "toGo", toGo);
    writeField(o, "tableId", tableId);
    writeField(o, "tableName", tableName);
    writeField(o, "ticketNumber", ticketNumber);
    writeField(o, "customerId", customerId);
    writeField(o, "customerName", customerName);
    writeField(o, "customerPhone", customerPhone);
    writeField(o, "customerEmail", customerEmail);
    return o;
}

json::OJson ApplyDiscountRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderItems", orderItems);
    writeField(o, "discountIds", discountIds);
    writeField(o, "shopId", shopId);
    writeField(o, "coupon", coupon);
    return o;
}

ApplyDiscountRes ApplyDiscountRes::fromJson(const json::Json& j) {
    json::requireObject(j, "ApplyDiscountRes");
    ApplyDiscountRes r;
    readField(j, "discountedAmount", r.discountedAmount);
    readField(j, "taxAmount", r.taxAmount);
    readField(j, "discountErrorIds", r.discountErrorIds);
    return r;
}
json::OJson ApplyDiscountRes::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "discountedAmount", discountedAmount);
    writeField(o, "taxAmount", taxAmount);
    writeField(o, "discountErrorIds", discountErrorIds);
    return o;
}

json::OJson HandleDiscountRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderId", orderId);
    writeField(o, "discountIds", discountIds);
    writeField(o, "coupon", coupon);
    return o;
}

ExpiredDiscount ExpiredDiscount::fromJson(const json::Json& j) {
    json::requireObject(j, "ExpiredDiscount");
    ExpiredDiscount r;
    readField(j, "id", r.id);
    readField(j, "name", r.name);
    return r;
}
json::OJson ExpiredDiscount::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "name", name);
    return o;
}

HandleDiscountRes HandleDiscountRes::fromJson(const json::Json& j) {
    json::requireObject(j, "HandleDiscountRes");
    HandleDiscountRes r;
    readField(j, "order", r.order);
    readField(j, "expiredDiscount", r.expiredDiscount);
    return r;
}
json::OJson HandleDiscountRes::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "order", order);
    writeField(o, "expiredDiscount", expiredDiscount);
    return o;
}

json::OJson CheckUniqueTicketRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "ticketNumber", ticketNumber);
    writeField(o, "shopId", shopId);
    writeField(o, "orderId", orderId);
    return o;
}

json::OJson UpdateExtraFeesRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderId", orderId);
    writeField(o, "extraFeeIds", extraFeeIds);
    return o;
}

}  // namespace pos
