#include "presentation/features/serving_order/serving_order_event_handler.h"

#include "common/core/json.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/remote/mqtt/order_events.h"
#include "presentation/features/serving_order/bloc/serving_order_bloc.h"

namespace pos {

void ServingOrderEventHandler::reloadShownTab() {
    auto bloc = deps_.orders.lock();
    if (!bloc || bloc->isClosed()) return;
    bloc->loadTab(bloc->state().currentTab, deps_.shopId);
}

void ServingOrderEventHandler::onOrderTopicMessage(const json::Json& payload) {
    try {
        const PublishOrderChangeEvent message = PublishOrderChangeEvent::fromJson(payload);
        if (!message.event) return;
        using E = OrderEventEnum;
        switch (*message.event) {
        case E::item_change: {
            const OrderChangeGateway data = message.data.value_or(OrderChangeGateway{});
            const QString id = data.orderId.value_or(QString());
            std::vector<QString> ids = data.orderIds;
            if (ids.empty() && !id.isEmpty()) ids.push_back(id);
            if (!ids.empty())
                if (auto bloc = deps_.orders.lock(); bloc && !bloc->isClosed()) bloc->add(SyncServingOrderEvent{std::move(ids)});
            if (data.isNew && deps_.notifyNewOrder) deps_.notifyNewOrder(id);
            break;
        }
        case E::served_all: reloadShownTab(); break;
        case E::waiting:
        case E::count_online_order:
        case E::hold:
        case E::priority:
        case E::recall:
        case E::position:
        case E::setting:
        case E::hold_expired:
        case E::kds_item_change: break;
        }
    } catch (...) {
        logger(lcMqtt()).e(QStringLiteral("Serving: an order event was dropped"), std::current_exception());
    }
}

void ServingOrderEventHandler::onOrderTopicResumed() { reloadShownTab(); }

}  // namespace pos
