#include "presentation/common/order_topic/order_topic_listener.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/json.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/mqtt/mqtt_client_manager.h"
#include "shell/config/config.h"

namespace pos {

namespace {

QCoro::Task<> closeManager(std::unique_ptr<MQTTClientManager> manager) { co_await manager->disconnect(); }

// Answers whether the topic is subscribed; a refusal (the connection dropped meanwhile) is tried
// again on the next connection.
QCoro::Task<bool> trySubscribe(MQTTClientManager* manager, QString shopId) {
    try {
        co_await manager->subscribe(shopId, QString::fromLatin1(OrderTopicListener::kKind));
        co_return true;
    } catch (...) {
        logger(lcMqtt()).w(QStringLiteral("order topic: subscribing failed, tried again on the next connection"));
        co_return false;
    }
}

}  // namespace

OrderTopicListener::OrderTopicListener(QString shopId, ManagerFactory makeManager, std::weak_ptr<OrderTopicHandler> handler,
                                       QObject* parent)
    : QObject(parent), shopId_(std::move(shopId)), makeManager_(std::move(makeManager)), handler_(std::move(handler)) {}

OrderTopicListener::~OrderTopicListener() { close(); }

OrderTopicListener::ManagerFactory OrderTopicListener::configuredManagers() {
    const QString uri = MqttSettings::brokerUri(Config::env().mqttHost);
    return [uri] {
        MqttSettings settings;
        settings.serverUri = uri;
        return std::make_unique<MQTTClientManager>(settings);
    };
}

QString OrderTopicListener::topic() const { return mqttTopic(QString::fromLatin1(kKind), shopId_); }

void OrderTopicListener::open() {
    if (opened_ || closed_) return;
    opened_ = true;
    if (shopId_.isEmpty() || !makeManager_) {
        logger(lcMqtt()).i(QStringLiteral("order topic: no shop, no live events"));
        return;
    }
    manager_ = makeManager_();
    MQTTClientManager* m = manager_.get();
    const QString wanted = topic();
    messages_ = m->messagesStream().listen([this, wanted](const std::vector<MqttMessage>& batch) {
        // Every message of a delivery, in order; the handler may close the screen on the way.
        for (const MqttMessage& message : batch) {
            if (closed_) return;
            if (message.topic == wanted) deliver(message.text());
        }
    });
    QObject::connect(m, &MQTTClientManager::connectedChanged, this, [this](bool connected) { onConnected(connected); });
    QObject::connect(m, &MQTTClientManager::subscriptionsRestored, this, [this] {
        if (subscribed_) resumed();
    });
    const auto attempted = [this, m] {
        if (!closed_ && manager_.get() == m && !m->isConnected()) {
            logger(lcMqtt()).w(QStringLiteral("order topic: the broker cannot be reached yet; retrying"));
            missedStart_ = true;
        }
    };
    startBound(this, m->connect(), attempted, QStringLiteral("order topic connection"));
}

void OrderTopicListener::onConnected(bool connected) {
    if (closed_ || !connected || subscribed_ || subscribing_) return;
    subscribe();
}

void OrderTopicListener::subscribe() {
    MQTTClientManager* m = manager_.get();
    subscribing_ = true;
    const auto done = [this, m](bool ok) {
        subscribing_ = false;
        if (closed_ || manager_.get() != m) return;
        if (!ok) return;
        subscribed_ = true;
        if (missedStart_) {
            missedStart_ = false;
            resumed();
        }
    };
    startBound(this, trySubscribe(m, shopId_), done, QStringLiteral("order topic subscription"));
}

void OrderTopicListener::deliver(const QString& text) {
    const auto handler = handler_.lock();
    if (!handler) return;
    json::Json payload;
    try {
        payload = json::parse(text.toUtf8());
    } catch (...) {
        // The parser's text quotes the payload, which is never logged.
        logger(lcMqtt()).e(
            QStringLiteral("order topic: a message that is not JSON was dropped (%1 bytes)").arg(text.toUtf8().size()));
        return;
    }
    try {
        handler->onOrderTopicMessage(payload);
    } catch (...) {
        logger(lcMqtt()).e(QStringLiteral("order topic: handling a message failed"), std::current_exception());
    }
}

void OrderTopicListener::resumed() {
    if (closed_) return;
    if (const auto handler = handler_.lock()) handler->onOrderTopicResumed();
}

void OrderTopicListener::close() {
    if (closed_) return;
    closed_ = true;
    messages_.cancel();
    if (!manager_) return;
    std::unique_ptr<MQTTClientManager> m = std::move(manager_);
    QObject::disconnect(m.get(), nullptr, this, nullptr);
    try {
        spawn(closeManager(std::move(m)), QStringLiteral("order topic disconnect"));
    } catch (...) {
        logger(lcMqtt()).e(QStringLiteral("order topic: closing the connection failed"), std::current_exception());
    }
}

}  // namespace pos
