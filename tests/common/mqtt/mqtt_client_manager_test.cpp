#include "common/mqtt/mqtt_client_manager.h"
#include "await_or_throw.h"
#include "common/core/async.h"
#include "common/mqtt/backoff.h"
#include "common/mqtt/mqtt_message.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"
#include "silent_broker.h"
#include "support/mosquitto_broker.h"
#include "test_publisher.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <atomic>

using namespace std::chrono_literals;

namespace pos {
namespace {

using test::awaitOrThrow;
void await(QCoro::Task<>&& t) { awaitOrThrow(std::move(t)); }
using test::waitUntil;

QCoro::Task<> markFinished(QCoro::Task<> task, bool* finished) {
    co_await std::move(task);
    *finished = true;
}

// ---- back-off ----

TEST(Backoff, GrowsFromBaseToCapAndStaysWithinBounds) {
    struct Case {
        double random;
        std::vector<long long> expected;
    };
    const std::vector<Case> cases = {
        {1.0, {1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000}},
        {0.0, {1000, 1000, 2000, 4000, 8000, 16000, 30000, 30000}},
    };
    for (const auto& c : cases) {
        Backoff b(1000ms, 60000ms, [&] { return c.random; });
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(b.next().count(), c.expected[i]) << "attempt " << i;
        b.reset();
        EXPECT_EQ(b.next().count(), 1000) << "reset starts over";
    }
    Backoff jittered(1000ms, 60000ms);
    for (int i = 0; i < 200; ++i) {
        const auto w = jittered.next();
        EXPECT_GE(w, 1000ms);
        EXPECT_LE(w, 60000ms);
    }
}

// ---- message helpers ----

TEST(MqttMessage, PayloadTextIsUtf8AndInvalidBytesReadAsEmpty) {
    EXPECT_EQ(MqttMessage({"t", QByteArray("{\"a\":\"Bàn 5 – ₫\"}")}).text(), QString::fromUtf8("{\"a\":\"Bàn 5 – ₫\"}"));
    EXPECT_EQ(decodeUtf8Payload(QByteArray("\xff\xfe{}", 4)), QString());
    EXPECT_EQ(decodeUtf8Payload(QByteArray("abc\xc3", 4)), QString()) << "a cut multi-byte sequence";
    EXPECT_EQ(decodeUtf8Payload(QByteArray()), QString());
}

TEST(MqttMessage, TopicsAndTraceRedaction) {
    EXPECT_EQ(mqttTopic("order_shop", "s1"), "order_shop_s1");
    EXPECT_EQ(mqttTopic("table_shop", ""), "table_shop_");
    const QString line = "20 pos_client_x <- PUBLISH msgid: 3 qos: 1 retained: 0 payload len(12): {\"pin\":\"1234\"}";
    const QString red = redactTraceLine(line);
    EXPECT_FALSE(red.contains("1234")) << red.toStdString();
    EXPECT_TRUE(red.contains("PUBLISH msgid: 3"));
    EXPECT_EQ(redactTraceLine("-> CONNECT version 3 clean: 1"), "-> CONNECT version 3 clean: 1");
}

TEST(MqttSettings, BrokerUriFillsPort443) {
    EXPECT_EQ(MqttSettings::brokerUri("wss://broker.example.com/mqtt"), "wss://broker.example.com:443/mqtt");
    EXPECT_EQ(MqttSettings::brokerUri("wss://broker.example.com:8884/mqtt"), "wss://broker.example.com:8884/mqtt");
    EXPECT_EQ(MqttSettings::brokerUri("broker.example.com"), "wss://broker.example.com:443");
}

TEST(MQTTClientManagerIds, EveryManagerHasItsOwnClientId) {
    MQTTClientManager a(MqttSettings{"tcp://127.0.0.1:1"});
    MQTTClientManager b(MqttSettings{"tcp://127.0.0.1:1"});
    const QRegularExpression form("^pos_client_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    EXPECT_TRUE(form.match(a.clientId()).hasMatch()) << a.clientId().toStdString();
    EXPECT_TRUE(form.match(b.clientId()).hasMatch());
    EXPECT_NE(a.clientId(), b.clientId());
}

// ---- against a broker ----

const QStringList kRootKinds = {"table_shop", "order_shop", "product_shop", "ip_whitelist", "paygate"};

class MqttBrokerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        ASSERT_TRUE(broker.start()) << broker.log().toStdString();
    }

