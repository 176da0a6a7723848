#include "data/repositories/order/order_api.h"

#include "data/remote/rest_call.h"

namespace pos {

using remote::rest;

namespace {
QString seg(const QString& id) { return net::pathSegment(id); }
template <class T>
std::optional<net::QueryValue> q(const std::optional<T>& v) {
    if (!v) return std::nullopt;
    return net::QueryValue(*v);
}
}  // namespace

QCoro::Task<BaseResponse<PlaceOrderRes>> OrderApi::placeOrder(json::OJson body) {
    return call<PlaceOrderRes>(rest("POST", "/api/v1/kiosk/orders/place-order", {}, std::move(body)),
                               decode::record<PlaceOrderRes>());
}
QCoro::Task<BaseResponse<Order>> OrderApi::getOrderById(QString id) {
    return call<Order>(rest("GET", "/api/v1/kiosk/orders/" + seg(id)), decode::record<Order>());
}
QCoro::Task<BaseResponse<bool>> OrderApi::voidOrder(json::OJson body) {
    return call<bool>(rest("PUT", "/api/v2/kiosk/orders/void-order", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApi::recallOrder(json::OJson body) {
    return call<bool>(rest("PUT", "/api/v2/kiosk/orders/recall", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApi::checkUniqueTicket(json::OJson body) {
    return call<bool>(rest("POST", "/api/v1/kiosk/unique-ticket", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<ApplyDiscountRes>> OrderApi::applyDiscount(json::OJson body) {
    return call<ApplyDiscountRes>(rest("POST", "/api/v1/kiosk/order/apply-discount", {}, std::move(body)),
                                  decode::record<ApplyDiscountRes>());
}
QCoro::Task<BaseResponse<HandleDiscountRes>> OrderApi::handleDiscount(json::OJson body) {
    return call<HandleDiscountRes>(rest("PUT", "/api/v1/kiosk/orders/handle-cart-rule", {}, std::move(body)),
                                   decode::record<HandleDiscountRes>());
}
QCoro::Task<BaseResponse<bool>> OrderApi::updateExtraFees(json::OJson body) {
    return call<bool>(rest("PUT", "/api/v1/kiosk/orders/extra-fees", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApi::completeTimeBillable(QString id) {
    return call<bool>(rest("PUT", "/api/v1/kiosk/complete-time-order/" + seg(id)), decode::boolean());
}
QCoro::Task<BaseResponse<PaginationResponse<PosOrder>>> OrderApi::getPosOrders(
    std::optional<QString> date, std::optional<QString> type, std::optional<QString> orderStatus, std::optional<QString> shopId,
    qint64 pageSize, qint64 pageIndex, std::optional<QString> order, std::optional<QString> filter,
    std::optional<bool> isGetOrderItem, std::optional<bool> isMyOrder) {
    std::vector<net::QueryEntry> query = {
        {"date", q(date)},
        {"type", q(type)},
        {"orderStatus", q(orderStatus)},
        {"shopId", q(shopId)},
        {"pageSize", net::QueryValue(pageSize)},
        {"pageIndex", net::QueryValue(pageIndex)},
        {"order", q(order)},
        {"filter", q(filter)},
        {"isGetOrderItem", q(isGetOrderItem)},
        {"isMyOrder", q(isMyOrder)},
    };
    return call<PaginationResponse<PosOrder>>(rest("GET", "/api/v1/kiosk/pos/orders", std::move(query)),
                                              decode::page<PosOrder>());
}
QCoro::Task<BaseResponse<PosOrder>> OrderApi::getPosOrderDetail(QString id) {
    return call<PosOrder>(rest("GET", "/api/v1/kiosk/pos/order/" + seg(id)), decode::record<PosOrder>());
}
QCoro::Task<BaseResponse<std::vector<Order>>> OrderApi::getOrderByIds(std::optional<std::vector<QString>> ids) {
    return call<std::vector<Order>>(rest("GET", "/api/v1/kiosk/orders-by-ids", {{"orderIds[]", q(ids)}}),
                                    decode::listOf<Order>());
}
QCoro::Task<BaseResponse<std::vector<Order>>> OrderApi::getOrderByTable(QString tableId) {
    return call<std::vector<Order>>(rest("GET", "/api/v1/kiosk/orders-table/" + seg(tableId)), decode::listOf<Order>());
}
QCoro::Task<BaseResponse<CountOnlineOrder>> OrderApi::getCountOnlineOrder() {
    return call<CountOnlineOrder>(rest("GET", "/api/v1/kiosk/count-online-orders"), decode::record<CountOnlineOrder>());
}
QCoro::Task<BaseResponse<ConfirmOrderRes>> OrderApi::confirmOrder(QString id, json::OJson body) {
    return call<ConfirmOrderRes>(rest("PUT", "/api/v2/kiosk/orders/confirm-order/" + seg(id), {}, std::move(body)),
                                 decode::record<ConfirmOrderRes>());
}
QCoro::Task<BaseResponse<bool>> OrderApi::rejectOrder(QString id, json::OJson body) {
    return call<bool>(rest("PUT", "/api/v1/kiosk/orders/reject-order/" + seg(id), {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApi::cancelOrder(json::OJson body) {
    return call<bool>(rest("PUT", "/api/v1/kiosk/order/cancel", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<RecallPaymentRes>> OrderApi::recallPayment(json::OJson body) {
    return call<RecallPaymentRes>(rest("PUT", "/api/v2/kiosk/orders/recall-payment", {}, std::move(body)),
                                  decode::record<RecallPaymentRes>());
}
QCoro::Task<BaseResponse<bool>> OrderApi::adjustTip(json::OJson body) {
    return call<bool>(rest("POST", "/api/v1/kiosk/update-tip", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<json::Json>> OrderApi::transferOrder(json::OJson body) {
    return call<json::Json>(rest("PUT", "/api/v1/kiosk/orders/transfer", {}, std::move(body)),
                            [](const json::Json& v) { return v; });
}
QCoro::Task<BaseResponse<TransactionRefundRes>> OrderApi::getTransactionToRefund(QString id) {
    return call<TransactionRefundRes>(rest("GET", "/api/v2/kiosk/order-transactions", {{"orderId", net::QueryValue(id)}}),
                                      decode::record<TransactionRefundRes>());
}
QCoro::Task<BaseResponse<ItemToToRefundRes>> OrderApi::getItemToRefund(QString id) {
    return call<ItemToToRefundRes>(rest("GET", "/api/v2/kiosk/refund-items/" + seg(id)), decode::record<ItemToToRefundRes>());
}
QCoro::Task<BaseResponse<ItemToToRefundRes>> OrderApi::getItemGCToRefund(QString id) {
    return call<ItemToToRefundRes>(rest("GET", "/api/v1/kiosk/refund-gift-cards/" + seg(id)),
                                   decode::record<ItemToToRefundRes>());
}
QCoro::Task<BaseResponse<RefundRes>> OrderApi::refundOrder(json::OJson body) {
    return call<RefundRes>(rest("PUT", "/api/v2/kiosk/orders/refund", {}, std::move(body)), decode::record<RefundRes>());
}
QCoro::Task<BaseResponse<RefundRes>> OrderApi::refundOrderItem(json::OJson body) {
    return call<RefundRes>(rest("PUT", "/api/v2/kiosk/orders/refund-items", {}, std::move(body)), decode::record<RefundRes>());
}
QCoro::Task<BaseResponse<RefundRes>> OrderApi::refundItemByCash(json::OJson body) {
    return call<RefundRes>(rest("PUT", "/api/v1/kiosk/orders/refund-items-by-cash", {}, std::move(body)),
                           decode::record<RefundRes>());
}
QCoro::Task<BaseResponse<bool>> OrderApi::mergeTable(json::OJson body) {
    return call<bool>(rest("PUT", "/api/v1/kiosk/merge-table", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApi::mergeOrder(json::OJson body) {
    return call<bool>(rest("PUT", "/api/v1/kiosk/merge-order", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApi::moveOrder(json::OJson body) {
    return call<bool>(rest("PUT", "/api/v1/kiosk/move-order", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApi::splitOrder(json::OJson body) {
    return call<bool>(rest("PUT", "/api/v1/kiosk/split-order", {}, std::move(body)), decode::boolean());
}

}  // namespace pos
