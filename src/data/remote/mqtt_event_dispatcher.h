#pragma once
// The root view's side of pushed events: one app-wide MQTT connection from the moment the shop
// is known until sign-out, subscribed to the app-wide kinds of that shop, and the handlers that
// turn each message into calls on the shared state holders. The holders are reached through the
// small interfaces below (the root view hands in adapters over the registry).
#include "common/mqtt/mqtt_client_manager.h"
#include "data/remote/mqtt_events.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class MqttNotificationTarget {
public:
    virtual ~MqttNotificationTarget() = default;
    virtual void addNewOrder(const QString& orderId) = 0;
    virtual void setCountOnlineOrder(qint64 count) = 0;
    virtual void addTableNeedToHelp(const HelpTable& table) = 0;
};

class MqttSoundTarget {
public:
    virtual ~MqttSoundTarget() = default;
    virtual void notiWaitingOrder(const std::optional<QString>& orderNumber) = 0;
    virtual void playSound() = 0;
    virtual void notiOrderPaid(double amountCents) = 0;
};

class MqttProductSyncTarget {
public:
    virtual ~MqttProductSyncTarget() = default;
    // The product holder's synchronising event with the pushed catalogue change.
    virtual void syncProducts(const PublishProductRes& change) = 0;
};

class MqttUserTarget {
public:
    virtual ~MqttUserTarget() = default;
    // Stores the new list and flag in the current shop's setting, then runs `then`.
    virtual void updateIPWhiteList(const PublishIPWhiteListResult& result, std::function<void()> then) = 0;
};

class MqttRootViewHost {
public:
    virtual ~MqttRootViewHost() = default;
    virtual bool isMounted() const = 0;
    virtual bool hasNavigatorContext() const = 0;
    virtual void showErrorToast(const QString& title, const QString& message) = 0;
    // The root view's address-list check (signs out a terminal outside the list).
    virtual void checkIPWhiteList() = 0;
};

struct MqttDispatchTargets {
    std::shared_ptr<MqttNotificationTarget> notifications;
    std::shared_ptr<MqttSoundTarget> sound;
    std::shared_ptr<MqttProductSyncTarget> products;
    std::shared_ptr<MqttUserTarget> user;
    std::shared_ptr<MqttRootViewHost> host;
};

class RootMqttEvents : public QObject {
    Q_OBJECT
public:
    using ManagerFactory = std::function<std::unique_ptr<MQTTClientManager>()>;
    using ShopIdProvider = std::function<QString()>;  // the stored shop's id, or empty

    // The app-wide kinds, in the order they are subscribed.
    static const QStringList& kinds();

    RootMqttEvents(MqttDispatchTargets targets, ShopIdProvider shopId, ManagerFactory makeManager,
                   QObject* parent = nullptr);
    ~RootMqttEvents() override;

    // Opens the app-wide connection for the stored shop and subscribes the five kinds, once the
    // broker answers (at once, or on a later retry). Without a shop id nothing is connected. A
    // connection already open is disconnected first, so events never arrive twice.
    QCoro::Task<> connect();
    // Closes the app-wide connection (sign-out).
    QCoro::Task<> disconnect();

    // Handles one received message (every message of an event goes through here, in order).
    void dispatch(const MqttMessage& message);

    MQTTClientManager* manager() const { return manager_.get(); }
    // The topics fixed by the last connect (empty without one).
    const QStringList& topics() const { return topics_; }
    const QString& shopId() const { return shopId_; }

private:
    QCoro::Task<> subscribeAll(QPointer<MQTTClientManager> manager, QString shopId, int generation);
    bool acceptsShop(const std::optional<QString>& payloadShopId, const char* kind) const;
    void handleHelpTable(const QString& text);
    void handleWaitingOrder(const QString& text);
    void handleChangeProduct(const QString& text);
    void handleIPWhiteList(const QString& text);
    void handlePaygate(const QString& text);
    template <class F>
    void guarded(const char* kind, F&& handler);

    MqttDispatchTargets targets_;
    ShopIdProvider shopIdProvider_;
    ManagerFactory makeManager_;
    std::unique_ptr<MQTTClientManager> manager_;
    Subscription messagesSub_;
    QString shopId_;
    QStringList topics_;
    int generation_ = 0;
    bool subscribed_ = false;
};

}  // namespace pos
