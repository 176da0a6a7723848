#pragma once
// The shop's order topic ("order_shop_<shop>") on a connection of a screen's own: the kitchen
// display and the serving screen each open one while they are shown and close it with the screen.
//
// The listener subscribes once the first connection is established (the manager retries a failed
// first connect by itself, so a broker that is down when the screen opens still delivers later).
// Every message of a delivery on the topic is decoded as UTF-8 JSON and handed, in order, to the
// screen's handler; a payload that is not JSON is logged and dropped. Messages sent while the
// connection was down are lost: the handler hears onOrderTopicResumed() after every reconnection
// (and after a first connection that came late), so it can reload what it shows.
#include "common/core/json_fwd.h"
#include "common/core/state_holder.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace pos {

class MQTTClientManager;

class OrderTopicHandler {
public:
    virtual ~OrderTopicHandler() = default;
    // One message of the topic, as JSON (any kind: the handler checks the shape).
    virtual void onOrderTopicMessage(const json::Json& payload) = 0;
    // The topic is live again after a time without a connection; what was sent meanwhile is lost.
    virtual void onOrderTopicResumed() = 0;
};

class OrderTopicListener final : public QObject {
public:
    static constexpr const char* kKind = "order_shop";
    using ManagerFactory = std::function<std::unique_ptr<MQTTClientManager>()>;

    // The handler is held weakly: nothing reaches it once it is gone.
    OrderTopicListener(QString shopId, ManagerFactory makeManager, std::weak_ptr<OrderTopicHandler> handler,
                       QObject* parent = nullptr);
    ~OrderTopicListener() override;

    // Opens the connection; nothing without a shop or a factory. Once only.
    void open();
    // Closes the connection; no message reaches the handler afterwards. Never fails.
    void close();

    // The broker's address of the environment as a manager factory.
    static ManagerFactory configuredManagers();

    QString topic() const;
    bool isSubscribed() const { return subscribed_; }
    MQTTClientManager* manager() const { return manager_.get(); }

private:
    void onConnected(bool connected);
    void subscribe();
    void deliver(const QString& text);
    void resumed();

    QString shopId_;
    ManagerFactory makeManager_;
    std::weak_ptr<OrderTopicHandler> handler_;
    std::unique_ptr<MQTTClientManager> manager_;
    Subscription messages_;
    bool opened_ = false;
    bool closed_ = false;
    bool subscribing_ = false;
    bool subscribed_ = false;
    bool missedStart_ = false;  // the first connect attempt failed
};

}  // namespace pos
