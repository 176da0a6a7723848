#include "data/remote/order_api.h"

#include "data/remote/remote_call.h"

namespace pos {

using remote::call;
using remote::request;

namespace {
QString seg(const QString& id) { return net::pathSegment(id); }
auto posOrderPage() {
    return [](const json::Json& v) -> PaginationResponse<PosOrderJson> {
        if (!v.is_object()) json::wrongKind("data", "an object");
        return PaginationResponse<PosOrderJson>::fromJson(v, [](const json::Json& e) -> PosOrderJson {
            if (!e.is_object()) json::wrongKind("data", "a list of orders");
            return e;
        });
    };
}
auto posOrder() {
    return [](const json::Json& v) -> PosOrderJson {
        if (!v.is_object()) json::wrongKind("data", "an object");
        return v;
    };
}
template <class T>
std::optional<net::QueryValue> q(const std::optional<T>& v) {
    if (!v) return std::nullopt;
    return net::QueryValue(*v);
}
}  // namespace

QCoro::Task<BaseResponse<PlaceOrderRes>> OrderApiImpl::placeOrder(json::Json body) {
    return call<PlaceOrderRes>(client_, request("POST", "/api/v1/kiosk/orders/place-order", {}, std::move(body)),
                               decode::record<PlaceOrderRes>());
}
QCoro::Task<BaseResponse<Order>> OrderApiImpl::getOrderById(QString id) {
    return call<Order>(client_, request("GET", "/api/v1/kiosk/orders/" + seg(id)), decode::record<Order>());
}
QCoro::Task<BaseResponse<bool>> OrderApiImpl::voidOrder(json::Json body) {
    return call<bool>(client_, request("PUT", "/api/v2/kiosk/orders/void-order", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApiImpl::recallOrder(json::Json body) {
    return call<bool>(client_, request("PUT", "/api/v2/kiosk/orders/recall", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApiImpl::checkUniqueTicket(json::Json body) {
    return call<bool>(client_, request("POST", "/api/v1/kiosk/unique-ticket", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<ApplyDiscountRes>> OrderApiImpl::applyDiscount(json::Json body) {
    return call<ApplyDiscountRes>(client_, request("POST", "/api/v1/kiosk/order/apply-discount", {}, std::move(body)),
                                  decode::record<ApplyDiscountRes>());
}
QCoro::Task<BaseResponse<HandleDiscountRes>> OrderApiImpl::handleDiscount(json::Json body) {
    return call<HandleDiscountRes>(client_, request("PUT", "/api/v1/kiosk/orders/handle-cart-rule", {}, std::move(body)),
                                   decode::record<HandleDiscountRes>());
}
QCoro::Task<BaseResponse<bool>> OrderApiImpl::updateExtraFees(json::Json body) {
    return call<bool>(client_, request("PUT", "/api/v1/kiosk/orders/extra-fees", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApiImpl::completeTimeBillable(QString id) {
    return call<bool>(client_, request("PUT", "/api/v1/kiosk/complete-time-order/" + seg(id)), decode::boolean());
}
QCoro::Task<BaseResponse<PaginationResponse<PosOrderJson>>> OrderApiImpl::getPosOrders(
    std::optional<QString> date, std::optional<QString> type, std::optional<QString> orderStatus,
    std::optional<QString> shopId, qint64 pageSize, qint64 pageIndex, std::optional<QString> order,
    std::optional<QString> filter, std::optional<bool> isGetOrderItem, std::optional<bool> isMyOrder) {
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
    return call<PaginationResponse<PosOrderJson>>(client_, request("GET", "/api/v1/kiosk/pos/orders", std::move(query)),
                                                  posOrderPage());
}
QCoro::Task<BaseResponse<PosOrderJson>> OrderApiImpl::getPosOrderDetail(QString id) {
    return call<PosOrderJson>(client_, request("GET", "/api/v1/kiosk/pos/order/" + seg(id)), posOrder());
}
QCoro::Task<BaseResponse<std::vector<Order>>> OrderApiImpl::getOrderByIds(std::optional<std::vector<QString>> ids) {
    return call<std::vector<Order>>(client_, request("GET", "/api/v1/kiosk/orders-by-ids", {{"orderIds[]", q(ids)}}),
                                    decode::listOf<Order>());
}
QCoro::Task<BaseResponse<std::vector<Order>>> OrderApiImpl::getOrderByTable(QString tableId) {
    return call<std::vector<Order>>(client_, request("GET", "/api/v1/kiosk/orders-table/" + seg(tableId)),
                                    decode::listOf<Order>());
}
QCoro::Task<BaseResponse<CountOnlineOrder>> OrderApiImpl::getCountOnlineOrder() {
    return call<CountOnlineOrder>(client_, request("GET", "/api/v1/kiosk/count-online-orders"),
                                  decode::record<CountOnlineOrder>());
}
QCoro::Task<BaseResponse<ConfirmOrderRes>> OrderApiImpl::confirmOrder(QString id, json::Json body) {
    return call<ConfirmOrderRes>(client_, request("PUT", "/api/v2/kiosk/orders/confirm-order/" + seg(id), {}, std::move(body)),
                                 decode::record<ConfirmOrderRes>());
}
QCoro::Task<BaseResponse<bool>> OrderApiImpl::rejectOrder(QString id, json::Json body) {
    return call<bool>(client_, request("PUT", "/api/v1/kiosk/orders/reject-order/" + seg(id), {}, std::move(body)),
                      decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApiImpl::cancelOrder(json::Json body) {
    return call<bool>(client_, request("PUT", "/api/v1/kiosk/order/cancel", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<RecallPaymentRes>> OrderApiImpl::recallPayment(json::Json body) {
    return call<RecallPaymentRes>(client_, request("PUT", "/api/v2/kiosk/orders/recall-payment", {}, std::move(body)),
                                  decode::record<RecallPaymentRes>());
}
QCoro::Task<BaseResponse<bool>> OrderApiImpl::adjustTip(json::Json body) {
    return call<bool>(client_, request("POST", "/api/v1/kiosk/update-tip", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<json::Json>> OrderApiImpl::transferOrder(json::Json body) {
    return call<json::Json>(client_, request("PUT", "/api/v1/kiosk/orders/transfer", {}, std::move(body)), remote::rawJson());
}
QCoro::Task<BaseResponse<TransactionRefundRes>> OrderApiImpl::getTransactionToRefund(QString id) {
    return call<TransactionRefundRes>(client_,
                                      request("GET", "/api/v2/kiosk/order-transactions", {{"orderId", net::QueryValue(id)}}),
                                      decode::record<TransactionRefundRes>());
}
QCoro::Task<BaseResponse<ItemToToRefundRes>> OrderApiImpl::getItemToRefund(QString id) {
    return call<ItemToToRefundRes>(client_, request("GET", "/api/v2/kiosk/refund-items/" + seg(id)),
                                   decode::record<ItemToToRefundRes>());
}
QCoro::Task<BaseResponse<ItemToToRefundRes>> OrderApiImpl::getItemGCToRefund(QString id) {
    return call<ItemToToRefundRes>(client_, request("GET", "/api/v1/kiosk/refund-gift-cards/" + seg(id)),
                                   decode::record<ItemToToRefundRes>());
}
QCoro::Task<BaseResponse<RefundRes>> OrderApiImpl::refundOrder(json::Json body) {
    return call<RefundRes>(client_, request("PUT", "/api/v2/kiosk/orders/refund", {}, std::move(body)), decode::record<RefundRes>());
}
QCoro::Task<BaseResponse<RefundRes>> OrderApiImpl::refundOrderItem(json::Json body) {
    return call<RefundRes>(client_, request("PUT", "/api/v2/kiosk/orders/refund-items", {}, std::move(body)),
                           decode::record<RefundRes>());
}
QCoro::Task<BaseResponse<RefundRes>> OrderApiImpl::refundItemByCash(json::Json body) {
    return call<RefundRes>(client_, request("PUT", "/api/v1/kiosk/orders/refund-items-by-cash", {}, std::move(body)),
                           decode::record<RefundRes>());
}
QCoro::Task<BaseResponse<bool>> OrderApiImpl::mergeTable(json::Json body) {
    return call<bool>(client_, request("PUT", "/api/v1/kiosk/merge-table", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApiImpl::mergeOrder(json::Json body) {
    return call<bool>(client_, request("PUT", "/api/v1/kiosk/merge-order", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApiImpl::moveOrder(json::Json body) {
    return call<bool>(client_, request("PUT", "/api/v1/kiosk/move-order", {}, std::move(body)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> OrderApiImpl::splitOrder(json::Json body) {
    return call<bool>(client_, request("PUT", "/api/v1/kiosk/split-order", {}, std::move(body)), decode::boolean());
}

}  // namespace pos
