#pragma once
// The back office's order endpoints: placing, reading, editing, discounts, order history,
// refunds, online orders and the table actions. One operation per endpoint; bodies are the
// JSON of the request records.
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/remote/rest_envelope.h"
#include "data/models/history/order/pos_order.h"
#include "data/models/order/order.h"
#include "data/remote/order/order_action_request.h"
#include "data/remote/order/order_edit_request.h"
#include "data/remote/order/place_order_request.h"
#include "data/remote/order/refund_request.h"

#include <QCoroTask>
#include <memory>

namespace pos {

// The filters of one page of the order history.
struct PosOrderQuery {
    std::optional<QString> date;         // ISO-8601 of the chosen day (already in UTC)
    std::optional<QString> type;         // the service filter; nothing for "all"
    std::optional<QString> orderStatus;
    std::optional<QString> shopId;
    qint64 pageIndex = 1;
    std::optional<QString> filter;
    std::optional<bool> isGetOrderItem;
    std::optional<bool> isMyOrder;
};

class OrderApi : public remote::RestApi {
public:
    using RestApi::RestApi;
    virtual QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(json::Json body);
    virtual QCoro::Task<BaseResponse<Order>> getOrderById(QString orderId);
    virtual QCoro::Task<BaseResponse<bool>> voidOrder(json::Json body);
    virtual QCoro::Task<BaseResponse<bool>> recallOrder(json::Json body);
    virtual QCoro::Task<BaseResponse<bool>> checkUniqueTicket(json::Json body);
    virtual QCoro::Task<BaseResponse<ApplyDiscountRes>> applyDiscount(json::Json body);
    virtual QCoro::Task<BaseResponse<HandleDiscountRes>> handleDiscount(json::Json body);
    virtual QCoro::Task<BaseResponse<bool>> updateExtraFees(json::Json body);
    virtual QCoro::Task<BaseResponse<bool>> completeTimeBillable(QString orderId);
    virtual QCoro::Task<BaseResponse<PaginationResponse<PosOrder>>> getPosOrders(
        std::optional<QString> date, std::optional<QString> type, std::optional<QString> orderStatus,
        std::optional<QString> shopId, qint64 pageSize, qint64 pageIndex, std::optional<QString> order,
        std::optional<QString> filter, std::optional<bool> isGetOrderItem, std::optional<bool> isMyOrder);
    virtual QCoro::Task<BaseResponse<PosOrder>> getPosOrderDetail(QString orderId);
    virtual QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByIds(std::optional<std::vector<QString>> orderIds);
    virtual QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByTable(QString tableId);
    virtual QCoro::Task<BaseResponse<CountOnlineOrder>> getCountOnlineOrder();
    virtual QCoro::Task<BaseResponse<ConfirmOrderRes>> confirmOrder(QString orderId, json::Json body);
    virtual QCoro::Task<BaseResponse<bool>> rejectOrder(QString orderId, json::Json body);
    virtual QCoro::Task<BaseResponse<bool>> cancelOrder(json::Json body);
    virtual QCoro::Task<BaseResponse<RecallPaymentRes>> recallPayment(json::Json body);
    virtual QCoro::Task<BaseResponse<bool>> adjustTip(json::Json body);
    virtual QCoro::Task<BaseResponse<json::Json>> transferOrder(json::Json body);
    virtual QCoro::Task<BaseResponse<TransactionRefundRes>> getTransactionToRefund(QString orderId);
    virtual QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemToRefund(QString orderId);
    virtual QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemGCToRefund(QString orderId);
    virtual QCoro::Task<BaseResponse<RefundRes>> refundOrder(json::Json body);
    virtual QCoro::Task<BaseResponse<RefundRes>> refundOrderItem(json::Json body);
    virtual QCoro::Task<BaseResponse<RefundRes>> refundItemByCash(json::Json body);
    virtual QCoro::Task<BaseResponse<bool>> mergeTable(json::Json body);
    virtual QCoro::Task<BaseResponse<bool>> mergeOrder(json::Json body);
    virtual QCoro::Task<BaseResponse<bool>> moveOrder(json::Json body);
    virtual QCoro::Task<BaseResponse<bool>> splitOrder(json::Json body);
protected:
    template <class T, class F>
    QCoro::Task<BaseResponse<T>> call(remote::RestCall c, F decode) const {
        return fetch<BaseResponse<T>>(std::move(c), remote::envelope<T>(decode));
    }
};


}  // namespace pos
