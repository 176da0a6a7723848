#include "presentation/features/serving_order/interactor/serving_order_interactor_impl.h"

#include "data/repositories/order/order_repository.h"

namespace pos {

ServingOrderInteractorImpl::ServingOrderInteractorImpl(std::shared_ptr<ServingOrderRepository> serving,
                                                       std::shared_ptr<OrderRepository> orders)
    : serving_(std::move(serving)), orders_(std::move(orders)) {}

QCoro::Task<BaseResponse<ServingOrderRes<ServingOrder>>> ServingOrderInteractorImpl::getOrder(QString shopId) {
    return serving_->getOrder(std::move(shopId));
}
QCoro::Task<BaseResponse<ServingOrderRes<ServingTable>>> ServingOrderInteractorImpl::getOrderByTable(QString shopId) {
    return serving_->getOrderByTable(std::move(shopId));
}
QCoro::Task<BaseResponse<ServingOrderRes<ServingItemProduct>>> ServingOrderInteractorImpl::getOrderByItem(QString shopId) {
    return serving_->getOrderByItem(std::move(shopId));
}
QCoro::Task<BaseResponse<ServedOrderPrintJson>> ServingOrderInteractorImpl::servedItem(std::vector<QString> orderItemIds) {
    return serving_->servedItem(std::move(orderItemIds));
}
QCoro::Task<BaseResponse<ServedOrderPrintJson>> ServingOrderInteractorImpl::servedAllByOrder(QString orderId) {
    return serving_->servedAllByOrder(std::move(orderId));
}
QCoro::Task<BaseResponse<std::vector<ServedOrderPrintJson>>> ServingOrderInteractorImpl::servedAllByTable(QString tableId) {
    return serving_->servedAllByTable(std::move(tableId));
}
QCoro::Task<BaseResponse<bool>> ServingOrderInteractorImpl::servedAll() { return serving_->servedAll(); }
QCoro::Task<BaseResponse<std::vector<Order>>> ServingOrderInteractorImpl::getOrderByIds(std::vector<QString> orderIds) {
    return orders_->getOrderByIds(std::move(orderIds));
}

}  // namespace pos
