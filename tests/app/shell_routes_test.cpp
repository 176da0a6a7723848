// The route table, the navigation operations on the root navigator, the route observers and the
// layout constants.
#include "fakes/log_capture.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/routes.h"
#include "shell/routes/shell_switches.h"
#include "shell/theme/theme.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {
RouteEnvironment env(bool small, QString home = "1") {
    return RouteEnvironment{[small]() { return small; }, [home]() { return home; }};
}
RoutePage route(const QString& name, RouteArguments args = {}, bool small = false, QString home = "1") {
    return Routes::generateRoute(RouteSettings{name, std::move(args)}, env(small, home));
}
}  // namespace

TEST(ShellRoutes, EveryNameOfTheTableOpensAPage) {
    ASSERT_EQ(Routes::names().size(), 26);
    for (const QString& n : Routes::names()) {
        const RoutePage p = route(n);
        EXPECT_EQ(p.name, n);
        EXPECT_TRUE(p.url.startsWith("qrc:/qt/qml/Pos/")) << n.toStdString();
        EXPECT_EQ(p.transition, RouteTransition::standard) << n.toStdString();
    }
    EXPECT_EQ(route("/").pageKind, "empty");
    EXPECT_EQ(route("init").pageKind, "splash");
    EXPECT_EQ(route("/config").pageKind, "error");
    EXPECT_EQ(route("/onboarding").pageKind, "onboarding");
    EXPECT_EQ(route("/home").pageKind, "home");
    EXPECT_TRUE(route("/home").url.endsWith("Features/Home/HomeScreen.qml"));
}

TEST(ShellRoutes, UnknownNamesShowPageNotFound) {
    for (const char* n : {"/nowhere", "", "home", "/HOME", "/product/"}) {
        const RoutePage p = route(n);
        EXPECT_EQ(p.pageKind, "error") << n;
        EXPECT_EQ(p.transition, RouteTransition::standard) << n;
        EXPECT_TRUE(p.url.endsWith("Shell/routes/ErrorScreen.qml"));
    }
}

TEST(ShellRoutes, ArgumentRecordsAndTheirFallbacks) {
    struct Case {
        QString name;
        RouteArguments args;
        QString kind;
    };
    const std::vector<Case> cases = {
        {"/payment", {}, "error"},
        {"/payment", PaymentArgs{"o1", true}, "payment"},
        {"/payment", HomeArgs{}, "error"},
        {"/tableOrder", {}, "error"},
        {"/servingOrder", {}, "error"},
        {"/kds", StartShiftArgs{}, "error"},
        {"/splitOrder", {}, "error"},
        {"/posOrder", {}, "error"},
        {"/setting", {}, "setting"},
        {"/setting", StartShiftArgs{}, "error"},
        {"/setting", SettingScreenArgs{1, 2}, "setting"},
        {"/home", {}, "home"},
        {"/startShift", {}, "startShift"},
        {"/report", {}, "report"},
#ifndef NDEBUG
        {"/gallery", {}, "gallery"},
#endif
        {"/cart", {}, "cart"},
        {"/editOrder", {}, "editOrder"},
    };
    for (const auto& c : cases) EXPECT_EQ(route(c.name, c.args).pageKind, c.kind) << c.name.toStdString();

    EXPECT_EQ(route("/home").properties.value("checkPrinters"), false);
    EXPECT_EQ(route("/home", HomeArgs{}).properties.value("checkPrinters"), true);
    // Both device classes get the same page; its layout holder comes from the registry, which
    // shares one on small devices.
    EXPECT_EQ(route("/home", {}, false).url, route("/home", {}, true).url);
    EXPECT_EQ(route("/startShift").properties.value("newShift"), false);
    EXPECT_EQ(route("/startShift", StartShiftArgs{true}).properties.value("newShift"), true);
    EXPECT_EQ(route("/kds", ServingOrderArgs{true}).properties.value("isPushed"), false);
    EXPECT_EQ(route("/kds", ServingOrderArgs{false}).properties.value("isPushed"), true);
    EXPECT_EQ(route("/servingOrder", ServingOrderArgs{true}).properties.value("isRoot"), true);
    EXPECT_FALSE(route("/setting").properties.value("firstIndex").isValid());
    EXPECT_EQ(route("/setting", SettingScreenArgs{1, std::nullopt}).properties.value("firstIndex"), 1);
    EXPECT_EQ(route("/cart", CartArgs{true, true}).properties.value("isGiftCardCart"), true);
    EXPECT_EQ(route("/editOrder", OrderEditArgs{true}).properties.value("fromPayment"), true);
    EXPECT_EQ(route("/editOrder").properties.value("fromPayment"), false);
    EXPECT_EQ(route("/payment", PaymentArgs{"o1", true}).properties.value("orderId"), "o1");
}

