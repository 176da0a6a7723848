// The root view's dispatch of pushed events to the shared holders, without a broker: messages are
// handed to the dispatcher as the connection would.
#include "presentation/app/realtime/root_mqtt_events.h"

#include "data/remote/mqtt_events.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_realtime_holders.h"
#include "fakes/log_capture.h"
#include "generated/s.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

std::unique_ptr<MQTTClientManager> unreachableBroker() {
    return std::make_unique<MQTTClientManager>(MqttSettings{"tcp://127.0.0.1:1"});
}

class RootDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock->driveWaits();  // the coalescing waits end only as the test moves the time
        start();
    }
    void TearDown() override { QCoro::waitFor(events->disconnect()); }

    void start() {
        events = std::make_unique<RootMqttEvents>(
            host, [this] { return shop; }, unreachableBroker, &holders->locator);
        // Topics are fixed by connect; without a broker the connect only sets them up.
        QCoro::waitFor(events->connect());
        ASSERT_EQ(events->topics().size(), 5);
    }

    void send(const QString& kind, const QByteArray& payload) { events->dispatch({mqttTopic(kind, shop), payload}); }

    int soundsPlayed() const { return int(holders->sound->events.count(QStringLiteral("sound"))); }
    QStringList spoken() const {
        QStringList out;
        for (const QString& e : holders->sound->events)
            if (e.startsWith(QStringLiteral("say "))) out << e.mid(4);
        return out;
    }
    void chooseShop(const QString& id) {
        Shop s;
        s.shopId = id;
        holders->user->replaceCurrentShop(s);
    }

    // A waiting order pushed with its number and the count of waiting orders.
    void sendWaiting(int number, qint64 count) {
        send("order_shop", QStringLiteral(R"({"event":"waiting","data":{"orderId":"o%1","incrementId":%1,"count":%2,"shopId":"s1"}})")
                               .arg(number)
                               .arg(count)
                               .toUtf8());
    }

    test::ScopedFakeClock clock;
    QString shop = "s1";
    std::unique_ptr<test::RealtimeHolders> holders = std::make_unique<test::RealtimeHolders>();
    std::shared_ptr<test::FakeMqttHost> host = std::make_shared<test::FakeMqttHost>();
    std::unique_ptr<RootMqttEvents> events;
};

TEST_F(RootDispatchTest, TopicsAreTheFiveKindsOfTheShopInOrder) {
    EXPECT_EQ(events->topics(),
              QStringList({"table_shop_s1", "order_shop_s1", "product_shop_s1", "ip_whitelist_s1", "paygate_s1"}));
}

TEST_F(RootDispatchTest, WaitingOrderMarksAnnouncesAndCounts) {
    send("order_shop", R"({"event":"waiting","data":{"orderId":"o7","incrementId":12,"count":3,"shopId":"s1"}})");
    EXPECT_EQ(holders->newOrders(), QStringList({"o7"}));
    EXPECT_EQ(soundsPlayed(), 0) << "announced once no other order follows";
    clock->advanceMs(RootMqttEvents::kWaitingBurstQuiet.count());
    EXPECT_EQ(soundsPlayed(), 1);
    EXPECT_EQ(spoken(), QStringList({S::current().speakNewOrder(QStringLiteral("12"))}));
    EXPECT_EQ(holders->counts(), (std::vector<qint64>{3}));

    send("order_shop", R"({"event":"count_online_order","data":{}})");
    EXPECT_EQ(holders->counts(), (std::vector<qint64>{3, 0}));
    send("order_shop", R"({"event":"served_all","data":{"count":9}})");
    send("order_shop", R"({"event":"waiting"})");
    EXPECT_EQ(holders->counts().size(), 2u) << "served_all and a message without data change nothing";
    EXPECT_EQ(holders->newOrders().size(), 1);
}

