#include "data/remote/mqtt_event_dispatcher.h"
#include "data/remote/mqtt_events.h"
#include "fakes/fake_mqtt_targets.h"
#include "fakes/log_capture.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using json::Json;

Json obj(const char* text) { return json::parse(std::string_view(text)); }

// ---- payload records ----

TEST(MqttEventRecords, ReadTheirKeysAndDefaults) {
    const auto waiting = PublishOrderEvent::fromJson(obj(R"({"event":"waiting","data":{"orderId":"o1","incrementId":12.9,"shopId":"s1"},"extra":1})"));
    ASSERT_TRUE(waiting.data);
    EXPECT_EQ(waiting.event, OrderEventEnum::waiting);
    EXPECT_EQ(waiting.data->incrementId, 12);
    EXPECT_EQ(waiting.data->count, 0) << "a missing count reads as 0";
    EXPECT_EQ(PublishOrderEvent::fromJson(obj(R"({"event":"brand_new"})")).event, std::nullopt);

    const auto kds = KdsPublishOrderChangeEvent::fromJson(
        obj(R"({"event":"setting","data":{"orderIds":["a","b"],"settingKey":"nope","settingValue":{"x":1}}})"));
    ASSERT_TRUE(kds.data);
    EXPECT_EQ(kds.data->orderIds, (std::vector<QString>{"a", "b"}));
    EXPECT_FALSE(kds.data->isNew);
    EXPECT_EQ(kds.data->settingKey, std::nullopt) << "unmatched key reads as absent here";
    EXPECT_EQ(kds.data->settingValue, obj(R"({"x":1})"));

    const auto pay = PaymentGateway::fromJson(obj(R"({"orderId":"o","status":"succeeded","amount":1200,"toGo":true})"));
    EXPECT_EQ(pay.status, OrderTransactionStatus::succeeded);
    auto other = pay;
    other.amount = 5;
    EXPECT_EQ(pay, other) << "amount is left out of the comparison";
    other.toGo = false;
    EXPECT_NE(pay, other);
    EXPECT_EQ(PaymentGateway::fromJson(obj(R"({"status":"weird"})")).status, std::nullopt);
}

TEST(MqttEventRecords, MalformedPayloadsFailAsAWhole) {
    struct Case {
        const char* name;
        std::function<void()> read;
    };
    const std::vector<Case> cases = {
        {"text where a number is expected", [] { PublishOrderEvent::fromJson(obj(R"({"data":{"count":"3"}})")); }},
        {"non-text order id in the list", [] { KdsOrderChangeGateway::fromJson(obj(R"({"orderIds":[1]})")); }},
        {"unknown channel", [] { PublishProductData::fromJson(obj(R"({"channels":["pos","fax"]})")); }},
        {"product that is not an object", [] { PublishProductData::fromJson(obj(R"({"products":[1]})")); }},
        {"address list missing", [] { PublishIPWhiteListResult::fromJson(obj(R"({"isCheckIpWhitelist":true})")); }},
        {"address flag missing", [] { PublishIPWhiteListResult::fromJson(obj(R"({"ipWhitelist":[]})")); }},
        {"provider missing",
         [] { PublishPaymentEvent::fromJson(obj(R"({"orderId":"o","orderIncrementId":"1","status":"paid"})")); }},
        {"not JSON", [] { parseEventObject("{nope"); }},
        {"not an object", [] { parseEventObject("[1,2]"); }},
    };
    for (const auto& c : cases) EXPECT_THROW(c.read(), json::ReadError) << c.name;
}

TEST(MqttEventRecords, WritersWriteEveryKeyInOrder) {
    KdsOrderChangeGateway g;
    g.orderId = "o1";
    EXPECT_EQ(json::dump(g.toJson()),
              R"({"orderId":"o1","shopId":null,"orderIds":[],"isNew":false,"employeeId":null,"settingKey":null,"settingValue":null})");
    PublishProductData d;
    d.channels = {ChannelEnum::pos};
    d.action = CatalogActionEnum::delete_;
    const auto back = PublishProductData::fromJson(json::toUnordered(d.toJson()));
    EXPECT_EQ(back, d);
    EXPECT_EQ(d.toJson()["action"], "delete");
}

