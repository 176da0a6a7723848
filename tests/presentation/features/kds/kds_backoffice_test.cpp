// The kitchen display's state and live events against the demo back office and a real broker:
// every event kind pushed through the broker ends in the requests it should make; the display's
// own actions come back as events; a broker restart costs one full reload; a broker that is down
// when the display opens delivers once it is up.
#include "common/core/cron_schedule.h"
#include "common/mqtt/mqtt_client_manager.h"
#include "common/mqtt/test_publisher.h"
#include "data/remote/kds_order_api.h"
#include "data/remote/remote_area_fixture.h"
#include "data/repositories/kds_repository.h"
#include "presentation/features/kds/kds_config_cubit.h"
#include "presentation/features/kds/kds_order_bloc.h"
#include "presentation/features/kds/kds_order_event_mixin.h"
#include "presentation/support/demo_session.h"
#include "support/async_test.h"
#include "support/broker_demo_suite.h"
#include "support/demo_backoffice.h"
#include "support/fixture_failure.h"
#include "support/mosquitto_broker.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace pos;
using namespace pos::test;
using Json = nlohmann::json;

namespace {

const QString kShop = QStringLiteral("shop-hcm");
const QString kTopic = QStringLiteral("order_shop_shop-hcm");

class KdsBackOfficeTest : public BrokerAndDemoSuite {
protected:
    void SetUp() override {
        if (!MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        ASSERT_TRUE(demo && demo->running());
        if (!broker->isRunning()) {
            ASSERT_TRUE(broker->start());
        }
        demo->reset();
        client = std::make_shared<net::HttpClient>(
            net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
        client->addInterceptor(std::make_shared<BearerToken>(demo->token()));
        auto repo = std::make_shared<KdsRepositoryImpl>(std::make_shared<KdsOrderApiImpl>(client));
        bloc = std::make_shared<KdsOrderBloc>(repo);
        // The five-minute reload has its own test; here it would add loads at wall-clock minutes.
        bloc->schedule().stop();
        config = std::make_shared<KdsConfigCubit>(repo);
    }
    void TearDown() override {
        live.reset();
        // Closing the display closes its broker connection in the background; that close ends
        // (and frees its connection) before the broker goes with the suite.
        EXPECT_TRUE(managers.allClosed()) << "the display's broker connection was never closed";
        if (bloc) bloc->close();
    }

    // The display's live side, as the home screen starts it.
    void openLive() {
        const QString uri = broker->tcpUri();
        OrderTopicListener::ManagerFactory factory = [this, uri] {
            MqttSettings s;
            s.serverUri = uri;
            s.backoffBase = std::chrono::milliseconds(200);
            s.backoffCap = std::chrono::milliseconds(500);
            s.connectTimeout = std::chrono::milliseconds(1000);
            auto m = std::make_unique<MQTTClientManager>(s);
            managers.add(m.get());
            return m;
        };
        KdsOrderEventHandler::Deps deps{bloc, config, [this](QString id) { sounds << id; },
                                        [] { return QStringLiteral("user-manager"); }, kShop};
        live = std::make_unique<KdsOrderEventMixin>(deps, factory);
        live->initOrderSocket();
    }
    // Subscribed, and whatever the connection's start asked for (a reload after a late first
    // connection) has been answered.
    bool subscribed(int timeoutMs = 10000) {
        if (!waitUntil([this] { return live->listener().isSubscribed(); }, timeoutMs)) return false;
        QTest::qWait(300);
        return idle();
    }

    // The kitchen requests the back office received since the last clear, as "GET /orders".
    QStringList kitchenRequests() {
        QStringList out;
        for (const auto& r : demo->requests()) {
            const QString path = QString::fromStdString(r.value("path", ""));
            if (!path.startsWith("/api/v1/kds/management")) continue;
            out << QString::fromStdString(r.value("method", "")) + " " + path.mid(int(strlen("/api/v1/kds/management")));
        }
        return out;
    }
    void clearRequests() { demo->reset(); }
    void publish(const Json& payload) {
        const auto [status, body] =
            demo->call("POST", "/__control/publish",
                       QByteArray::fromStdString(Json{{"topic", kTopic.toStdString()}, {"payload", payload}}.dump()));
        ASSERT_EQ(status, 200) << body.toStdString();
    }
    bool idle() {
        return waitUntil([this] { return bloc->runningHandlers() == 0; });
    }

    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<KdsOrderBloc> bloc;
    std::shared_ptr<KdsConfigCubit> config;
    std::unique_ptr<KdsOrderEventMixin> live;
    BrokerConnections managers;  // every connection the display opened
    QStringList sounds;
};

const QStringList kLoadAll{"GET /orders", "GET /summary-items"};

TEST_F(KdsBackOfficeTest, EachEventKindPushedThroughTheBrokerMakesItsRequests) {
    openLive();
    ASSERT_TRUE(subscribed()) << broker->log().toStdString();
    // A case that asks for nothing is followed by a "hold" (a full reload): the events of one
    // connection arrive in order, so only the marker's requests may show.
    const Json marker = {{"event", "hold"}, {"data", {{"orderId", "kds-o1"}}}};
    struct Case {
        Json payload;
        QStringList requests;
    } cases[] = {
        {{{"event", "item_change"}, {"data", {{"isNew", true}, {"orderId", "kds-o9"}}}}, kLoadAll},
        {{{"event", "item_change"}, {"data", {{"orderId", "kds-o2"}}}}, {"GET /orders-by-ids", "GET /summary-items"}},
        {{{"event", "item_change"}, {"data", {{"orderIds", {"kds-o1", "kds-o2"}}}}},
         {"GET /orders-by-ids", "GET /summary-items"}},
        {{{"event", "item_change"}, {"data", {{"orderIds", Json::array()}}}}, {}},
        {{{"event", "served_all"}, {"data", Json::object()}}, kLoadAll},
        {{{"event", "hold_expired"}, {"data", Json::object()}}, kLoadAll},
        {{{"event", "kds_item_change"}, {"data", {{"orderId", "kds-o1"}}}}, kLoadAll},
        {{{"event", "recall"}, {"data", Json::object()}}, kLoadAll},
        {{{"event", "priority"}, {"data", Json::object()}}, kLoadAll},
        {{{"event", "position"}, {"data", Json::object()}}, kLoadAll},
        {{{"event", "setting"},
          {"data",
           {{"employeeId", "user-manager"},
            {"settingKey", "item_summary"},
            {"settingValue", {{"itemSummaryPosition", "right"}}}}}},
         kLoadAll},
        {{{"event", "setting"},
          {"data", {{"employeeId", "user-cashier"}, {"settingKey", "appearance"}, {"settingValue", {{"fontSize", "large"}}}}}},
         {}},
        {{{"event", "waiting"}, {"data", {{"orderId", "kds-o1"}}}}, {}},
        {{{"event", "count_online_order"}, {"data", Json::object()}}, {}},
        {{{"event", "no_such_event"}}, {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(idle());
        clearRequests();
        publish(c.payload);
        if (c.requests.isEmpty()) publish(marker);
        const QStringList expected = c.requests.isEmpty() ? kLoadAll : c.requests;
        ASSERT_TRUE(waitUntil([&] { return kitchenRequests().size() >= expected.size() && idle(); }, 8000))
            << c.payload.dump() << ": " << kitchenRequests().join(", ").toStdString();
        QTest::qWait(50);
        // The requests of one event go out together, so they may reach the back office in
        // either order: what counts is which ones were made, each once.
        const auto sorted = [](QStringList l) {
            l.sort();
            return l;
        };
        EXPECT_EQ(sorted(kitchenRequests()), sorted(expected)) << c.payload.dump();
    }
    const auto byIds = [&] {
        for (const auto& r : demo->requests())
            if (r.value("path", "") == "/api/v1/kds/management/orders-by-ids") return r.value("body", "");
        return std::string();
    };
    clearRequests();
    publish({{"event", "item_change"}, {"data", {{"orderIds", {"kds-o1", "kds-o2"}}}}});
    ASSERT_TRUE(waitUntil([&] { return !byIds().empty(); }));
    EXPECT_EQ(Json::parse(byIds()), Json::parse(R"({"orderIds":["kds-o1","kds-o2"]})"));
    EXPECT_EQ(sounds, QStringList{"kds-o9"});
    EXPECT_EQ(config->state().itemSummary.itemSummaryPosition, KdsShopItemSummaryPositionEnum::right);
    EXPECT_EQ(config->state().appearance.fontSize, KdsShopAppearanceSettingEnum::medium) << "another employee's change";
}

TEST_F(KdsBackOfficeTest, TheKitchensOwnActionsComeBackAsEvents) {
    openLive();
    ASSERT_TRUE(subscribed()) << broker->log().toStdString();
    bloc->add(KdsLoadAllOrderEvent{});
    ASSERT_TRUE(waitUntil([&] { return bloc->state().status == KdsOrderStatus::success && idle(); }));
    const auto& s = bloc->state();
    std::vector<QString> active;
    for (const auto& o : s.orders) active.push_back(*o.id);
    // The kitchen's own orders, then the waiting ones the serving screen shares with it.
    EXPECT_EQ(active, (std::vector<QString>{"kds-o1", "kds-o2", "kds-o3", "kds-o4", "srv-hcm-1", "srv-hcm-2", "srv-hcm-3"}));
    ASSERT_EQ(s.holdOrders.size(), 1u);
    EXPECT_EQ(s.holdOrders[0].id, "kds-o5");
    // Colours with a yellow after five and a red after fifteen minutes (the serving screen's
    // orders have waited 21, 14 and 7 minutes).
    const KdsTransitionTimeSetting times{{300, 900}, {300, 900}};
    const DateTime now = DateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch(), true);
    std::vector<KdsOrderTypeStyle> styles;
    for (const auto& o : s.orders) styles.push_back(KdsOrderX::checkOrderType(o, times, now));
    EXPECT_EQ(styles, (std::vector<KdsOrderTypeStyle>{KdsOrderTypeStyle::normal, KdsOrderTypeStyle::normal,
                                                      KdsOrderTypeStyle::red, KdsOrderTypeStyle::priority,
                                                      KdsOrderTypeStyle::red, KdsOrderTypeStyle::yellow,
                                                      KdsOrderTypeStyle::yellow}));

    // A served item: the ticket comes back, and the back office's event reloads the display.
    clearRequests();
    std::optional<KdsServeOutcome> served;
    bloc->add(KdsServedItemOrderEvent{QStringLiteral("kds-i1"), [&](KdsServeOutcome o) { served = std::move(o); }});
    ASSERT_TRUE(waitUntil([&] { return served.has_value(); }));
    EXPECT_FALSE(served->error);
    ASSERT_TRUE(served->order);
    EXPECT_EQ(served->order->id, "kds-o1");
    ASSERT_EQ(served->order->orderItems.size(), 1u);
    EXPECT_EQ(served->order->orderItems[0].productName, QString::fromUtf8("Phở bò"));
    ASSERT_TRUE(waitUntil([&] { return kitchenRequests().contains("GET /orders") && idle(); }, 8000))
        << kitchenRequests().join(", ").toStdString();
    EXPECT_EQ(kitchenRequests().first(), "PUT /mark-as-done/kds-i1");
    EXPECT_EQ(bloc->state().orders.front().orderItems->front().deliveryQty, 1);

    // Completing an order: it leaves, and refetching it by id finds it finished.
    std::optional<KdsServeOutcome> done;
    bloc->add(KdsCompleteOrderEvent{bloc->state().orders[1], [&](KdsServeOutcome o) { done = std::move(o); }});
    ASSERT_TRUE(waitUntil([&] { return done.has_value() && idle(); }));
    EXPECT_FALSE(done->error);
    EXPECT_EQ(done->order->id, "kds-o2");
    bloc->add(KdsSyncServingOrderEvent{{QStringLiteral("kds-o2")}});
    ASSERT_TRUE(idle());
    for (const auto& o : bloc->state().orders) EXPECT_NE(o.id, "kds-o2");

    // A refusal of the back office reaches the callback with its code.
    std::optional<KdsServeOutcome> refused;
    bloc->add(KdsServedItemOrderEvent{QStringLiteral("nope"), [&](KdsServeOutcome o) { refused = std::move(o); }});
    ASSERT_TRUE(waitUntil([&] { return refused.has_value(); }));
    EXPECT_EQ(refused->error, "order_item_not_found");
}

TEST_F(KdsBackOfficeTest, ABrokerRestartCostsOneFullReloadAndEventsFlowAgain) {
    openLive();
    ASSERT_TRUE(subscribed()) << broker->log().toStdString();
    ASSERT_TRUE(idle());
    clearRequests();
    ASSERT_TRUE(broker->restart());
    ASSERT_TRUE(waitUntil([&] { return kitchenRequests().size() >= 2 && idle(); }, 15000)) << "no reload after the reconnection";
    QTest::qWait(700);
    EXPECT_EQ(kitchenRequests(), kLoadAll);

    clearRequests();
    TestPublisher publisher(broker->tcpUri());
    publisher.publish(kTopic, R"({"event":"item_change","data":{"orderId":"kds-o3"}})");
    ASSERT_TRUE(waitUntil([&] { return kitchenRequests().size() >= 2 && idle(); }, 8000));
    EXPECT_EQ(kitchenRequests(), (QStringList{"GET /orders-by-ids", "GET /summary-items"}));
}

TEST_F(KdsBackOfficeTest, ABrokerDownWhenTheDisplayOpensDeliversOnceItIsUp) {
    broker->stop();
    openLive();
    QTest::qWait(600);
    EXPECT_FALSE(live->listener().isSubscribed());
    clearRequests();
    ASSERT_TRUE(broker->start());
    ASSERT_TRUE(subscribed(15000)) << broker->log().toStdString();
    // Events of the time before were lost: one reload.
    ASSERT_TRUE(waitUntil([&] { return kitchenRequests().size() >= 2 && idle(); }, 8000));
    QTest::qWait(300);
    EXPECT_EQ(kitchenRequests(), kLoadAll);

    clearRequests();
    TestPublisher publisher(broker->tcpUri());
    publisher.publish(kTopic, R"({"event":"item_change","data":{"orderIds":["kds-o1"]}})");
    ASSERT_TRUE(waitUntil([&] { return kitchenRequests().size() >= 2 && idle(); }, 8000));
    EXPECT_EQ(kitchenRequests(), (QStringList{"GET /orders-by-ids", "GET /summary-items"}));
}

TEST_F(KdsBackOfficeTest, NothingIsHandledAfterTheDisplayCloses) {
    openLive();
    ASSERT_TRUE(subscribed()) << broker->log().toStdString();
    live->close();
    clearRequests();
    TestPublisher publisher(broker->tcpUri());
    publisher.publish(kTopic, R"({"event":"hold"})");
    QTest::qWait(500);
    EXPECT_TRUE(kitchenRequests().isEmpty());
}

}  // namespace
