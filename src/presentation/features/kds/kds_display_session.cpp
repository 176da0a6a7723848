#include "presentation/features/kds/kds_display_session.h"

#include "common/core/async.h"
#include "presentation/features/kds/kds_config_cubit.h"
#include "presentation/features/kds/kds_order_bloc.h"
#include "presentation/features/kds/time_service.h"

namespace pos {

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
