// The splash's initial load and first screen, the root view's sign-in hooks, and the shell's
// overlays in a real window (toasts, loading overlay, offline banner) with screenshots.
#include "fakes/fake_platform_services.h"
#include "fakes/fake_shell_session.h"
#include "fakes/log_capture.h"
#include "presentation/app/app_root.h"
#include "presentation/app/splash_controller.h"
#include "presentation/app/toast_places.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/routes/app_navigate.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"

#include "generated/s.h"
#include "shell/services/shell_services.h"
#include "support/screen_check.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickWindow>

using namespace pos;
using test::FakeShellSession;

namespace {

SessionUser cashier() { return SessionUser{"u1", true, false}; }
SessionUser kitchen() { return SessionUser{"k1", false, true}; }
SessionShop shop(QString id = "s1") { return SessionShop{id, true, false, {}}; }

struct SplashRun {
    std::shared_ptr<FakeShellSession> session = std::make_shared<FakeShellSession>();
    QStringList navigated;
    int mqtt = 0;
    int autoUpdater = 0;
    std::unique_ptr<SplashController> splash;

    // Signed in as `user` at `at`, whose shift read answers `shift`.
    void signIn(SessionUser user, SessionShop at, ShiftRead shift = ShiftRead{ShiftReadKind::open}) {
        session->loggedIn = true;
        session->user = std::move(user);
        session->shop = std::move(at);
        session->shift = std::move(shift);
    }
    void make(bool desktop = true, update::AppUpdateStatus status = {}) {
        SplashDeps d;
        d.session = session;
        d.desktop = desktop;
        d.configureAutoUpdater = [this]() -> QCoro::Task<> {
            ++autoUpdater;
            co_return;
        };
        d.checkForUpdate = [status]() -> QCoro::Task<update::AppUpdateStatus> { co_return status; };
        d.connectMqtt = [this]() {
            ++mqtt;
            session->calls << "connectMqtt";
        };
        d.replaceRoute = [this](const QString& r, RouteArguments a) {
            navigated << r + (routeArg<HomeArgs>(a) ? "(HomeArgs)" : "");
        };
        splash = std::make_unique<SplashController>(d);
    }
    void runToEnd() {
        splash->start();
        test::spin(20);
        splash->logoTimeOver();
        test::waitUntil([&]() { return !navigated.isEmpty(); }, 2000);
    }
};

}  // namespace

TEST(ShellSplashDecision, FirstScreenForTheSignedInState) {
    struct Case {
        std::optional<SessionUser> user;
        std::optional<SessionShop> shop;
        std::optional<ShiftRead> shift;
        QString route;
    };
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, std::nullopt, "/onboarding"},
        {cashier(), std::nullopt, ShiftRead{ShiftReadKind::open}, "/onboarding"},
        {std::nullopt, shop(), ShiftRead{ShiftReadKind::open}, "/onboarding"},
        {cashier(), shop(), std::nullopt, "/startShift"},
        {cashier(), shop(), ShiftRead{ShiftReadKind::none}, "/startShift"},
        {cashier(), shop(), ShiftRead{ShiftReadKind::failed, "network"}, "/startShift"},
        {cashier(), shop(), ShiftRead{ShiftReadKind::open}, "/home"},
    };
    for (const auto& c : cases) EXPECT_EQ(SplashController::nextRoute(c.user, c.shop, c.shift), c.route);
}

TEST(ShellSplash, NoSignInGoesToOnboardingAfterTheLogo) {
    SplashRun run;
    run.make();
    run.splash->start();
    test::spin(50);
    EXPECT_FALSE(run.splash->loading());
    EXPECT_TRUE(run.navigated.isEmpty());  // the logo time is not over yet
    run.splash->logoTimeOver();
    EXPECT_EQ(run.navigated, QStringList({"/onboarding"}));
    EXPECT_EQ(run.mqtt, 0);
    EXPECT_EQ(run.autoUpdater, 1);
    EXPECT_EQ(run.session->calls, QStringList({"initSettings", "isLoggedIn"}));
}

