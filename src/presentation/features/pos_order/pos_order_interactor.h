#pragma once
// The one gateway of the order history to the back end: every operation forwards to one
// repository operation and hands its reply back unchanged; failures reach the caller.
#include "common/core/date_time.h"
#include "common/network/base_response.h"
#include "data/repositories/order/pos_order.h"
#include "data/repositories/shift/shift.h"
#include "data/remote/corvask/corvask_request.h"
#include "data/repositories/order/order_action_request.h"
#include "data/repositories/order/place_order_request.h"
#include "data/repositories/order/refund_request.h"
#include "data/repositories/payment/payment_request.h"

#include <QCoroTask>
#include <memory>
#include <optional>

namespace pos {

class OrderRepository;
class PaymentRepository;
class ShiftRepository;

// One page of the order history as the list asks for it.
struct PosOrderPageQuery {
    std::optional<DateTime> date;
    QString filter;
    bool isGetOrderItem = false;
    std::optional<bool> isMyOrder;
    QString orderStatus;
    qint64 pageIndex = 1;
    qint64 pageSize = 10;
    QString shopId;
    std::optional<QString> type;
};

class PosOrderInteractor {
public:
    virtual ~PosOrderInteractor() = default;
    virtual QCoro::Task<BaseResponse<PaginationResponse<PosOrder>>> getPosOrders(PosOrderPageQuery query) = 0;
    virtual QCoro::Task<BaseResponse<PosOrder>> getPosOrderDetail(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<ConfirmOrderRes>> confirmOrder(std::optional<QString> approvedById, QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> rejectOrder(std::optional<QString> approvedById, QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> cancelOrder(CancelOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<bool>> adjustTip(AdjustTipRequest request) = 0;
    virtual QCoro::Task<BaseResponse<RecallPaymentRes>> recallPayment(RecallPaymentRequest request) = 0;
    virtual QCoro::Task<BaseResponse<TransactionRefundRes>> getTransactionToRefund(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemToRefund(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemGCToRefund(QString orderId) = 0;
    virtual QCoro::Task<BaseResponse<RefundRes>> refundOrder(RefundOrderRequest request) = 0;
    virtual QCoro::Task<BaseResponse<RefundRes>> refundOrderItem(RefundItemsRequest request) = 0;
    virtual QCoro::Task<BaseResponse<RefundRes>> refundItemByCash(RefundItemsRequest request) = 0;
    // Never raise: the repository answers a failure with isSuccess false.
    virtual QCoro::Task<BaseResponse<CorvaskDeductRes>> deduct(DeductRequest request) = 0;
    virtual QCoro::Task<BaseResponse<CorvaskDeductRes>> corvaskMess(CorvaskMessRequest request) = 0;
    virtual QCoro::Task<BaseResponse<PlaceOrderRes>> paymentOrder(PaymentRequest request) = 0;
    virtual QCoro::Task<BaseResponse<json::Json>> transferOrder(TransferOrderRequest request) = 0;
    virtual QCoro::Task<BaseListResponse<ShiftEmployee>> getShiftEmployees() = 0;
};

class PosOrderInteractorImpl final : public PosOrderInteractor {
public:
    PosOrderInteractorImpl(std::shared_ptr<OrderRepository> orders, std::shared_ptr<PaymentRepository> payments,
                           std::shared_ptr<ShiftRepository> shifts);

    // The date goes out in UTC ("…Z"); the owner filter only in the Ombrix brand.
    QCoro::Task<BaseResponse<PaginationResponse<PosOrder>>> getPosOrders(PosOrderPageQuery query) override;
    QCoro::Task<BaseResponse<PosOrder>> getPosOrderDetail(QString orderId) override;
    QCoro::Task<BaseResponse<ConfirmOrderRes>> confirmOrder(std::optional<QString> approvedById, QString orderId) override;
    QCoro::Task<BaseResponse<bool>> rejectOrder(std::optional<QString> approvedById, QString orderId) override;
    QCoro::Task<BaseResponse<bool>> cancelOrder(CancelOrderRequest request) override;
    QCoro::Task<BaseResponse<bool>> adjustTip(AdjustTipRequest request) override;
    QCoro::Task<BaseResponse<RecallPaymentRes>> recallPayment(RecallPaymentRequest request) override;
    QCoro::Task<BaseResponse<TransactionRefundRes>> getTransactionToRefund(QString orderId) override;
    QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemToRefund(QString orderId) override;
    QCoro::Task<BaseResponse<ItemToToRefundRes>> getItemGCToRefund(QString orderId) override;
    QCoro::Task<BaseResponse<RefundRes>> refundOrder(RefundOrderRequest request) override;
    QCoro::Task<BaseResponse<RefundRes>> refundOrderItem(RefundItemsRequest request) override;
    QCoro::Task<BaseResponse<RefundRes>> refundItemByCash(RefundItemsRequest request) override;
    QCoro::Task<BaseResponse<CorvaskDeductRes>> deduct(DeductRequest request) override;
    QCoro::Task<BaseResponse<CorvaskDeductRes>> corvaskMess(CorvaskMessRequest request) override;
    QCoro::Task<BaseResponse<PlaceOrderRes>> paymentOrder(PaymentRequest request) override;
    QCoro::Task<BaseResponse<json::Json>> transferOrder(TransferOrderRequest request) override;
    QCoro::Task<BaseListResponse<ShiftEmployee>> getShiftEmployees() override;

private:
    std::shared_ptr<OrderRepository> orders_;
    std::shared_ptr<PaymentRepository> payments_;
    std::shared_ptr<ShiftRepository> shifts_;
};

}  // namespace pos
