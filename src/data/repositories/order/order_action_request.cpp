#include "data/repositories/order/order_action_request.h"

#include "common/core/rounding.h"
#include "data/remote/request_codec.h"

namespace pos {

using rec::readField;
using reqjson::writeField;

json::OJson RecallPaymentRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderId", orderId);
    writeField(o, "approvedById", approvedById);
    return o;
}

RecallPaymentRes RecallPaymentRes::fromJson(const json::Json& j) {
    json::requireObject(j, "RecallPaymentRes");
    RecallPaymentRes r;
    readField(j, "result", r.result);
    readField(j, "transactionIds", r.transactionIds);
    return r;
}
json::OJson RecallPaymentRes::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "result", result);
    writeField(o, "transactionIds", transactionIds);
    return o;
}

json::OJson CancelOrderRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderId", orderId);
    writeField(o, "reason", reason);
    writeField(o, "approvedById", approvedById);
    return o;
}

AdjustTipRequest AdjustTipRequest::fromTyped(QString id, double typedTip, std::optional<QString> approvedBy) {
    return {std::move(id), double(toCents(typedTip)), std::move(approvedBy)};
}

json::OJson AdjustTipRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderTransactionId", orderTransactionId);
    writeField(o, "newTip", newTip);
    writeField(o, "approvedById", approvedById);
    return o;
}

ConfirmOrderRes ConfirmOrderRes::fromJson(const json::Json& j) {
    json::requireObject(j, "ConfirmOrderRes");
    ConfirmOrderRes r;
    const json::Json* v = json::find(j, "orderStatus");
    if (v) {
        if (!v->is_string()) json::wrongKind("orderStatus", "an order status");
        r.orderStatus = enum_detail::fromString<OrderStatusEnum>(json::toQString(v->get_ref<const std::string&>()));
        if (!r.orderStatus) throw json::ReadError("'orderStatus' is not an order status: " + v->get<std::string>());
    }
    return r;
}
json::OJson ConfirmOrderRes::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderStatus", orderStatus);
    return o;
}

json::OJson TransferOrderRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderId", orderId);
    writeField(o, "employeeId", employeeId);
    return o;
}

CountOnlineOrder CountOnlineOrder::fromJson(const json::Json& j) {
    json::requireObject(j, "CountOnlineOrder");
    CountOnlineOrder r;
    readField(j, "count", r.count);
    return r;
}
json::OJson CountOnlineOrder::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "count", count);
    return o;
}

json::OJson MergeTableRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "oldTableId", oldTableId);
    writeField(o, "newTableId", newTableId);
    return o;
}

json::OJson MergeOrderRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "fromOrderId", fromOrderId);
    writeField(o, "toOrderId", toOrderId);
    return o;
}

json::OJson MoveOrderRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderId", orderId);
    writeField(o, "oldTableId", oldTableId);
    writeField(o, "newTableId", newTableId);
    return o;
}

json::OJson SplitOrderItemRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderItemId", orderItemId);
    writeField(o, "qty", qty);
    writeField(o, "deliveryQty", deliveryQty);
    return o;
}

json::OJson SplitOrderListItemRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "items", items);
    return o;
}

SplitOrderRequest SplitOrderRequest::fromParts(QString orderId, const std::vector<std::vector<SplitOrderItemRequest>>& parts) {
    SplitOrderRequest r{std::move(orderId), {}};
    for (size_t i = 1; i < parts.size(); ++i)
        if (!parts[i].empty()) r.splitOrders.push_back({parts[i]});
    return r;
}

json::OJson SplitOrderRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderId", orderId);
    writeField(o, "splitOrders", splitOrders);
    return o;
}

}  // namespace pos