TEST(ShellSplash, SignedInWithOpenShiftLoadsInOrderThenHome) {
    SplashRun run;
    run.signIn(cashier(), shop("s1"));
    run.make();
    run.runToEnd();
    EXPECT_EQ(run.navigated, QStringList({"/home(HomeArgs)"}));
    EXPECT_EQ(run.session->calls,
              QStringList({"initSettings", "isLoggedIn", "getUserInfo", "getUserInfo done", "getCurrentShift",
                           "getCurrentShift done", "getCurrentShop", "connectMqtt", "getSetting", "getSetting done",
                           "startShopLoads s1"}));
}

TEST(ShellSplash, EmptyShopIdConnectsAndReadsShiftButLoadsNothing) {
    SplashRun run;
    run.signIn(cashier(), shop(""));
    run.make();
    run.runToEnd();
    EXPECT_EQ(run.mqtt, 1);
    EXPECT_TRUE(run.session->calls.contains("getCurrentShift"));
    EXPECT_FALSE(run.session->calls.contains("getSetting"));
    EXPECT_EQ(run.navigated, QStringList({"/home(HomeArgs)"}));
}

TEST(ShellSplash, KitchenOnlyUserGoesToStartShiftWithoutShiftRead) {
    SplashRun run;
    run.signIn(kitchen(), shop());
    run.make();
    run.runToEnd();
    // The shift asked beside the profile does not count for a user who takes no orders.
    EXPECT_EQ(run.navigated, QStringList({"/startShift"}));
}

// With every answer of the back office late, the first screen waits for no more of them in a
// row than its choice needs: the profile and the shift are asked together, the shop's settings
// and loads once the profile is there, and the home is shown without waiting for the settings.
TEST(ShellSplash, TheFirstScreenWaitsOnlyForTheShiftAskedBesideTheProfile) {
    SplashRun run;
    run.signIn(cashier(), shop("s1"));
    run.session->holdUser = run.session->holdShift = run.session->holdSetting = true;
    run.make();
    run.splash->start();
    run.splash->logoTimeOver();
    ASSERT_TRUE(test::waitUntil([&]() { return run.session->calls.contains("getCurrentShift"); }));
    EXPECT_TRUE(run.session->calls.contains("getUserInfo"));
    EXPECT_FALSE(run.session->calls.contains("getUserInfo done"));
    run.session->holdUser = false;
    ASSERT_TRUE(test::waitUntil([&]() { return run.session->calls.contains("startShopLoads s1"); }));
    EXPECT_TRUE(run.session->calls.contains("getSetting"));
    EXPECT_TRUE(run.navigated.isEmpty()) << "the shift is not there yet";
    run.session->holdShift = false;
    ASSERT_TRUE(test::waitUntil([&]() { return !run.navigated.isEmpty(); }));
    EXPECT_EQ(run.navigated, QStringList({"/home(HomeArgs)"}));
    EXPECT_FALSE(run.session->calls.contains("getSetting done")) << "the home waits not for the settings";
    run.session->holdSetting = false;
    ASSERT_TRUE(test::waitUntil([&]() { return run.session->calls.contains("getSetting done"); }));
    EXPECT_EQ(run.navigated, QStringList({"/home(HomeArgs)"}));
}

TEST(ShellSplash, FailedShiftReadGoesToStartShift) {
    SplashRun run;
    run.signIn(cashier(), shop(), ShiftRead{ShiftReadKind::failed, "timeout"});
    run.make();
    run.runToEnd();
    EXPECT_EQ(run.navigated, QStringList({"/startShift"}));
}