// A storm of waiting orders at 200 a second: each burst is announced once with how many came,
// the notification state follows at most four times a second, and the last count always shows.
TEST_F(RootDispatchTest, WaitingOrderPushesAreCoalescedAndNoneIsLeftOutOfTheCount) {
    constexpr int kEveryMs = 5;
    const int perState = int(RootMqttEvents::kWaitingStateInterval.count());
    struct Case {
        const char* name;
        int pushes;
        std::vector<int> announced;  // the counts of the announcements, in order
    };
    const int inLongest = int(RootMqttEvents::kWaitingBurstLongest.count()) / kEveryMs;
    const std::vector<Case> cases = {
        {"one order", 1, {1}},
        {"a second of pushes", 200, {200}},
        {"twelve seconds of pushes", 2400, {inLongest, 2400 - inLongest}},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holders->sound->events.clear();
        holders->notificationStates.clear();
        const int first = number + 1;
        for (int i = 0; i < c.pushes; ++i) {
            ++number;
            sendWaiting(number, number);
            clock->advanceMs(kEveryMs);
        }
        // The state is applied at the first push and then at most once an interval: the mark
        // and the count, two states each time.
        const int span = c.pushes * kEveryMs;
        EXPECT_LE(int(holders->notificationStates.size()), 2 * (1 + span / perState + 1));
        clock->advanceMs(RootMqttEvents::kWaitingBurstQuiet.count());
        ASSERT_FALSE(holders->notificationStates.empty());
        EXPECT_EQ(holders->notificationStates.back().countOnlineOrder, number) << "the latest count shows";
        EXPECT_EQ(holders->notificationStates.back().newOrderId, QStringLiteral("o%1").arg(number));
        QStringList expected;
        int announced = 0;
        for (int n : c.announced) {
            expected << (n == 1 ? S::current().speakNewOrder(QString::number(first)) : S::current().speakNewOrders(n));
            announced += n;
        }
        EXPECT_EQ(announced, c.pushes) << "every push is counted in one announcement";
        EXPECT_EQ(soundsPlayed(), int(c.announced.size())) << "one sound per announcement";
        EXPECT_EQ(spoken(), expected);
        EXPECT_EQ(clock->pendingWaits(), 0) << "nothing is left to apply or announce";
    }
}

TEST_F(RootDispatchTest, EventsOfAnotherShopAreDropped) {
    send("order_shop", R"({"event":"waiting","data":{"orderId":"o8","count":1,"shopId":"other"}})");
    send("table_shop", R"({"data":{"tableName":"T1","shopId":"other"}})");
    EXPECT_TRUE(holders->newOrders().isEmpty());
    EXPECT_TRUE(holders->tables().empty());
    // The same message for the current shop goes through; after a shop switch it no longer does.
    send("order_shop", R"({"event":"waiting","data":{"orderId":"o8","count":1,"shopId":"s1"}})");
    EXPECT_EQ(holders->newOrders().size(), 1);
    shop = "s2";
    events->dispatch({"order_shop_s1", R"({"event":"waiting","data":{"orderId":"o9","count":1,"shopId":"s1"}})"});
    EXPECT_EQ(holders->newOrders().size(), 1);
}

TEST_F(RootDispatchTest, HelpTableToastsWithTheTableOrTheWordTable) {
    send("table_shop", R"({"event":"help"})");
    EXPECT_TRUE(host->toasts.empty()) << "no data, nothing happens";
    send("table_shop", R"({"data":{"tableId":"t1","shopId":"s1"}})");
    send("table_shop", R"({"data":{"tableId":"t2","tableName":"Bàn 5"}})");
    ASSERT_EQ(host->toasts.size(), 2u);
    EXPECT_EQ(host->toasts[0].first, "Table help needed!");
    EXPECT_TRUE(host->toasts[0].second.startsWith("Table is waiting for staff"));
    EXPECT_TRUE(host->toasts[1].second.startsWith(QString::fromUtf8("Bàn 5 is waiting")));
    EXPECT_EQ(holders->tables().size(), 2u);
    EXPECT_EQ(holders->notifications->state().table->tableId, QString("t2"));
    EXPECT_EQ(soundsPlayed(), 2);
    host->navigator = false;
    send("table_shop", R"({"data":{"tableId":"t3"}})");
    EXPECT_EQ(host->toasts.size(), 2u) << "no navigator context, no toast";
    EXPECT_EQ(holders->tables().size(), 2u);
}

TEST_F(RootDispatchTest, ProductChangesAreNotedOnlyOnChangeProduct) {
    test::LogCapture log;
    send("product_shop", R"({"event":"delete_product","result":{"data":{"productIds":["p1"]}}})");
    send("product_shop", R"({"event":"change_product","result":{"data":{"channels":["pos","telegraph"]}}})");
    EXPECT_FALSE(log.contains("catalogue change pushed"));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_FALSE(log.contains("telegraph")) << "payload text stays out of the log";
    send("product_shop",
         R"({"event":"change_product","result":{"catalogType":"product","data":{"channels":["pos"],"products":[{"id":"p1"}]}}})");
    EXPECT_TRUE(log.contains("catalogue change pushed"));
    EXPECT_FALSE(log.contains("p1"));
}

