#include "presentation/app/realtime/mqtt_realtime_connection.h"

#include "common/core/service_locator.h"
#include "common/mqtt/silent_broker.h"
#include "common/mqtt/test_publisher.h"
#include "generated/s.h"
#include "presentation/common/notification/notification_cubit.h"
#include "support/async_test.h"
#include "support/mosquitto_broker.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace pos {
namespace {

using test::spin;
using test::waitUntil;

class IdleNotificationInteractor final : public NotificationInteractor {
public:
    QCoro::Task<BaseResponse<CountOnlineOrder>> getCountOnlineOrder() override { co_return BaseResponse<CountOnlineOrder>{}; }
};

struct Toast {
    QString title, message;
};

class RealtimeMqttConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        ASSERT_TRUE(broker_.start()) << broker_.log().toStdString();
        notifications_ = std::make_shared<NotificationCubit>(std::make_shared<IdleNotificationInteractor>());
        holders_.registerSingleton<NotificationCubit>(notifications_);
    }

    MqttConnectionDeps deps(QString shopId) {
        MqttConnectionDeps d;
        // The WebSocket listener, as the demo's "ws://127.0.0.1:18083/mqtt".
        d.brokerUri = MqttSettings::brokerUri(broker_.wsUri());
        d.shopId = [shopId] { return shopId; };
        d.holders = &holders_;
        d.host.isMounted = [] { return true; };
        d.host.hasNavigatorContext = [] { return true; };
        d.host.showErrorToast = [this](const QString& title, const QString& message) { toasts_.push_back({title, message}); };
        d.host.checkIPWhiteList = [this] { ++checks_; };
        return d;
    }

    static MqttRealtimeConnection& asMqtt(const std::shared_ptr<RealtimeConnection>& c) {
        return dynamic_cast<MqttRealtimeConnection&>(*c);
    }

    static bool subscribed(const MqttRealtimeConnection& c) {
        auto* m = c.events().manager();
        return m && m->topics().size() == RootMqttEvents::kinds().size();
    }

    test::MosquittoBroker broker_;
    ServiceLocator holders_;
    std::shared_ptr<NotificationCubit> notifications_;
    std::vector<Toast> toasts_;
    int checks_ = 0;
};

TEST_F(RealtimeMqttConnectionTest, SubscribesTheShopKindsAndDeliversEventsUntilDisconnected) {
    const auto factory = makeMqttConnectionFactory(deps(QStringLiteral("shop-1")));
    const std::shared_ptr<RealtimeConnection> connection = factory();
    auto& mqtt = asMqtt(connection);
    ASSERT_TRUE(waitUntil([&] { return subscribed(mqtt); }, 10000)) << broker_.log().toStdString();

    const QStringList expected = {"table_shop_shop-1", "order_shop_shop-1", "product_shop_shop-1", "ip_whitelist_shop-1",
                                  "paygate_shop-1"};
    EXPECT_EQ(mqtt.events().manager()->topics(), expected);
    EXPECT_EQ(mqtt.events().topics(), expected);

    test::TestPublisher publisher(broker_.tcpUri());
    publisher.publish("order_shop_shop-1",
                      R"({"event":"waiting","data":{"orderId":"o-7","incrementId":12,"shopId":"shop-1","count":3}})");
    ASSERT_TRUE(waitUntil([&] { return notifications_->state().countOnlineOrder == 3; }));
    EXPECT_EQ(notifications_->state().newOrderId, QString("o-7"));
    EXPECT_TRUE(notifications_->state().hasNewOrder);

    // A help request reaches the holder and the root view's toast; the missing sound holder
    // is skipped without stopping the rest.
    publisher.publish("table_shop_shop-1", R"({"event":"help","data":{"shopId":"shop-1","tableId":"t1","tableName":"T5"}})");
    ASSERT_TRUE(waitUntil([&] { return !toasts_.empty(); }));
    EXPECT_TRUE(notifications_->state().needHelp);
    EXPECT_EQ(notifications_->state().table->tableName, QString("T5"));
    EXPECT_EQ(toasts_[0].title, S().tableHelpTitle());
    EXPECT_TRUE(toasts_[0].message.startsWith("T5")) << toasts_[0].message.toStdString();

    // Another shop's topic is not listened to.
    publisher.publish("order_shop_shop-2", R"({"event":"count_online_order","data":{"shopId":"shop-2","count":8}})");
    spin(300);
    EXPECT_EQ(notifications_->state().countOnlineOrder, 3);

    connection->disconnect();
    EXPECT_TRUE(mqtt.isDisconnected());
    EXPECT_EQ(mqtt.events().manager(), nullptr);
    EXPECT_TRUE(mqtt.events().topics().isEmpty());
    connection->disconnect();  // a second call does nothing
    publisher.publish("order_shop_shop-1", R"({"event":"count_online_order","data":{"shopId":"shop-1","count":9}})");
    spin(400);
    EXPECT_EQ(notifications_->state().countOnlineOrder, 3) << "no event after disconnect";
}

