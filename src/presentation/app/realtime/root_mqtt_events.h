#pragma once
// The root view's side of pushed events: one app-wide MQTT connection from the moment the shop
// is known until sign-out, subscribed to the app-wide kinds of that shop, and the handlers that
// turn each message into calls on the shared holders (NotificationCubit, NotificationSoundCubit,
// AddressListHolder). Each holder is looked up in the registry when its message arrives, so a
// holder registered later is still found and a missing one is skipped with a note.
//
// What is published while the connection is down is lost. After a reconnection (once the broker
// has renewed the subscriptions), and after a first connection that came late, the root view
// reloads what its topics would have told it: the count of waiting online orders, the tables
// asking for help, the catalogue and the shop's address list.
//
// Pushes of waiting orders come in bursts (a rush of online orders, a back office catching up):
// the notification state (mark, count, window badge) follows them at most every
// kWaitingStateInterval, the latest values always applied, and each burst (pushes less than
// kWaitingBurstQuiet apart, at most kWaitingBurstLongest long) is announced once, with how many
// arrived. The waits run on the application clock.
#include "common/core/clock.h"
#include "common/core/latest_only.h"
#include "common/mqtt/mqtt_client_manager.h"
#include "common/network/base_response.h"
#include "data/remote/table/table_records.h"
#include "presentation/app/realtime/mqtt_topic_handlers.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class ServiceLocator;
class TableRepository;
struct HelpTableEvent;
struct PublishOrderEvent;
struct PublishProductEvent;
struct PublishIPWhiteListEvent;
struct PublishPaymentEvent;

// What the handlers need of the root view itself.
class MqttRootViewHost {
public:
    virtual ~MqttRootViewHost() = default;
    virtual bool isMounted() const = 0;
    virtual bool hasNavigatorContext() const = 0;
    virtual void showErrorToast(const QString& title, const QString& message) = 0;
    // The root view's address-list check (signs out a terminal outside the list).
    virtual void checkIPWhiteList() = 0;
};

class RootMqttEvents : public QObject {
    Q_OBJECT
public:
    using ManagerFactory = std::function<std::unique_ptr<MQTTClientManager>()>;
    using ShopIdProvider = std::function<QString()>;  // the stored shop's id, or empty

    // The app-wide kinds, in the order they are subscribed.
    static const QStringList& kinds();

    static constexpr std::chrono::milliseconds kWaitingStateInterval{250};
    static constexpr std::chrono::milliseconds kWaitingBurstQuiet{1000};
    static constexpr std::chrono::milliseconds kWaitingBurstLongest{10000};

    // `holders`: where the holders are looked up (the application's registry when null).
    RootMqttEvents(std::shared_ptr<MqttRootViewHost> host, ShopIdProvider shopId, ManagerFactory makeManager,
                   ServiceLocator* holders = nullptr, QObject* parent = nullptr);
    ~RootMqttEvents() override;

    // Opens the app-wide connection for the stored shop and subscribes the five kinds, once the
    // broker answers (at once, or on a later retry). Without a shop id nothing is connected. A
    // connection already open is disconnected first, so events never arrive twice.
    QCoro::Task<> connect();
    // Closes the app-wide connection (sign-out).
    QCoro::Task<> disconnect();
    // Ends the connection at once, without waiting for the broker's answer (the terminal going,
    // when no event loop may come round again to finish a disconnect), and with it every
    // disconnect still running: each of those tasks has finished when this returns. The
    // destructor does the same.
    void closeNow();

    // Handles one received message (every message of an event goes through here, in order).
    void dispatch(const MqttMessage& message);

    MQTTClientManager* manager() const { return manager_.get(); }
    // How many disconnects are still running.
    int disconnectsRunning() const { return int(closing_.size()); }
    // The topics fixed by the last connect (empty without one).
    const QStringList& topics() const { return topics_; }
    const QString& shopId() const { return shopId_; }

private:
    // Opens the connection for the stored shop (connect, once any old one is closed).
    QCoro::Task<> open();
    // Stops the handling of events and hands over the connection to close (none when closed).
    std::unique_ptr<MQTTClientManager> detachManager();
    // Disconnects a detached manager, which stays in closing_ until its disconnect has finished.
    QCoro::Task<> close(std::unique_ptr<MQTTClientManager> manager);
    QCoro::Task<> subscribeAll(QPointer<MQTTClientManager> manager, QString shopId, LatestOnly::Ticket generation);
    bool acceptsShop(const std::optional<QString>& payloadShopId, const char* kind) const;
    template <class H>
    std::shared_ptr<H> holder(const char* what) const;
    void onHelpTable(const HelpTableEvent& event);
    void onOrder(const PublishOrderEvent& event);
    void onProduct(const PublishProductEvent& event);
    void onIPWhiteList(const PublishIPWhiteListEvent& event);
    void onPaygate(const PublishPaymentEvent& event);
    // The connection is live again after a time without one: reloads what was missed.
    void catchUp();
    QCoro::Task<> catchUpHelpRequests(std::shared_ptr<TableRepository> tables);
    void announceFirstHelpRequest(const QString& shopId, const BaseResponse<KioskTableManagement>& reply);
    // Applies the waiting-order state that came since it was last applied; false when none did.
    bool applyWaitingState();
    // Announces the burst of waiting orders that has ended (or gone on for the longest).
    void announceWaitingOrders();

    std::shared_ptr<MqttRootViewHost> host_;
    ShopIdProvider shopIdProvider_;
    ManagerFactory makeManager_;
    ServiceLocator* holders_;
    MqttTopicHandlers handlers_;
    std::unique_ptr<MQTTClientManager> manager_;
    // The managers whose disconnect is running. Owned here rather than by the disconnecting
    // tasks, so that closeNow() can end those tasks: a task suspended for good would keep its
    // manager and everything its frames hold for the rest of the process.
    std::vector<std::unique_ptr<MQTTClientManager>> closing_;
    Subscription messagesSub_;
    QString shopId_;
    QStringList topics_;
    LatestOnly generation_;
    bool subscribed_ = false;
    bool firstAttemptPending_ = false;  // the first connect attempt has not finished yet
    // What waiting-order pushes brought that is not applied or announced yet.
    struct WaitingPushes {
        std::optional<QString> newOrderId;  // the latest waiting order, not yet marked
        std::optional<qint64> count;        // the latest count, not yet applied
        qint64 arrived = 0;                 // waiting orders of the burst, not yet announced
        std::optional<qint64> lastNumber;   // the latest one's number
    };
    WaitingPushes waiting_;
    std::unique_ptr<ClockWait> stateWait_;
    std::unique_ptr<ClockWait> burstQuiet_;
    std::unique_ptr<ClockWait> burstLongest_;
};

}  // namespace pos
