#include "presentation/features/pos_order/pos_order_interactor.h"

#include "common/core/project.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/shift/shift_repository.h"

namespace pos {

PosOrderInteractorImpl::PosOrderInteractorImpl(std::shared_ptr<OrderRepository> orders,
                                               std::shared_ptr<PaymentRepository> payments,
                                               std::shared_ptr<ShiftRepository> shifts)
    : orders_(std::move(orders)), payments_(std::move(payments)), shifts_(std::move(shifts)) {}

QCoro::Task<BaseResponse<PaginationResponse<PosOrder>>> PosOrderInteractorImpl::getPosOrders(PosOrderPageQuery q) {
    PosOrderQuery query;
    if (q.date) query.date = q.date->toUtc().toIso();
    query.type = q.type;
    query.orderStatus = q.orderStatus;
    query.shopId = q.shopId;
    query.pageIndex = q.pageIndex;
    query.filter = q.filter;
    query.isGetOrderItem = q.isGetOrderItem;
    // Only the Ombrix back end knows the owner filter; the others never receive it.
    if (Project::isOmbrix()) query.isMyOrder = q.isMyOrder;
    return orders_->getPosOrders(query);
}
QCoro::Task<BaseResponse<PosOrder>> PosOrderInteractorImpl::getPosOrderDetail(QString id) {
    return orders_->getPosOrderDetail(std::move(id));
}
QCoro::Task<BaseResponse<ConfirmOrderRes>> PosOrderInteractorImpl::confirmOrder(std::optional<QString> by, QString id) {
    return orders_->confirmOrder(std::move(by), std::move(id));
}
QCoro::Task<BaseResponse<bool>> PosOrderInteractorImpl::rejectOrder(std::optional<QString> by, QString id) {
    return orders_->rejectOrder(std::move(by), std::move(id));
}
QCoro::Task<BaseResponse<bool>> PosOrderInteractorImpl::cancelOrder(CancelOrderRequest r) {
    return orders_->cancelOrder(std::move(r));
}
QCoro::Task<BaseResponse<bool>> PosOrderInteractorImpl::adjustTip(AdjustTipRequest r) { return orders_->adjustTip(std::move(r)); }
QCoro::Task<BaseResponse<RecallPaymentRes>> PosOrderInteractorImpl::recallPayment(RecallPaymentRequest r) {
    return orders_->recallPayment(std::move(r));
}
QCoro::Task<BaseResponse<TransactionRefundRes>> PosOrderInteractorImpl::getTransactionToRefund(QString id) {
    return orders_->getTransactionToRefund(std::move(id));
}
QCoro::Task<BaseResponse<ItemToToRefundRes>> PosOrderInteractorImpl::getItemToRefund(QString id) {
    return orders_->getItemToRefund(std::move(id));
}
QCoro::Task<BaseResponse<ItemToToRefundRes>> PosOrderInteractorImpl::getItemGCToRefund(QString id) {
    return orders_->getItemGCToRefund(std::move(id));
}
QCoro::Task<BaseResponse<RefundRes>> PosOrderInteractorImpl::refundOrder(RefundOrderRequest r) {
    return orders_->refundOrder(std::move(r));
}
QCoro::Task<BaseResponse<RefundRes>> PosOrderInteractorImpl::refundOrderItem(RefundItemsRequest r) {
    return orders_->refundOrderItem(std::move(r));
}
QCoro::Task<BaseResponse<RefundRes>> PosOrderInteractorImpl::refundItemByCash(RefundItemsRequest r) {
    return orders_->refundItemByCash(std::move(r));
}
QCoro::Task<BaseResponse<CorvaskDeductRes>> PosOrderInteractorImpl::deduct(DeductRequest r) {
    return orders_->deduct(std::move(r));
}
QCoro::Task<BaseResponse<CorvaskDeductRes>> PosOrderInteractorImpl::corvaskMess(CorvaskMessRequest r) {
    return orders_->corvaskMess(std::move(r));
}
QCoro::Task<BaseResponse<PlaceOrderRes>> PosOrderInteractorImpl::paymentOrder(PaymentRequest r) {
    return payments_->paymentOrder(std::move(r));
}
QCoro::Task<BaseResponse<json::Json>> PosOrderInteractorImpl::transferOrder(TransferOrderRequest r) {
    return orders_->transferOrder(std::move(r));
}
QCoro::Task<BaseListResponse<ShiftEmployee>> PosOrderInteractorImpl::getShiftEmployees() { return shifts_->getShiftEmployees(); }

}  // namespace pos
