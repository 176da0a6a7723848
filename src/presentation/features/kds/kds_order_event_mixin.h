#pragma once
// The kitchen display's live order events: its own connection on the shop's order topic while
// the display is open, each message turned into work for the order holder, the configuration
// and the new-order sound. Made by the home screen at its start and closed with it.
#include "presentation/common/order_topic/order_topic_listener.h"

#include <QString>
#include <functional>
#include <memory>

namespace pos {

class KdsOrderBloc;
class KdsConfigCubit;

// What one message of the order topic does on the kitchen display.
class KdsOrderEventHandler final : public OrderTopicHandler {
public:
    struct Deps {
        std::weak_ptr<KdsOrderBloc> orders;
        std::weak_ptr<KdsConfigCubit> config;
        std::function<void(QString orderId)> notifyNewOrder;  // the new-order sound and voice
        std::function<QString()> userId;                      // the signed-in user's id
        QString shopId;
    };
    explicit KdsOrderEventHandler(Deps deps) : deps_(std::move(deps)) {}

    void onOrderTopicMessage(const json::Json& payload) override;
    // Events sent while the connection was down are lost: everything is reloaded once.
    void onOrderTopicResumed() override;

private:
    Deps deps_;
};

class KdsOrderEventMixin {
public:
    KdsOrderEventMixin(KdsOrderEventHandler::Deps deps, OrderTopicListener::ManagerFactory makeManager);
    ~KdsOrderEventMixin();
    KdsOrderEventMixin(const KdsOrderEventMixin&) = delete;
    KdsOrderEventMixin& operator=(const KdsOrderEventMixin&) = delete;

    // Opens the connection and subscribes (nothing without a shop).
    void initOrderSocket();
    // Disconnects; no message is handled afterwards.
    void close();

    OrderTopicListener& listener() { return *listener_; }

private:
    std::shared_ptr<KdsOrderEventHandler> handler_;
    std::unique_ptr<OrderTopicListener> listener_;
};

}  // namespace pos
