// Notification counters and the sound / voice holder, with the real voice queue over a fake
// speech engine.
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"

#include "fakes/fake_platform_services.h"
#include "fakes/fake_session_repositories.h"
#include "generated/s.h"
#include "shell/wrappers/notification_voice_service.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

class FakeNotificationInteractor final : public NotificationInteractor {
public:
    BaseResponse<CountOnlineOrder> reply;
    std::exception_ptr error;
    QCoro::Task<BaseResponse<CountOnlineOrder>> getCountOnlineOrder() override {
        if (error) std::rethrow_exception(error);
        co_return std::as_const(reply);
    }
};

TEST(NotificationCubitTest, CountShowsTheBadgeOnlyAboveZeroAndFailureKeepsTheState) {
    auto interactor = std::make_shared<FakeNotificationInteractor>();
    auto badge = std::make_shared<FakeNotificationBadgeService>();
    NotificationCubit cubit(interactor, badge);
    interactor->reply.data = CountOnlineOrder{3};
    await(cubit.getCountOnlineOrder());
    EXPECT_EQ(cubit.state().countOnlineOrder, 3);
    EXPECT_EQ(badge->calls, QStringList{"show 3"});
    interactor->reply.data.reset();
    await(cubit.getCountOnlineOrder());
    EXPECT_EQ(cubit.state().countOnlineOrder, 0);
    EXPECT_EQ(badge->calls.size(), 1);
    cubit.setCountOnlineOrder(5);
    interactor->error = httpFailure(500, std::nullopt);
    await(cubit.getCountOnlineOrder());
    EXPECT_EQ(cubit.state().countOnlineOrder, 5);
}

TEST(NotificationCubitTest, EventsAndResetsTouchOnlyTheirOwnFields) {
    NotificationCubit cubit(std::make_shared<FakeNotificationInteractor>());
    const HelpTable t{QStringLiteral("shop-1"), QStringLiteral("t-4"), QStringLiteral("Table 4")};
    struct Step {
        std::function<void()> act;
        NotificationState expected;
    };
    const std::vector<Step> steps{
        {[&] { cubit.setCountOnlineOrder(2); }, {std::nullopt, false, std::nullopt, false, 2}},
        {[&] { cubit.addNewOrder("o-1"); }, {std::nullopt, false, QStringLiteral("o-1"), true, 2}},
        {[&] { cubit.addTableNeedToHelp(t); }, {t, true, QStringLiteral("o-1"), true, 2}},
        {[&] { cubit.resetOrder(); }, {t, true, std::nullopt, false, 2}},
        {[&] { cubit.addNewOrder("o-2"); }, {t, true, QStringLiteral("o-2"), true, 2}},
        {[&] { cubit.resetTable(); }, {std::nullopt, false, QStringLiteral("o-2"), true, 2}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].act();
        EXPECT_EQ(cubit.state(), steps[i].expected) << "step " << i;
    }
}

// ---- sound and voice -----------------------------------------------------------------------------

class ScriptedSoundInteractor final : public NotificationSoundInteractor {
public:
    NotificationConfig config;
    std::optional<NotificationConfig> saved;
    Currency currency = Currency::usd;
    BaseResponse<Order> order;
    int orderLoads = 0;
    QStringList events;  // "sound" and "say <text>" in the order they reached the services
    std::shared_ptr<NotificationVoiceServiceImpl> voice;

    NotificationConfig getNotificationConfig() override { return config; }
    void saveNotificationConfig(const NotificationConfig& c) override { saved = c, config = c; }
    Currency getCurrency() override { return currency; }
    QCoro::Task<BaseResponse<Order>> getOrderById(QString) override {
        ++orderLoads;
        co_return std::as_const(order);
    }
    QCoro::Task<> playNotiSound() override {
        events << QStringLiteral("sound");
        co_return;
    }
    QCoro::Task<> speak(QString text) override {
        events << QStringLiteral("say ") + text;
        if (voice) co_await voice->play(text);
    }
    bool isSupportedLocale() const override { return voice && voice->isSupportedLocale(); }
};

OrderItem item(std::optional<QString> name, std::optional<QString> size, qint64 qty) {
    OrderItem i;
    i.productName = name;
    i.productSizeName = size;
    i.qty = qty;
    return i;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        interactor = std::make_shared<ScriptedSoundInteractor>();
        Order o;
        o.orderItems = {item("Pho", "Large", 2), item(std::nullopt, std::nullopt, 1), item("Tea", std::nullopt, 1),
                        item("", "", 4)};
        interactor->order.data = o;
    }
    std::shared_ptr<NotificationSoundCubit> make(bool sound, bool voice) {
        interactor->config = NotificationConfig{.enableSound = sound, .enableVoice = voice};
        return std::make_shared<NotificationSoundCubit>(interactor);
    }
    std::shared_ptr<ScriptedSoundInteractor> interactor;
};