TEST(ShellSplash, SlowLoadKeepsTheLogoUntilItEnds) {
    SplashRun run;
    run.signIn(cashier(), shop());
    run.session->holdShift = true;
    run.make();
    run.splash->start();
    test::spin(20);
    run.splash->logoTimeOver();
    EXPECT_TRUE(run.splash->loading());
    EXPECT_TRUE(run.navigated.isEmpty());
    run.session->holdShift = false;
    ASSERT_TRUE(test::waitUntil([&]() { return !run.navigated.isEmpty(); }, 2000));
    test::spin(20);
    EXPECT_EQ(run.navigated, QStringList({"/home(HomeArgs)"}));  // exactly once
}

TEST(ShellSplash, RequiredUpdateOffDesktopStopsOnTheSplash) {
    SplashRun run;
    run.session->loggedIn = true;
    run.make(false, update::AppUpdateStatus{true, "https://example.com/app"});
    run.splash->start();
    test::spin(30);
    run.splash->logoTimeOver();
    test::spin(30);
    EXPECT_TRUE(run.splash->updateRequired());
    EXPECT_EQ(run.splash->updateUrl(), "https://example.com/app");
    EXPECT_TRUE(run.navigated.isEmpty());
    EXPECT_TRUE(run.session->calls.isEmpty());
}

TEST(ShellSplash, GoneBeforeTheLoadEndsNavigatesNowhere) {
    SplashRun run;
    run.make();
    run.splash->start();
    run.splash->detach();
    run.splash->logoTimeOver();
    test::spin(50);
    EXPECT_TRUE(run.navigated.isEmpty());
}

class FakeConnection : public RealtimeConnection {
public:
    explicit FakeConnection(QStringList* log, int n) : log_(log), n_(n) { *log_ << QString("connect %1").arg(n_); }
    void disconnect() override { *log_ << QString("disconnect %1").arg(n_); }

private:
    QStringList* log_;
    int n_;
};

class ShellHooks : public ::testing::Test {
protected:
    void SetUp() override {
        nav = std::make_unique<Navigator>(RouteEnvironment{[]() { return false; }, {}});
        Navigator::setRoot(nav.get());
        nav->push("/home");
        nav->push("/cart");
        AppRootHookDeps d;
        d.session = session;
        d.makeConnection = [this]() { return std::make_shared<FakeConnection>(&connections, ++made); };
        d.isIPInWhiteList = [this](QStringList a) -> QCoro::Task<bool> {
            asked << a;
            co_return std::as_const(allowed);
        };
        d.overlay = &LoadingOverlay::instance();
        d.toasts = &toasts;
        hooks = std::make_unique<AppRootHooks>(d);
    }
    void TearDown() override {
        hooks.reset();
        Navigator::setRoot(nullptr);
        LoadingOverlay::instance().hide();
    }
    std::shared_ptr<FakeShellSession> session = std::make_shared<FakeShellSession>();
    std::unique_ptr<Navigator> nav;
    std::unique_ptr<AppRootHooks> hooks;
    ToastCenter toasts{nullptr};
    QStringList connections;
    QList<QStringList> asked;
    bool allowed = true;
    int made = 0;
};

TEST_F(ShellHooks, NewConnectionReplacesTheDisconnectedPreviousOne) {
    hooks->connectMqtt();
    hooks->connectMqtt();
    EXPECT_EQ(connections, QStringList({"connect 1", "disconnect 1", "connect 2"}));
    hooks->onLogout();
    EXPECT_EQ(connections.last(), "disconnect 2");
    EXPECT_EQ(nav->names(), QStringList({"/onboarding"}));
    EXPECT_EQ(session->calls, QStringList({"clearOnLogout"}));
}

TEST_F(ShellHooks, SignInLoadsTheShopAndChecksTheWhiteList) {
    session->loggedIn = true;
    session->shop = SessionShop{"s1", true, true, {QString("1.2.3.4"), std::nullopt}};
    test::await(hooks->onLoggedIn(session->shop));
    EXPECT_EQ(session->calls.mid(0, 3), QStringList({"getSetting", "getSetting done", "startShopLoads s1"}));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringList({"1.2.3.4"}));  // absent entries dropped
    EXPECT_EQ(toasts.count(), 0);
}

