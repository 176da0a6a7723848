#include "presentation/app/realtime/mqtt_realtime_connection.h"

#include "common/core/async.h"
#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "presentation/app/app_root.h"
#include "shell/config/config.h"

namespace pos {

namespace {

QCoro::Task<> runConnect(std::shared_ptr<RootMqttEvents> events) { co_await events->connect(); }

QCoro::Task<> runDisconnect(std::shared_ptr<RootMqttEvents> events) {
    try {
        co_await events->disconnect();
        logger(lcMqtt()).i(QStringLiteral("MQTT: app-wide connection closed"));
    } catch (...) {
        logger(lcMqtt()).e(QStringLiteral("MQTT: closing the app-wide connection failed"), std::current_exception());
    }
}

}  // namespace

// ---- root view ----

bool FunctionsRootViewHost::isMounted() const { return f_.isMounted ? f_.isMounted() : true; }

bool FunctionsRootViewHost::hasNavigatorContext() const { return f_.hasNavigatorContext ? f_.hasNavigatorContext() : false; }

void FunctionsRootViewHost::showErrorToast(const QString& title, const QString& message) {
    if (f_.showErrorToast) f_.showErrorToast(title, message);
}

void FunctionsRootViewHost::checkIPWhiteList() {
    if (f_.checkIPWhiteList) f_.checkIPWhiteList();
}

// ---- connection ----

MqttRealtimeConnection::MqttRealtimeConnection(std::shared_ptr<MqttRootViewHost> host, RootMqttEvents::ShopIdProvider shopId,
                                               RootMqttEvents::ManagerFactory makeManager, ServiceLocator* holders)
    // deleteLater: the last owner may be a task resumed from inside the events object's own
    // manager callbacks.
    : events_(new RootMqttEvents(std::move(host), std::move(shopId), std::move(makeManager), holders),
              [](RootMqttEvents* e) { e->deleteLater(); }) {
    spawn(runConnect(events_), QStringLiteral("MQTT connect"));
}

MqttRealtimeConnection::~MqttRealtimeConnection() { close(); }

// A disconnect spawned here would still be polling for the broker's answer when the process
// ends, its suspended frames holding the events object and all it reaches: the connection is
// ended at once instead. So is a disconnect started earlier (a sign-out just before the terminal
// closes) that is still running.
void MqttRealtimeConnection::close() {
    if (closed_) return;
    closed_ = true;
    disconnected_ = true;
    events_->closeNow();
}

void MqttRealtimeConnection::disconnect() {
    if (disconnected_) return;
    disconnected_ = true;
    try {
        spawn(runDisconnect(events_), QStringLiteral("MQTT disconnect"));
    } catch (...) {
        logger(lcMqtt()).e(QStringLiteral("MQTT: closing the app-wide connection failed"), std::current_exception());
    }
}

// ---- factory ----

QString configuredBrokerUri() { return MqttSettings::brokerUri(Config::env().mqttHost); }

std::function<QString()> storedShopIdProvider(std::shared_ptr<DataManager> dataManager) {
    return [dataManager]() -> QString {
        if (!dataManager) return {};
        const auto shop = dataManager->getShop();
        return shop && shop->shopId ? *shop->shopId : QString();
    };
}

std::function<std::shared_ptr<RealtimeConnection>()> makeMqttConnectionFactory(MqttConnectionDeps deps) {
    return [deps]() -> std::shared_ptr<RealtimeConnection> {
        auto host = std::make_shared<FunctionsRootViewHost>(deps.host);
        const QString uri = deps.brokerUri;
        RootMqttEvents::ManagerFactory makeManager = [uri] {
            MqttSettings settings;
            settings.serverUri = uri;
            return std::make_unique<MQTTClientManager>(settings);
        };
        return std::make_shared<MqttRealtimeConnection>(std::move(host), deps.shopId, std::move(makeManager), deps.holders);
    };
}

std::function<std::shared_ptr<RealtimeConnection>()> makeAppMqttConnectionFactory(const std::unique_ptr<AppRoot>& root) {
    const std::unique_ptr<AppRoot>* owner = &root;
    MqttConnectionDeps deps;
    deps.brokerUri = configuredBrokerUri();
    deps.shopId = storedShopIdProvider(getIt().isRegistered<DataManager>() ? getIt().get<DataManager>() : nullptr);
    deps.host.isMounted = [owner] { return owner->get() != nullptr; };
    deps.host.hasNavigatorContext = [owner] { return owner->get() != nullptr && Navigator::root() != nullptr; };
    deps.host.showErrorToast = [owner](const QString& title, const QString& message) {
        if (AppRoot* r = owner->get(); r && r->toasts()) r->toasts()->showError(message, title);
    };
    deps.host.checkIPWhiteList = [owner] {
        if (AppRoot* r = owner->get()) spawn(r->sharedHooks()->checkIPWhiteList(), QStringLiteral("IP white-list check"));
    };
    return makeMqttConnectionFactory(std::move(deps));
}

}  // namespace pos