TEST(ShellRoutes, SlidePages) {
    EXPECT_EQ(route("/product").pageKind, "error");
    EXPECT_EQ(route("/product").transition, RouteTransition::slide);
    // The home feature builds the product page; it still slides up.
    EXPECT_EQ(route("/product", ProductDetailArgs{}).pageKind, "product");
    EXPECT_TRUE(route("/product", ProductDetailArgs{}).url.endsWith("ProductDetailPage.qml"));
    EXPECT_EQ(route("/product", ProductDetailArgs{}).transition, RouteTransition::slide);
    EXPECT_EQ(route("/posOrderDetail").transition, RouteTransition::slide);
    EXPECT_EQ(route("/posOrderDetail", PosOrderDetailNestedArgs{"o", "t"}).pageKind, "posOrderDetail");
    EXPECT_EQ(route("/posOrderDetail", PosOrderDetailNestedArgs{"o", "t"}).transition, RouteTransition::slide);
    // "/tableOrder" slides only on small devices and only with its argument.
    EXPECT_EQ(route("/tableOrder", TableOrderArgs{}, true).transition, RouteTransition::slide);
    EXPECT_EQ(route("/tableOrder", TableOrderArgs{}, false).transition, RouteTransition::standard);
    EXPECT_EQ(route("/tableOrder", {}, true).pageKind, "error");
    EXPECT_EQ(route("/tableOrder", {}, true).transition, RouteTransition::standard);
}

TEST(ShellRoutes, ChooseProductHomeVersion) {
    const std::vector<std::pair<QString, bool>> cases = {{"2", true}, {"02", false}, {" 2", false}, {"1", false}};
    for (const auto& [v, v2] : cases)
        EXPECT_EQ(route("/chooseProduct", {}, false, v).properties.value("homeV2"), v2) << v.toStdString();
}

class RecordingObserver : public RouteObserver {
public:
    QStringList events;
    void didPush(const RouteInfo& r, const std::optional<RouteInfo>& p) override {
        events << "push " + r.name + " over " + (p ? p->name : "-");
    }
    void didPop(const RouteInfo& r, const std::optional<RouteInfo>& p) override {
        events << "pop " + r.name + " to " + (p ? p->name : "-");
    }
    void didReplace(const std::optional<RouteInfo>& n, const std::optional<RouteInfo>& o) override {
        events << "replace " + (o ? o->name : "-") + " by " + (n ? n->name : "-");
    }
};

class ShellNavigation : public ::testing::Test {
protected:
    void SetUp() override {
        nav = std::make_unique<Navigator>(env(false));
        Navigator::setRoot(nav.get());
        observer = std::make_shared<RecordingObserver>();
        nav->addObserver(observer);
    }
    void TearDown() override {
        Navigator::setRoot(nullptr);
        resetShellSwitches();
    }
    std::unique_ptr<Navigator> nav;
    std::shared_ptr<RecordingObserver> observer;
};

TEST_F(ShellNavigation, PushReplaceAndPopTellTheStackViewAndObservers) {
    QStringList signals;
    QObject::connect(nav.get(), &Navigator::pushRequested,
                     [&](int, const QString&, const QVariantMap&, const QString& t) { signals << "push " + t; });
    QObject::connect(nav.get(), &Navigator::replaceTopRequested,
                     [&](int, const QString&, const QVariantMap&, const QString& t) { signals << "replace " + t; });
    QObject::connect(nav.get(), &Navigator::resetRequested,
                     [&](int, const QString&, const QVariantMap&, const QString& t) { signals << "reset " + t; });
    QObject::connect(nav.get(), &Navigator::popRequested,
                     [&](int depth, const QString& t) { signals << QString("pop %1 %2").arg(depth).arg(t); });

    AppNavigate::pushNamed("init");
    AppNavigate::pushReplacementNamed("/home", HomeArgs{});
    AppNavigate::pushNamed("/product", ProductDetailArgs{});
    AppNavigate::pop();
    AppNavigate::popOnboarding();
    EXPECT_EQ(nav->names(), QStringList({"/onboarding"}));
    EXPECT_EQ(signals, QStringList({"push standard", "replace standard", "push slide", "pop 1 slide", "reset standard"}));
    EXPECT_EQ(observer->events, QStringList({"push init over -", "replace init by /home", "push /product over /home",
                                             "pop /product to /home", "push /onboarding over /home"}));
}