    MqttSettings fast(const QString& uri) const {
        MqttSettings s{uri};
        s.backoffBase = 50ms;
        s.backoffCap = 200ms;
        s.connectTimeout = 1000ms;
        return s;
    }

    // Collects every message the manager hands out, in order.
    struct Recorder {
        std::vector<MqttMessage> messages;
        Subscription sub;
        explicit Recorder(MQTTClientManager& m) {
            sub = m.messagesStream().listen([this](const MQTTClientManager::Messages& batch) {
                for (const auto& msg : batch) messages.push_back(msg);
            });
        }
        int count(const QString& text) const {
            return int(std::count_if(messages.begin(), messages.end(), [&](const MqttMessage& m) { return m.text() == text; }));
        }
    };

    test::MosquittoBroker broker;
};

TEST_F(MqttBrokerTest, ConnectsOverWebSocketAndSubscribesInOrder) {
    test::LogCapture log;
    MQTTClientManager m(fast(broker.wsUri()));
    await(m.connect());
    ASSERT_TRUE(m.isConnected()) << log.all().toStdString();
    for (const auto& kind : kRootKinds) await(m.subscribe("shop-1", kind));
    const QStringList expected = {"table_shop_shop-1", "order_shop_shop-1", "product_shop_shop-1", "ip_whitelist_shop-1",
                                  "paygate_shop-1"};
    EXPECT_EQ(m.topics(), expected);
    QStringList confirmed;
    for (const auto& e : log.entries())
        if (e.message.startsWith("MQTT onSubscribed ")) confirmed << e.message.mid(18);
    EXPECT_EQ(confirmed, expected);
    await(m.subscribe("shop-1", "order_shop"));
    EXPECT_EQ(m.topics().size(), 5) << "a topic already subscribed adds nothing";
    await(m.disconnect());
    EXPECT_FALSE(m.isConnected());
}

TEST_F(MqttBrokerTest, ReceivesEveryKindOnceAndNeverLogsPayloads) {
    test::LogCapture log;
    MQTTClientManager m(fast(broker.tcpUri()));
    Recorder rec(m);
    await(m.connect());
    ASSERT_TRUE(m.isConnected());
    for (const auto& kind : kRootKinds) await(m.subscribe("s9", kind));
    test::TestPublisher pub(broker.tcpUri());
    for (const auto& kind : kRootKinds) pub.publish(mqttTopic(kind, "s9"), ("{\"secret\":\"payload-of-" + kind + "\"}").toUtf8());
    pub.publish(mqttTopic("order_shop", "other"), "{\"not\":\"ours\"}");
    pub.publish(mqttTopic("order_shop", "s9"), QByteArray("\xff\xfe", 2));
    ASSERT_TRUE(waitUntil([&] { return rec.messages.size() >= 6; }, 5000));
    test::spin(100);
    ASSERT_EQ(rec.messages.size(), 6u);
    for (int i = 0; i < kRootKinds.size(); ++i) {
        EXPECT_EQ(rec.messages[i].topic, mqttTopic(kRootKinds[i], "s9"));
        EXPECT_EQ(rec.count("{\"secret\":\"payload-of-" + kRootKinds[i] + "\"}"), 1);
    }
    EXPECT_EQ(rec.messages[5].text(), QString()) << "invalid UTF-8 reads as the empty text";
    EXPECT_FALSE(log.contains("payload-of-")) << "payloads never reach the log";
    await(m.disconnect());
}

TEST_F(MqttBrokerTest, RefusesSubscriptionsWithoutShopIdOrConnection) {
    MQTTClientManager m(fast(broker.tcpUri()));
    EXPECT_THROW(await(m.subscribe("s1", "order_shop")), MqttError) << "not connected yet";
    await(m.connect());
    ASSERT_TRUE(m.isConnected());
    EXPECT_THROW(await(m.subscribe("", "order_shop")), MqttError);
    EXPECT_TRUE(m.topics().isEmpty());
    await(m.disconnect());
    EXPECT_THROW(await(m.subscribe("s1", "order_shop")), MqttError) << "after disconnect";
}

TEST_F(MqttBrokerTest, BrokerRestartResubscribesWithoutLostOrDoubledMessages) {
    MQTTClientManager m(fast(broker.wsUri()));
    Recorder rec(m);
    int restored = 0;
    QObject::connect(&m, &MQTTClientManager::subscriptionsRestored, [&] { ++restored; });
    await(m.connect());
    ASSERT_TRUE(m.isConnected());
    await(m.subscribe("s1", "order_shop"));
    await(m.subscribe("s1", "product_shop"));
    {
        test::TestPublisher pub(broker.tcpUri());
        pub.publish("order_shop_s1", "before");
    }
    ASSERT_TRUE(waitUntil([&] { return rec.count("before") == 1; }));

    broker.stop();
    ASSERT_TRUE(waitUntil([&] { return !m.isConnected(); }, 5000));
    ASSERT_TRUE(broker.start()) << broker.log().toStdString();
    ASSERT_TRUE(waitUntil([&] { return restored == 1; }, 10000)) << "reconnected and resubscribed on its own";
    EXPECT_EQ(m.connectionCount(), 2);
    EXPECT_EQ(m.topics(), QStringList({"order_shop_s1", "product_shop_s1"}));

    test::TestPublisher pub(broker.tcpUri());
    for (int i = 0; i < 10; ++i) pub.publish(i % 2 ? "order_shop_s1" : "product_shop_s1", QByteArray::number(i));
    ASSERT_TRUE(waitUntil([&] { return rec.messages.size() >= 11; }));
    test::spin(150);
    ASSERT_EQ(rec.messages.size(), 11u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rec.count(QString::number(i)), 1) << i;
    EXPECT_EQ(rec.count("before"), 1);
    await(m.disconnect());
}

QCoro::Task<> subscribeEveryKind(MQTTClientManager& m, QString shop) {
    for (const QString& kind : kRootKinds) co_await m.subscribe(shop, kind);
}

// The owners subscribe when the connected signal comes (the root view its five kinds one after
// another); the first connection sends each topic once, a reconnection each earlier topic once more.
TEST_F(MqttBrokerTest, EachTopicIsSubscribedOncePerConnection) {
    MQTTClientManager m(fast(broker.tcpUri()));
    bool subscribing = false;
    int restored = 0;
    QObject::connect(&m, &MQTTClientManager::subscriptionsRestored, [&] { ++restored; });
    QObject::connect(&m, &MQTTClientManager::connectedChanged, [&](bool connected) {
        if (!connected || subscribing) return;
        subscribing = true;
        spawn(subscribeEveryKind(m, QStringLiteral("s5")), QStringLiteral("test subscribe"));
    });
    QStringList topics;
    for (const QString& kind : kRootKinds) topics << mqttTopic(kind, QStringLiteral("s5"));
    await(m.connect());
    ASSERT_TRUE(m.isConnected());
    ASSERT_TRUE(waitUntil([&] { return m.topics().size() == 5 && broker.subscriptions(m.clientId()).size() >= 5; }, 5000))
        << broker.log().toStdString();
    test::spin(300);
    EXPECT_EQ(broker.subscriptions(m.clientId()), topics) << broker.log().toStdString();
    EXPECT_EQ(restored, 0) << "the first connection renews nothing";

    broker.stop();
    ASSERT_TRUE(waitUntil([&] { return !m.isConnected(); }, 5000));
    ASSERT_TRUE(broker.start()) << broker.log().toStdString();
    ASSERT_TRUE(waitUntil([&] { return restored == 1; }, 10000));
    test::spin(300);
    EXPECT_EQ(broker.subscriptions(m.clientId()), topics + topics) << broker.log().toStdString();
    await(m.disconnect());
}

TEST_F(MqttBrokerTest, FirstConnectThatFailsIsRetriedUntilTheBrokerAnswers) {
    broker.stop();
    test::LogCapture log;
    MQTTClientManager m(fast(broker.tcpUri()));
    await(m.connect());
    EXPECT_FALSE(m.isConnected());
    EXPECT_TRUE(log.contains("MQTT Exception - "));
    EXPECT_THROW(await(m.subscribe("s1", "order_shop")), MqttError);
    ASSERT_TRUE(broker.start());
    ASSERT_TRUE(waitUntil([&] { return m.isConnected(); }, 5000));
    await(m.subscribe("s1", "order_shop"));
    EXPECT_EQ(m.topics(), QStringList({"order_shop_s1"}));
    await(m.disconnect());
}

TEST_F(MqttBrokerTest, DisconnectDuringReconnectStopsItForGood) {
    MQTTClientManager m(fast(broker.tcpUri()));
    await(m.connect());
    ASSERT_TRUE(m.isConnected());
    await(m.subscribe("s1", "order_shop"));
    broker.stop();
    ASSERT_TRUE(waitUntil([&] { return m.connectionState() == MQTTClientManager::ConnectionState::faulted; }));
    test::spin(120);  // a retry or two fail meanwhile
    await(m.disconnect());
    EXPECT_TRUE(m.isClosed());
    ASSERT_TRUE(broker.start());
    test::spin(600);
    EXPECT_FALSE(m.isConnected());
    EXPECT_EQ(m.connectionCount(), 1);
    await(m.connect());
    EXPECT_FALSE(m.isConnected()) << "a closed manager never connects again";
}

// The connection goes before the disconnect's answer has come back: the broker stops just before
// the request (its loss not yet seen by the manager) or just after it. Either way the disconnect
// finishes within the library's time-out and its margin, and says the connection is closed once.
TEST_F(MqttBrokerTest, DisconnectFinishesWhenTheConnectionGoesFirst) {
    for (const bool stopBeforeRequest : {true, false}) {
        SCOPED_TRACE(stopBeforeRequest ? "broker stopped before the request" : "broker stopped after the request");
        if (!broker.isRunning()) {
            ASSERT_TRUE(broker.start()) << broker.log().toStdString();
        }
        MQTTClientManager m(fast(broker.tcpUri()));
        await(m.connect());
        ASSERT_TRUE(m.isConnected());
        QSignalSpy changes(&m, &MQTTClientManager::connectedChanged);
        bool finished = false;
        QElapsedTimer waited;
        // No event is processed between the stop and the request, so the manager still counts
        // itself connected when it asks.
        if (stopBeforeRequest) broker.stop();
        waited.start();
        QCoro::Task<> closing = markFinished(m.disconnect(), &finished);
        if (!stopBeforeRequest) broker.stop();
        ASSERT_TRUE(waitUntil([&] { return finished; }, 6000)) << "the disconnect never finished";
        EXPECT_LT(waited.elapsed(), 3000 + 500);
        EXPECT_EQ(m.connectionState(), MQTTClientManager::ConnectionState::disconnected);
        ASSERT_EQ(changes.count(), 1);
        EXPECT_FALSE(changes.at(0).at(0).toBool());
        test::spin(100);
        EXPECT_EQ(changes.count(), 1) << "a lost connection reported after the close is not news";
    }
}

TEST_F(MqttBrokerTest, DisconnectInEveryStateNeverFails) {
    {
        MQTTClientManager never(fast(broker.tcpUri()));
        await(never.disconnect());
        await(never.disconnect());
        EXPECT_TRUE(never.isClosed());
    }
    {
        // Disconnect while the first attempt is still in flight: the attempt is closed behind it.
        MQTTClientManager m(fast(broker.tcpUri()));
        spawn(m.connect());
        EXPECT_EQ(m.connectionState(), MQTTClientManager::ConnectionState::connecting);
        await(m.disconnect());
        EXPECT_FALSE(m.isConnected());
        test::spin(300);
        EXPECT_FALSE(m.isConnected());
    }
    {
        MQTTClientManager unreachable(fast("tcp://127.0.0.1:" + QString::number(test::freeLoopbackPort())));
        await(unreachable.connect());
        await(unreachable.disconnect());
        EXPECT_FALSE(unreachable.isConnected());
    }
}

// A subscription the broker has not answered when the connection goes gets no answer from the
// client library at all; its wait still ends (and frees what waits on it), whether the connection
// is lost or closed by us. A lost one keeps its topic for the next connection.
TEST(MqttSubscribeInFlight, EndsWhenTheConnectionGoesFirst) {
    for (const bool lost : {true, false}) {
        SCOPED_TRACE(lost ? "connection lost" : "disconnected");
        test::SilentBroker silent;
        MqttSettings settings{silent.uri()};
        settings.backoffBase = 10s;  // no reconnection within the case
        settings.backoffCap = 10s;
        MQTTClientManager m(settings);
        await(m.connect());
        ASSERT_TRUE(m.isConnected());
        bool finished = false;
        QCoro::Task<> subscribing = markFinished(m.subscribe("s1", "order_shop"), &finished);
        test::spin(300);
        ASSERT_FALSE(finished) << "the silent broker answered";
        if (lost) {
            silent.dropConnection();
            ASSERT_TRUE(waitUntil([&] { return finished; }, 5000)) << "the subscription waits for ever";
            EXPECT_EQ(m.topics(), QStringList{"order_shop_s1"}) << "subscribed again after a reconnection";
            await(m.disconnect());
        } else {
            bool closed = false;
            QCoro::Task<> closing = markFinished(m.disconnect(), &closed);
            ASSERT_TRUE(waitUntil([&] { return finished && closed; }, 5000)) << "the subscription waits for ever";
        }
        EXPECT_FALSE(m.isConnected());
    }
}

// closeNow() is for a manager that goes while its waits may still run (the terminal closing
// right after a sign-out): every wait on it has ended when it returns, in each state a
// disconnect can be waiting in, and what it is asked afterwards does not wait.
TEST(MqttCloseNow, EndsEveryWaitBeforeItReturns) {
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected ? "a subscription and the close in flight" : "the first attempt in flight");
        test::SilentBroker silent(/*answerConnect=*/connected);
        MqttSettings settings{silent.uri()};
        settings.connectTimeout = 60s;  // an unanswered attempt stays in flight for the whole case
        settings.backoffBase = 60s;
        settings.backoffCap = 60s;
        MQTTClientManager m(settings);
        bool waitsDone = false;
        if (connected) {
            await(m.connect());
            ASSERT_TRUE(m.isConnected());
        }
        QCoro::Task<> waiting = markFinished(connected ? m.subscribe("s1", "order_shop") : m.connect(), &waitsDone);
        ASSERT_TRUE(waitUntil([&] { return silent.connects() == 1; }));
        bool closed = false;
        QCoro::Task<> closing = markFinished(m.disconnect(), &closed);
        if (!connected) {
            ASSERT_FALSE(closed) << "the disconnect waits for the attempt the broker does not answer";
        }