TEST_F(ShellHooks, SignInWithoutShopIdLoadsNothing) {
    test::await(hooks->onLoggedIn(SessionShop{std::nullopt, false, false, {}}));
    test::await(hooks->onLoggedIn(std::nullopt));
    EXPECT_TRUE(session->calls.isEmpty());
}

TEST_F(ShellHooks, WhiteListCheckIsSkippedOrSignsOut) {
    struct Case {
        bool online, signedIn, hasSetting, check;
        std::vector<std::optional<QString>> list;
        bool asked;
    };
    const std::vector<Case> cases = {
        {false, true, true, true, {QString("1.1.1.1")}, false},
        {true, false, true, true, {QString("1.1.1.1")}, false},
        {true, true, false, true, {QString("1.1.1.1")}, false},
        {true, true, true, false, {QString("1.1.1.1")}, false},
        {true, true, true, true, {}, false},
        {true, true, true, true, {std::nullopt}, false},
        {true, true, true, true, {QString("1.1.1.1")}, true},
    };
    allowed = false;
    for (const auto& c : cases) {
        asked.clear();
        session->calls.clear();
        session->online = c.online;
        session->loggedIn = c.signedIn;
        session->shop = SessionShop{"s1", c.hasSetting, c.check, c.list};
        const int toastsBefore = toasts.count();
        test::await(hooks->checkIPWhiteList());
        EXPECT_EQ(!asked.isEmpty(), c.asked);
        EXPECT_EQ(session->calls.contains("logout"), c.asked);
        EXPECT_EQ(toasts.count() - toastsBefore, c.asked ? 1 : 0);
    }
    EXPECT_EQ(toasts.toasts().last().toMap().value("message").toString(), ShellTexts::networkNotInWhitelist());
    EXPECT_EQ(toasts.toasts().last().toMap().value("title").toString(), "Notification");
}

TEST_F(ShellHooks, SwitchAccountWithSameUserOnlyReloadsAndNavigates) {
    session->shift = ShiftRead{ShiftReadKind::open};
    test::await(hooks->onSwitchAccount(shop(), cashier(), shop(), cashier()));
    EXPECT_EQ(session->calls, QStringList({"getSetting", "getSetting done", "getCurrentShift", "getCurrentShift done"}));
    EXPECT_EQ(nav->names(), QStringList({"/home"}));
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());
}

TEST_F(ShellHooks, SwitchAccountRoutes) {
    struct Case {
        SessionUser user;
        ShiftRead shift;
        QString route;
        QVariant newShift;
    };
    const std::vector<Case> cases = {
        {SessionUser{"u2", true, false}, ShiftRead{ShiftReadKind::none}, "/startShift", true},
        {SessionUser{"u2", true, false}, ShiftRead{ShiftReadKind::failed, "x"}, "/startShift", false},
        {SessionUser{"k2", false, true}, ShiftRead{ShiftReadKind::open}, "/servingOrder", {}},
        {SessionUser{"u2", true, false}, ShiftRead{ShiftReadKind::open}, "/home", {}},
    };
    for (const auto& c : cases) {
        nav->push("/cart");
        session->calls.clear();
        session->shift = c.shift;
        test::await(hooks->onSwitchAccount(shop(), c.user, shop(), cashier()));
        EXPECT_EQ(session->calls.first(), "reloadForAccount s1");
        EXPECT_EQ(nav->names(), QStringList({c.route}));
        if (c.newShift.isValid()) {
            EXPECT_EQ(nav->topPage()->properties.value("newShift"), c.newShift);
        }
    }
}

TEST_F(ShellHooks, RenewShiftSignedInAndSignedOut) {
    LoadingOverlay::instance().show();
    session->loggedIn = true;
    test::await(hooks->onRenewShift());
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());
    EXPECT_EQ(nav->names(), QStringList({"/startShift"}));
    EXPECT_EQ(nav->topPage()->properties.value("newShift"), false);
    session->loggedIn = false;
    test::await(hooks->onRenewShift());
    EXPECT_EQ(nav->names(), QStringList({"/onboarding"}));
    EXPECT_TRUE(session->calls.contains("clearOnLogout"));
}

