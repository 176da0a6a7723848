#include "presentation/features/kds/kds_order_bloc.h"

#include "common/core/clock.h"
#include "common/core/cron_schedule.h"
#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "common/network/http_client.h"
#include "data/repositories/kds_repository.h"
#include "presentation/features/kds/kds_order_merge.h"

#include <algorithm>

namespace pos {

namespace M = KdsOrderMerge;

namespace {

const QString kKdsOrderBlocError = QStringLiteral("error");

void answerKds(const KdsActionCallback& cb, std::optional<QString> error) {
    if (cb) cb(std::move(error));
}
void answerKds(const KdsServeCallback& cb, KdsServeOutcome outcome) {
    if (cb) cb(std::move(outcome));
}
KdsServeOutcome failed(QString error) { return KdsServeOutcome{std::move(error), std::nullopt, false}; }

// The ticket of a serve reply; an unreadable one is logged and nothing is printed (the serve
// itself went through).
std::optional<ServedOrderPrint> ticketOf(const json::Json& data) {
    try {
        return ServedOrderPrint::fromJson(data);
    } catch (...) {
        logger().e(QStringLiteral("KDS: the served-items ticket cannot be read; nothing printed"), std::current_exception());
        return std::nullopt;
    }
}

bool present(const std::optional<json::Json>& data) { return data && !data->is_null(); }

QString orderIdOfItem(const std::vector<KdsOrder>& orders, const QString& itemId) {
    for (const auto& o : orders) {
        if (!o.orderItems) continue;
        for (const auto& i : *o.orderItems)
            if (i.id && *i.id == itemId) return o.id.value_or(QString());
    }
    return {};
}

}  // namespace

KdsOrderBloc::KdsOrderBloc(std::shared_ptr<KdsRepository> repository)
    : Bloc(KdsOrderState{}, QStringLiteral("KdsOrderBloc")), repository_(std::move(repository)) {
    using P = EventPolicy;
    on<KdsOrderGetOrders>([this](KdsOrderGetOrders, Emit emit) { return onGetOrders(emit); }, P::droppable());
    on<KdsOrderClearOrders>([this](KdsOrderClearOrders e, Emit) { return onClearOrders(std::move(e)); });
    on<KdsOrderGetSummaryItems>([this](KdsOrderGetSummaryItems, Emit emit) { return onGetSummaryItems(emit); }, P::droppable());
    on<KdsLoadAllOrderEvent>(
        [this](KdsLoadAllOrderEvent, Emit) -> QCoro::Task<> {
            addIfOpen(KdsOrderGetOrders{});
            addIfOpen(KdsOrderGetSummaryItems{});
            co_return;
        },
        P::droppable());
    on<KdsOrderSelectOrder>([](KdsOrderSelectOrder e, Emit emit) -> QCoro::Task<> {
        emit(emit.state().copyWith({.selectedOrder = e.order}));
        co_return;
    });
    on<KdsOrderClearSelectedOrder>([](KdsOrderClearSelectedOrder, Emit emit) -> QCoro::Task<> {
        emit(emit.state().clearSelectedOrder());
        co_return;
    });
    on<KdsCompleteOrderEvent>([this](KdsCompleteOrderEvent e, Emit emit) { return onCompleteOrder(std::move(e), emit); });
    on<KdsServedItemOrderEvent>([this](KdsServedItemOrderEvent e, Emit emit) { return onServedItemOrder(std::move(e), emit); },
                                P::sequential());
    on<KdsSetPriorityEvent>([this](KdsSetPriorityEvent e, Emit emit) { return onSetPriority(std::move(e), emit); });
    on<KdsPositionOrderEvent>([this](KdsPositionOrderEvent e, Emit emit) { return onPositionOrder(std::move(e), emit); });
    on<KdsHoldOrderEvent>([this](KdsHoldOrderEvent e, Emit emit) { return onHoldOrder(std::move(e), emit); });
    on<KdsReleaseOrderEvent>([this](KdsReleaseOrderEvent e, Emit emit) { return onReleaseOrder(std::move(e), emit); },
                             P::sequential());
    on<KdsSyncServingOrderEvent>([this](KdsSyncServingOrderEvent e, Emit emit) { return onSyncServingOrder(std::move(e), emit); },
                                 P::sequential());

    schedule_ = std::make_unique<CronScheduler>(QStringView(kReloadPattern), [this] { addIfOpen(KdsLoadAllOrderEvent{}); });
    schedule_->start();
}

KdsOrderBloc::~KdsOrderBloc() = default;

void KdsOrderBloc::close() {
    schedule_->stop();
    Bloc::close();
}

void KdsOrderBloc::markUncertain(const QString& orderId) {
    uncertain_.insert(orderId, Uncertain{++clock_});
    addIfOpen(KdsSyncServingOrderEvent{{orderId}});
}

void KdsOrderBloc::settleUncertain(quint64 sentAt, const std::vector<QString>* ids) {
    for (auto it = uncertain_.begin(); it != uncertain_.end();) {
        const bool covered = !ids || std::find(ids->begin(), ids->end(), it.key()) != ids->end();
        if (covered && it.value().since < sentAt)
            it = uncertain_.erase(it);
        else
            ++it;
    }
}

QCoro::Task<> KdsOrderBloc::onGetOrders(Emit emit) {
    emit(emit.state().copyWith({.status = KdsOrderStatus::loading}));
    const quint64 sentAt = ++clock_;
    auto [reply, failure] = co_await attempt(repository_->getOrders());
    if (failure) {
        logger().e(QStringLiteral("KDS: loading the orders failed"), failure);
        emit(emit.state().copyWith({.status = KdsOrderStatus::failure}));
        co_return;
    }
    settleUncertain(sentAt, nullptr);
    // An order whose refetch failed while this load was already out (its own reload was dropped)
    // is asked for once more.
    std::vector<QString> again;
    for (auto it = uncertain_.begin(); it != uncertain_.end(); ++it)
        if (it.value().refetchFailed && !it.value().retried) {
            it.value().retried = true;
            again.push_back(it.key());
        }
    if (!again.empty()) addIfOpen(KdsSyncServingOrderEvent{again});
    M::Lists lists = M::splitByHold(reply->data.value_or(std::vector<KdsOrder>{}), appClock().now());
    emit(emit.state().copyWith(
        {.orders = std::move(lists.active), .status = KdsOrderStatus::success, .holdOrders = std::move(lists.held)}));
}

QCoro::Task<> KdsOrderBloc::onGetSummaryItems(Emit emit) {
    emit(emit.state().copyWith({.summaryStatus = KdsOrderSummaryStatus::loading}));
    auto [reply, failure] = co_await attempt(repository_->getSummaryItems());
    if (failure) {
        logger().e(QStringLiteral("KDS: loading the item summary failed"), failure);
        emit(emit.state().copyWith(
            {.hiddenItems = 0, .summaryItems = std::vector<KdsSummaryItem>{}, .summaryStatus = KdsOrderSummaryStatus::failure}));
        co_return;
    }
    const KdsSummary summary = reply->data.value_or(KdsSummary{});
    emit(emit.state().copyWith({.hiddenItems = summary.hiddenItems,
                                .summaryItems = summary.summaryItems,
                                .summaryStatus = KdsOrderSummaryStatus::success}));
}

QCoro::Task<> KdsOrderBloc::onClearOrders(KdsOrderClearOrders e) {
    auto [reply, failure] = co_await attempt(repository_->servedAll());
    if (failure) {
        logger().e(QStringLiteral("KDS: serving every order failed"), failure);
        answerKds(e.callback, failureCodeOrText(failure));
        co_return;
    }
    answerKds(e.callback, reply->data.value_or(false) ? std::nullopt : std::optional<QString>(kKdsOrderBlocError));
}

QCoro::Task<> KdsOrderBloc::onServedItemOrder(KdsServedItemOrderEvent e, Emit emit) {
    const QString orderId = orderIdOfItem(emit.state().orders, e.itemId);
    if (!orderId.isEmpty() && isUncertain(orderId)) {
        answerKds(e.callback, failed(kKdsOrderBlocError));
        co_return;
    }
    const std::optional<qint64> before = M::deliveredOf(emit.state().orders, e.itemId);
    auto [reply, failure] = co_await attempt(repository_->servedItem(e.itemId));
    if (failure) {
        if (outcomeUnknown(failure)) {
            const QString owner = orderId.isEmpty() ? orderIdOfItem(emit.state().orders, e.itemId) : orderId;
            if (owner.isEmpty())
                addIfOpen(KdsLoadAllOrderEvent{});
            else
                markUncertain(owner);
        }
        answerKds(e.callback, failed(failureCodeOrText(failure)));
        co_return;
    }
    if (!present(reply->data)) {
        answerKds(e.callback, failed(kKdsOrderBlocError));
        co_return;
    }
    emit(emit.state().copyWith({.orders = M::servedItem(emit.state().orders, e.itemId, before)}));
    answerKds(e.callback, KdsServeOutcome{std::nullopt, ticketOf(*reply->data), false});
}

QCoro::Task<> KdsOrderBloc::onCompleteOrder(KdsCompleteOrderEvent e, Emit emit) {
    if (!e.order.id) {
        answerKds(e.callback, failed(kKdsOrderBlocError));
        co_return;
    }
    const QString id = *e.order.id;
    if (isUncertain(id)) {
        answerKds(e.callback, failed(kKdsOrderBlocError));
        co_return;
    }
    auto [reply, failure] = co_await attempt(repository_->servedAllByOrder(id));
    if (failure) {
        if (outcomeUnknown(failure)) markUncertain(id);
        answerKds(e.callback, failed(failureCodeOrText(failure)));
        co_return;
    }
    if (!present(reply->data)) {
        answerKds(e.callback, failed(kKdsOrderBlocError));
        co_return;
    }
    emit(emit.state().copyWith({.orders = M::completed(emit.state().orders, id)}));
    answerKds(e.callback, KdsServeOutcome{std::nullopt, ticketOf(*reply->data), false});
}

QCoro::Task<> KdsOrderBloc::onSetPriority(KdsSetPriorityEvent e, Emit emit) {
    const auto& selected = emit.state().selectedOrder;
    if (!selected || !selected->id) {
        answerKds(e.callback, kKdsOrderBlocError);
        co_return;
    }
    const QString id = *selected->id;
    KdsPriorityRequest request;
    request.isPriority = !selected->priorityTime.has_value();
    request.orderId = id;
    auto [reply, failure] = co_await attempt(repository_->setPriority(request));
    if (failure) {
        answerKds(e.callback, failureCodeOrText(failure));
        co_return;
    }
    if (!reply->data) {
        answerKds(e.callback, kKdsOrderBlocError);
        co_return;
    }
    std::vector<KdsOrder> orders = emit.state().orders;
    for (auto& o : orders)
        if (o.id == id) o = o.copyWith({.priorityTime = reply->data->priorityTime});
    emit(emit.state().copyWith({.orders = std::move(orders)}));
    answerKds(e.callback, std::nullopt);
    addIfOpen(KdsOrderGetOrders{});
}

QCoro::Task<> KdsOrderBloc::onPositionOrder(KdsPositionOrderEvent e, Emit emit) {
    const auto& selected = emit.state().selectedOrder;
    if (!selected || !selected->id) {
        answerKds(e.callback, kKdsOrderBlocError);
        co_return;
    }
    const QString id = *selected->id;
    const bool exchange = e.position == KdsOrderPositionEnum::forward || e.position == KdsOrderPositionEnum::backward;
    std::optional<QString> neighbour;
    if (exchange) {
        const auto& orders = emit.state().orders;
        const auto i = M::indexOf(orders, id);
        const bool forward = e.position == KdsOrderPositionEnum::forward;
        if (!i || (forward && *i == 0) || (!forward && *i + 1 >= orders.size())) {
            answerKds(e.callback, kKdsOrderBlocError);
            co_return;
        }
        neighbour = orders[forward ? *i - 1 : *i + 1].id;
        if (!neighbour) {
            answerKds(e.callback, kKdsOrderBlocError);
            co_return;
        }
    }
    KdsPositionOrderRequest request;
    request.orderId = id;
    request.positionKey = e.position;
    request.swapToOrderId = neighbour;
    auto [reply, failure] = co_await attempt(repository_->setOrderPosition(request));
    if (failure) {
        logger().e(QStringLiteral("KDS: moving order %1 failed").arg(id), failure);
        addIfOpen(KdsOrderGetOrders{});
        answerKds(e.callback, failureCodeOrText(failure));
        co_return;
    }
    if (!reply->data.value_or(false)) {
        // Refused: the back end's order is shown again.
        answerKds(e.callback, kKdsOrderBlocError);
        addIfOpen(KdsOrderGetOrders{});
        co_return;
    }
    answerKds(e.callback, std::nullopt);
    if (!exchange) {
        addIfOpen(KdsOrderGetOrders{});
        co_return;
    }
    // Matched by id in the list of now: orders may have come or gone while the reply was out.
    if (auto next = M::swapped(emit.state().orders, id, *neighbour))
        emit(emit.state().copyWith({.orders = std::move(*next)}));
    else
        addIfOpen(KdsOrderGetOrders{});
}

QCoro::Task<> KdsOrderBloc::onHoldOrder(KdsHoldOrderEvent e, Emit emit) {
    const DateTime until = e.holdTime.toUtc();
    KdsHoldOrderRequest request;
    request.orderId = e.orderId;
    request.holdDateTime = until;
    auto [reply, failure] = co_await attempt(repository_->holdOrder(request));
    if (failure) {
        answerKds(e.callback, failureCodeOrText(failure));
        co_return;
    }
    if (!reply->data.value_or(false)) {
        answerKds(e.callback, kKdsOrderBlocError);
        co_return;
    }
    const KdsOrder held = e.order.copyWith({.holdOrderTime = until});
    emit(emit.state().copyWith({.orders = M::without(emit.state().orders, e.orderId),
                                .holdOrders = M::replacedOrAppended(emit.state().holdOrders, held)}));
    answerKds(e.callback, std::nullopt);
}

QCoro::Task<> KdsOrderBloc::onReleaseOrder(KdsReleaseOrderEvent e, Emit emit) {
    KdsReleaseOrderRequest request;
    request.orderId = e.orderId;
    auto [reply, failure] = co_await attempt(repository_->releaseHeldOrder(request));
    if (failure) {
        answerKds(e.callback, failureCodeOrText(failure));
        co_return;
    }
    if (!reply->data.value_or(false)) {
        answerKds(e.callback, kKdsOrderBlocError);
        co_return;
    }
    emit(emit.state().copyWith({.orders = M::replacedOrAppended(emit.state().orders, e.order.copyWithClearHoldOrderTime()),
                                .holdOrders = M::without(emit.state().holdOrders, e.orderId)}));
    answerKds(e.callback, std::nullopt);
}

QCoro::Task<> KdsOrderBloc::onSyncServingOrder(KdsSyncServingOrderEvent e, Emit emit) {
    if (e.orderIds.empty()) co_return;
    KdsOrderByIdRequest request;
    request.orderIds = e.orderIds;
    const quint64 sentAt = ++clock_;
    auto [reply, failure] = co_await attempt(repository_->getOrdersByIds(request));
    if (failure) {
        logger().e(QStringLiteral("KDS: refetching %1 order(s) failed; reloading").arg(e.orderIds.size()), failure);
        for (const auto& id : e.orderIds)
            if (auto it = uncertain_.find(id); it != uncertain_.end()) it.value().refetchFailed = true;
        addIfOpen(KdsLoadAllOrderEvent{});
        co_return;
    }
    settleUncertain(sentAt, &e.orderIds);
    const M::Lists current{emit.state().orders, emit.state().holdOrders};
    M::Lists next = M::refetched(current, reply->data.value_or(std::vector<KdsOrder>{}), appClock().now());
    emit(emit.state().copyWith({.orders = std::move(next.active), .holdOrders = std::move(next.held)}));
    addIfOpen(KdsOrderGetSummaryItems{});
}

}  // namespace pos
