#include "presentation/features/table_order/table_order_interactor.h"

#include "data/repositories/order_repository.h"
#include "data/repositories/table_repository.h"

namespace pos {

TableOrderInteractorImpl::TableOrderInteractorImpl(std::shared_ptr<OrderRepository> orders,
                                                   std::shared_ptr<TableRepository> tables)
    : orders_(std::move(orders)), tables_(std::move(tables)) {}

QCoro::Task<BaseResponse<std::vector<Order>>> TableOrderInteractorImpl::getOrderByTable(QString tableId) {
    return orders_->getOrderByTable(std::move(tableId));
}
QCoro::Task<BaseResponse<Order>> TableOrderInteractorImpl::getOrderById(QString orderId) {
    return orders_->getOrderById(std::move(orderId));
}
QCoro::Task<BaseResponse<bool>> TableOrderInteractorImpl::solveTable(QString tableId) {
    return tables_->solveTable(std::move(tableId));
}
QCoro::Task<BaseResponse<bool>> TableOrderInteractorImpl::clearTable(QString tableId) {
    return tables_->clearTable(std::move(tableId));
}
QCoro::Task<BaseResponse<bool>> TableOrderInteractorImpl::mergeTable(MergeTableRequest r) {
    return orders_->mergeTable(std::move(r));
}
QCoro::Task<BaseResponse<bool>> TableOrderInteractorImpl::mergeOrder(MergeOrderRequest r) {
    return orders_->mergeOrder(std::move(r));
}
QCoro::Task<BaseResponse<bool>> TableOrderInteractorImpl::moveOrder(MoveOrderRequest r) {
    return orders_->moveOrder(std::move(r));
}
QCoro::Task<BaseResponse<bool>> TableOrderInteractorImpl::cancelOrder(CancelOrderRequest r) {
    return orders_->cancelOrder(std::move(r));
}
QCoro::Task<BaseResponse<bool>> TableOrderInteractorImpl::splitOrder(SplitOrderRequest r) {
    return orders_->splitOrder(std::move(r));
}

bool tableActionDone(const BaseResponse<bool>& reply) { return reply.isSuccess && reply.data.value_or(true); }

}  // namespace pos