TEST(ShellToasts, AtMostFourTheFifthDismissesTheOldest) {
    ToastCenter toasts{nullptr};
    for (int i = 1; i <= 5; ++i) toasts.showError(QString("message %1").arg(i));
    ASSERT_EQ(toasts.count(), 4);
    EXPECT_EQ(toasts.toasts().first().toMap().value("message").toString(), "message 2");
    EXPECT_EQ(toasts.toasts().last().toMap().value("message").toString(), "message 5");
    toasts.dismiss(toasts.toasts().first().toMap().value("id").toInt());
    EXPECT_EQ(toasts.count(), 3);
    ASSERT_TRUE(test::waitUntil([&]() { return toasts.count() == 0; }, 5000));  // they go by themselves
}

TEST(ShellToasts, EachKeepsItsPlaceAndANewOneTakesTheFirstGapThatHoldsIt) {
    ToastCenter toasts{nullptr};
    ToastPlaces places;
    places.setToasts(&toasts);
    places.setSpacing(8);
    const int first = toasts.showInfo(QStringLiteral("first"));
    const int second = toasts.showInfo(QStringLiteral("second"));
    const int third = toasts.showInfo(QStringLiteral("third"));
    EXPECT_EQ(places.placeOf(first, 50), 0);
    EXPECT_EQ(places.placeOf(second, 100), 58);
    EXPECT_EQ(places.placeOf(third, 50), 166);
    EXPECT_EQ(places.placeOf(second, 120), 58) << "a taller toast keeps its top";
    EXPECT_FALSE(places.slidIn(second));
    places.markSlid(second);
    EXPECT_TRUE(places.slidIn(second)) << "a view made again for a changed list stays where it is";

    // The second goes: the third stays where it is, and the gap it leaves (58 to 186) is free.
    toasts.dismiss(second);
    EXPECT_EQ(places.placeOf(third, 50), 166);
    EXPECT_FALSE(places.slidIn(second)) << "a toast gone leaves nothing behind";
    struct Case {
        const char* what;
        qreal height;
        qreal expected;
    };
    const Case cases[] = {
        {"one that fits the gap takes it", 100, 58},
        {"one too tall for the gap comes in under the lowest", 101, 224},
    };
    for (const Case& c : cases) {
        const int fourth = toasts.showInfo(QString::fromLatin1(c.what));
        EXPECT_EQ(places.placeOf(fourth, c.height), c.expected) << c.what;
        toasts.dismiss(fourth);
    }
}

TEST(ShellBanner, ReactsOnlyToChangesOfTheOnlineFlag) {
    ConnectionBanner banner{nullptr};
    banner.onConnectivity(true);  // the first state: nothing shows
    EXPECT_FALSE(banner.isOffline());
    banner.onConnectivity(false);
    banner.onConnectivity(false);
    EXPECT_TRUE(banner.isOffline());
    EXPECT_EQ(banner.shownCount(), 1);
    banner.onConnectivity(true);
    EXPECT_FALSE(banner.isOffline());
}

TEST(ShellBadgeListener, CountChangesDriveTheBadge) {
    auto badge = std::make_shared<test::FakeNotificationBadgeService>();
    AppRootOptions o;
    o.badge = badge;
    AppRoot root(o);
    root.onOnlineOrderCount(0);  // the first state
    root.onOnlineOrderCount(3);
    root.onOnlineOrderCount(3);
    root.onOnlineOrderCount(0);
    root.onOnlineOrderCount(1);
    test::spin(10);
    EXPECT_EQ(badge->calls, QStringList({"show 3", "hide", "show 1"}));
}