struct SwitchCase {
    const char* name;
    bool sound, voice;
    int orderLoads;
    QStringList newOrder;
};

class SwitchTable : public SoundTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTable, NewOrderFollowsTheSwitches) {
    auto cubit = make(GetParam().sound, GetParam().voice);
    await(cubit->notiNewOrder("o-1"));
    EXPECT_EQ(interactor->orderLoads, GetParam().orderLoads);
    QStringList expected;
    for (const QString& e : GetParam().newOrder) {
        if (e == QStringLiteral("pho"))
            expected << QStringLiteral("say ") + S::current().speakOrderItems("2", "Pho Large");
        else if (e == QStringLiteral("tea"))
            expected << QStringLiteral("say ") + S::current().speakOrderItems("1", "Tea");
        else
            expected << e;
    }
    EXPECT_EQ(interactor->events, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchTable,
                         ::testing::Values(SwitchCase{"both_off", false, false, 0, {}},
                                           SwitchCase{"sound_only", true, false, 1, {"sound"}},
                                           SwitchCase{"voice_only", false, true, 1, {"pho", "tea"}},
                                           SwitchCase{"both_on", true, true, 1, {"sound", "pho", "tea"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, WaitingOrderAndPaidFollowTheirSwitches) {
    const QString said = QStringLiteral("say ") + S::current().speakNewOrder(QStringLiteral("42"));
    struct Case {
        bool sound, voice;
        QStringList waiting;
        bool paidSpoken;
    };
    const std::vector<Case> cases{{false, false, {}, false},
                                  {true, false, {"sound"}, false},
                                  {false, true, {said}, true},
                                  {true, true, {"sound", said}, true}};
    for (const auto& c : cases) {
        interactor->events.clear();
        auto cubit = make(c.sound, c.voice);
        await(cubit->notiWaitingOrder(QStringLiteral("42")));
        EXPECT_EQ(interactor->events, c.waiting) << c.sound << c.voice;
        interactor->events.clear();
        cubit->notiOrderPaid(1250);
        waitUntil([&] { return !interactor->events.isEmpty(); }, c.paidSpoken ? 2000 : 30);
        EXPECT_EQ(interactor->events.size(), c.paidSpoken ? 1 : 0);
        if (c.paidSpoken) {
            EXPECT_TRUE(interactor->events[0].contains(S::current().usd()));
        }
    }
}

TEST_F(SoundTest, SwitchesAreStoredAndANewHolderReadsThem) {
    auto cubit = make(true, false);
    EXPECT_FALSE(cubit->disable());
    cubit->updateVoice(true);
    cubit->updateSound(false);
    EXPECT_EQ(cubit->state(), (NotificationSoundState{true, false}));
    ASSERT_TRUE(interactor->saved);
    EXPECT_EQ(*interactor->saved, (NotificationConfig{.enableSound = false, .enableVoice = true}));
    NotificationSoundCubit later(interactor);
    EXPECT_EQ(later.state(), (NotificationSoundState{true, false}));
}

TEST_F(SoundTest, VoiceQueueSpeaksOneAfterAnotherInOrder) {
    FakeSpeechEngine* engine = nullptr;
    interactor->voice = std::make_shared<NotificationVoiceServiceImpl>([] { return QStringLiteral("en"); },
                                                                       [&engine]() {
                                                                           auto e = std::make_unique<FakeSpeechEngine>();
                                                                           engine = e.get();
                                                                           return e;
                                                                       });
    await(interactor->voice->init());
    ASSERT_TRUE(waitUntil([&] { return interactor->voice->isSupportedLocale(); }));
    auto cubit = make(true, true);
    EXPECT_TRUE(cubit->isSupportedLocale());
    await(cubit->notiNewOrder("o-1"));
    await(cubit->notiWaitingOrder(QStringLiteral("42")));
    ASSERT_NE(engine, nullptr);
    const QStringList expected{S::current().speakOrderItems("2", "Pho Large"), S::current().speakOrderItems("1", "Tea"),
                               S::current().speakNewOrder(QStringLiteral("42"))};
    // Only the first is being spoken; each next one starts when the previous finished.
    for (int i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(engine->spoken.size(), i + 1);
        EXPECT_EQ(engine->spoken.last(), expected[i]);
        engine->complete();
    }
    EXPECT_EQ(engine->spoken, expected);
    EXPECT_TRUE(interactor->voice->queue().isEmpty());
}

}  // namespace
