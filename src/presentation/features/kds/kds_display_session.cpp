#include "presentation/features/kds/kds_display_session.h"

#include "common/core/async.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/kds/kds_config_cubit.h"
#include "presentation/features/kds/kds_order_bloc.h"
#include "presentation/features/kds/time_service.h"
#include "shell/services/registry_lookup.h"

namespace pos {

KdsDisplaySession::Deps KdsDisplaySession::fromRegistry() {
    constexpr const char* kScreen = "kitchen display";
    Deps d;
    d.orders = pos::fromRegistry<KdsOrderBloc>(kScreen);
    d.config = pos::fromRegistry<KdsConfigCubit>(kScreen);
    d.clock = &TimeService::instance();
    const auto user = pos::fromRegistry<UserCubit>(kScreen);
    std::weak_ptr<UserCubit> weakUser = user;
    d.userId = [weakUser] {
        const auto u = weakUser.lock();
        return u && u->state().user ? u->state().user->id.value_or(QString()) : QString();
    };
    if (user && user->state().currentShop) d.shopId = user->state().currentShop->shopId.value_or(QString());
    // The holder is made for this display and lives as long as it.
    if (auto sound = pos::fromRegistry<NotificationSoundCubit>(kScreen)) {
        d.notifyNewOrder = [sound](QString orderId) {
            spawn(sound->notiNewOrder(std::move(orderId)), QStringLiteral("KDS new order"));
        };
    }
    d.makeManager = OrderTopicListener::configuredManagers();
    return d;
}

KdsDisplaySession::KdsDisplaySession(Deps deps)
    : deps_(std::move(deps)),
      events_({deps_.orders, deps_.config, deps_.notifyNewOrder, deps_.userId, deps_.shopId}, deps_.makeManager) {}

KdsDisplaySession::~KdsDisplaySession() { close(); }

void KdsDisplaySession::start() {
    if (started_ || closed_) return;
    started_ = true;
    if (deps_.clock) deps_.clock->startTimer();
    events_.initOrderSocket();
    if (deps_.config) spawn(deps_.config->getShopSetting(), QStringLiteral("KDS settings"));
    if (deps_.orders && !deps_.orders->isClosed()) deps_.orders->add(KdsLoadAllOrderEvent{});
}

void KdsDisplaySession::close() {
    if (closed_) return;
    closed_ = true;
    if (deps_.clock) deps_.clock->dispose();
    events_.close();
    if (deps_.orders) deps_.orders->close();
}

}  // namespace pos