class ShellWindow : public ::testing::Test {
protected:
    void TearDown() override { LoadingOverlay::instance().hide(); }
    // A root view as the app makes it, without window preparation and update checks.
    static AppRootOptions quietRoot() {
        AppRootOptions o;
        o.prepareWindow = false;
        o.configureAutoUpdater = []() -> QCoro::Task<> { co_return; };
        return o;
    }
    // Loads the root view into the fixture and waits for the onboarding page behind the splash.
    static bool startAtOnboarding(test::QuickFixture& fx, AppRoot& root) {
        if (!root.load(fx.engine())) return false;
        fx.adoptWindow(root.window());
        return fx.waitFor([&]() { return root.navigator()->currentName() == "/onboarding"; }, 3000);
    }
};

TEST_F(ShellWindow, SplashThenOnboardingAndOverlays) {
    test::QuickFixture fx;
    AppRoot root(quietRoot());
    ASSERT_TRUE(root.load(fx.engine())) << fx.errors().toStdString();
    fx.adoptWindow(root.window());
    EXPECT_EQ(root.window()->minimumWidth(), 1280);
    EXPECT_EQ(root.window()->minimumHeight(), 900);
    ASSERT_TRUE(fx.waitFor([&]() { return fx.findVisible("splashLogo") != nullptr; }));
    QQuickItem* logo = fx.findVisible("splashLogo");
    const QPointF centre = logo->mapToScene(QPointF(logo->width() / 2, logo->height() / 2));
    EXPECT_NEAR(centre.x(), root.window()->width() / 2.0, 1.0);
    EXPECT_NEAR(centre.y(), root.window()->height() / 2.0, 1.0);
    fx.waitForFrame();
    EXPECT_FALSE(fx.screenshot("shell_splash").isEmpty());

    ASSERT_TRUE(fx.waitFor([&]() { return root.navigator()->currentName() == "/onboarding"; }, 3000));
    ASSERT_TRUE(fx.waitFor([&]() { return fx.findVisible("onboardingScreen") != nullptr; }));

    root.onConnectivityChanged(false);
    ASSERT_TRUE(fx.waitFor([&]() { return fx.findVisible("offlineBannerText") != nullptr; }));
    EXPECT_EQ(fx.findVisible("offlineBannerText")->property("text").toString(), "No Internet Connection");
    root.toasts()->showError("Printer is offline", "Notification");
    test::spin(600);  // the toast has slid in
    fx.waitForFrame();
    EXPECT_FALSE(fx.screenshot("shell_offline_banner").isEmpty());

    EXPECT_EQ(fx.findVisible("loadingOverlay"), nullptr);
    LoadingOverlay::instance().show();
    EXPECT_TRUE(fx.waitFor([&]() { return fx.findVisible("loadingOverlay") != nullptr; }));
    fx.waitForFrame();
    fx.screenshotAsItIs("shell_loading_overlay");
    LoadingOverlay::instance().hide();
    EXPECT_TRUE(fx.waitFor([&]() { return fx.findVisible("loadingOverlay") == nullptr; }));
    root.onConnectivityChanged(true);
    EXPECT_TRUE(fx.waitFor([&]() { return fx.findVisible("offlineBannerText") == nullptr; }));
}

