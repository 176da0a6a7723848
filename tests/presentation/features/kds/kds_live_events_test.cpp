// The kitchen display's live side without a broker: what each order event does to the order
// holder, the configuration and the new-order sound; the topic listener's handling of a delivery;
// and the shared one-second clock.
#include "common/core/cron_schedule.h"
#include "common/core/service_locator.h"
#include "common/mqtt/mqtt_client_manager.h"
#include "fakes/fake_clock.h"
#include "presentation/features/kds/fake_kds_repository.h"
#include "presentation/features/kds/kds_config_cubit.h"
#include "presentation/features/kds/kds_display_session.h"
#include "presentation/features/kds/kds_module.h"
#include "presentation/features/kds/kds_order_bloc.h"
#include "presentation/features/kds/kds_order_event_mixin.h"
#include "presentation/features/kds/time_service.h"
#include "shell/routes/route_registry.h"
#include "support/async_test.h"
#include "support/mosquitto_broker.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

struct KdsLiveEventsFixture {
    std::shared_ptr<FakeKdsRepository> repo = std::make_shared<FakeKdsRepository>();
    std::shared_ptr<KdsOrderBloc> bloc = std::make_shared<KdsOrderBloc>(repo);
    std::shared_ptr<KdsConfigCubit> config = std::make_shared<KdsConfigCubit>(repo);
    QStringList sounds;
    KdsOrderEventHandler handler{
        {bloc, config, [this](QString id) { sounds << id; }, [] { return QStringLiteral("emp-1"); }, QStringLiteral("shop-1")}};

    ~KdsLiveEventsFixture() { bloc->close(); }
    void receive(const char* payload) {
        handler.onOrderTopicMessage(json::parse(payload));
        waitUntil([this] { return bloc->runningHandlers() == 0; });
    }
};

const QStringList kLiveLoadAll{"getOrders", "getSummaryItems"};

TEST(KdsOrderEventsTest, WhatEachEventDoes) {
    struct Case {
        const char* payload;
        QStringList requests;
        QStringList sounds;
    } cases[] = {
        {R"({"event":"item_change","data":{"isNew":true,"orderId":"o-9","orderIds":["o-1"]}})", kLiveLoadAll, {"o-9"}},
        {R"({"event":"item_change","data":{"isNew":true}})", kLiveLoadAll, {""}},
        {R"({"event":"item_change","data":{"isNew":false,"orderIds":[],"orderId":"o-1"}})",
         {"getOrdersByIds o-1", "getSummaryItems"},
         {}},
        {R"({"event":"item_change","data":{"orderIds":["o-1","o-2"],"orderId":"o-3"}})",
         {"getOrdersByIds o-1,o-2", "getSummaryItems"},
         {}},
        {R"({"event":"item_change","data":{"orderIds":[]}})", {}, {}},
        {R"({"event":"item_change"})", {}, {}},
        {R"({"event":"served_all","data":{}})", kLiveLoadAll, {}},
        {R"({"event":"hold","data":{"orderId":"o-1"}})", kLiveLoadAll, {}},
        {R"({"event":"hold_expired"})", kLiveLoadAll, {}},
        {R"({"event":"kds_item_change","data":{"orderIds":["o-1"]}})", kLiveLoadAll, {}},
        {R"({"event":"recall"})", kLiveLoadAll, {}},
        {R"({"event":"priority"})", kLiveLoadAll, {}},
        {R"({"event":"position"})", kLiveLoadAll, {}},
        {R"({"event":"waiting","data":{"orderId":"o-1"}})", {}, {}},
        {R"({"event":"count_online_order","data":{"count":3}})", {}, {}},
        {R"({"event":"no_such_event","data":{"orderId":"o-1"}})", {}, {}},
        {R"({"data":{"orderId":"o-1"}})", {}, {}},
        {R"(["item_change"])", {}, {}},
        {R"({"event":"item_change","data":{"isNew":"yes","orderId":"o-1"}})", {}, {}},
        {R"({"event":"item_change","data":{"orderIds":"o-1"}})", {}, {}},
        {R"({"event":7})", {}, {}},
    };
    for (const auto& c : cases) {
        KdsLiveEventsFixture f;
        f.receive(c.payload);
        EXPECT_EQ(f.repo->calls, c.requests) << c.payload;
        EXPECT_EQ(f.sounds, c.sounds) << c.payload;
    }
}

