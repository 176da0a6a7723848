#include "common/mqtt/mqtt_client_manager.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <MQTTAsync.h>
#include <mqtt/async_client.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QUrl>
#include <QUuid>
#include <atomic>
#include <mutex>

namespace pos {

using mqttdetail::Completion;
using mqttdetail::Outcome;

namespace {

// How long the library may take to send what is in flight before it closes the connection, and
// how much longer a disconnect waits for its answer.
constexpr std::chrono::milliseconds kDisconnectTimeout{1000};
constexpr std::chrono::milliseconds kDisconnectMargin{2000};
constexpr std::chrono::milliseconds kDisconnectPoll{10};

}  // namespace

// Reports the first answer of the client library for one request. The manager owns it and frees
// it once it has reported, or when the manager goes (after the client, so the library can no
// longer call it): the library drops some requests without ever answering them.
class MQTTClientManager::Listener final : public mqtt::iaction_listener {
public:
    using Done = std::function<void(bool ok, QString error)>;
    explicit Listener(Done done) : done_(std::move(done)) {}
    void on_success(const mqtt::token&) override { report(true, {}); }
    void on_failure(const mqtt::token& tok) override {
        report(false, QString::fromStdString(mqtt::exception::printable_error(tok.get_return_code(), tok.get_reason_code())));
    }
    // Set as the last thing the library's thread does with the listener.
    bool reported() const { return reported_.load(std::memory_order_acquire); }

private:
    void report(bool ok, QString error) {
        if (reported_.load(std::memory_order_relaxed)) return;
        auto done = std::move(done_);
        if (done) done(ok, std::move(error));
        reported_.store(true, std::memory_order_release);
    }
    Done done_;
    std::atomic<bool> reported_{false};
};

namespace {

QString describe(const mqtt::exception& e) { return QString::fromStdString(e.what()); }

bool isSecureUri(const QString& uri) {
    return uri.startsWith(QLatin1String("wss://"), Qt::CaseInsensitive) ||
           uri.startsWith(QLatin1String("ssl://"), Qt::CaseInsensitive) ||
           uri.startsWith(QLatin1String("mqtts://"), Qt::CaseInsensitive);
}

#ifndef NDEBUG
// Whether trace lines still reach the log. Never destroyed: the library's threads may call in
// while the process exits.
struct TraceGate {
    std::mutex mutex;
    bool open = true;
};
TraceGate& traceGate() {
    static auto* gate = new TraceGate;
    return *gate;
}

void traceToLog(enum MQTTASYNC_TRACE_LEVELS, char* message) {
    TraceGate& gate = traceGate();
    std::lock_guard lock(gate.mutex);
    if (gate.open && message) logger(lcMqtt()).t(QStringLiteral("MQTT trace: ") + redactTraceLine(QString::fromUtf8(message)));
}
#endif

void installProtocolTrace() {
#ifndef NDEBUG
    static std::once_flag once;
    std::call_once(once, [] {
        MQTTAsync_setTraceLevel(MQTTASYNC_TRACE_PROTOCOL);
        MQTTAsync_setTraceCallback(&traceToLog);
        qAddPostRoutine(&endMqttProtocolTrace);
    });
#endif
}

}  // namespace

void endMqttProtocolTrace() {
#ifndef NDEBUG
    MQTTAsync_setTraceCallback(nullptr);
    TraceGate& gate = traceGate();
    std::lock_guard lock(gate.mutex);
    gate.open = false;
#endif
}

bool mqttProtocolTraceEnabled() {
#ifndef NDEBUG
    return true;
#else
    return false;
#endif
}

QString MqttSettings::brokerUri(const QString& mqttHost) {
    QUrl url(mqttHost.trimmed());
    if (url.scheme().isEmpty()) url = QUrl(QStringLiteral("wss://") + mqttHost.trimmed());
    if (url.port() < 0) url.setPort(443);
    return url.toString();
}

MQTTClientManager::MQTTClientManager(MqttSettings settings, QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      clientId_(QStringLiteral("pos_client_") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      relay_(std::make_shared<UiThreadRelay>(this)),
      backoff_(settings_.backoffBase, settings_.backoffCap),
      pollContext_(std::make_unique<QObject>()) {
    installProtocolTrace();
    retryTimer_.setSingleShot(true);
    QObject::connect(&retryTimer_, &QTimer::timeout, this, [this] {
        if (!closed_) startAttempt();
    });

    client_ = std::make_unique<mqtt::async_client>(settings_.serverUri.toStdString(), clientId_.toStdString(),
                                                   static_cast<mqtt::iclient_persistence*>(nullptr));
    std::weak_ptr<UiThreadRelay> weakRelay = relay_;
    client_->set_connection_lost_handler([weakRelay, this](const std::string& cause) {
        if (auto relay = weakRelay.lock()) relay->post([this, c = QString::fromStdString(cause)] { onConnectionLost(c); });
    });
    client_->set_message_callback([weakRelay, this](mqtt::const_message_ptr msg) {
        if (!msg) return;
        MqttMessage m{QString::fromStdString(msg->get_topic()), QByteArray::fromStdString(msg->get_payload_str())};
        if (auto relay = weakRelay.lock()) relay->post([this, m = std::move(m)]() mutable { onMessage(std::move(m)); });
    });
}

MQTTClientManager::~MQTTClientManager() {
    relay_->detach();
    retryTimer_.stop();
    messages_.clear();
    dropConnection();
}

mqtt::connect_options MQTTClientManager::connectOptions() const {
    mqtt::connect_options opts;
    opts.set_mqtt_version(MQTTVERSION_3_1);
    opts.set_keep_alive_interval(settings_.keepAlive);
    opts.set_clean_session(true);
    // Our own reconnection (with back-off, and for first connects too) replaces the library's.
    opts.set_automatic_reconnect(false);
    opts.set_connect_timeout(
        std::chrono::duration_cast<std::chrono::seconds>(std::max(settings_.connectTimeout, std::chrono::milliseconds(1000))));
    if (isSecureUri(settings_.serverUri)) {
        mqtt::ssl_options ssl;
        ssl.set_enable_server_cert_auth(true);
        ssl.set_verify(true);
        if (!settings_.trustStore.isEmpty()) ssl.set_trust_store(settings_.trustStore.toStdString());
        opts.set_ssl(std::move(ssl));
    }
    return opts;
}

QCoro::Task<> MQTTClientManager::connect() {
    if (closed_) {
        logger(lcMqtt()).d(QStringLiteral("MQTT connect ignored: the manager was disconnected"));
        co_return;
    }
    if (state_ == ConnectionState::connected) co_return;
    auto waiter = std::make_shared<Completion>();
    attemptWaiters_.push_back(waiter);
    if (state_ != ConnectionState::connecting) startAttempt();
    co_await mqttdetail::wait(waiter);
}

void MQTTClientManager::startAttempt() {
    retryTimer_.stop();
    state_ = ConnectionState::connecting;
    std::weak_ptr<UiThreadRelay> weakRelay = relay_;
    Listener& listener = newListener([weakRelay, this](bool ok, QString error) {
        if (auto relay = weakRelay.lock()) relay->post([this, ok, error = std::move(error)] { onAttemptFinished(ok, error); });
    });
    try {
        client_->connect(connectOptions(), nullptr, listener);
    } catch (const mqtt::exception& e) {
        dropListener(listener);
        // Reported like an asynchronous failure, after the caller has started waiting.
        relay_->post([this, error = describe(e)] { onAttemptFinished(false, error); });
    }
}

void MQTTClientManager::completeAttemptWaiters() {
    auto waiters = std::exchange(attemptWaiters_, {});
    for (auto& w : waiters) w->complete(Outcome{state_ == ConnectionState::connected, {}});
}

void MQTTClientManager::onAttemptFinished(bool ok, const QString& error) {
    if (endedNow_) {
        // Nobody waits any more: what the attempt opened is dropped.
        if (ok) dropConnection();
        return;
    }
    if (closed_) {
        // disconnect() is waiting for this attempt; it closes what the attempt opened.
        state_ = ok ? ConnectionState::connected : ConnectionState::disconnected;
        completeAttemptWaiters();
        return;
    }
    if (ok) {
        state_ = ConnectionState::connected;
        backoff_.reset();
        ++connections_;
        logger(lcMqtt()).d(QStringLiteral("MQTT onConnected"));
        // Only a reconnection renews subscriptions, and only those made before it: what the
        // listeners of the signal subscribe now is sent once, by their own subscribe().
        const QStringList earlier = topics_;
        Q_EMIT connectedChanged(true);
        if (connections_ > 1) restoreSubscriptions(earlier);
    } else {
        logger(lcMqtt()).d(QStringLiteral("MQTT Exception - ") + error);
        scheduleRetry();
    }
    completeAttemptWaiters();
}

void MQTTClientManager::onConnectionLost(const QString& cause) {
    if (closed_ || state_ != ConnectionState::connected) return;
    logger(lcMqtt()).d(QStringLiteral("MQTT onDisconnected") + (cause.isEmpty() ? QString() : QStringLiteral(": ") + cause));
    Q_EMIT connectedChanged(false);
    scheduleRetry();
    failPendingSubscribes(QStringLiteral("MQTT connection lost"));
}

void MQTTClientManager::scheduleRetry() {
    state_ = ConnectionState::faulted;
    const auto wait = backoff_.next();
    logger(lcMqtt()).d(QStringLiteral("MQTT reconnecting in %1 ms").arg(wait.count()));
    retryTimer_.start(wait);
}

void MQTTClientManager::onMessage(MqttMessage message) {
    if (closed_) return;
    messages_.add(Messages{std::move(message)});
}

std::shared_ptr<Completion> MQTTClientManager::issueSubscribe(const QString& topic) {
    auto completion = std::make_shared<Completion>();
    std::weak_ptr<UiThreadRelay> weakRelay = relay_;
    Listener& listener = newListener([weakRelay, this, completion, topic](bool ok, QString error) {
        if (auto relay = weakRelay.lock())
            relay->post([this, completion, topic, ok, error = std::move(error)] {
                logger(lcMqtt()).d((ok ? QStringLiteral("MQTT onSubscribed ") : QStringLiteral("MQTT onSubscribeFail ")) + topic);
                completion->complete(Outcome{ok, error});
            });
    });
    try {
        client_->subscribe(topic.toStdString(), 1, nullptr, listener);
    } catch (const mqtt::exception& e) {
        dropListener(listener);
        logger(lcMqtt()).d(QStringLiteral("MQTT onSubscribeFail ") + topic);
        completion->complete(Outcome{false, describe(e)});
        return completion;
    }
    std::erase_if(pendingSubscribes_, [](const auto& c) { return c->done(); });
    pendingSubscribes_.push_back(completion);
    return completion;
}

MQTTClientManager::Listener& MQTTClientManager::newListener(std::function<void(bool, QString)> done) {
    std::erase_if(listeners_, [](const auto& l) { return l->reported(); });
    listeners_.push_back(std::make_unique<Listener>(std::move(done)));
    return *listeners_.back();
}

void MQTTClientManager::dropListener(const Listener& listener) {
    std::erase_if(listeners_, [&](const auto& l) { return l.get() == &listener; });
}

// A subscription that the connection took with it gets no answer from the library; its wait ends
// here. The topic stays listed, so a reconnection subscribes it again.
void MQTTClientManager::failPendingSubscribes(const QString& why) {
    auto pending = std::exchange(pendingSubscribes_, {});
    for (auto& c : pending) c->complete(Outcome{false, why});
}

void MQTTClientManager::restoreSubscriptions(const QStringList& topics) {
    if (topics.isEmpty()) {
        Q_EMIT subscriptionsRestored();
        return;
    }
    // Issued together: the library sends them in this order.
    auto pending = std::make_shared<int>(int(topics.size()));
    const int generation = connections_;
    for (const QString& topic : topics)
        spawn(awaitRestored(issueSubscribe(topic), pending, generation), QStringLiteral("MQTT resubscribe"));
}

QCoro::Task<> MQTTClientManager::awaitRestored(std::shared_ptr<Completion> completion, std::shared_ptr<int> pending,
                                               int generation) {
    QPointer<MQTTClientManager> self(this);
    co_await mqttdetail::wait(completion);
    if (!self) co_return;
    if (--*pending == 0 && generation == connections_ && !closed_ && state_ == ConnectionState::connected)
        Q_EMIT subscriptionsRestored();
}

QCoro::Task<> MQTTClientManager::subscribe(QString id, QString kind) {
    if (id.isEmpty()) throw MqttError("MQTT subscribe refused: no shop id");
    const QString topic = mqttTopic(kind, id);
    if (closed_) throw MqttError("MQTT client is disconnected");
    if (state_ != ConnectionState::connected) throw MqttError("MQTT client is not connected");
    if (topics_.contains(topic)) co_return;
    topics_.append(topic);
    co_await mqttdetail::wait(issueSubscribe(topic));
}

// The library answers a disconnect only when the connection is still there at the request's
// turn; when it goes first (broker stopped, network dropped), the request is dropped without an
// answer and a listener would never be called (nor freed). So the request's token is watched: the
// wait ends with its answer, as soon as the connection is gone, or at the library's own time-out
// plus a margin, and a disconnect always finishes.
QCoro::Task<Outcome> MQTTClientManager::closeConnection() {
    mqtt::token_ptr token;
    try {
        token = client_->disconnect(int(kDisconnectTimeout.count()));
    } catch (const mqtt::exception& e) {
        co_return Outcome{false, describe(e)};
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (endedNow_) co_return Outcome{false, QStringLiteral("closed without waiting for the answer")};
        try {
            if (token->try_wait()) co_return Outcome{true, {}};
        } catch (const mqtt::exception& e) {
            co_return Outcome{false, describe(e)};
        }
        if (!client_->is_connected()) co_return Outcome{true, {}};
        if (waited.elapsed() >= (kDisconnectTimeout + kDisconnectMargin).count())
            co_return Outcome{false, QStringLiteral("no answer from the client library")};
        co_await delay(pollContext_.get(), kDisconnectPoll);
    }
}

QCoro::Task<> MQTTClientManager::disconnect() {
    if (closed_) co_return;
    closed_ = true;
    retryTimer_.stop();
    const bool wasConnected = state_ == ConnectionState::connected;
    if (state_ == ConnectionState::connecting) {
        // Let the attempt in flight end (bounded by the connect time-out), then close it.
        auto waiter = std::make_shared<Completion>();
        attemptWaiters_.push_back(waiter);
        co_await mqttdetail::wait(waiter);
    } else {
        completeAttemptWaiters();
    }
    const bool open = state_ == ConnectionState::connected;
    state_ = ConnectionState::disconnecting;
    if (open) {
        const Outcome outcome = co_await closeConnection();
        if (!outcome.ok) logger(lcMqtt()).d(QStringLiteral("MQTT Disconnect Error: ") + outcome.error);
    }
    state_ = ConnectionState::disconnected;
    failPendingSubscribes(QStringLiteral("MQTT client is disconnected"));
    messages_.clear();
    if (wasConnected || open) {
        logger(lcMqtt()).d(QStringLiteral("MQTT onDisconnected"));
        Q_EMIT connectedChanged(false);
    }
}

// Whoever is resumed here may go on with the manager (a disconnect finishes its bookkeeping), so
// the state is settled before each group of waits ends.
void MQTTClientManager::closeNow() {
    if (endedNow_) return;
    endedNow_ = true;
    closed_ = true;
    retryTimer_.stop();
    // A disconnect waiting for the attempt in flight sees no open connection and ends.
    if (state_ == ConnectionState::connecting) state_ = ConnectionState::disconnected;
    completeAttemptWaiters();
    failPendingSubscribes(QStringLiteral("MQTT client is closed"));
    // A disconnect polling for the library's answer wakes up and ends.
    pollContext_.reset();
    dropConnection();
}

// Asks the library to close at once, without waiting for its answer.
void MQTTClientManager::dropConnection() {
    try {
        if (client_ && client_->is_connected()) client_->disconnect(0);
    } catch (const mqtt::exception& e) {
        logger(lcMqtt()).d(QStringLiteral("MQTT Disconnect Error: ") + describe(e));
    }
}

}  // namespace pos