TEST_F(ShellWindow, AToastIsDrawnAboveAnOpenDialogAndTakesItsOwnTap) {
    test::QuickFixture fx;
    AppRoot root(quietRoot());
    ASSERT_TRUE(startAtOnboarding(fx, root)) << fx.errors().toStdString();
    auto answer = DialogCenter::instance().confirm(QStringLiteral("Leave the order?"));
    ASSERT_TRUE(fx.waitFor([&]() { return fx.findVisible("dialogMessage") != nullptr; }));
    root.toasts()->showInfo("Saved");
    const QString name = QStringLiteral("toast_%1").arg(root.toasts()->toasts().at(0).toMap().value("id").toInt());
    ASSERT_TRUE(fx.waitFor([&]() { return fx.findVisible(name) != nullptr; }));
    test::spin(600);  // the toast has slid in
    fx.waitForFrame();
    QQuickItem* toast = fx.findVisible(name);
    ASSERT_NE(toast, nullptr);
    // The toast's white face, between its stripe and its text, is not darkened by the dialog's barrier.
    const QImage picture = root.window()->grabWindow();
    const QPoint face = toast->mapToScene(QPointF(18, toast->height() / 2)).toPoint();
    EXPECT_EQ(picture.pixelColor(face), QColor(Qt::white)) << "the toast lies above the dialog's barrier";
    fx.screenshot("shell_toast_over_dialog");
    fx.clickAt(toast->mapToScene(QPointF(toast->width() / 2, toast->height() / 2)));
    EXPECT_TRUE(fx.waitFor([&]() { return root.toasts()->count() == 0; })) << "the tap reached the toast";
    EXPECT_NE(DialogCenter::instance().top(), nullptr) << "and nothing under it";
    DialogCenter::instance().closeTop();
    EXPECT_FALSE(test::await(std::move(answer)));
}

namespace {
// The share of a window picture's pixels inside `rect` that are the logo's orange (not white,
// not the grey window, not a faded blend of either).
double logoOrangeShare(const QImage& picture, QRect rect) {
    rect = rect.intersected(picture.rect());
    if (rect.isEmpty()) return 0;
    int orange = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() > 220 && c.green() > 90 && c.green() < 150 && c.blue() < 90) ++orange;
        }
    return double(orange) / (rect.width() * rect.height());
}
}  // namespace

TEST_F(ShellWindow, SplashShowsTheLogoFromTheFirstFrameForAtLeastTheLogoTime) {
    test::QuickFixture fx;
    AppRoot root(quietRoot());
    ASSERT_TRUE(root.load(fx.engine())) << fx.errors().toStdString();
    // The window is shown later than the page is made, as in the app.
    test::spin(300);
    QElapsedTimer sinceFirstFrame;
    auto firstFrame = QObject::connect(root.window(), &QQuickWindow::afterAnimating, [&]() {
        if (!sinceFirstFrame.isValid()) sinceFirstFrame.start();
    });
    fx.adoptWindow(root.window());
    const QImage first = root.window()->grabWindow();
    QQuickItem* logo = fx.findVisible("splashLogo");
    ASSERT_TRUE(logo);
    const QRectF box = logo->mapRectToScene(QRectF(0, 0, logo->width(), logo->height()));
    // The logo is on the very first picture, in full colour: a grey or white window, or a logo
    // still fading in, fails.
    EXPECT_GT(logoOrangeShare(first, box.toAlignedRect()), 0.35);
    first.save(QStringLiteral(POS_BINARY_DIR "/screenshots/shell_splash_first_frame.png"));
    ASSERT_TRUE(fx.waitFor([&]() { return root.navigator()->currentName() == "/onboarding"; }, 3000));
    ASSERT_TRUE(sinceFirstFrame.isValid());
    EXPECT_GE(sinceFirstFrame.elapsed(), SplashController::kLogoMs);
    QObject::disconnect(firstFrame);
}

TEST_F(ShellWindow, ShellTextsFollowTheLanguageAtOnce) {
    test::QuickFixture fx;
    AppRoot root(quietRoot());
    ASSERT_TRUE(startAtOnboarding(fx, root)) << fx.errors().toStdString();
    S::load(QStringLiteral("vi_VN"));
    root.onConnectivityChanged(false);
    ASSERT_TRUE(fx.waitFor([&]() { return fx.findVisible("offlineBannerText") != nullptr; }));
    EXPECT_EQ(fx.findVisible("offlineBannerText")->property("text").toString(), S::current().noInternet());
    EXPECT_EQ(S::current().noInternet(), QString::fromUtf8("Không có kết nối Internet"));
    fx.waitForFrame();
    fx.screenshot("shell_offline_banner_vi");
    AppNavigate::pushNamed("/nowhere");
    ASSERT_TRUE(fx.waitFor([&]() { return fx.findVisible("pageNotFoundText") != nullptr; }));
    EXPECT_EQ(fx.findVisible("pageNotFoundText")->property("text").toString(), QString::fromUtf8("Không tìm thấy trang"));
    // A switch shows the new language without rebuilding anything.
    S::load(QStringLiteral("en_US"));
    EXPECT_TRUE(fx.waitFor([&]() {
        auto* t = fx.findVisible("offlineBannerText");
        return t && t->property("text").toString() == "No Internet Connection";
    }));
    EXPECT_EQ(fx.findVisible("pageNotFoundText")->property("text").toString(), "Page not found");
    EXPECT_EQ(ShellTexts::networkNotInWhitelist(), S::current().networkNotInWhitelist());
    root.onConnectivityChanged(true);
}