TEST_F(ShellNavigation, PushAnswersTheResultThePageIsPoppedWith) {
    AppNavigate::pushNamed("/home");
    RouteResult result = AppNavigate::pushNamed("/payment", PaymentArgs{"o1", false});
    EXPECT_FALSE(result->isDone());
    nav->pop(QVariant(QStringLiteral("paid")));
    ASSERT_TRUE(result->isDone());
    EXPECT_EQ(test::await(result->wait()).toString(), "paid");
    // A route removed by a replacement completes without a value.
    RouteResult replaced = AppNavigate::pushNamed("/cart");
    AppNavigate::popHome();
    EXPECT_TRUE(replaced->isDone());
    EXPECT_FALSE(replaced->result().isValid());
}

TEST_F(ShellNavigation, PopHomeOnlyWhenHomeIsNotOnTop) {
    AppNavigate::pushNamed("/home");
    AppNavigate::popHome();
    EXPECT_EQ(nav->names(), QStringList({"/home"}));
    const int firstHomeEvents = observer->events.size();
    EXPECT_EQ(firstHomeEvents, 1);
    AppNavigate::pushNamed("/payment", PaymentArgs{});
    AppNavigate::popHome();
    EXPECT_EQ(nav->names(), QStringList({"/home"}));  // a fresh "/home" as the only route
    EXPECT_EQ(observer->events.last(), "push /home over /payment");
}

TEST_F(ShellNavigation, PopUntilHomeReturnsToTheSameHomePage) {
    AppNavigate::pushNamed("/onboarding");
    AppNavigate::pushNamed("/home");
    const int homeId = nav->top()->id;
    AppNavigate::pushNamed("/cart");
    AppNavigate::pushNamed("/payment", PaymentArgs{});
    AppNavigate::pushNamed("/invoice");
    AppNavigate::popUtilHome();
    EXPECT_EQ(nav->names(), QStringList({"/onboarding", "/home"}));
    EXPECT_EQ(nav->top()->id, homeId);
    // Without "/home" on the stack the bottom page stays.
    AppNavigate::popOnboarding();
    AppNavigate::pushNamed("/cart");
    AppNavigate::popUtilHome();
    EXPECT_EQ(nav->names(), QStringList({"/onboarding"}));
}

TEST_F(ShellNavigation, KitchenOperationsFollowTheSwitch) {
    AppNavigate::pushNamed("/home");
    AppNavigate::pushReplacementKds();  // switch off
    EXPECT_EQ(nav->names(), QStringList({"/servingOrder"}));
    EXPECT_EQ(nav->topPage()->properties.value("isRoot"), true);
    setShellSwitches(ShellSwitches{[]() { return true; }, {}, {}});
    AppNavigate::pushKds();
    EXPECT_EQ(nav->names(), QStringList({"/servingOrder", "/kds"}));
    EXPECT_EQ(nav->topPage()->properties.value("isPushed"), true);
    AppNavigate::popServingOrder();
    EXPECT_EQ(nav->names(), QStringList({"/kds"}));
    EXPECT_EQ(nav->topPage()->properties.value("isPushed"), false);
}

TEST_F(ShellNavigation, PopStartShiftCarriesNewShift) {
    AppNavigate::pushNamed("/home");
    AppNavigate::pushNamed("/cart");
    AppNavigate::popStartShift();
    EXPECT_EQ(nav->names(), QStringList({"/startShift"}));
    EXPECT_EQ(nav->topPage()->properties.value("newShift"), false);
    AppNavigate::popStartShift(true);
    EXPECT_EQ(nav->topPage()->properties.value("newShift"), true);
}

TEST_F(ShellNavigation, OperationsNeedTheRootNavigator) {
    Navigator::setRoot(nullptr);
    EXPECT_THROW(AppNavigate::pushNamed("/home"), std::logic_error);
}

