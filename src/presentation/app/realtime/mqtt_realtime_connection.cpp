#include "presentation/app/realtime/mqtt_realtime_connection.h"

#include "app/config/config.h"
#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"
#include "presentation/common/user/user_cubit.h"

namespace pos {

namespace {

// Keeps the holder alive while its started call runs.
template <class H>
QCoro::Task<> holding(std::shared_ptr<H> holder, QCoro::Task<> task) {
    co_await std::move(task);
    (void)holder;
}

template <class H>
std::shared_ptr<H> resolve(const HolderProvider<H>& provider, const char* what) {
    std::shared_ptr<H> holder = provider ? provider() : nullptr;
    if (!holder) logger(lcMqtt()).w(QStringLiteral("MQTT: no %1 holder, pushed event not applied").arg(QLatin1String(what)));
    return holder;
}

QCoro::Task<> runConnect(std::shared_ptr<RootMqttEvents> events) {
    co_await events->connect();
}

QCoro::Task<> runDisconnect(std::shared_ptr<RootMqttEvents> events) {
    try {
        co_await events->disconnect();
        logger(lcMqtt()).i(QStringLiteral("MQTT: app-wide connection closed"));
    } catch (...) {
        logger(lcMqtt()).e(QStringLiteral("MQTT: closing the app-wide connection failed"), std::current_exception());
    }
}

}  // namespace

// ---- adapters ----

void NotificationHolderTarget::addNewOrder(const QString& orderId) {
    if (auto h = resolve(holder_, "notification")) h->addNewOrder(orderId);
}

void NotificationHolderTarget::setCountOnlineOrder(qint64 count) {
    if (auto h = resolve(holder_, "notification")) h->setCountOnlineOrder(count);
}

void NotificationHolderTarget::addTableNeedToHelp(const HelpTable& table) {
    if (auto h = resolve(holder_, "notification")) h->addTableNeedToHelp(table);
}

void SoundHolderTarget::notiWaitingOrder(const std::optional<QString>& orderNumber) {
    if (auto h = resolve(holder_, "notification sound")) {
        QCoro::Task<> call = h->notiWaitingOrder(orderNumber);
        spawn(holding(h, std::move(call)), QStringLiteral("waiting-order announcement"));
    }
}

void SoundHolderTarget::playSound() {
    if (auto h = resolve(holder_, "notification sound")) {
        QCoro::Task<> call = h->playSound();
        spawn(holding(h, std::move(call)), QStringLiteral("notification sound"));
    }
}

void SoundHolderTarget::notiOrderPaid(double amountCents) {
    if (auto h = resolve(holder_, "notification sound")) h->notiOrderPaid(amountCents);
}

void LoggingProductSyncTarget::syncProducts(const PublishProductRes&) {
    logger(lcMqtt()).i(QStringLiteral("MQTT: catalogue change pushed; applied at the next catalogue load"));
}

void UserHolderTarget::updateIPWhiteList(const PublishIPWhiteListResult& result, std::function<void()> then) {
    // Without the holder the new list cannot be stored, and checking against the old one would
    // decide on stale data, so the check waits for the next connectivity change.
    auto h = resolve(holder_, "user");
    if (!h) return;
    QCoro::Task<> call = h->updateIPWhiteList(result, std::move(then));
    spawn(holding(h, std::move(call)), QStringLiteral("IP white-list update"));
}

bool FunctionsRootViewHost::isMounted() const { return f_.isMounted ? f_.isMounted() : true; }

bool FunctionsRootViewHost::hasNavigatorContext() const {
    return f_.hasNavigatorContext ? f_.hasNavigatorContext() : false;
}

void FunctionsRootViewHost::showErrorToast(const QString& title, const QString& message) {
    if (f_.showErrorToast) f_.showErrorToast(title, message);
}

void FunctionsRootViewHost::checkIPWhiteList() {
    if (f_.checkIPWhiteList) f_.checkIPWhiteList();
}

// ---- connection ----

MqttRealtimeConnection::MqttRealtimeConnection(MqttDispatchTargets targets, RootMqttEvents::ShopIdProvider shopId,
                                               RootMqttEvents::ManagerFactory makeManager)
    // deleteLater: the last owner may be a task resumed from inside the events object's own
    // manager callbacks.
    : events_(new RootMqttEvents(std::move(targets), std::move(shopId), std::move(makeManager)),
              [](RootMqttEvents* e) { e->deleteLater(); }) {
    spawn(runConnect(events_), QStringLiteral("MQTT connect"));
}

MqttRealtimeConnection::~MqttRealtimeConnection() { disconnect(); }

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
        MqttDispatchTargets targets;
        targets.notifications = std::make_shared<NotificationHolderTarget>(deps.notifications);
        targets.sound = std::make_shared<SoundHolderTarget>(deps.sound);
        targets.products = std::make_shared<LoggingProductSyncTarget>();
        targets.user = std::make_shared<UserHolderTarget>(deps.user);
        targets.host = std::make_shared<FunctionsRootViewHost>(deps.host);
        const QString uri = deps.brokerUri;
        RootMqttEvents::ManagerFactory makeManager = [uri] {
            MqttSettings settings;
            settings.serverUri = uri;
            return std::make_unique<MQTTClientManager>(settings);
        };
        return std::make_shared<MqttRealtimeConnection>(std::move(targets), deps.shopId, std::move(makeManager));
    };
}

}  // namespace pos
