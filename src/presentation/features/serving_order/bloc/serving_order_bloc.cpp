#include "presentation/features/serving_order/bloc/serving_order_bloc.h"

#include "common/core/cron_schedule.h"
#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "common/network/http_client.h"
#include "presentation/features/serving_order/bloc/serving_order_merge.h"
#include "presentation/features/serving_order/interactor/serving_order_interactor.h"

namespace pos {

namespace M = ServingOrderMerge;

namespace {

const QString kError = QStringLiteral("error");

template <class Cb, class Outcome>
void answer(const Cb& cb, Outcome outcome) {
    if (cb) cb(std::move(outcome));
}
ServingServeOutcome failed(QString error) { return ServingServeOutcome{std::move(error), std::nullopt, false}; }
ServingTableOutcome tableFailed(QString error) { return ServingTableOutcome{std::move(error), {}}; }

bool present(const std::optional<json::Json>& data) { return data && !data->is_null(); }

// The ticket of a serve reply; an unreadable one is logged and nothing is printed (the serve
// itself went through).
std::optional<ServedOrderPrint> ticketOf(const json::Json& data) {
    try {
        return ServedOrderPrint::fromJson(data);
    } catch (...) {
        logger().e(QStringLiteral("Serving: the served-items ticket cannot be read; nothing printed"), std::current_exception());
        return std::nullopt;
    }
}

template <class T>
std::vector<T> rowsOf(const std::optional<ServingOrderRes<T>>& data) {
    return data && data->data ? *data->data : std::vector<T>{};
}

// The order a serve touches, as a list (empty when it is not known).
std::vector<QString> knownOrder(const QString& orderId) {
    return orderId.isEmpty() ? std::vector<QString>{} : std::vector<QString>{orderId};
}

// Where the load of the tab whose rows are `Row` lands in the state.
template <class Row>
struct TabRows;
template <>
struct TabRows<ServingOrder> {
    static constexpr ServingOrderTab tab = ServingOrderTab::orders;
    static constexpr auto status = &ServingOrderState::Patch::status;
    static constexpr auto rows = &ServingOrderState::Patch::servingOrders;
    static constexpr const char* what = "orders";
};
template <>
struct TabRows<ServingTable> {
    static constexpr ServingOrderTab tab = ServingOrderTab::tables;
    static constexpr auto status = &ServingOrderState::Patch::byTableStatus;
    static constexpr auto rows = &ServingOrderState::Patch::servingOrdersByTable;
    static constexpr const char* what = "tables";
};
template <>
struct TabRows<ServingItemProduct> {
    static constexpr ServingOrderTab tab = ServingOrderTab::items;
    static constexpr auto status = &ServingOrderState::Patch::byItemStatus;
    static constexpr auto rows = &ServingOrderState::Patch::servingOrderItems;
    static constexpr const char* what = "items";
};

}  // namespace

ServingOrderBloc::ServingOrderBloc(std::shared_ptr<ServingOrderInteractor> interactor)
    : Bloc(ServingOrderState{}, QStringLiteral("ServingOrderBloc")), interactor_(std::move(interactor)) {
    using P = EventPolicy;
    on<GetServingOrderEvent>([this](GetServingOrderEvent e, Emit emit) { return onGetServingOrder(std::move(e), emit); });
    on<GetServingOrderByTableEvent>(
        [this](GetServingOrderByTableEvent e, Emit emit) { return onGetServingOrderByTable(std::move(e), emit); });
    on<GetServingOrderByItemEvent>(
        [this](GetServingOrderByItemEvent e, Emit emit) { return onGetServingOrderByItem(std::move(e), emit); });
    on<ServedItemByOrderEvent>([this](ServedItemByOrderEvent e, Emit emit) { return onServedItemByOrder(std::move(e), emit); });
    on<ServedItemByTableEvent>([this](ServedItemByTableEvent e, Emit emit) { return onServedItemByTable(std::move(e), emit); });
    on<ServedItemByItemEvent>([this](ServedItemByItemEvent e, Emit emit) { return onServedItemByItem(std::move(e), emit); });
    on<ServedAllOrderEvent>([this](ServedAllOrderEvent e, Emit emit) { return onServedAllOrder(std::move(e), emit); });
    on<ServedAllTableEvent>([this](ServedAllTableEvent e, Emit emit) { return onServedAllTable(std::move(e), emit); });
    on<ClearServingOrderEvent>([this](ClearServingOrderEvent e, Emit) { return onClearServingOrder(std::move(e)); });
    on<SyncServingOrderEvent>([this](SyncServingOrderEvent e, Emit emit) { return onSyncServing(std::move(e), emit); },
                              P::sequential());

    schedule_ = std::make_unique<CronScheduler>(QStringView(kReloadPattern), [this] { scheduleRefetchOrder(); });
    schedule_->start();
}

ServingOrderBloc::~ServingOrderBloc() = default;

void ServingOrderBloc::close() {
    schedule_->stop();
    Bloc::close();
}

void ServingOrderBloc::loadTab(ServingOrderTab tab, const QString& shopId) {
    switch (tab) {
    case ServingOrderTab::orders: addIfOpen(GetServingOrderEvent{shopId}); break;
    case ServingOrderTab::tables: addIfOpen(GetServingOrderByTableEvent{shopId}); break;
    case ServingOrderTab::items: addIfOpen(GetServingOrderByItemEvent{shopId}); break;
    }
}

void ServingOrderBloc::scheduleRefetchOrder() {
    // Before a load has named the shop there is nothing to ask for.
    if (isClosed() || state().shopId.isEmpty()) return;
    loadTab(state().currentTab, state().shopId);
}

void ServingOrderBloc::markUncertain(const std::vector<QString>& orderIds) {
    std::vector<QString> marked;
    for (const auto& id : orderIds)
        if (!id.isEmpty()) {
            uncertain_.insert(id, ++clock_);
            marked.push_back(id);
        }
    if (!marked.empty()) addIfOpen(SyncServingOrderEvent{marked});
}

void ServingOrderBloc::settleUncertain(quint64 sentAt, const std::vector<QString>* ids) {
    for (auto it = uncertain_.begin(); it != uncertain_.end();) {
        const bool covered = !ids || std::find(ids->begin(), ids->end(), it.key()) != ids->end();
        if (covered && it.value() < sentAt)
            it = uncertain_.erase(it);
        else
            ++it;
    }
}

void ServingOrderBloc::afterFailure(std::exception_ptr failure, const std::vector<QString>& orderIds) {
    if (!outcomeUnknown(failure)) return;
    if (orderIds.empty())
        scheduleRefetchOrder();
    else
        markUncertain(orderIds);
}

// --- loads -------------------------------------------------------------------------------------

template <class Row>
QCoro::Task<> ServingOrderBloc::loadRows(Fetch<Row> fetch, QString shopId, Emit emit) {
    using Slot = TabRows<Row>;
    ServingOrderState::Patch loading;
    loading.*Slot::status = ServingOrderStatus::loading;
    emit(emit.state().copyWith(loading));
    const quint64 sentAt = ++clock_;
    auto [reply, failure] = co_await attempt((interactor_.get()->*fetch)(shopId));
    ServingOrderState::Patch done{.shopId = shopId, .currentTab = Slot::tab};
    if (failure) {
        logger().e(QStringLiteral("Serving: loading the %1 failed").arg(QLatin1String(Slot::what)), failure);
        done.*Slot::status = ServingOrderStatus::failure;
        emit(emit.state().copyWith(done));
        co_return;
    }
    settleUncertain(sentAt, nullptr);
    done.*Slot::status = ServingOrderStatus::success;
    done.*Slot::rows = rowsOf(reply->data);
    emit(emit.state().copyWith(done));
}

QCoro::Task<> ServingOrderBloc::onGetServingOrder(GetServingOrderEvent e, Emit emit) {
    return loadRows<ServingOrder>(&ServingOrderInteractor::getOrder, std::move(e.shopId), emit);
}

QCoro::Task<> ServingOrderBloc::onGetServingOrderByTable(GetServingOrderByTableEvent e, Emit emit) {
    return loadRows<ServingTable>(&ServingOrderInteractor::getOrderByTable, std::move(e.shopId), emit);
}

QCoro::Task<> ServingOrderBloc::onGetServingOrderByItem(GetServingOrderByItemEvent e, Emit emit) {
    return loadRows<ServingItemProduct>(&ServingOrderInteractor::getOrderByItem, std::move(e.shopId), emit);
}

// --- serves ------------------------------------------------------------------------------------

QCoro::Task<std::optional<json::Json>> ServingOrderBloc::sendServe(ServeRequest request, std::vector<QString> orderIds,
                                                                   ServingServeCallback callback) {
    for (const auto& id : orderIds)
        if (heldBack(id)) {
            answer(callback, failed(kError));
            co_return std::nullopt;
        }
    auto [reply, failure] = co_await attempt(request());
    if (failure) {
        afterFailure(failure, orderIds);
        answer(callback, failed(failureCodeOrText(failure)));
        co_return std::nullopt;
    }
    if (!present(reply->data)) {
        answer(callback, failed(kError));
        co_return std::nullopt;
    }
    co_return std::move(reply->data);
}

ServingOrderBloc::ServeRequest ServingOrderBloc::serveItemRequest(const QString& itemId) {
    return [this, ids = std::vector<QString>{itemId}] { return interactor_->servedItem(ids); };
}

QCoro::Task<> ServingOrderBloc::onServedItemByOrder(ServedItemByOrderEvent e, Emit emit) {
    const QString orderId = M::orderOfItemInOrders(emit.state().servingOrders, e.itemId);
    const std::optional<qint64> before = M::deliveredInOrders(emit.state().servingOrders, e.itemId);
    const ServeRequest request = serveItemRequest(e.itemId);
    const std::vector<QString> orders = knownOrder(orderId);
    const std::optional<json::Json> data = co_await sendServe(request, orders, e.callback);
    if (!data) co_return;
    emit(emit.state().copyWith({.servingOrders = M::servedItemByOrder(emit.state().servingOrders, e.itemId, before)}));
    answer(e.callback, ServingServeOutcome{std::nullopt, ticketOf(*data), false});
}

QCoro::Task<> ServingOrderBloc::onServedItemByTable(ServedItemByTableEvent e, Emit emit) {
    const QString orderId = M::orderOfItemInTables(emit.state().servingOrdersByTable, e.itemId);
    const std::optional<qint64> before = M::deliveredInTables(emit.state().servingOrdersByTable, e.itemId);
    const ServeRequest request = serveItemRequest(e.itemId);
    const std::vector<QString> orders = knownOrder(orderId);
    const std::optional<json::Json> data = co_await sendServe(request, orders, e.callback);
    if (!data) co_return;
    M::TableServe served = M::servedItemByTable(emit.state().servingOrdersByTable, e.itemId, before);
    emit(emit.state().copyWith({.servingOrdersByTable = std::move(served.list)}));
    answer(e.callback, ServingServeOutcome{std::nullopt, ticketOf(*data), served.isDone});
}

QCoro::Task<> ServingOrderBloc::onServedItemByItem(ServedItemByItemEvent e, Emit emit) {
    const QString orderId = M::orderOfItemInItems(emit.state().servingOrderItems, e.itemId);
    const std::optional<qint64> before = M::deliveredInItems(emit.state().servingOrderItems, e.itemId);
    const ServeRequest request = serveItemRequest(e.itemId);
    const std::vector<QString> orders = knownOrder(orderId);
    const std::optional<json::Json> data = co_await sendServe(request, orders, e.callback);
    if (!data) co_return;
    M::ItemServe served = M::servedItemByItem(emit.state().servingOrderItems, e.itemId, before);
    if (served.found) {
        emit(emit.state().copyWith({.servingOrderItems = std::move(served.list)}));
    } else {
        // The item left the list while the request was out (a reload or a live event): the back
        // end recorded the serve, so its ticket is printed and the tab is loaded again.
        if (emit.state().currentTab == ServingOrderTab::items) scheduleRefetchOrder();
    }
    answer(e.callback, ServingServeOutcome{std::nullopt, ticketOf(*data), false});
}

QCoro::Task<> ServingOrderBloc::onServedAllOrder(ServedAllOrderEvent e, Emit emit) {
    const QString orderId = e.orderId;
    const ServeRequest request = [this, orderId] { return interactor_->servedAllByOrder(orderId); };
    const std::vector<QString> orders{orderId};
    const std::optional<json::Json> data = co_await sendServe(request, orders, e.callback);
    if (!data) co_return;
    emit(emit.state().copyWith({.servingOrders = M::servedAllOrder(emit.state().servingOrders, e.orderId)}));
    answer(e.callback, ServingServeOutcome{std::nullopt, ticketOf(*data), false});
}

QCoro::Task<> ServingOrderBloc::onServedAllTable(ServedAllTableEvent e, Emit emit) {
    const std::vector<QString> orderIds = M::ordersOfTable(emit.state().servingOrdersByTable, e.tableId);
    for (const auto& id : orderIds)
        if (heldBack(id)) {
            answer(e.callback, tableFailed(kError));
            co_return;
        }
    auto [reply, failure] = co_await attempt(interactor_->servedAllByTable(e.tableId));
    if (failure) {
        afterFailure(failure, orderIds);
        answer(e.callback, tableFailed(failureCodeOrText(failure)));
        co_return;
    }
    if (!reply->data) {
        answer(e.callback, tableFailed(kError));
        co_return;
    }
    std::vector<ServedOrderPrint> tickets;
    for (const auto& j : *reply->data)
        if (auto t = ticketOf(j)) tickets.push_back(std::move(*t));
    emit(emit.state().copyWith({.servingOrdersByTable = M::servedAllTable(emit.state().servingOrdersByTable, e.tableId)}));
    answer(e.callback, ServingTableOutcome{std::nullopt, std::move(tickets)});
}

QCoro::Task<> ServingOrderBloc::onClearServingOrder(ClearServingOrderEvent e) {
    auto [reply, failure] = co_await attempt(interactor_->servedAll());
    if (failure) {
        logger().e(QStringLiteral("Serving: clearing the shop failed"), failure);
        answer(e.callback, std::optional<QString>(failureCodeOrText(failure)));
        co_return;
    }
    answer(e.callback, reply->data.value_or(false) ? std::nullopt : std::optional<QString>(kError));
}

// --- live changes ------------------------------------------------------------------------------

QCoro::Task<> ServingOrderBloc::onSyncServing(SyncServingOrderEvent e, Emit emit) {
    if (e.orderIds.empty()) co_return;
    const quint64 sentAt = ++clock_;
    const std::vector<QString> ids = e.orderIds;
    auto [reply, failure] = co_await attempt(interactor_->getOrderByIds(ids));
    if (failure) {
        logger().e(QStringLiteral("Serving: refetching %1 order(s) failed").arg(ids.size()), failure);
        // An order held back after a lost reply must not stay locked: the tab is loaded again.
        const bool held = std::any_of(ids.begin(), ids.end(), [this](const QString& id) { return isUncertain(id); });
        if (held) scheduleRefetchOrder();
        co_return;
    }
    settleUncertain(sentAt, &ids);
    if (!reply->data || reply->data->empty()) co_return;
    try {
        for (const Order& order : *reply->data) {
            if (emit.isDone()) co_return;
            const ServingOrderState& s = emit.state();
            switch (s.currentTab) {
            case ServingOrderTab::orders: emit(s.copyWith({.servingOrders = M::syncServingOrder(s.servingOrders, order)})); break;
            case ServingOrderTab::tables:
                emit(s.copyWith({.servingOrdersByTable = M::syncServingTable(s.servingOrdersByTable, order)}));
                break;
            case ServingOrderTab::items:
                emit(s.copyWith({.servingOrderItems = M::syncServingItem(s.servingOrderItems, order)}));
                break;
            }
        }
    } catch (...) {
        logger().e(QStringLiteral("Serving: merging a refetched order failed"), std::current_exception());
    }
}

}  // namespace pos