// ---- the root view's dispatch ----

class RootDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        events = std::make_unique<RootMqttEvents>(fakes.targets(), [this] { return shop; },
                                                  [] { return std::make_unique<MQTTClientManager>(MqttSettings{"tcp://127.0.0.1:1"}); });
        // Topics are fixed by connect; without a broker the connect only sets them up.
        QCoro::waitFor(events->connect());
        ASSERT_EQ(events->topics().size(), 5);
    }
    void TearDown() override { QCoro::waitFor(events->disconnect()); }

    void send(const QString& kind, const QByteArray& payload) { events->dispatch({mqttTopic(kind, shop), payload}); }

    QString shop = "s1";
    test::FakeMqttTargets fakes;
    std::unique_ptr<RootMqttEvents> events;
};

TEST_F(RootDispatchTest, TopicsAreTheFiveKindsOfTheShopInOrder) {
    EXPECT_EQ(events->topics(),
              QStringList({"table_shop_s1", "order_shop_s1", "product_shop_s1", "ip_whitelist_s1", "paygate_s1"}));
}

TEST_F(RootDispatchTest, WaitingOrderMarksAnnouncesAndCounts) {
    send("order_shop", R"({"event":"waiting","data":{"orderId":"o7","incrementId":12,"count":3,"shopId":"s1"}})");
    EXPECT_EQ(fakes.notifications->newOrders, QStringList({"o7"}));
    ASSERT_EQ(fakes.sound->waitingOrders.size(), 1u);
    EXPECT_EQ(fakes.sound->waitingOrders[0], QString("12"));
    EXPECT_EQ(fakes.notifications->counts, (std::vector<qint64>{3}));

    send("order_shop", R"({"event":"count_online_order","data":{}})");
    EXPECT_EQ(fakes.notifications->counts, (std::vector<qint64>{3, 0}));
    send("order_shop", R"({"event":"served_all","data":{"count":9}})");
    send("order_shop", R"({"event":"waiting"})");
    EXPECT_EQ(fakes.notifications->counts.size(), 2u) << "served_all and a message without data change nothing";
    EXPECT_EQ(fakes.notifications->newOrders.size(), 1u);
}

TEST_F(RootDispatchTest, EventsOfAnotherShopAreDropped) {
    send("order_shop", R"({"event":"waiting","data":{"orderId":"o8","count":1,"shopId":"other"}})");
    send("table_shop", R"({"data":{"tableName":"T1","shopId":"other"}})");
    EXPECT_TRUE(fakes.notifications->newOrders.isEmpty());
    EXPECT_TRUE(fakes.notifications->tables.empty());
    // The same message for the current shop goes through; after a shop switch it no longer does.
    send("order_shop", R"({"event":"waiting","data":{"orderId":"o8","count":1,"shopId":"s1"}})");
    EXPECT_EQ(fakes.notifications->newOrders.size(), 1);
    shop = "s2";
    events->dispatch({"order_shop_s1", R"({"event":"waiting","data":{"orderId":"o9","count":1,"shopId":"s1"}})"});
    EXPECT_EQ(fakes.notifications->newOrders.size(), 1);
}

TEST_F(RootDispatchTest, HelpTableToastsWithTheTableOrTheWordTable) {
    send("table_shop", R"({"event":"help"})");
    EXPECT_TRUE(fakes.host->toasts.empty()) << "no data, nothing happens";
    send("table_shop", R"({"data":{"tableId":"t1","shopId":"s1"}})");
    send("table_shop", R"({"data":{"tableId":"t2","tableName":"Bàn 5"}})");
    ASSERT_EQ(fakes.host->toasts.size(), 2u);
    EXPECT_EQ(fakes.host->toasts[0].first, "Table help needed!");
    EXPECT_TRUE(fakes.host->toasts[0].second.startsWith("Table is waiting for staff"));
    EXPECT_TRUE(fakes.host->toasts[1].second.startsWith(QString::fromUtf8("Bàn 5 is waiting")));
    EXPECT_EQ(fakes.notifications->tables.size(), 2u);
    EXPECT_EQ(fakes.sound->sounds, 2);
    fakes.host->navigator = false;
    send("table_shop", R"({"data":{"tableId":"t3"}})");
    EXPECT_EQ(fakes.host->toasts.size(), 2u) << "no navigator context, no toast";
}