TEST(ShellSplashUpdateDialog, TextsComeFromTheCatalogue) {
    S::load(QStringLiteral("vi_VN"));
    ShellTexts texts{nullptr};
    int changes = 0;
    QObject::connect(&texts, &ShellTexts::languageChanged, [&] { ++changes; });
    EXPECT_EQ(texts.appUpdateTitle(), QString::fromUtf8("Đã có phiên bản mới"));
    EXPECT_EQ(texts.update(), QString::fromUtf8("Cập nhật"));
    S::load(QStringLiteral("en_US"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(texts.appUpdateTitle(), "New version available");
}

TEST_F(ShellWindow, UnknownRouteShowsPageNotFoundAndBackPops) {
    test::QuickFixture fx;
    AppRoot root(quietRoot());
    ASSERT_TRUE(startAtOnboarding(fx, root)) << fx.errors().toStdString();
    AppNavigate::pushNamed("/nowhere");
    ASSERT_TRUE(fx.waitFor([&]() { return fx.findVisible("pageNotFoundText") != nullptr; }));
    EXPECT_EQ(fx.findVisible("pageNotFoundText")->property("text").toString(), "Page not found");
    // The page is white with the back arrow and these words only, as it should be: what is
    // drawn is read at its place rather than saved as a picture of a nearly empty page.
    ASSERT_TRUE(fx.settle());
    for (const char* name : {"pageNotFoundText", "backButton"})
        EXPECT_EQ(test::placeFault(fx.window(), fx.findVisible(QString::fromLatin1(name))), "") << name;
    ASSERT_TRUE(fx.click("backButton"));
    EXPECT_TRUE(fx.waitFor([&]() { return root.navigator()->currentName() == "/onboarding"; }));
    AppNavigate::pushNamed("/product");  // slides up
    EXPECT_TRUE(fx.waitFor([&]() { return fx.findVisible("pageNotFoundText") != nullptr; }));
    AppNavigate::popOnboarding();
    EXPECT_TRUE(fx.waitFor([&]() {
        auto* stack = fx.find("rootStack");
        return stack && stack->property("depth").toInt() == 1;
    }));
}

TEST(ShellFixture, LoadsFromTextAndTypes) {
    // The context object outlives the view that reads it.
    QObject holder;
    holder.setObjectName("ctx");
    test::QuickFixture fx;
    fx.setContextObject("Holder", &holder);
    ASSERT_TRUE(fx.loadString(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        Item {
            property string ctxName: Holder.objectName
            TextField { objectName: "field"; focus: true; x: 10; y: 10; width: 200 }
            Button { objectName: "button"; x: 10; y: 60; text: "Go"; property int clicks: 0; onClicked: clicks++ }
        })",
                              QSize(400, 200)))
        << fx.errors().toStdString();
    ASSERT_TRUE(fx.click("field"));
    fx.type("abc");
    EXPECT_EQ(fx.find("field")->property("text").toString(), "abc");
    ASSERT_TRUE(fx.click("button"));
    EXPECT_EQ(fx.find("button")->property("clicks").toInt(), 1);
    EXPECT_FALSE(fx.loadString("Item {"));
}
