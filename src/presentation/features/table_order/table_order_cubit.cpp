#include "presentation/features/table_order/table_order_cubit.h"

#include "common/core/async.h"
#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "presentation/features/table_order/table_order_error.h"
#include "presentation/features/table_order/table_order_interactor.h"

#include <algorithm>

namespace pos {

namespace {

// The order as the back office holds it now; nothing when it cannot be read.
QCoro::Task<std::optional<Order>> readOrder(std::shared_ptr<TableOrderInteractor> interactor, QString orderId) {
    std::optional<Order> order;
    try {
        const BaseResponse<Order> reply = co_await interactor->getOrderById(orderId);
        order = reply.data;
    } catch (...) {
        logger().e(QStringLiteral("Reading order %1 after a move whose reply did not tell failed").arg(orderId),
                   std::current_exception());
    }
    co_return order;
}

// A cancel: the order read back is cancelled, or it is not.
QCoro::Task<MoveSeen> readCancel(std::shared_ptr<TableOrderInteractor> interactor, QString orderId) {
    const std::optional<Order> order = co_await readOrder(std::move(interactor), orderId);
    if (!order) co_return MoveSeen::unknown;
    const MoveSeen seen = order->status == OrderStatusEnum::canceled ? MoveSeen::done : MoveSeen::notDone;
    logger().i(QStringLiteral("The cancel of order %1 read back: %2").arg(orderId, readBackText(seen)));
    co_return seen;
}

// A move of the order to another table: the order read back is at that table (done), still at
// its own (not done), or at neither (cannot tell).
QCoro::Task<MoveSeen> readOrderMove(std::shared_ptr<TableOrderInteractor> interactor, MoveOrderRequest request) {
    const std::optional<Order> order = co_await readOrder(std::move(interactor), request.orderId);
    if (!order) co_return MoveSeen::unknown;
    const QString at = order->tableId.value_or(QString());
    const MoveSeen seen = at == request.newTableId   ? MoveSeen::done
                          : at == request.oldTableId ? MoveSeen::notDone
                                                     : MoveSeen::unknown;
    logger().i(QStringLiteral("The move of order %1 to table %2 read back: %3")
                   .arg(request.orderId, request.newTableId, readBackText(seen)));
    co_return seen;
}

// A merge of the other table's orders into this one: the other table read back holds no open
// order (done) or still holds some (not done).
QCoro::Task<MoveSeen> readTableMerge(std::shared_ptr<TableOrderInteractor> interactor, MergeTableRequest request) {
    std::optional<std::vector<Order>> left;
    try {
        const BaseResponse<std::vector<Order>> reply = co_await interactor->getOrderByTable(request.oldTableId);
        left = reply.data;
    } catch (...) {
        logger().e(QStringLiteral("Reading table %1 after a merge whose reply did not tell failed").arg(request.oldTableId),
                   std::current_exception());
    }
    if (!left) co_return MoveSeen::unknown;
    const MoveSeen seen = left->empty() ? MoveSeen::done : MoveSeen::notDone;
    logger().i(QStringLiteral("The merge of table %1 into %2 read back: %3")
                   .arg(request.oldTableId, request.newTableId, readBackText(seen)));
    co_return seen;
}

// A merge of the other order into the selected one: the selected order read back holds every
// line of the other (done), none of them (not done) or some (cannot tell). Without the other's
// lines, the other order tells: cancelled by the merge, or still open.
QCoro::Task<MoveSeen> readOrderMerge(std::shared_ptr<TableOrderInteractor> interactor, MergeOrderRequest request,
                                     std::vector<QString> fromLines) {
    const std::optional<Order> to = co_await readOrder(interactor, request.toOrderId);
    if (!to) co_return MoveSeen::unknown;
    MoveSeen seen = MoveSeen::unknown;
    if (!fromLines.empty()) {
        const auto held = std::count_if(fromLines.begin(), fromLines.end(), [&to](const QString& line) {
            return std::any_of(to->orderItems.begin(), to->orderItems.end(),
                               [&line](const OrderItem& i) { return i.id.value_or(QString()) == line; });
        });
        seen = std::size_t(held) == fromLines.size() ? MoveSeen::done : held == 0 ? MoveSeen::notDone : MoveSeen::unknown;
    } else {
        const std::optional<Order> from = co_await readOrder(interactor, request.fromOrderId);
        if (!from) co_return MoveSeen::unknown;
        seen = from->status == OrderStatusEnum::canceled ? MoveSeen::done : MoveSeen::notDone;
    }
    logger().i(QStringLiteral("The merge of order %1 into %2 read back: %3")
                   .arg(request.fromOrderId, request.toOrderId, readBackText(seen)));
    co_return seen;
}

}  // namespace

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

QCoro::Task<bool> TableOrderCubit::settleAction(UnsureMove<TableMove>& unsure, TableMove move,
                                                std::function<QCoro::Task<BaseResponse<bool>>()> call, const Callback& callback) {
    const QString what = move.what;
    QString refusal;
    auto send = [&call, &what, &refusal](const TableMove&) { return sendTableMove(call, what, refusal); };
    auto read = [](const TableMove& m) { return m.read(); };
    const MoveOutcome outcome = co_await settleMove(unsure, std::move(move), send, read);
    std::optional<QString> error;
    switch (outcome) {
    case MoveOutcome::done: co_return true;
    case MoveOutcome::refused: error = refusal; break;
    case MoveOutcome::notDone: error = toString(TableOrderErrorType::change_not_saved); break;
    case MoveOutcome::unknown:
        // The back office may have changed: whoever opened the table reloads it.
        emitNew(state().copyWith({.isUpdated = true}));
        error = toString(TableOrderErrorType::change_state_unknown);
        break;
    }
    if (callback) callback(error);
    co_return false;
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
    const MergeTableRequest request{otherTableId, current};
    TableMove move{QStringLiteral("Merging table %1 into %2").arg(otherTableId, current),
                   [interactor = interactor_, request] { return readTableMerge(interactor, request); }};
    std::function<QCoro::Task<BaseResponse<bool>>()> call = [interactor = interactor_, request] {
        return interactor->mergeTable(request);
    };
    QCoro::Task<bool> action = settleAction(unsureTableMerge_, std::move(move), std::move(call), callback);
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
    const MergeOrderRequest request{otherOrderId, selected};
    // The other order's lines as the table's list shows them: the selected order holds them
    // once the merge is done.
    std::vector<QString> fromLines;
    for (const auto& o : state().orders)
        if (o.id.value_or(QString()) == otherOrderId)
            for (const auto& line : o.orderItems)
                if (line.id) fromLines.push_back(*line.id);
    TableMove move{QStringLiteral("Merging order %1 into %2").arg(otherOrderId, selected),
                   [interactor = interactor_, request, fromLines] { return readOrderMerge(interactor, request, fromLines); }};
    std::function<QCoro::Task<BaseResponse<bool>>()> call = [interactor = interactor_, request] {
        return interactor->mergeOrder(request);
    };
    QCoro::Task<bool> action = settleAction(unsureOrderMerge_, std::move(move), std::move(call), callback);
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
    const MoveOrderRequest request{selected, current, targetTableId};
    TableMove move{QStringLiteral("Moving order %1 to table %2").arg(selected, targetTableId),
                   [interactor = interactor_, request] { return readOrderMove(interactor, request); }};
    std::function<QCoro::Task<BaseResponse<bool>>()> call = [interactor = interactor_, request] {
        return interactor->moveOrder(request);
    };
    QCoro::Task<bool> action = settleAction(unsureOrderMove_, std::move(move), std::move(call), callback);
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
    const CancelOrderRequest request{selected, reason, approvedById};
    TableMove move{QStringLiteral("Cancelling order %1").arg(selected),
                   [interactor = interactor_, selected] { return readCancel(interactor, selected); }};
    std::function<QCoro::Task<BaseResponse<bool>>()> call = [interactor = interactor_, request] {
        return interactor->cancelOrder(request);
    };
    QCoro::Task<bool> action = settleAction(unsureCancel_, std::move(move), std::move(call), callback);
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