TEST_F(RootDispatchTest, ProductChangesSyncOnlyOnChangeProduct) {
    send("product_shop", R"({"event":"delete_product","result":{"data":{"productIds":["p1"]}}})");
    EXPECT_TRUE(fakes.products->changes.empty());
    test::LogCapture log;
    send("product_shop", R"({"event":"change_product","result":{"data":{"channels":["pos","telegraph"]}}})");
    EXPECT_TRUE(fakes.products->changes.empty());
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_FALSE(log.contains("telegraph")) << "payload text stays out of the log";
    send("product_shop", R"({"event":"change_product","result":{"catalogType":"product","data":{"channels":["pos"],"products":[{"id":"p1"}]}}})");
    ASSERT_EQ(fakes.products->changes.size(), 1u);
    EXPECT_EQ(fakes.products->changes[0].data->products.size(), 1u);
}

TEST_F(RootDispatchTest, AddressListUpdatesThenChecks) {
    test::LogCapture log;
    send("ip_whitelist", R"({"event":"ip_whitelist_change","result":{"isCheckIpWhitelist":true}})");
    EXPECT_TRUE(fakes.user->updates.empty());
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    send("ip_whitelist", R"({"event":"ip_whitelist_change","result":{"ipWhitelist":["1.2.3.4"],"isCheckIpWhitelist":true}})");
    ASSERT_EQ(fakes.user->updates.size(), 1u);
    EXPECT_EQ(fakes.user->updates[0].ipWhitelist, (std::vector<QString>{"1.2.3.4"}));
    EXPECT_EQ(fakes.host->whiteListChecks, 1);
}

TEST_F(RootDispatchTest, PaidNoticesAnnounceOnlyPositiveAmounts) {
    const QByteArray base = R"("provider":"momo","orderId":"o","orderIncrementId":"5","status":"paid")";
    send("paygate", "{" + base + ",\"paidAmount\":0}");
    send("paygate", "{" + base + "}");
    send("paygate", R"({"orderId":"o","orderIncrementId":"5","status":"paid","paidAmount":500})");
    EXPECT_TRUE(fakes.sound->paid.empty());
    send("paygate", "{" + base + ",\"paidAmount\":1250}");
    EXPECT_EQ(fakes.sound->paid, (std::vector<double>{1250}));
}

TEST_F(RootDispatchTest, MalformedMessagesAreDroppedAndTheNextOneHandled) {
    test::LogCapture log;
    send("order_shop", "not json at all");
    send("order_shop", QByteArray("\xff\xfe", 2));
    send("order_shop", R"({"event":"count_online_order","data":{"count":4}})");
    EXPECT_EQ(fakes.notifications->counts, (std::vector<qint64>{4}));
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    fakes.host->mounted = false;
    send("order_shop", R"({"event":"count_online_order","data":{"count":5}})");
    EXPECT_EQ(fakes.notifications->counts.size(), 1u) << "an unmounted root view handles nothing";
    events->dispatch({"somewhere_else_s1", R"({"event":"waiting"})"});
}

TEST(RootMqttEventsNoShop, WithoutAShopNothingConnects) {
    test::FakeMqttTargets fakes;
    int made = 0;
    RootMqttEvents events(fakes.targets(), [] { return QString(); }, [&] {
        ++made;
        return std::make_unique<MQTTClientManager>(MqttSettings{"tcp://127.0.0.1:1"});
    });
    QCoro::waitFor(events.connect());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(events.manager(), nullptr);
    EXPECT_TRUE(events.topics().isEmpty());
}

}  // namespace
}  // namespace pos