TEST_F(RealtimeMqttConnectionTest, EachCallMakesItsOwnConnectionAndDroppingOneClosesIt) {
    const auto factory = makeMqttConnectionFactory(deps(QStringLiteral("shop-1")));
    std::shared_ptr<RealtimeConnection> first = factory();
    ASSERT_TRUE(waitUntil([&] { return subscribed(asMqtt(first)); }, 10000));
    const QString firstClient = asMqtt(first).events().manager()->clientId();
    first->disconnect();
    first.reset();

    std::shared_ptr<RealtimeConnection> second = factory();
    ASSERT_TRUE(waitUntil([&] { return subscribed(asMqtt(second)); }, 10000));
    EXPECT_NE(asMqtt(second).events().manager()->clientId(), firstClient);
    test::TestPublisher publisher(broker_.tcpUri());
    publisher.publish("order_shop_shop-1", R"({"event":"count_online_order","data":{"shopId":"shop-1","count":4}})");
    ASSERT_TRUE(waitUntil([&] { return notifications_->state().countOnlineOrder == 4; }));
    second.reset();  // destroyed without disconnect(): it closes itself
    spin(200);
}

TEST_F(RealtimeMqttConnectionTest, WithoutAShopNothingConnects) {
    const auto factory = makeMqttConnectionFactory(deps(QString()));
    const std::shared_ptr<RealtimeConnection> connection = factory();
    spin(300);
    EXPECT_EQ(asMqtt(connection).events().manager(), nullptr);
    EXPECT_TRUE(asMqtt(connection).events().topics().isEmpty());
    connection->disconnect();
    EXPECT_TRUE(asMqtt(connection).isDisconnected());
}

// A sign-out's disconnect still running when the terminal closes (here it waits for a first
// attempt that the broker never answers) ends with the connection, whether the root view closes
// it or drops it: no task is left suspended holding the events object, its manager and what they
// reach, so the events object goes with its last holder.
TEST_F(RealtimeMqttConnectionTest, ASignOutStillClosingEndsWhenTheTerminalCloses) {
    for (const bool closedByTheView : {true, false}) {
        SCOPED_TRACE(closedByTheView ? "closed by the root view" : "dropped");
        test::SilentBroker mute(/*answerConnect=*/false);
        MqttConnectionDeps d = deps(QStringLiteral("shop-1"));
        d.brokerUri = mute.uri();
        std::shared_ptr<RealtimeConnection> connection = makeMqttConnectionFactory(d)();
        ASSERT_TRUE(waitUntil([&] { return mute.connects() == 1; }));
        const QPointer<RootMqttEvents> events(&asMqtt(connection).events());

        connection->disconnect();  // the sign-out
        ASSERT_EQ(events->disconnectsRunning(), 1) << "the disconnect waits for the unanswered attempt";
        if (closedByTheView) {
            connection->close();
            EXPECT_EQ(events->disconnectsRunning(), 0);
        }
        connection.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(events.isNull()) << "a task still holds the events object";
    }
}

// Missing holders are covered by the dispatch tests (root_mqtt_events_test.cpp).
TEST(RealtimeMqttHost, MissingHostFunctionsAreSkipped) {
    FunctionsRootViewHost bare({});
    EXPECT_TRUE(bare.isMounted());
    EXPECT_FALSE(bare.hasNavigatorContext()) << "no toast without a way to show it";
    bare.showErrorToast("t", "m");
    bare.checkIPWhiteList();

    int checks = 0;
    RootViewHostFunctions f;
    f.isMounted = [] { return false; };
    f.checkIPWhiteList = [&] { ++checks; };
    FunctionsRootViewHost host(f);
    EXPECT_FALSE(host.isMounted());
    host.checkIPWhiteList();
    EXPECT_EQ(checks, 1);

    EXPECT_EQ(storedShopIdProvider(nullptr)(), QString());
}

}  // namespace
}  // namespace pos
