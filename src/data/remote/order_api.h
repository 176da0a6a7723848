#pragma once
// The back office's order endpoints: placing, reading, editing, discounts, order history,
// refunds, online orders and the table actions. One operation per endpoint; bodies are the
// JSON of the request records. Order-history orders are handed on as their JSON objects until
// their record is read here.
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/models/order/order.h"
#include "data/remote/order/order_action_request.h"
#include "data/remote/order/order_edit_request.h"
#include "data/remote/order/place_order_request.h"
#include "data/remote/order/refund_request.h"

#include <QCoroTask>
#include <memory>

namespace pos {

using PosOrderJson = json::Json;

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

class OrderApi {
public:
    virtual ~OrderApi() = default;
    virtual QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<Order>> getOrderById(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> voidOrder(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> recallOrder(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> checkUniqueTicket(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<ApplyDiscountRes>> applyDiscount(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<HandleDiscountRes>> handleDiscount(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> updateExtraFees(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> completeTimeBillable(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<PaginationResponse<PosOrderJson>>> getPosOrders(
        std::optional<QString> date, std::optional<QString> type, std::optional<QString> orderStatus,
        std::optional<QString> shopId, qint64 pageSize, qint64 pageIndex, std::optional<QString> order,
        std::optional<QString> filter, std::optional<bool> isGetOrderItem, std::optional<bool> isMyOrder) = 0;
    virtual QCoro::Task<BaseResponse<PosOrderJson>> getPosOrderDetail(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByIds(std::optional<std::vector<QString>> orderIds) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByTable(QString tableId) = 0;
    virtual QCoro::Task<BaseResponse<CountOnlineOrder>> getCountOnlineOrder() = 0;
    virtual QCoro::Task<BaseResponse<ConfirmOrderRes>> confirmOrder(QString orderId, json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> rejectOrder(QString orderId, json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> cancelOrder(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<RecallPaymentRes>> recallPayment(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> adjustTip(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<json::Json>> transferOrder(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<TransactionRefundRes>> getTransactionToRefund(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemToRefund(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemGCToRefund(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<RefundRes>> refundOrder(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<RefundRes>> refundOrderItem(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<RefundRes>> refundItemByCash(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> mergeTable(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> mergeOrder(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> moveOrder(json::Json body) = 0;
    virtual QCoro::Task<BaseResponse<bool>> splitOrder(json::Json body) = 0;
};

class OrderApiImpl final : public OrderApi {
public:
    explicit OrderApiImpl(std::shared_ptr<net::HttpClient> client) : client_(std::move(client)) {}
    QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(json::Json body) override;
    QCoro::Task<BaseResponse<Order>> getOrderById(QString orderId) override;
    QCoro::Task<BaseResponse<bool>> voidOrder(json::Json body) override;
    QCoro::Task<BaseResponse<bool>> recallOrder(json::Json body) override;
    QCoro::Task<BaseResponse<bool>> checkUniqueTicket(json::Json body) override;
    QCoro::Task<BaseResponse<ApplyDiscountRes>> applyDiscount(json::Json body) override;
    QCoro::Task<BaseResponse<HandleDiscountRes>> handleDiscount(json::Json body) override;
    QCoro::Task<BaseResponse<bool>> updateExtraFees(json::Json body) override;
    QCoro::Task<BaseResponse<bool>> completeTimeBillable(QString orderId) override;
    QCoro::Task<BaseResponse<PaginationResponse<PosOrderJson>>> getPosOrders(
        std::optional<QString> date, std::optional<QString> type, std::optional<QString> orderStatus,
        std::optional<QString> shopId, qint64 pageSize, qint64 pageIndex, std::optional<QString> order,
        std::optional<QString> filter, std::optional<bool> isGetOrderItem, std::optional<bool> isMyOrder) override;
    QCoro::Task<BaseResponse<PosOrderJson>> getPosOrderDetail(QString orderId) override;
    QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByIds(std::optional<std::vector<QString>> orderIds) override;
    QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByTable(QString tableId) override;
    QCoro::Task<BaseResponse<CountOnlineOrder>> getCountOnlineOrder() override;
    QCoro::Task<BaseResponse<ConfirmOrderRes>> confirmOrder(QString orderId, json::Json body) override;
    QCoro::Task<BaseResponse<bool>> rejectOrder(QString orderId, json::Json body) override;
    QCoro::Task<BaseResponse<bool>> cancelOrder(json::Json body) override;
    QCoro::Task<BaseResponse<RecallPaymentRes>> recallPayment(json::Json body) override;
    QCoro::Task<BaseResponse<bool>> adjustTip(json::Json body) override;
    QCoro::Task<BaseResponse<json::Json>> transferOrder(json::Json body) override;
    QCoro::Task<BaseResponse<TransactionRefundRes>> getTransactionToRefund(QString orderId) override;
    QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemToRefund(QString orderId) override;
    QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemGCToRefund(QString orderId) override;
    QCoro::Task<BaseResponse<RefundRes>> refundOrder(json::Json body) override;
    QCoro::Task<BaseResponse<RefundRes>> refundOrderItem(json::Json body) override;
    QCoro::Task<BaseResponse<RefundRes>> refundItemByCash(json::Json body) override;
    QCoro::Task<BaseResponse<bool>> mergeTable(json::Json body) override;
    QCoro::Task<BaseResponse<bool>> mergeOrder(json::Json body) override;
    QCoro::Task<BaseResponse<bool>> moveOrder(json::Json body) override;
    QCoro::Task<BaseResponse<bool>> splitOrder(json::Json body) override;

private:
    std::shared_ptr<net::HttpClient> client_;
};

}  // namespace pos