TEST(KdsOrderEventsTest, SettingsChangedByTheSignedInEmployeeApplyAtOnceAndReload) {
    struct Case {
        const char* payload;
        KdsShopAppearanceSettingEnum fontSize;
        QStringList requests;
    } cases[] = {
        {R"({"event":"setting","data":{"employeeId":"emp-1","settingKey":"appearance","settingValue":{"fontSize":"large"}}})",
         KdsShopAppearanceSettingEnum::large, kLiveLoadAll},
        {R"({"event":"setting","data":{"employeeId":"emp-2","settingKey":"appearance","settingValue":{"fontSize":"large"}}})",
         KdsShopAppearanceSettingEnum::medium,
         {}},
        {R"({"event":"setting","data":{"settingKey":"appearance","settingValue":{"fontSize":"large"}}})",
         KdsShopAppearanceSettingEnum::medium,
         {}},
        {R"({"event":"setting","data":{"employeeId":"emp-1","settingKey":"sound","settingValue":{"fontSize":"large"}}})",
         KdsShopAppearanceSettingEnum::medium,
         {}},
        {R"({"event":"setting","data":{"employeeId":"emp-1","settingKey":"unknown","settingValue":{"fontSize":"large"}}})",
         KdsShopAppearanceSettingEnum::medium,
         {}},
        {R"({"event":"setting","data":{"employeeId":"emp-1","settingKey":"appearance"}})",
         KdsShopAppearanceSettingEnum::medium,
         {}},
        // Readable key, unreadable value: the setting stays, the orders still reload.
        {R"({"event":"setting","data":{"employeeId":"emp-1","settingKey":"appearance","settingValue":"large"}})",
         KdsShopAppearanceSettingEnum::medium, kLiveLoadAll},
    };
    for (const auto& c : cases) {
        KdsLiveEventsFixture f;
        f.receive(c.payload);
        EXPECT_EQ(f.config->state().appearance.fontSize, c.fontSize) << c.payload;
        EXPECT_EQ(f.repo->calls, c.requests) << c.payload;
    }
}

TEST(KdsOrderEventsTest, NothingHappensOnceTheDisplayHasClosed) {
    KdsLiveEventsFixture f;
    f.bloc->close();
    f.receive(R"({"event":"hold"})");
    f.handler.onOrderTopicResumed();
    EXPECT_TRUE(f.repo->calls.isEmpty());
}

// A manager whose broker never answers: the delivery is handed to its stream by the test.
OrderTopicListener::ManagerFactory unreachableBroker() {
    const quint16 port = freeLoopbackPort();
    return [port] {
        MqttSettings s;
        s.serverUri = QStringLiteral("tcp://127.0.0.1:%1").arg(port);
        s.backoffBase = std::chrono::milliseconds(50);
        return std::make_unique<MQTTClientManager>(s);
    };
}

struct RecordingHandler final : OrderTopicHandler {
    std::vector<std::string> messages;
    int resumed = 0;
    void onOrderTopicMessage(const json::Json& payload) override { messages.push_back(payload.dump()); }
    void onOrderTopicResumed() override { ++resumed; }
};

MqttMessage on(const char* topic, const QByteArray& payload) { return {QString::fromLatin1(topic), payload}; }

TEST(OrderTopicListenerTest, EveryMessageOfADeliveryOnTheTopicReachesTheHandlerInOrder) {
    auto handler = std::make_shared<RecordingHandler>();
    OrderTopicListener listener(QStringLiteral("shop-1"), unreachableBroker(), handler);
    EXPECT_EQ(listener.topic(), "order_shop_shop-1");
    listener.open();
    ASSERT_TRUE(listener.manager());
    listener.manager()->messagesStream().add({on("order_shop_shop-1", R"({"n":1})"), on("order_shop_shop-2", R"({"n":2})"),
                                              on("order_shop_shop-1", "not json"), on("order_shop_shop-1", "\xff\xfe"),
                                              on("order_shop_shop-1", R"({"n":3})"), on("order_shop_shop-1", "[4]")});
    EXPECT_EQ(handler->messages, (std::vector<std::string>{R"({"n":1})", R"({"n":3})", "[4]"}));

    listener.close();
    listener.close();
    EXPECT_FALSE(listener.manager());
    EXPECT_EQ(handler->resumed, 0);
}

TEST(OrderTopicListenerTest, WithoutAShopNothingIsOpened) {
    auto handler = std::make_shared<RecordingHandler>();
    int made = 0;
    OrderTopicListener listener(
        QString(),
        [&made] {
            ++made;
            return std::unique_ptr<MQTTClientManager>();
        },
        handler);
    listener.open();
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(listener.manager());
}

TEST(OrderTopicListenerTest, AHandlerThatIsGoneHearsNothing) {
    auto handler = std::make_shared<RecordingHandler>();
    OrderTopicListener listener(QStringLiteral("shop-1"), unreachableBroker(), handler);
    listener.open();
    std::weak_ptr<RecordingHandler> weak = handler;
    handler.reset();
    listener.manager()->messagesStream().add({on("order_shop_shop-1", R"({"n":1})")});
    EXPECT_TRUE(weak.expired());
}