class FakeSellingHooks : public HomeSellingHooks {
public:
    bool editing = false;
    QStringList calls;
    bool isEditOrder() const override { return editing; }
    void resetOrder() override { calls << "resetOrder"; }
    void clearAllCartVoid() override { calls << "clearAllCartVoid"; }
};

TEST(ShellHomeRouteObserver, ResetsWhenHomeStopsBeingVisible) {
    auto hooks = std::make_shared<FakeSellingHooks>();
    Navigator nav(env(false));
    Navigator::setRoot(&nav);
    nav.addObserver(std::make_shared<HomeRouteObserver>([hooks]() { return hooks; }));
    AppNavigate::pushNamed("/home");
    EXPECT_TRUE(hooks->calls.isEmpty());
    hooks->editing = true;
    AppNavigate::pushNamed("/payment", PaymentArgs{});
    EXPECT_EQ(hooks->calls, QStringList({"resetOrder", "clearAllCartVoid"}));
    hooks->calls.clear();
    AppNavigate::pop();  // back to "/home": the popped route is not "/home"
    EXPECT_TRUE(hooks->calls.isEmpty());
    hooks->editing = false;
    AppNavigate::pushReplacementKds();  // "/home" replaced
    EXPECT_EQ(hooks->calls, QStringList({"clearAllCartVoid"}));
    Navigator::setRoot(nullptr);
}

TEST(ShellHomeRouteObserver, DialogsAndMissingHooksResetNothing) {
    auto hooks = std::make_shared<FakeSellingHooks>();
    HomeRouteObserver observer([hooks]() { return hooks; });
    const RouteInfo home{1, "/home", true};
    const RouteInfo dialog{2, "dialog", false};
    observer.didPush(dialog, home);
    observer.didPop(dialog, home);
    EXPECT_TRUE(hooks->calls.isEmpty());
    observer.didPop(home, dialog);  // the previous route is not a page
    EXPECT_TRUE(hooks->calls.isEmpty());
    HomeRouteObserver noHooks([]() { return std::shared_ptr<HomeSellingHooks>(); });
    EXPECT_NO_THROW(noHooks.didPush(RouteInfo{3, "/cart", true}, home));
}

TEST(ShellMyRouteObserver, LogsPageChanges) {
    test::LogCapture log;
    MyRouteObserver o;
    o.didPush(RouteInfo{1, "/home", true}, std::nullopt);
    o.didPop(RouteInfo{2, "/cart", true}, RouteInfo{1, "/home", true});
    o.didReplace(RouteInfo{3, QString(), true}, RouteInfo{1, "/home", true});
    o.didPush(RouteInfo{4, "dialog", false}, std::nullopt);
    EXPECT_EQ(log.all(),
              "[ROUTE OBSERVER] didPush screenName /home\n"
              "[ROUTE OBSERVER] didPop screenName /cart\n"
              "[ROUTE OBSERVER] didPop previousRoute /home\n"
              "[ROUTE OBSERVER] didReplace new screenName null");
}

TEST(ShellTheme, ConstantsScaleOnceAndStayFixed) {
    AppConstants::resetForTests();
    const ScreenScale twice = ScreenScale::forScreen(QSizeF(2560, 1800), false);
    const auto& v = AppConstants::values(twice);
    EXPECT_DOUBLE_EQ(v.kCardBorder, 64);  // 16 → 32 by width, doubled again as a radius
    EXPECT_DOUBLE_EQ(v.kButtonHight, 108);
    EXPECT_DOUBLE_EQ(v.kStandardBorder, 24);
    // A later window size changes nothing.
    EXPECT_DOUBLE_EQ(AppConstants::values(ScreenScale::forScreen(QSizeF(1280, 900), false)).kButtonHight, 108);
    AppConstants::resetForTests();
    EXPECT_DOUBLE_EQ(AppConstants::values(ScreenScale::forScreen(QSizeF(375, 900), true)).kIconButtonSize, 48);
    EXPECT_EQ(AppConstants::refreshProductMinutes(), (std::vector<int>{0, 1, 15, 16, 30, 31, 45, 46}));
    EXPECT_EQ(Theme::primary(), QColor("#FFFB7331"));
    EXPECT_EQ(Theme::background(), QColor("#FFF1F2F3"));
    AppConstants::resetForTests();
}
