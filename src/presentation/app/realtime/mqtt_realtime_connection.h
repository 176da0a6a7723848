#pragma once
// The root view's app-wide realtime connection on MQTT: one RootMqttEvents per sign-in, made by
// the factory the root view's hooks call after a shop is chosen, and closed on sign-out. The
// shared holders are reached through the adapters below, each asked for its holder at the
// moment a message arrives, so a holder registered later is still found.
#include "data/remote/mqtt_event_dispatcher.h"
#include "presentation/app/app_root_hooks.h"

#include <QString>
#include <functional>
#include <memory>

namespace pos {

class DataManager;
class NotificationCubit;
class NotificationSoundCubit;
class UserCubit;

template <class H>
using HolderProvider = std::function<std::shared_ptr<H>()>;

// What the realtime handlers need of the root view, filled by the root view itself. A missing
// isMounted counts as mounted (the hooks close the connection when the view goes away); a
// missing hasNavigatorContext counts as no context, so toasts and paid notices are skipped.
struct RootViewHostFunctions {
    std::function<bool()> isMounted;
    std::function<bool()> hasNavigatorContext;
    std::function<void(const QString& title, const QString& message)> showErrorToast;
    std::function<void()> checkIPWhiteList;
};

// New orders, the online-order count and tables asking for help go to the notification holder.
class NotificationHolderTarget final : public MqttNotificationTarget {
public:
    explicit NotificationHolderTarget(HolderProvider<NotificationCubit> holder) : holder_(std::move(holder)) {}
    void addNewOrder(const QString& orderId) override;
    void setCountOnlineOrder(qint64 count) override;
    void addTableNeedToHelp(const HelpTable& table) override;

private:
    HolderProvider<NotificationCubit> holder_;
};

// Waiting-order announcements, the help chime and paid notices go to the sound holder.
class SoundHolderTarget final : public MqttSoundTarget {
public:
    explicit SoundHolderTarget(HolderProvider<NotificationSoundCubit> holder) : holder_(std::move(holder)) {}
    void notiWaitingOrder(const std::optional<QString>& orderNumber) override;
    void playSound() override;
    void notiOrderPaid(double amountCents) override;

private:
    HolderProvider<NotificationSoundCubit> holder_;
};

// There is no catalogue holder to apply pushed product changes to yet: the change is noted in
// the log (without its contents) and otherwise dropped; the catalogue catches up on its next load.
class LoggingProductSyncTarget final : public MqttProductSyncTarget {
public:
    void syncProducts(const PublishProductRes& change) override;
};

// A pushed address list is stored in the current shop's setting by the user holder, which then
// runs the root view's check.
class UserHolderTarget final : public MqttUserTarget {
public:
    explicit UserHolderTarget(HolderProvider<UserCubit> holder) : holder_(std::move(holder)) {}
    void updateIPWhiteList(const PublishIPWhiteListResult& result, std::function<void()> then) override;

private:
    HolderProvider<UserCubit> holder_;
};

class FunctionsRootViewHost final : public MqttRootViewHost {
public:
    explicit FunctionsRootViewHost(RootViewHostFunctions functions) : f_(std::move(functions)) {}
    bool isMounted() const override;
    bool hasNavigatorContext() const override;
    void showErrorToast(const QString& title, const QString& message) override;
    void checkIPWhiteList() override;

private:
    RootViewHostFunctions f_;
};

class MqttRealtimeConnection final : public RealtimeConnection {
public:
    // Starts connecting at once (not awaited): without a shop id nothing is connected.
    MqttRealtimeConnection(MqttDispatchTargets targets, RootMqttEvents::ShopIdProvider shopId,
                           RootMqttEvents::ManagerFactory makeManager);
    // Disconnects when that was not done yet.
    ~MqttRealtimeConnection() override;

    // Closes the connection in the background; errors are logged, never raised. Later calls do
    // nothing.
    void disconnect() override;
    bool isDisconnected() const { return disconnected_; }

    RootMqttEvents& events() const { return *events_; }

private:
    // Shared with the running connect and disconnect tasks, so it outlives both.
    std::shared_ptr<RootMqttEvents> events_;
    bool disconnected_ = false;
};

struct MqttConnectionDeps {
    // The broker address (configuredBrokerUri() in the application).
    QString brokerUri;
    // The stored shop's id, or empty (storedShopIdProvider in the application).
    std::function<QString()> shopId;
    HolderProvider<NotificationCubit> notifications;
    HolderProvider<NotificationSoundCubit> sound;
    HolderProvider<UserCubit> user;
    RootViewHostFunctions host;
};

// The environment's broker address with the default port filled in.
QString configuredBrokerUri();
// Reads the shop stored by the sign-in at each call.
std::function<QString()> storedShopIdProvider(std::shared_ptr<DataManager> dataManager);

// Each call makes and starts a new connection for the shop stored at that moment.
std::function<std::shared_ptr<RealtimeConnection>()> makeMqttConnectionFactory(MqttConnectionDeps deps);

}  // namespace pos
