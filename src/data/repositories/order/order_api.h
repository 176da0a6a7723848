#pragma once
// The back office's order endpoints: placing, reading, editing, discounts, order history,
// refunds, online orders and the table actions. One operation per endpoint; bodies are the
// JSON of the request records.
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/repositories/order/pos_order.h"
#include "data/models/order/order.h"
#include "data/repositories/order/order_action_request.h"
#include "data/repositories/order/order_edit_request.h"
#include "data/repositories/order/place_order_request.h"
#include "data/repositories/order/pos_order_query.h"
#include "data/repositories/order/refund_request.h"
#include "data/remote/rest_call.h"

#include <QCoroTask>
#include <memory>

namespace pos {

class OrderApi : public remote::RestApi {
public:
    using RestApi::RestApi;
    virtual QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(json::OJson body);
    virtual QCoro::Task<BaseResponse<Order>> getOrderById(QString orderId);
    virtual QCoro::Task<BaseResponse<bool>> voidOrder(json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> recallOrder(json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> checkUniqueTicket(json::OJson body);
    virtual QCoro::Task<BaseResponse<ApplyDiscountRes>> applyDiscount(json::OJson body);
    virtual QCoro::Task<BaseResponse<HandleDiscountRes>> handleDiscount(json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> updateExtraFees(json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> completeTimeBillable(QString orderId);
    virtual QCoro::Task<BaseResponse<PaginationResponse<PosOrder>>> getPosOrders(
        std::optional<QString> date, std::optional<QString> type, std::optional<QString> orderStatus,
        std::optional<QString> shopId, qint64 pageSize, qint64 pageIndex, std::optional<QString> order,
        std::optional<QString> filter, std::optional<bool> isGetOrderItem, std::optional<bool> isMyOrder);
    virtual QCoro::Task<BaseResponse<PosOrder>> getPosOrderDetail(QString orderId);
    virtual QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByIds(std::optional<std::vector<QString>> orderIds);
    virtual QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByTable(QString tableId);
    virtual QCoro::Task<BaseResponse<CountOnlineOrder>> getCountOnlineOrder();
    virtual QCoro::Task<BaseResponse<ConfirmOrderRes>> confirmOrder(QString orderId, json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> rejectOrder(QString orderId, json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> cancelOrder(json::OJson body);
    virtual QCoro::Task<BaseResponse<RecallPaymentRes>> recallPayment(json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> adjustTip(json::OJson body);
    virtual QCoro::Task<BaseResponse<json::Json>> transferOrder(json::OJson body);
    virtual QCoro::Task<BaseResponse<TransactionRefundRes>> getTransactionToRefund(QString orderId);
    virtual QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemToRefund(QString orderId);
    virtual QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemGCToRefund(QString orderId);
    virtual QCoro::Task<BaseResponse<RefundRes>> refundOrder(json::OJson body);
    virtual QCoro::Task<BaseResponse<RefundRes>> refundOrderItem(json::OJson body);
    virtual QCoro::Task<BaseResponse<RefundRes>> refundItemByCash(json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> mergeTable(json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> mergeOrder(json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> moveOrder(json::OJson body);
    virtual QCoro::Task<BaseResponse<bool>> splitOrder(json::OJson body);
};

}  // namespace pos
