#pragma once
// The root view's app-wide realtime connection on MQTT: one RootMqttEvents per sign-in, made by
// the factory the root view's hooks call after a shop is chosen, and closed on sign-out.
#include "presentation/app/app_root_hooks.h"
#include "presentation/app/realtime/root_mqtt_events.h"

#include <QString>
#include <functional>
#include <memory>

namespace pos {

class AppRoot;
class DataManager;
class ServiceLocator;

// What the realtime handlers need of the root view, as functions. A missing isMounted counts as
// mounted (the hooks close the connection when the view goes away); a missing
// hasNavigatorContext counts as no context, so toasts and paid notices are skipped.
struct RootViewHostFunctions {
    std::function<bool()> isMounted;
    std::function<bool()> hasNavigatorContext;
    std::function<void(const QString& title, const QString& message)> showErrorToast;
    std::function<void()> checkIPWhiteList;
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
    MqttRealtimeConnection(std::shared_ptr<MqttRootViewHost> host, RootMqttEvents::ShopIdProvider shopId,
                           RootMqttEvents::ManagerFactory makeManager, ServiceLocator* holders = nullptr);
    // Ends the connection at once, and a disconnect still running with it.
    ~MqttRealtimeConnection() override;

    // Closes the connection in the background; errors are logged, never raised. Later calls do
    // nothing.
    void disconnect() override;
    // Ends the connection at once (the root view going), and a disconnect still running with
    // it; later calls do nothing.
    void close() override;
    bool isDisconnected() const { return disconnected_; }

    RootMqttEvents& events() const { return *events_; }

private:
    // Shared with the running connect and disconnect tasks, so it outlives both.
    std::shared_ptr<RootMqttEvents> events_;
    bool disconnected_ = false;
    bool closed_ = false;
};

struct MqttConnectionDeps {
    // The broker address (configuredBrokerUri() in the application).
    QString brokerUri;
    // The stored shop's id, or empty (storedShopIdProvider in the application).
    std::function<QString()> shopId;
    RootViewHostFunctions host;
    // Where the handlers find the shared holders; the application's registry when null.
    ServiceLocator* holders = nullptr;
};

// The environment's broker address with the default port filled in.
QString configuredBrokerUri();
// Reads the shop stored by the sign-in at each call.
std::function<QString()> storedShopIdProvider(std::shared_ptr<DataManager> dataManager);

// Each call makes and starts a new connection for the shop stored at that moment.
std::function<std::shared_ptr<RealtimeConnection>()> makeMqttConnectionFactory(MqttConnectionDeps deps);

// The application's factory: the configured broker, the shop stored in the registry's
// DataManager, the registry's holders and the root view `root` holds. `root` is read at each
// message, so a view made after this call, and one already gone, are both seen as they are; it
// must outlive the factory (the root view keeps the factory, its owner keeps the root view).
std::function<std::shared_ptr<RealtimeConnection>()> makeAppMqttConnectionFactory(const std::unique_ptr<AppRoot>& root);

}  // namespace pos
