#include "presentation/features/table_order/table_order_interactor.h"

#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/table_repository.h"
#include "presentation/features/table_order/table_order_error.h"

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

QCoro::Task<MoveSeen> sendTableMove(std::function<QCoro::Task<BaseResponse<bool>>()> call, QString what, QString& refusal) {
    std::exception_ptr failure;
    try {
        const BaseResponse<bool> reply = co_await call();
        if (tableActionDone(reply)) co_return MoveSeen::done;
        refusal = QStringLiteral("error");
        co_return MoveSeen::refused;
    } catch (...) {
        failure = std::current_exception();
    }
    logger().e(QStringLiteral("%1 failed").arg(what), failure);
    if (sentOutcomeUnknown(failure)) co_return MoveSeen::unknown;
    refusal = tableActionFailureText(failure);
    co_return MoveSeen::refused;
}

}  // namespace pos
