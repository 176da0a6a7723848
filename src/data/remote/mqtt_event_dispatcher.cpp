#include "data/remote/mqtt_event_dispatcher.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "generated/s.h"

namespace pos {

const QStringList& RootMqttEvents::kinds() {
    static const QStringList k = {mqttkind::tableShop, mqttkind::orderShop, mqttkind::productShop, mqttkind::ipWhitelist,
                                  mqttkind::paygate};
    return k;
}

RootMqttEvents::RootMqttEvents(MqttDispatchTargets targets, ShopIdProvider shopId, ManagerFactory makeManager,
                               QObject* parent)
    : QObject(parent),
      targets_(std::move(targets)),
      shopIdProvider_(std::move(shopId)),
      makeManager_(std::move(makeManager)) {}

RootMqttEvents::~RootMqttEvents() = default;

QCoro::Task<> RootMqttEvents::connect() {
    const int generation = ++generation_;
    QPointer<RootMqttEvents> self(this);
    // The old connection goes first: two live connections would deliver every event twice.
    if (manager_) {
        messagesSub_.cancel();
        std::unique_ptr<MQTTClientManager> old = std::move(manager_);
        co_await old->disconnect();
        if (!self || generation != generation_) co_return;
    }
    topics_.clear();
    subscribed_ = false;
    shopId_ = shopIdProvider_ ? shopIdProvider_() : QString();
    if (shopId_.isEmpty()) {
        logger(lcMqtt()).i(QStringLiteral("MQTT: no shop chosen, pushed events stay off"));
        co_return;
    }
    for (const QString& kind : kinds()) topics_ << mqttTopic(kind, shopId_);

    manager_ = makeManager_();
    QPointer<MQTTClientManager> manager(manager_.get());
    // Installed before subscribing, so nothing that arrives right after a subscription is missed.
    messagesSub_ = manager_->messagesStream().listen([this](const MQTTClientManager::Messages& batch) {
        for (const auto& m : batch) dispatch(m);
    });
    QObject::connect(manager_.get(), &MQTTClientManager::connectedChanged, this,
                     [this, manager, generation](bool connected) {
                         if (connected && !subscribed_ && manager && generation == generation_)
                             spawn(subscribeAll(manager, shopId_, generation), QStringLiteral("MQTT subscribe"));
                     });
    co_await manager_->connect();
}

QCoro::Task<> RootMqttEvents::subscribeAll(QPointer<MQTTClientManager> manager, QString shopId, int generation) {
    subscribed_ = true;
    for (const QString& kind : kinds()) {
        if (!manager || generation != generation_) co_return;
        co_await manager->subscribe(shopId, kind);
    }
}

QCoro::Task<> RootMqttEvents::disconnect() {
    ++generation_;
    messagesSub_.cancel();
    topics_.clear();
    subscribed_ = false;
    if (!manager_) co_return;
    std::unique_ptr<MQTTClientManager> old = std::move(manager_);
    co_await old->disconnect();
}

template <class F>
void RootMqttEvents::guarded(const char* kind, F&& handler) {
    if (!targets_.host || !targets_.host->isMounted()) return;
    try {
        handler();
    } catch (const std::exception& e) {
        // The error names what failed, never the payload itself.
        logger(lcMqtt()).e(QStringLiteral("MQTT %1 event dropped").arg(QLatin1String(kind)), e);
    }
}

void RootMqttEvents::dispatch(const MqttMessage& message) {
    if (topics_.size() != kinds().size()) return;
    const QString& topic = message.topic;
    const QString text = message.text();
    if (topic == topics_[0]) handleHelpTable(text);
    else if (topic == topics_[1]) handleWaitingOrder(text);
    else if (topic == topics_[2]) handleChangeProduct(text);
    else if (topic == topics_[3]) handleIPWhiteList(text);
    else if (topic.contains(topics_[4])) handlePaygate(text);
}

bool RootMqttEvents::acceptsShop(const std::optional<QString>& payloadShopId, const char* kind) const {
    if (!payloadShopId) return true;  // the topic already names the shop
    const QString current = shopIdProvider_ ? shopIdProvider_() : QString();
    if (*payloadShopId == current && current == shopId_) return true;
    logger(lcMqtt()).d(QStringLiteral("MQTT %1 event of another shop dropped").arg(QLatin1String(kind)));
    return false;
}

void RootMqttEvents::handleHelpTable(const QString& text) {
    guarded("table_shop", [&] {
        const auto event = HelpTableEvent::fromJson(parseEventObject(text));
        if (!event.data) return;
        if (!acceptsShop(event.data->shopId, "table_shop")) return;
        if (!targets_.host->hasNavigatorContext()) return;
        if (targets_.notifications) targets_.notifications->addTableNeedToHelp(*event.data);
        if (targets_.sound) targets_.sound->playSound();
        const S s;
        targets_.host->showErrorToast(s.tableHelpTitle(), s.tableHelpContent(event.data->tableName.value_or(s.table())));
    });
}

void RootMqttEvents::handleWaitingOrder(const QString& text) {
    guarded("order_shop", [&] {
        const auto event = PublishOrderEvent::fromJson(parseEventObject(text));
        if (!event.data) return;
        if (!acceptsShop(event.data->shopId, "order_shop")) return;
        using E = OrderEventEnum;
        if (event.event == E::waiting) {
            if (targets_.notifications) targets_.notifications->addNewOrder(event.data->orderId.value_or(QString()));
            if (targets_.sound)
                targets_.sound->notiWaitingOrder(event.data->incrementId
                                                     ? std::optional<QString>(QString::number(*event.data->incrementId))
                                                     : std::nullopt);
        }
        if ((event.event == E::waiting || event.event == E::count_online_order) && targets_.notifications)
            targets_.notifications->setCountOnlineOrder(event.data->count);
    });
}

void RootMqttEvents::handleChangeProduct(const QString& text) {
    guarded("product_shop", [&] {
        const auto event = PublishProductEvent::fromJson(parseEventObject(text));
        if (event.result && event.event == ProductEventEnum::change_product && targets_.products)
            targets_.products->syncProducts(*event.result);
    });
}

void RootMqttEvents::handleIPWhiteList(const QString& text) {
    guarded("ip_whitelist", [&] {
        const auto event = PublishIPWhiteListEvent::fromJson(parseEventObject(text));
        if (event.result && event.event == IPWhiteListEvent::ip_whitelist_change && targets_.user) {
            std::weak_ptr<MqttRootViewHost> host = targets_.host;
            targets_.user->updateIPWhiteList(*event.result, [host] {
                if (auto h = host.lock(); h && h->isMounted()) h->checkIPWhiteList();
            });
        }
    });
}

void RootMqttEvents::handlePaygate(const QString& text) {
    guarded("paygate", [&] {
        if (!targets_.host->hasNavigatorContext()) return;
        const auto event = PublishPaymentEvent::fromJson(parseEventObject(text));
        if (event.paidAmount && *event.paidAmount > 0 && targets_.sound) targets_.sound->notiOrderPaid(*event.paidAmount);
    });
}

}  // namespace pos
