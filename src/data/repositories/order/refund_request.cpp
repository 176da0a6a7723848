#include "data/repositories/order/refund_request.h"

#include "data/remote/request_codec.h"

namespace pos {

using rec::readField;
using reqjson::writeField;

IngredientRefundRequest IngredientRefundRequest::copyWith(std::optional<std::vector<OrderLinkedProductGroup>> groups,
                                                          std::optional<qint64> newQty) const {
    IngredientRefundRequest r = *this;
    if (groups) r.linkedProductGroups = std::move(*groups);
    if (newQty) r.qty = *newQty;
    return r;
}

json::OJson IngredientRefundRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderItemId", orderItemId);
    writeField(o, "qty", qty);
    writeField(o, "productType", productType);
    writeField(o, "linkedProductGroups", linkedProductGroups);
    return o;
}

json::OJson RefundOrderRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderId", orderId);
    writeField(o, "reason", reason);
    writeField(o, "approvedById", approvedById);
    writeField(o, "refundType", refundType);
    writeField(o, "ingredientsRefunds", ingredientsRefunds);
    writeField(o, "isAcceptCash", isAcceptCash);
    return o;
}

json::OJson RefundItemModel::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "amount", amount);
    writeField(o, "isRefundIngredient", isRefundIngredient);
    writeField(o, "productType", productType);
    writeField(o, "linkedProductGroups", linkedProductGroups);
    return o;
}

json::OJson ListRefundItem::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderItems", orderItems);
    writeField(o, "extraFees", extraFees);
    writeField(o, "tipAmount", tipAmount);
    writeField(o, "totalAmount", totalAmount);
    return o;
}

ListRefundItem ListRefundItem::byAmount(double totalCents) {
    ListRefundItem r;
    r.totalAmount = totalCents;
    return r;
}

RefundItemsRequest RefundItemsRequest::copyWith(std::optional<std::vector<RefundItemModel>> transactions) const {
    RefundItemsRequest r = *this;
    if (transactions) r.orderTransactions = std::move(transactions);
    return r;
}

json::OJson RefundItemsRequest::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "orderId", orderId);
    writeField(o, "approvedById", approvedById);
    writeField(o, "reason", reason);
    writeField(o, "refundType", refundType);
    writeField(o, "amount", amount);
    writeField(o, "refundItem", refundItem);
    writeField(o, "orderTransactions", orderTransactions);
    writeField(o, "isAcceptCash", isAcceptCash);
    return o;
}

RefundPaymentRes RefundPaymentRes::copyWithRefunded() const {
    RefundPaymentRes r = *this;
    r.isRefunded = true;
    return r;
}

RefundPaymentRes RefundPaymentRes::fromJson(const json::Json& j) {
    json::requireObject(j, "RefundPaymentRes");
    RefundPaymentRes r;
    readField(j, "amount", r.amount);
    readField(j, "paymentMethod", r.paymentMethod);
    readField(j, "orderTransactionId", r.orderTransactionId);
    readField(j, "payment", r.payment);
    readField(j, "paymentType", r.paymentType);
    return r;
}
json::OJson RefundPaymentRes::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "amount", amount);
    writeField(o, "paymentMethod", paymentMethod);
    writeField(o, "orderTransactionId", orderTransactionId);
    writeField(o, "payment", payment);
    writeField(o, "paymentType", paymentType);
    return o;
}

RefundRes RefundRes::fromJson(const json::Json& j) {
    json::requireObject(j, "RefundRes");
    RefundRes r;
    readField(j, "result", r.result);
    readField(j, "paid", r.paid);
    readField(j, "remain", r.remain);
    readField(j, "creditTransactions", r.creditTransactions);
    return r;
}
json::OJson RefundRes::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "result", result);
    writeField(o, "paid", paid);
    writeField(o, "remain", remain);
    writeField(o, "creditTransactions", creditTransactions);
    return o;
}

bool RefundResExt::isComplete(const RefundRes& r) { return r.result == true && r.remain.empty(); }

TransactionRefundRes TransactionRefundRes::fromJson(const json::Json& j) {
    json::requireObject(j, "TransactionRefundRes");
    TransactionRefundRes r;
    readField(j, "data", r.data);
    readField(j, "remainAmount", r.remainAmount);
    readField(j, "isAcceptCash", r.isAcceptCash);
    return r;
}
json::OJson TransactionRefundRes::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "data", data);
    writeField(o, "remainAmount", remainAmount);
    writeField(o, "isAcceptCash", isAcceptCash);
    return o;
}

ItemToToRefundRes ItemToToRefundRes::fromJson(const json::Json& j) {
    json::requireObject(j, "ItemToToRefundRes");
    ItemToToRefundRes r;
    readField(j, "items", r.items);
    readField(j, "type", r.type);
    return r;
}
json::OJson ItemToToRefundRes::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "items", items);
    writeField(o, "type", type);
    return o;
}

}  // namespace pos
