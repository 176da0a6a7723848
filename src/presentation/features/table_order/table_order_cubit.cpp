#include "presentation/features/table_order/table_order_cubit.h"

#include "common/core/async.h"
#include "common/log/logger.h"
#include "presentation/features/table_order/table_order_error.h"
#include "presentation/features/table_order/table_order_interactor.h"

namespace pos {

TableOrderState TableOrderState::copyWith(const Patch& p) const {
    TableOrderState s = *this;
    if (p.isUpdated) s.isUpdated = *p.isUpdated;
    if (p.orderStatus) s.orderStatus = *p.orderStatus;
    if (p.status) s.status = *p.status;
    if (p.table) s.table = p.table;
    return s;
}

TableOrderState TableOrderState::copyWithResetOrder(const ResetPatch& p) const {
    TableOrderState s = *this;
    s.order = p.order;
    if (p.orderStatus) s.orderStatus = *p.orderStatus;
    if (p.orders) s.orders = *p.orders;
    if (p.status) s.status = *p.status;
    return s;
}

TableOrderCubit::TableOrderCubit(std::shared_ptr<TableOrderInteractor> interactor, TableOrderState initial)
    : Cubit(std::move(initial), QStringLiteral("TableOrderCubit")), interactor_(std::move(interactor)) {}

QString TableOrderCubit::tableId() const { return state().table ? state().table->id.value_or(QString()) : QString(); }

QString TableOrderCubit::selectedOrderId() const { return state().order ? state().order->id.value_or(QString()) : QString(); }

void TableOrderCubit::emitNew(TableOrderState next) {
    if (!isClosed()) emitState(std::move(next));
}

void TableOrderCubit::setTable(TableInfo table) { emitNew(state().copyWith({.table = std::move(table)})); }

std::vector<QString> TableOrderCubit::orderIds() const {
    std::vector<QString> ids;
    for (const auto& o : state().orders)
        if (o.id) ids.push_back(*o.id);
    return ids;
}

void TableOrderCubit::markUpdated() { emitNew(state().copyWith({.isUpdated = true})); }

QCoro::Task<> TableOrderCubit::getOrders(QString tableId) {
    const auto keep = weak_from_this().lock();
    const quint64 mine = ordersLoad_.take();
    emitNew(state().copyWith({.status = TableOrderStatus::loading}));
    auto [reply, failure] = co_await attempt(interactor_->getOrderByTable(tableId));
    if (!ordersLoad_.isLatest(mine) || isClosed()) co_return;  // a newer load was asked for
    if (failure) {
        logger().e(QStringLiteral("Loading the orders of table %1 failed").arg(tableId), failure);
        emitNew(state().copyWith({.status = TableOrderStatus::failure}));
        co_return;
    }
    std::vector<Order> orders = reply->data.value_or(std::vector<Order>{});
    // The selection stays on its order while that is still at the table, else the first one.
    const QString previous = selectedOrderId();
    QString next;
    for (const auto& o : orders)
        if (!previous.isEmpty() && o.id.value_or(QString()) == previous) {
            next = previous;
            break;
        }
    if (next.isEmpty() && !orders.empty()) next = orders.front().id.value_or(QString());
    const bool any = !orders.empty();
    emitNew(state().copyWithResetOrder({.orders = std::move(orders), .status = TableOrderStatus::success}));
    if (any) spawn(selectOrder(next), QStringLiteral("TableOrderCubit.selectOrder"));
}

QCoro::Task<> TableOrderCubit::selectOrder(QString orderId) {
    const auto keep = weak_from_this().lock();
    const quint64 mine = orderLoad_.take();
    emitNew(state().copyWith({.orderStatus = OrderDetailStatus::loading}));
    auto [reply, failure] = co_await attempt(interactor_->getOrderById(orderId));
    if (!orderLoad_.isLatest(mine) || isClosed()) co_return;  // a newer selection was made
    if (failure) {
        logger().e(QStringLiteral("Loading order %1 failed").arg(orderId), failure);
        emitNew(state().copyWithResetOrder({.orderStatus = OrderDetailStatus::failure}));
        co_return;
    }
    emitNew(state().copyWithResetOrder({.order = reply->data, .orderStatus = OrderDetailStatus::success}));
}

QCoro::Task<bool> TableOrderCubit::solvedTable() {
    const auto keep = weak_from_this().lock();
    const QString id = tableId();
    if (id.isEmpty()) co_return false;
    auto [reply, failure] = co_await attempt(interactor_->solveTable(id));
    if (failure) {
        logger().e(QStringLiteral("Solving the help request of table %1 failed").arg(id), failure);
        co_return false;
    }
    if (!(reply->data && *reply->data)) co_return false;
    if (state().table) emitNew(state().copyWith({.isUpdated = true, .table = state().table->copyWith(false)}));
    co_return true;
}

QCoro::Task<bool> TableOrderCubit::runAction(QCoro::Task<BaseResponse<bool>> call, const Callback& callback, QString what) {
    auto [reply, failure] = co_await attempt(std::move(call));
    if (failure) {
        const QString text = tableActionFailureText(failure);
        if (callback) callback(text);
        logger().e(QStringLiteral("%1 failed").arg(what), failure);
        co_return false;
    }
    if (!tableActionDone(*reply)) {
        if (callback) callback(QStringLiteral("error"));
        co_return false;
    }
    co_return true;
}

QCoro::Task<> TableOrderCubit::clearTable(Callback callback) {
    const auto keep = weak_from_this().lock();
    const QString id = tableId();
    if (id.isEmpty()) {
        if (callback) callback(QStringLiteral("error"));
        co_return;
    }
    QCoro::Task<bool> action = runAction(interactor_->clearTable(id), callback, QStringLiteral("Clearing the table"));
    const bool done = co_await std::move(action);
    if (done && callback) callback(std::nullopt);
}

QCoro::Task<> TableOrderCubit::mergeTable(QString otherTableId, Callback callback) {
    const auto keep = weak_from_this().lock();
    const QString current = tableId();
    if (current.isEmpty()) {
        if (callback) callback(QStringLiteral("error"));
        co_return;
    }
    if (otherTableId == current) {
        if (callback) callback(QStringLiteral("table_duplicate"));
        co_return;
    }
    MergeTableRequest request{otherTableId, current};
    QCoro::Task<bool> action =
        runAction(interactor_->mergeTable(std::move(request)), callback, QStringLiteral("Merging the tables"));
    const bool done = co_await std::move(action);
    if (!done) co_return;
    reloadAfter(current);
    if (callback) callback(std::nullopt);
}

QCoro::Task<> TableOrderCubit::mergeOrder(QString otherOrderId, Callback callback) {
    const auto keep = weak_from_this().lock();
    const QString selected = selectedOrderId();
    if (selected.isEmpty() || otherOrderId.isEmpty()) {
        if (callback) callback(QStringLiteral("error"));
        co_return;
    }
    if (otherOrderId == selected) {
        if (callback) callback(QStringLiteral("order_duplicate"));
        co_return;
    }
    MergeOrderRequest request{otherOrderId, selected};
    QCoro::Task<bool> action =
        runAction(interactor_->mergeOrder(std::move(request)), callback, QStringLiteral("Merging the orders"));
    const bool done = co_await std::move(action);
    if (!done) co_return;
    refreshTable();
    if (callback) callback(std::nullopt);
}

QCoro::Task<> TableOrderCubit::moveOrder(QString targetTableId, Callback callback) {
    const auto keep = weak_from_this().lock();
    const QString selected = selectedOrderId();
    const QString current = tableId();
    if (selected.isEmpty() || current.isEmpty()) {
        if (callback) callback(QStringLiteral("error"));
        co_return;
    }
    if (targetTableId == current) {
        if (callback) callback(QStringLiteral("table_duplicate"));
        co_return;
    }
    MoveOrderRequest request{selected, current, targetTableId};
    QCoro::Task<bool> action =
        runAction(interactor_->moveOrder(std::move(request)), callback, QStringLiteral("Moving the order"));
    const bool done = co_await std::move(action);
    if (!done) co_return;
    reloadAfter(current);
    if (callback) callback(std::nullopt);
}

QCoro::Task<> TableOrderCubit::cancelOrder(std::optional<QString> approvedById, Callback callback, QString reason) {
    const auto keep = weak_from_this().lock();
    const QString selected = selectedOrderId();
    if (selected.isEmpty()) {
        if (callback) callback(QStringLiteral("error"));
        co_return;
    }
    CancelOrderRequest request{selected, reason, approvedById};
    QCoro::Task<bool> action =
        runAction(interactor_->cancelOrder(std::move(request)), callback, QStringLiteral("Cancelling the order"));
    const bool done = co_await std::move(action);
    if (!done) co_return;
    emitNew(state().copyWith({.isUpdated = true}));
    if (callback) callback(std::nullopt);
}

void TableOrderCubit::reloadAfter(const QString& tableId) {
    emitNew(state().copyWith({.isUpdated = true}));
    if (!isClosed()) spawn(getOrders(tableId), QStringLiteral("TableOrderCubit.getOrders"));
}

void TableOrderCubit::refreshTable() { reloadAfter(tableId()); }

}  // namespace pos
