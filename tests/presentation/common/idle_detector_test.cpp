// The idle lock: when it is in force, the timer with its generations, activity, the popup and
// what happens when the popup fails.
#include "presentation/common/idle_detector/idle_detector_cubit.h"

#include "common/core/project.h"
#include "fakes/fake_session_repositories.h"
#include "presentation/common/user/user_cubit.h"
#include "shared_state_test_support.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>

using namespace pos;
using namespace pos::test;
using namespace std::chrono_literals;

namespace {

struct ForceCase {
    const char* name;
    const char* brand;
    std::optional<double> shopTimeout;
    std::vector<UserPermissionEnum> rights;
    std::optional<qint64> seconds;  // absent: not in force
};

class IdleForceTable : public ::testing::TestWithParam<ForceCase> {
protected:
    void TearDown() override { Project::resetOverride(); }
};

TEST_P(IdleForceTable, InForceOnlyForOmbrixWithATimeoutAndWithoutTheRight) {
    const ForceCase& c = GetParam();
    Project::overrideForTests(QString::fromLatin1(c.brand));
    UserState s;
    s.user = makeUser("u1", c.rights);
    s.currentShop = makeShop("shop-1", UserRole::unknown, c.shopTimeout);
    s.currentShift = makeShift("sh-1");
    const auto t = idleLockTimeout(s);
    ASSERT_EQ(t.has_value(), c.seconds.has_value());
    if (t) {
        EXPECT_EQ(t->count(), *c.seconds);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdleForceTable,
    ::testing::Values(
        ForceCase{"ombrix_300", "ombrix", 300.0, {}, 300}, ForceCase{"ombrix_fraction", "ombrix", 90.7, {}, 90},
        ForceCase{"ombrix_zero", "ombrix", 0.0, {}, std::nullopt},
        ForceCase{"ombrix_missing", "ombrix", std::nullopt, {}, std::nullopt},
        ForceCase{"ombrix_manager_still_asked", "ombrix", 60.0, {UserPermissionEnum::kiosk_manager}, 60},
        ForceCase{
            "ombrix_bypass_right", "ombrix", 60.0, {UserPermissionEnum::kiosk_disable_account_switch_timeout}, std::nullopt},
        ForceCase{"vantorel", "vantorel", 300.0, {}, std::nullopt}, ForceCase{"peltara", "peltara", 300.0, {}, std::nullopt},
        ForceCase{"drevik", "drevik", 300.0, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the timer ------------------------------------------------------------------------------------

TEST(IdleDetectorCubitTest, StartsActiveWithoutTimerAndA24HourTimeout) {
    IdleDetectorCubit cubit;
    EXPECT_FALSE(cubit.state().idle);
    EXPECT_FALSE(cubit.isTimerRunning());
    EXPECT_EQ(cubit.timeout(), std::chrono::milliseconds(86400s));
}

TEST(IdleDetectorCubitTest, ExpiresOnceAndConfirmActivityStartsAFreshTimer) {
    IdleDetectorCubit cubit;
    cubit.updateTimeout(30ms);
    cubit.resume();
    ASSERT_TRUE(waitUntil([&] { return cubit.state().idle; }, 2000));
    EXPECT_FALSE(cubit.isTimerRunning());
    cubit.resume();  // no timer while idle
    cubit.resetTimer();
    EXPECT_FALSE(cubit.isTimerRunning());
    cubit.confirmActivity();
    EXPECT_FALSE(cubit.state().idle);
    EXPECT_TRUE(cubit.isTimerRunning());
}

TEST(IdleDetectorCubitTest, ActivityKeepsPushingTheTimeOutBack) {
    // Each reset comes a tenth of the time-out after the last one, so a busy machine that
    // stretches the pauses several times over still resets before the time-out.
    IdleDetectorCubit cubit;
    cubit.updateTimeout(500ms);
    cubit.resume();
    for (int i = 0; i < 5; ++i) {
        await(delay(50ms));
        cubit.resetTimer();
    }
    EXPECT_FALSE(cubit.state().idle);
    ASSERT_TRUE(waitUntil([&] { return cubit.state().idle; }, 2000));
}

TEST(IdleDetectorCubitTest, TimeoutChangeRestartsARunningTimerAndOnlyStoresWhilePaused) {
    IdleDetectorCubit cubit;
    cubit.resume();
    const quint64 g = cubit.generation();
    cubit.updateTimeout(5s);
    EXPECT_EQ(cubit.generation(), g + 1);  // restarted
    cubit.pause();
    cubit.updateTimeout(7s);
    EXPECT_EQ(cubit.generation(), g + 1);
    EXPECT_FALSE(cubit.isTimerRunning());
    EXPECT_EQ(cubit.timeout(), std::chrono::milliseconds(7s));
}

TEST(IdleDetectorCubitTest, DialogPauseHoldsUntilTheDialogCloses) {
    IdleDetectorCubit cubit;
    cubit.updateTimeout(20ms);
    cubit.pauseForDialog();
    cubit.resume();  // ignored while the dialog is open
    cubit.confirmActivity();
    EXPECT_FALSE(cubit.isTimerRunning());
    cubit.resumeFromDialog();
    EXPECT_TRUE(cubit.isTimerRunning());
}

// ---- the controller over the user state -------------------------------------------------------

class IdleControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Project::overrideForTests(QStringLiteral("ombrix"));
        auth = std::make_shared<FakeAuthRepository>();
        shift = std::make_shared<FakeShiftRepository>();
        user = std::make_shared<UserCubit>(auth, shift);
        user->setDelegate(std::make_shared<RecordingDelegate>());
        cubit = std::make_shared<IdleDetectorCubit>();
        controller = std::make_unique<IdleDetectorController>(cubit, user, [this]() { return dialog(); });
    }
    void TearDown() override {
        // A popup still open would outlive the fixture.
        cubit->updateTimeout(std::chrono::hours(1));
        closeDialog = true;
        waitUntil([&] { return dialogsRunning == 0; }, 2000);
        controller.reset();
        Project::resetOverride();
    }
    // The popup stays open until the test closes it, so the paused state can be looked at.
    QCoro::Task<> dialog() {
        ++opened;
        ++dialogsRunning;
        while (!closeDialog) co_await delay(1ms);
        closeDialog = false;
        --dialogsRunning;
        if (failDialog) throw std::runtime_error("popup could not open");
    }
    void signInWithShift(std::optional<double> timeout, std::vector<UserPermissionEnum> rights = {}) {
        auth->loginReply.data = std::vector<Shop>{makeShop("shop-1")};
        await(user->login("demo", "0900", "1"));
        auth->selectShopReply.data = LoginRes{QStringLiteral("t"), makeUser("u1", rights)};
        await(user->selectShop(makeShop("shop-1", UserRole::unknown, timeout)));
        shift->summaryReply.data = makeShift("sh-1");
        await(user->getCurrentShift());
    }

    std::shared_ptr<FakeAuthRepository> auth;
    std::shared_ptr<FakeShiftRepository> shift;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<IdleDetectorCubit> cubit;
    std::unique_ptr<IdleDetectorController> controller;
    int opened = 0;
    bool failDialog = false;
    bool closeDialog = false;
    int dialogsRunning = 0;
};

TEST_F(IdleControllerTest, NothingRunsUntilUserShopAndShiftAreAllKnown) {
    auth->loginReply.data = std::vector<Shop>{makeShop("shop-1")};
    await(user->login("demo", "0900", "1"));
    auth->selectShopReply.data = LoginRes{QStringLiteral("t"), makeUser("u1")};
    await(user->selectShop(makeShop("shop-1", UserRole::unknown, 300.0)));
    EXPECT_TRUE(controller->inForce());
    EXPECT_EQ(cubit->timeout(), std::chrono::milliseconds(300s));
    controller->onActivity();  // start-shift screen: no shift yet
    EXPECT_FALSE(cubit->isTimerRunning());
    shift->summaryReply.data = makeShift("sh-1");
    await(user->getCurrentShift());
    EXPECT_TRUE(cubit->isTimerRunning());
    await(user->logout());
    EXPECT_FALSE(cubit->isTimerRunning());
}

TEST_F(IdleControllerTest, PointerAndKeyEventsResetTheTimerAndStillReachTheScreen) {
    signInWithShift(300.0);
    QObject window;
    controller->install(&window);
    const std::vector<QEvent::Type> kinds{QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::KeyPress};
    for (QEvent::Type kind : kinds) {
        const quint64 g = cubit->generation();
        QEvent e(kind);
        QCoreApplication::sendEvent(&window, &e);
        EXPECT_EQ(cubit->generation(), g + 1) << int(kind);
    }
    const quint64 g = cubit->generation();
    QEvent other(QEvent::Paint);
    QCoreApplication::sendEvent(&window, &other);
    EXPECT_EQ(cubit->generation(), g);
}

TEST_F(IdleControllerTest, IdleOpensThePopupAndClosingItRestartsTheTimer) {
    signInWithShift(300.0);
    cubit->updateTimeout(20ms);
    cubit->resetTimer();
    ASSERT_TRUE(waitUntil([&] { return opened == 1; }, 2000));
    EXPECT_TRUE(cubit->isPausedForDialog());
    controller->onActivity();  // ignored while the popup is open
    EXPECT_FALSE(cubit->isTimerRunning());
    cubit->updateTimeout(60s);  // so that the restarted timer does not fire again during the checks
    closeDialog = true;
    ASSERT_TRUE(waitUntil([&] { return !cubit->isPausedForDialog(); }, 2000));
    EXPECT_FALSE(cubit->state().idle);
    EXPECT_TRUE(cubit->isTimerRunning());
    EXPECT_EQ(opened, 1);
}

TEST_F(IdleControllerTest, AFailedPopupComesBackAfterTheNextTimeOut) {
    signInWithShift(300.0);
    failDialog = true;
    cubit->updateTimeout(20ms);
    cubit->resetTimer();
    ASSERT_TRUE(waitUntil([&] { return opened == 1; }, 2000));
    closeDialog = true;  // the popup fails
    ASSERT_TRUE(waitUntil([&] { return !cubit->isPausedForDialog(); }, 2000));
    EXPECT_FALSE(cubit->state().idle);
    EXPECT_TRUE(cubit->isTimerRunning());  // never silent
    ASSERT_TRUE(waitUntil([&] { return opened >= 2; }, 2000));
}

TEST_F(IdleControllerTest, BypassRightKeepsTheLockOff) {
    signInWithShift(300.0, {UserPermissionEnum::kiosk_disable_account_switch_timeout});
    EXPECT_FALSE(controller->inForce());
    controller->onActivity();
    EXPECT_FALSE(cubit->isTimerRunning());
}

TEST_F(IdleControllerTest, OtherBrandsNeverLock) {
    Project::overrideForTests(QStringLiteral("vantorel"));
    signInWithShift(300.0);
    EXPECT_FALSE(controller->inForce());
    EXPECT_FALSE(cubit->isTimerRunning());
    EXPECT_EQ(cubit->timeout(), std::chrono::milliseconds(300s));  // still follows the shop
}

}  // namespace
