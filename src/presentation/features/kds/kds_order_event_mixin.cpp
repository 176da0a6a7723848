#include "presentation/features/kds/kds_order_event_mixin.h"

#include "common/core/json.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/remote/mqtt/order_events.h"
#include "presentation/features/kds/kds_config_cubit.h"
#include "presentation/features/kds/kds_order_bloc.h"

namespace pos {

namespace {

template <class E>
void addTo(const std::weak_ptr<KdsOrderBloc>& holder, E event) {
    if (auto bloc = holder.lock(); bloc && !bloc->isClosed()) bloc->add(std::move(event));
}

}  // namespace

void KdsOrderEventHandler::onOrderTopicMessage(const json::Json& payload) {
    try {
        const KdsPublishOrderChangeEvent message = KdsPublishOrderChangeEvent::fromJson(payload);
        if (!message.event) return;
        const KdsOrderChangeGateway data = message.data.value_or(KdsOrderChangeGateway{});
        using E = OrderEventEnum;
        switch (*message.event) {
        case E::item_change: {
            if (data.isNew) {
                addTo(deps_.orders, KdsLoadAllOrderEvent{});
                if (deps_.notifyNewOrder) deps_.notifyNewOrder(data.orderId.value_or(QString()));
            } else if (!data.orderIds.empty()) {
                addTo(deps_.orders, KdsSyncServingOrderEvent{data.orderIds});
            } else if (data.orderId && !data.orderId->isEmpty()) {
                addTo(deps_.orders, KdsSyncServingOrderEvent{{*data.orderId}});
            }
            break;
        }
        case E::served_all:
        case E::hold:
        case E::hold_expired:
        case E::kds_item_change:
        case E::recall:
        case E::priority:
        case E::position: addTo(deps_.orders, KdsLoadAllOrderEvent{}); break;
        case E::setting: {
            const QString me = deps_.userId ? deps_.userId() : QString();
            if (!data.employeeId || me.isEmpty() || *data.employeeId != me || !data.settingValue) break;
            if (!data.settingKey || *data.settingKey == KdsShopSettingKeyEnum::unknown) break;
            if (auto config = deps_.config.lock()) {
                KdsShopSetting setting;
                setting.shopId = deps_.shopId;
                setting.settingKey = data.settingKey;
                setting.settingValue = data.settingValue;
                config->syncSetting(setting);
            }
            addTo(deps_.orders, KdsLoadAllOrderEvent{});
            break;
        }
        case E::waiting:
        case E::count_online_order: break;
        }
    } catch (...) {
        logger(lcMqtt()).e(QStringLiteral("KDS: an order event was dropped"), std::current_exception());
    }
}

void KdsOrderEventHandler::onOrderTopicResumed() { addTo(deps_.orders, KdsLoadAllOrderEvent{}); }

KdsOrderEventMixin::KdsOrderEventMixin(KdsOrderEventHandler::Deps deps, OrderTopicListener::ManagerFactory makeManager)
    : handler_(std::make_shared<KdsOrderEventHandler>(deps)),
      listener_(std::make_unique<OrderTopicListener>(deps.shopId, std::move(makeManager), handler_)) {}

KdsOrderEventMixin::~KdsOrderEventMixin() { close(); }

void KdsOrderEventMixin::initOrderSocket() { listener_->open(); }

void KdsOrderEventMixin::close() {
    listener_->close();
    handler_.reset();
}

}  // namespace pos
