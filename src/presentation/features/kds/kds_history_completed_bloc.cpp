#include "presentation/features/kds/kds_history_completed_bloc.h"

#include "common/core/async.h"
#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "data/repositories/kds_repository.h"

#include <algorithm>

namespace pos {

namespace {
const QString kError = QStringLiteral("error");

void answer(const KdsActionCallback& cb, std::optional<QString> error) {
    if (cb) cb(std::move(error));
}
}  // namespace

KdsHistoryCompletedBloc::KdsHistoryCompletedBloc(std::shared_ptr<KdsRepository> repository)
    : Bloc(KdsHistoryCompletedState{}, QStringLiteral("KdsHistoryCompletedBloc")), repository_(std::move(repository)) {
    on<KdsHistoryCompletedGetOrders>([this](KdsHistoryCompletedGetOrders, Emit emit) { return onGetOrders(emit); });
    on<KdsHistoryCompletedClearOrders>(
        [this](KdsHistoryCompletedClearOrders e, Emit emit) { return onClear(std::move(e), emit); });
    on<KdsHistoryCompletedRecallOrder>([this](KdsHistoryCompletedRecallOrder e, Emit) { return onRecall(std::move(e)); });
}

QCoro::Task<> KdsHistoryCompletedBloc::onGetOrders(Emit emit) {
    emit(emit.state().copyWith(KdsHistoryCompletedStatus::loading));
    auto [reply, failure] = co_await attempt(repository_->getHistoryCompletedOrders());
    if (failure) {
        logger().e(QStringLiteral("KDS: the completed orders cannot be loaded"), failure);
        emit(emit.state().copyWith(KdsHistoryCompletedStatus::failure));
        co_return;
    }
    emit(emit.state().copyWith(KdsHistoryCompletedStatus::success, reply->data.value_or(std::vector<KdsOrder>{})));
}

QCoro::Task<> KdsHistoryCompletedBloc::onClear(KdsHistoryCompletedClearOrders e, Emit emit) {
    auto [reply, failure] = co_await attempt(repository_->clearAllHistoryCompletedOrders());
    if (failure) {
        logger().e(QStringLiteral("KDS: clearing the completed orders failed"), failure);
        answer(e.callback, failureCodeOrText(failure));
        co_return;
    }
    if (!reply->data.value_or(false)) {
        answer(e.callback, kError);
        co_return;
    }
    answer(e.callback, std::nullopt);
    emit(emit.state().copyWith(KdsHistoryCompletedStatus::success, std::vector<KdsOrder>{}));
    if (!isClosed()) add(KdsHistoryCompletedGetOrders{});
}

QCoro::Task<> KdsHistoryCompletedBloc::onRecall(KdsHistoryCompletedRecallOrder e) {
    // Only what was chosen goes back to the kitchen, in item order.
    std::vector<KdsRecallOrderItem> chosen;
    std::copy_if(e.request.orderItems.begin(), e.request.orderItems.end(), std::back_inserter(chosen),
                 [](const KdsRecallOrderItem& i) { return i.qty > 0; });
    const KdsRecallOrderRequest request = e.request.copyWith(std::move(chosen));
    auto [reply, failure] = co_await attempt(repository_->recallOrder(request));
    if (failure) {
        logger().e(QStringLiteral("KDS: the recall failed"), failure);
        answer(e.callback, failureCodeOrText(failure));
        co_return;
    }
    if (!reply->data.value_or(false)) {
        answer(e.callback, kError);
        co_return;
    }
    answer(e.callback, std::nullopt);
    if (!isClosed()) add(KdsHistoryCompletedGetOrders{});
}

}  // namespace pos
