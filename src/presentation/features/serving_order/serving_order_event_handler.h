#pragma once
// The serving screen's live order events: what one message of the shop's order topic does to the
// serving holder, and the connection of the screen's own that carries them.
#include "presentation/common/order_topic/order_topic_listener.h"

#include <QString>
#include <functional>
#include <memory>

namespace pos {

class ServingOrderBloc;

class ServingOrderEventHandler final : public OrderTopicHandler {
public:
    struct Deps {
        std::weak_ptr<ServingOrderBloc> orders;
        std::function<void(QString orderId)> notifyNewOrder;  // the new-order sound and voice
        QString shopId;
    };
    explicit ServingOrderEventHandler(Deps deps) : deps_(std::move(deps)) {}

    // "item_change" merges the named orders into the tab on screen (and sounds a new order);
    // "served_all" reloads that tab; every other kind is not the serving screen's.
    void onOrderTopicMessage(const json::Json& payload) override;
    // Events sent while the connection was down are lost: the tab on screen is loaded once again.
    void onOrderTopicResumed() override;

private:
    void reloadShownTab();

    Deps deps_;
};

}  // namespace pos
