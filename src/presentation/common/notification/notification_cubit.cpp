#include "presentation/common/notification/notification_cubit.h"

#include "common/core/bound_task.h"
#include "shell/wrappers/notification_badge_service.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "data/repositories/order/order_repository.h"

namespace pos {

NotificationState NotificationState::copyWith(const Patch& p) const {
    NotificationState s = *this;
    if (p.table) s.table = p.table;
    if (p.needHelp) s.needHelp = *p.needHelp;
    if (p.newOrderId) s.newOrderId = p.newOrderId;
    if (p.hasNewOrder) s.hasNewOrder = *p.hasNewOrder;
    if (p.countOnlineOrder) s.countOnlineOrder = *p.countOnlineOrder;
    return s;
}

NotificationInteractorImpl::NotificationInteractorImpl(std::shared_ptr<OrderRepository> orders) : orders_(std::move(orders)) {}

QCoro::Task<BaseResponse<CountOnlineOrder>> NotificationInteractorImpl::getCountOnlineOrder() {
    co_return co_await orders_->getCountOnlineOrder();
}

NotificationCubit::NotificationCubit(std::shared_ptr<NotificationInteractor> interactor,
                                     std::shared_ptr<NotificationBadgeService> badge)
    : Cubit<NotificationState>(NotificationState{}, QStringLiteral("NotificationCubit")),
      interactor_(std::move(interactor)),
      badge_(std::move(badge)) {}

QCoro::Task<> NotificationCubit::getCountOnlineOrder() {
    try {
        QCoro::Task<BaseResponse<CountOnlineOrder>> loading = interactor_->getCountOnlineOrder();
        const auto apply = [this](BaseResponse<CountOnlineOrder> reply) {
            const qint64 count = reply.data ? reply.data->count : 0;
            if (count > 0 && badge_) spawn(badge_->showOnlineOrderCount(static_cast<int>(count)), QStringLiteral("badge"));
            emitState(state().copyWith({.countOnlineOrder = count}));
        };
        QCoro::Task<bool> applying = bound(this, std::move(loading), apply);
        co_await std::move(applying);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("GetCountOnlineOrder failed"), std::current_exception());
    }
}

void NotificationCubit::setCountOnlineOrder(qint64 count) { emitState(state().copyWith({.countOnlineOrder = count})); }

void NotificationCubit::addNewOrder(QString orderId) {
    emitState(state().copyWith({.newOrderId = std::move(orderId), .hasNewOrder = true}));
}

void NotificationCubit::addTableNeedToHelp(HelpTable table) {
    emitState(state().copyWith({.table = std::move(table), .needHelp = true}));
}

void NotificationCubit::resetOrder() {
    NotificationState s = state();
    s.hasNewOrder = false;
    s.newOrderId.reset();
    emitState(s);
}

void NotificationCubit::resetTable() {
    NotificationState s = state();
    s.needHelp = false;
    s.table.reset();
    emitState(s);
}

}  // namespace pos