TEST_F(RootDispatchTest, AddressListUpdatesThenChecks) {
    chooseShop("s1");
    test::LogCapture log;
    send("ip_whitelist", R"({"event":"ip_whitelist_change","result":{"isCheckIpWhitelist":true}})");
    EXPECT_FALSE(holders->auth->shop) << "an unreadable list stores nothing";
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_EQ(host->whiteListChecks, 0);
    send("ip_whitelist", R"({"event":"ip_whitelist_change","result":{"ipWhitelist":["1.2.3.4"],"isCheckIpWhitelist":true}})");
    const std::vector<std::optional<QString>> expected{QStringLiteral("1.2.3.4")};
    ASSERT_TRUE(holders->auth->shop);
    EXPECT_EQ(holders->auth->shop->setting.ipWhitelist, expected);
    EXPECT_EQ(holders->user->state().currentShop->setting.ipWhitelist, expected);
    EXPECT_TRUE(holders->user->state().currentShop->setting.isCheckIpWhitelist);
    EXPECT_EQ(host->whiteListChecks, 1);
}

TEST_F(RootDispatchTest, PaidNoticesAnnounceOnlyPositiveAmounts) {
    const QByteArray base = R"("provider":"momo","orderId":"o","orderIncrementId":"5","status":"paid")";
    send("paygate", "{" + base + ",\"paidAmount\":0}");
    send("paygate", "{" + base + "}");
    send("paygate", R"({"orderId":"o","orderIncrementId":"5","status":"paid","paidAmount":500})");
    EXPECT_TRUE(spoken().isEmpty());
    send("paygate", "{" + base + ",\"paidAmount\":1250}");
    // What the sound holder itself says for that amount.
    auto reference = std::make_shared<test::RecordingSoundInteractor>();
    NotificationSoundCubit(reference).notiOrderPaid(1250);
    ASSERT_EQ(reference->events.size(), 1);
    EXPECT_EQ(holders->sound->events, reference->events);
}

TEST_F(RootDispatchTest, MalformedMessagesAreDroppedAndTheNextOneHandled) {
    test::LogCapture log;
    send("order_shop", "not json at all");
    send("order_shop", QByteArray("\xff\xfe", 2));
    send("order_shop", R"({"event":"count_online_order","data":{"count":4}})");
    EXPECT_EQ(holders->counts(), (std::vector<qint64>{4}));
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    host->mounted = false;
    send("order_shop", R"({"event":"count_online_order","data":{"count":5}})");
    EXPECT_EQ(holders->counts().size(), 1u) << "an unmounted root view handles nothing";
    events->dispatch({"somewhere_else_s1", R"({"event":"waiting"})"});
}

TEST_F(RootDispatchTest, MissingHoldersAreSkippedWithANote) {
    QCoro::waitFor(events->disconnect());
    holders = std::make_unique<test::RealtimeHolders>(false);  // nothing registered
    start();
    chooseShop("s1");
    struct Case {
        const char* kind;
        QByteArray payload;
        int notes;  // one per holder the message reaches
    };
    const std::vector<Case> cases = {
        {"order_shop", R"({"event":"waiting","data":{"orderId":"o1","incrementId":3,"count":2}})", 2},
        {"table_shop", R"({"data":{"tableId":"t1","tableName":"T1"}})", 2},
        {"paygate", R"({"provider":"momo","orderId":"o","orderIncrementId":"5","status":"paid","paidAmount":900})", 1},
        {"ip_whitelist", R"({"event":"ip_whitelist_change","result":{"ipWhitelist":["1.2.3.4"],"isCheckIpWhitelist":true}})", 1},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        send(c.kind, c.payload);
        clock->advanceMs(RootMqttEvents::kWaitingBurstLongest.count());  // the announcement included
        EXPECT_EQ(log.count(LogLevel::Warning), c.notes) << c.kind;
        EXPECT_EQ(log.count(LogLevel::Error), 0) << c.kind;
    }
    EXPECT_EQ(host->toasts.size(), 1u) << "the root view's own part still runs";
    EXPECT_EQ(host->whiteListChecks, 0) << "the check must not run on a list that was not stored";
    EXPECT_TRUE(holders->notificationStates.empty());
    EXPECT_TRUE(holders->sound->events.isEmpty());
}

TEST(RootMqttEventsNoShop, WithoutAShopNothingConnects) {
    test::RealtimeHolders holders;
    int made = 0;
    RootMqttEvents events(
        std::make_shared<test::FakeMqttHost>(), [] { return QString(); },
        [&] {
            ++made;
            return unreachableBroker();
        },
        &holders.locator);
    QCoro::waitFor(events.connect());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(events.manager(), nullptr);
    EXPECT_TRUE(events.topics().isEmpty());
}

}  // namespace
}  // namespace pos
