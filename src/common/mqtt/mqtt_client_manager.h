#pragma once
// One connection to the MQTT broker: connect, subscribe to topics made of an event kind and the
// shop id, a stream of received messages, disconnect. Every user of pushed events (root view,
// payment, kitchen and serving screens) makes its own manager, so each has its own connection
// and client identifier.
//
// The client library (Paho) calls back on its own threads; every callback is handed to the UI
// thread, where all state of the manager lives. A connection that fails or drops is retried with
// capped exponential back-off until disconnect(); after a reconnection the earlier topics are
// subscribed again in their original order. A manager is never reused after disconnect().
#include "common/core/state_holder.h"
#include "common/mqtt/backoff.h"
#include "common/mqtt/completion.h"
#include "common/mqtt/mqtt_message.h"
#include "common/mqtt/ui_thread_relay.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace mqtt {
class async_client;
class connect_options;
}  // namespace mqtt

namespace pos {

class MqttError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MqttSettings {
    // "wss://host:443/mqtt" in production; "ws://" and "tcp://" are accepted for tests and the demo.
    QString serverUri{};
    std::chrono::seconds keepAlive{60};
    std::chrono::milliseconds connectTimeout{5000};
    // Reconnection back-off (injectable so tests run fast).
    std::chrono::milliseconds backoffBase{1000};
    std::chrono::milliseconds backoffCap{60000};
    // PEM file of trusted certificate authorities for wss/ssl; empty uses the system store.
    QString trustStore{};

    // The broker address of the environment ("wss://host/mqtt") with port 443 filled in when it
    // names none.
    static QString brokerUri(const QString& mqttHost);
};

// Whether the client library's protocol trace goes to the log (debug builds only).
bool mqttProtocolTraceEnabled();
// Ends the protocol trace for good; a trace line being written finishes first. Runs when the
// application object goes: the library's threads outlive it and the clients, and may still
// trace while the process exits, after the logger and its helpers are gone.
void endMqttProtocolTrace();

class MQTTClientManager : public QObject {
    Q_OBJECT
public:
    enum class ConnectionState { disconnected, connecting, connected, disconnecting, faulted };
    using Messages = std::vector<MqttMessage>;

    explicit MQTTClientManager(MqttSettings settings, QObject* parent = nullptr);
    ~MQTTClientManager() override;

    // Connects and waits for the outcome of the first attempt; never fails. A failed attempt is
    // logged and retried in the background (back-off) until disconnect().
    QCoro::Task<> connect();
    // Subscribes to kind + "_" + id at quality of service 1 and waits for the broker's answer.
    // Throws MqttError without an id or when not connected. A topic already subscribed adds
    // nothing; a refused subscription is only logged.
    QCoro::Task<> subscribe(QString id, QString kind);
    // Stops any reconnection and closes the connection in every state; never fails, and always
    // finishes, also when the connection goes before the broker has answered. Later calls do
    // nothing.
    QCoro::Task<> disconnect();
    // Closes without waiting for anybody: every wait on the manager ends now, before this returns
    // (a connect or subscribe waiting for its answer, a disconnect waiting for an attempt in
    // flight or for the library's answer), and the connection is dropped. Later calls of any kind
    // do nothing. For a manager that goes while its disconnect may still be running: the
    // destructor itself resumes nobody, and a task still waiting on a destroyed manager would
    // wait for ever.
    void closeNow();

    // Each event is the list of messages received together (one message in practice).
    StateStream<Messages>& messagesStream() { return messages_; }

    const QString& clientId() const { return clientId_; }
    ConnectionState connectionState() const { return state_; }
    bool isConnected() const { return state_ == ConnectionState::connected; }
    bool isClosed() const { return closed_; }
    QStringList topics() const { return topics_; }
    // Number of connections established so far (the first one and every reconnection).
    int connectionCount() const { return connections_; }

Q_SIGNALS:
    void connectedChanged(bool connected);
    // After a reconnection, once the broker has answered every renewed subscription (the topics
    // subscribed before it; the first connection renews nothing).
    void subscriptionsRestored();

private:
    void startAttempt();
    void onAttemptFinished(bool ok, const QString& error);
    void onConnectionLost(const QString& cause);
    void onMessage(MqttMessage message);
    void scheduleRetry();
    void restoreSubscriptions(const QStringList& topics);
    QCoro::Task<> awaitRestored(std::shared_ptr<mqttdetail::Completion> completion, std::shared_ptr<int> pending, int generation);
    class Listener;
    Listener& newListener(std::function<void(bool, QString)> done);
    void dropListener(const Listener& listener);
    std::shared_ptr<mqttdetail::Completion> issueSubscribe(const QString& topic);
    void failPendingSubscribes(const QString& why);
    void completeAttemptWaiters();
    QCoro::Task<mqttdetail::Outcome> closeConnection();
    void dropConnection();
    mqtt::connect_options connectOptions() const;

    MqttSettings settings_;
    QString clientId_;
    std::shared_ptr<UiThreadRelay> relay_;
    // Before the client: freed after it, when the library can no longer call them.
    std::vector<std::unique_ptr<Listener>> listeners_;
    std::unique_ptr<mqtt::async_client> client_;
    Backoff backoff_;
    QTimer retryTimer_;
    ConnectionState state_ = ConnectionState::disconnected;
    bool closed_ = false;
    bool endedNow_ = false;  // closeNow() was called
    // The context of the disconnect's polls: closeNow() destroys it, which ends a poll at once.
    std::unique_ptr<QObject> pollContext_;
    int connections_ = 0;
    QStringList topics_;
    StateStream<Messages> messages_;
    std::vector<std::shared_ptr<mqttdetail::Completion>> attemptWaiters_;
    // Subscriptions sent and not answered yet.
    std::vector<std::shared_ptr<mqttdetail::Completion>> pendingSubscribes_;
};

}  // namespace pos