        m.closeNow();
        EXPECT_TRUE(waitsDone) << (connected ? "the subscription" : "the connect") << " still waits";
        EXPECT_TRUE(closed) << "the disconnect still waits";
        EXPECT_FALSE(m.isConnected());
        bool later = false;
        QCoro::Task<> again = markFinished(m.connect(), &later);
        EXPECT_TRUE(later) << "a connect after closeNow() waits";
        m.closeNow();  // a second call does nothing
    }
}

// Counts the library's trace lines; written from the library's threads.
struct TraceLines : LogSink {
    std::atomic<int> count{0};
    void write(const LogEntry& e) override {
        if (e.message.startsWith(QLatin1String("MQTT trace: "))) ++count;
    }
};

// The library's threads outlive the clients and may still trace while the process exits, after
// the logger is gone (debug builds crashed at exit). Once ended, the trace reaches the log no
// more, and clients connect as before.
TEST(MqttProtocolTrace, EndsForGoodWhileClientsWorkOn) {
    if (!mqttProtocolTraceEnabled()) GTEST_SKIP() << "only debug builds trace the protocol";
    auto lines = std::make_shared<TraceLines>();
    logger().addSink(lines);
    const auto connectOnce = [] {
        test::SilentBroker silent;
        MqttSettings settings{silent.uri()};
        MQTTClientManager m(settings);
        await(m.connect());
        EXPECT_TRUE(m.isConnected());
        await(m.disconnect());
    };
    connectOnce();
    EXPECT_TRUE(waitUntil([&] { return lines->count > 0; })) << "the protocol is traced";
    endMqttProtocolTrace();
    const int before = lines->count;
    connectOnce();
    test::spin(100);
    EXPECT_EQ(lines->count, before);
    logger().removeSink(lines);
}

}  // namespace
}  // namespace pos
