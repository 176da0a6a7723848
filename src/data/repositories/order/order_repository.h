#pragma once
// The repository of orders: the order endpoints with their request records, and the two calls
// of the LAN deduct service that concern orders. Nothing here repeats a request on its own:
// placing an order, paying, voiding or refunding twice is worse than an error the cashier sees.
#include "data/remote/corvask_api.h"
#include "data/repositories/order/order_api.h"

namespace pos {

class OrderRepository {
public:
    virtual ~OrderRepository() = default;
    // Answers only a placed sale (succeeded, with the new order's id); anything else raises the
    // error code "error" and the caller keeps its cart.
    virtual QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(PlaceOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<Order>> getOrderById(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> voidOrder(VoidOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> recallOrder(VoidOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> checkUniqueTicket(CheckUniqueTicketRequest request) = 0;
    virtual QCoro::Task<BaseResponse<ApplyDiscountRes>> applyDiscount(ApplyDiscountRequest request) = 0;
    virtual QCoro::Task<BaseResponse<HandleDiscountRes>> handleDiscount(HandleDiscountRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> updateExtraFees(UpdateExtraFeesRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> completeTimeBillable(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<PaginationResponse<PosOrder>>> getPosOrders(PosOrderQuery query) = 0;
    virtual QCoro::Task<BaseResponse<PosOrder>> getPosOrderDetail(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByIds(std::optional<std::vector<QString>> orderIds) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByTable(QString tableId) = 0;
    virtual QCoro::Task<BaseResponse<CountOnlineOrder>> getCountOnlineOrder() = 0;
    virtual QCoro::Task<BaseResponse<ConfirmOrderRes>> confirmOrder(std::optional<QString> approvedById, QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> rejectOrder(std::optional<QString> approvedById, QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> cancelOrder(CancelOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<RecallPaymentRes>> recallPayment(RecallPaymentRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> adjustTip(AdjustTipRequest request) = 0;
    virtual QCoro::Task<BaseResponse<json::Json>> transferOrder(TransferOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<TransactionRefundRes>> getTransactionToRefund(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemToRefund(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemGCToRefund(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<RefundRes>> refundOrder(RefundOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<RefundRes>> refundOrderItem(RefundItemsRequest request) = 0;
    virtual QCoro::Task<BaseResponse<RefundRes>> refundItemByCash(RefundItemsRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> mergeTable(MergeTableRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> mergeOrder(MergeOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> moveOrder(MoveOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> splitOrder(SplitOrderRequest request) = 0;
    // Never raise: any failure is logged and answered with isSuccess false.
    virtual QCoro::Task<BaseResponse<CorvaskDeductRes>> deduct(DeductRequest request) = 0;
    virtual QCoro::Task<BaseResponse<CorvaskDeductRes>> corvaskMess(CorvaskMessRequest request) = 0;
};

class OrderRepositoryImpl final : public OrderRepository {
public:
    OrderRepositoryImpl(std::shared_ptr<OrderApi> api, std::shared_ptr<CorvaskApi> corvask)
        : api_(std::move(api)), corvask_(std::move(corvask)) {}

    QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(PlaceOrderRequest request) override;
    QCoro::Task<BaseResponse<Order>> getOrderById(QString id) override { return api_->getOrderById(std::move(id)); }
    QCoro::Task<BaseResponse<bool>> voidOrder(VoidOrderRequest r) override { return api_->voidOrder(body(r)); }
    QCoro::Task<BaseResponse<bool>> recallOrder(VoidOrderRequest r) override { return api_->recallOrder(body(r)); }
    QCoro::Task<BaseResponse<bool>> checkUniqueTicket(CheckUniqueTicketRequest r) override {
        return api_->checkUniqueTicket(body(r));
    }
    QCoro::Task<BaseResponse<ApplyDiscountRes>> applyDiscount(ApplyDiscountRequest r) override {
        return api_->applyDiscount(body(r));
    }
    QCoro::Task<BaseResponse<HandleDiscountRes>> handleDiscount(HandleDiscountRequest r) override {
        return api_->handleDiscount(body(r));
    }
    QCoro::Task<BaseResponse<bool>> updateExtraFees(UpdateExtraFeesRequest r) override { return api_->updateExtraFees(body(r)); }
    QCoro::Task<BaseResponse<bool>> completeTimeBillable(QString id) override {
        return api_->completeTimeBillable(std::move(id));
    }
    QCoro::Task<BaseResponse<PaginationResponse<PosOrder>>> getPosOrders(PosOrderQuery f) override {
        return api_->getPosOrders(f.date, f.type, f.orderStatus, f.shopId, 10, f.pageIndex, std::nullopt, f.filter,
                                  f.isGetOrderItem, f.isMyOrder);
    }
    QCoro::Task<BaseResponse<PosOrder>> getPosOrderDetail(QString id) override { return api_->getPosOrderDetail(std::move(id)); }
    QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByIds(std::optional<std::vector<QString>> ids) override {
        return api_->getOrderByIds(std::move(ids));
    }
    QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByTable(QString id) override {
        return api_->getOrderByTable(std::move(id));
    }
    QCoro::Task<BaseResponse<CountOnlineOrder>> getCountOnlineOrder() override { return api_->getCountOnlineOrder(); }
    QCoro::Task<BaseResponse<ConfirmOrderRes>> confirmOrder(std::optional<QString> approvedById, QString id) override {
        return api_->confirmOrder(std::move(id), approver(approvedById));
    }
    QCoro::Task<BaseResponse<bool>> rejectOrder(std::optional<QString> approvedById, QString id) override {
        return api_->rejectOrder(std::move(id), approver(approvedById));
    }
    QCoro::Task<BaseResponse<bool>> cancelOrder(CancelOrderRequest r) override { return api_->cancelOrder(body(r)); }
    QCoro::Task<BaseResponse<RecallPaymentRes>> recallPayment(RecallPaymentRequest r) override {
        return api_->recallPayment(body(r));
    }
    QCoro::Task<BaseResponse<bool>> adjustTip(AdjustTipRequest r) override { return api_->adjustTip(body(r)); }
    QCoro::Task<BaseResponse<json::Json>> transferOrder(TransferOrderRequest r) override { return api_->transferOrder(body(r)); }
    QCoro::Task<BaseResponse<TransactionRefundRes>> getTransactionToRefund(QString id) override {
        return api_->getTransactionToRefund(std::move(id));
    }
    QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemToRefund(QString id) override {
        return api_->getItemToRefund(std::move(id));
    }
    QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemGCToRefund(QString id) override {
        return api_->getItemGCToRefund(std::move(id));
    }
    QCoro::Task<BaseResponse<RefundRes>> refundOrder(RefundOrderRequest r) override { return api_->refundOrder(body(r)); }
    QCoro::Task<BaseResponse<RefundRes>> refundOrderItem(RefundItemsRequest r) override { return api_->refundOrderItem(body(r)); }
    QCoro::Task<BaseResponse<RefundRes>> refundItemByCash(RefundItemsRequest r) override {
        return api_->refundItemByCash(body(r));
    }
    QCoro::Task<BaseResponse<bool>> mergeTable(MergeTableRequest r) override { return api_->mergeTable(body(r)); }
    QCoro::Task<BaseResponse<bool>> mergeOrder(MergeOrderRequest r) override { return api_->mergeOrder(body(r)); }
    QCoro::Task<BaseResponse<bool>> moveOrder(MoveOrderRequest r) override { return api_->moveOrder(body(r)); }
    QCoro::Task<BaseResponse<bool>> splitOrder(SplitOrderRequest r) override { return api_->splitOrder(body(r)); }
    QCoro::Task<BaseResponse<CorvaskDeductRes>> deduct(DeductRequest request) override;
    QCoro::Task<BaseResponse<CorvaskDeductRes>> corvaskMess(CorvaskMessRequest request) override;

private:
    template <class R>
    static json::OJson body(const R& r) {
        return r.toJson();
    }
    static json::OJson approver(const std::optional<QString>& id) {
        return json::OJson{{"approvedById", id ? json::OJson(id->toStdString()) : json::OJson(nullptr)}};
    }

    std::shared_ptr<OrderApi> api_;
    std::shared_ptr<CorvaskApi> corvask_;
};

}  // namespace pos