TEST(KdsDisplaySessionTest, OpeningStartsTheClockAndLoadsClosingStopsEverythingOfTheDisplay) {
    auto repo = std::make_shared<FakeKdsRepository>();
    auto bloc = std::make_shared<KdsOrderBloc>(repo);
    auto config = std::make_shared<KdsConfigCubit>(repo);
    TimeService clock;
    KdsDisplaySession session(
        {bloc, config, &clock, nullptr, [] { return QStringLiteral("emp-1"); }, QStringLiteral("shop-1"), unreachableBroker()});
    session.start();
    ASSERT_TRUE(waitUntil([&] { return bloc->runningHandlers() == 0 && repo->calls.size() == 3; }));
    EXPECT_EQ(repo->calls, (QStringList{"getShopSetting", "getOrders", "getSummaryItems"}));
    EXPECT_TRUE(clock.isRunning());
    EXPECT_TRUE(bloc->schedule().isActive());
    ASSERT_TRUE(session.events().listener().manager());

    session.close();
    EXPECT_FALSE(clock.isRunning());
    EXPECT_TRUE(bloc->isClosed());
    EXPECT_FALSE(bloc->schedule().isActive());
    EXPECT_FALSE(session.events().listener().manager());
    session.start();
    QTest::qWait(20);
    EXPECT_EQ(repo->calls.size(), 3) << "a closed display does not open again";
}

TEST(KdsDisplaySessionTest, TheRegistryGivesEachDisplayItsOwnOrderHolderAndTheOneConfiguration) {
    getIt().registerSingleton<KdsRepository>(std::make_shared<FakeKdsRepository>());
    kds_feature::registerModule(RouteRegistry::instance());
    const KdsDisplaySession::Deps first = KdsDisplaySession::fromRegistry();
    const KdsDisplaySession::Deps second = KdsDisplaySession::fromRegistry();
    ASSERT_TRUE(first.orders && second.orders);
    EXPECT_NE(first.orders, second.orders);
    ASSERT_TRUE(first.config);
    EXPECT_EQ(first.config, second.config);
    EXPECT_EQ(first.clock, &TimeService::instance());
    EXPECT_TRUE(first.shopId.isEmpty()) << "nobody signed in: no connection";
    EXPECT_EQ(first.userId(), QString());
    first.orders->close();
    second.orders->close();
    getIt().reset();
}

// ---- the shared clock ----

TEST(TimeServiceTest, ListenersShareEachTickFromTheNextOneOn) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 1, 12, 0, 0));
    TimeService time;
    std::vector<DateTime> a, b;
    Subscription early = time.listenCurrentTime([&](const DateTime& t) { a.push_back(t); });
    time.tick();
    EXPECT_TRUE(a.empty()) << "not started: nobody hears anything";
    time.startTimer();
    EXPECT_TRUE(time.isRunning());
    Subscription first = time.listenCurrentTime([&](const DateTime& t) { a.push_back(t); });
    EXPECT_TRUE(a.empty()) << "nothing at the moment of subscribing";
    time.tick();
    Subscription second = time.listenCurrentTime([&](const DateTime& t) { b.push_back(t); });
    clock->advanceMs(1000);
    time.tick();
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[1], b[0]);
    EXPECT_TRUE(b[0].isUtc());
    EXPECT_EQ(b[0].epochMicros(), clock->now().epochMicros());

    time.dispose();
    EXPECT_FALSE(time.isRunning());
    EXPECT_EQ(time.listenerCount(), 0u) << "open listenings end";
    Subscription late = time.listenCurrentTime([&](const DateTime& t) { b.push_back(t); });
    time.tick();
    EXPECT_EQ(b.size(), 1u) << "stopped: nothing until it starts again";
    time.startTimer();
    Subscription again = time.listenCurrentTime([&](const DateTime& t) { b.push_back(t); });
    time.tick();
    EXPECT_EQ(b.size(), 2u);
    EXPECT_EQ(a.size(), 2u);
}

TEST(TimeServiceTest, TheTimerTicksOnItsOwnAndStartingAgainKeepsTheListeners) {
    TimeService time;
    time.startTimer();
    int ticks = 0;
    Subscription s = time.listenCurrentTime([&](const DateTime&) { ++ticks; });
    time.startTimer();
    EXPECT_EQ(time.listenerCount(), 1u);
    EXPECT_TRUE(waitUntil([&] { return ticks >= 1; }, 2500));
    // A listener may stop the clock from inside a tick.
    Subscription stopper = time.listenCurrentTime([&](const DateTime&) { time.dispose(); });
    time.tick();
    EXPECT_FALSE(time.isRunning());
}

}  // namespace
