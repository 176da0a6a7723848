// The report screen: the address and header from the signed-in user holder, the empty body of a
// user without the report right, reload before and after the web view exists, an answer after
// the screen closed; and the screen itself on the desktop and small-device canvases, over the
// demo back office's portal page as the demo shows it.
#include "common/core/async.h"
#include "common/core/service_locator.h"
#include "fakes/fake_session_repositories.h"
#include "generated/s.h"
#include "presentation/common/portal_address/portal_address_holder.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/report/report_view_model.h"
#include "presentation/support/web_engine.h"
#include "presentation/widgets/web_view/portal_web_profile.h"
#include "presentation/widgets/web_view/web_credential_gate.h"
#include "presentation/widgets/web_view/webview_handler.h"
#include "shell/theme/theme.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "support/screen_check.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace pos;
using namespace pos::test;

namespace {

// A token read that answers only when the test says so.
class SlowAuth final : public AuthRepository {
public:
    explicit SlowAuth(std::shared_ptr<FakeAuthRepository> inner) : inner_(std::move(inner)) {}
    QCoro::Task<BaseListResponse<Shop>> login(LoginRequest r) override { return inner_->login(r); }
    QCoro::Task<BaseResponse<LoginRes>> selectShop(SelectShopRequest r) override { return inner_->selectShop(r); }
    QCoro::Task<BaseResponse<LoginRes>> switchAccount(SwitchAccountRequest r) override { return inner_->switchAccount(r); }
    QCoro::Task<BaseResponse<VerifyManagerRes>> verifyManager(VerifyPasswordRequest r) override {
        return inner_->verifyManager(r);
    }
    QCoro::Task<BaseResponse<bool>> verifyPassword(VerifyPasswordRequest r) override { return inner_->verifyPassword(r); }
    QCoro::Task<BaseResponse<ProfileDto>> getUserInfo() override { return inner_->getUserInfo(); }
    QCoro::Task<> saveToken(QString t) override { return inner_->saveToken(t); }
    QCoro::Task<std::optional<QString>> getAccessToken() override {
        while (holdReads && !released_) co_await delay(std::chrono::milliseconds(5));
        co_return std::as_const(inner_->token);
    }
    QCoro::Task<bool> isLoggedIn() override { return inner_->isLoggedIn(); }
    QCoro::Task<> logout() override { return inner_->logout(); }
    std::optional<Shop> getShop() override { return inner_->getShop(); }
    void saveShop(const Shop& s) override { inner_->saveShop(s); }
    void saveUserCache(const UserCache& c) override { inner_->saveUserCache(c); }
    std::optional<UserCache> getUserCache() override { return inner_->getUserCache(); }
    DeviceInformation getDeviceInfo() override { return inner_->getDeviceInfo(); }

    void release() { released_ = true; }
    bool holdReads = false;

private:
    std::shared_ptr<FakeAuthRepository> inner_;
    bool released_ = false;
};

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake = std::make_shared<FakeAuthRepository>();
        auth = std::make_shared<SlowAuth>(fake);
        shift = std::make_shared<FakeShiftRepository>();
        user = std::make_shared<UserCubit>(auth, shift);
        user->setDelegate(std::make_shared<RecordingDelegate>());
        PortalAddressOptions o;
        o.portalWebUrl = [] { return QStringLiteral("https://{tenant}.portal.test"); };
        o.languageCode = [] { return QStringLiteral("es"); };
        portal = std::make_shared<PortalAddressHolder>(user, auth, o);
    }
    void signIn(std::vector<UserPermissionEnum> rights) {
        fake->loginReply.data = std::vector<Shop>{makeShop(QStringLiteral("shop-1"), UserRole::manager)};
        await(user->login(QStringLiteral("acme"), QStringLiteral("0900"), QStringLiteral("1234")));
        fake->selectShopReply.data = LoginRes{QStringLiteral("secret-token"), makeUser(QStringLiteral("u1"), std::move(rights))};
        await(user->selectShop(makeShop(QStringLiteral("shop-1"), UserRole::manager)));
        fake->token = QStringLiteral("secret-token");
        fake->cache = UserCache{QStringLiteral("acme"), {}};
    }

    std::shared_ptr<FakeAuthRepository> fake;
    std::shared_ptr<SlowAuth> auth;
    std::shared_ptr<FakeShiftRepository> shift;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<PortalAddressHolder> portal;
};

}  // namespace

TEST_F(ReportTest, AddressFromTheHolderAndTokenOnlyInTheHeader) {
    signIn({UserPermissionEnum::pos_report_list});
    ReportViewModel vm(portal, auth);
    QSignalSpy changed(&vm, &ReportViewModel::changed);
    await(vm.loadAddress());
    EXPECT_TRUE(vm.hasAddress());
    EXPECT_EQ(vm.reportUrl(), QString("https://acme.portal.test/pos/embed/reports/sales?lang=es"));
    EXPECT_FALSE(vm.reportUrl().contains("secret-token"));
    EXPECT_EQ(vm.headers().value("Authorization").toString(), QString("Bearer secret-token"));
    EXPECT_EQ(vm.headers().size(), 1);
    EXPECT_GE(changed.count(), 1);
}

TEST_F(ReportTest, NoAddressLeavesTheBodyEmptyWithoutHeaders) {
    struct Case {
        const char* name;
        std::vector<UserPermissionEnum> rights;
        bool brand, token;
    };
    const Case cases[] = {
        {"no report right", {}, true, true},
        {"no brand code", {UserPermissionEnum::pos_report_list}, false, true},
        {"no token", {UserPermissionEnum::pos_report_list}, true, false},
    };
    for (const auto& c : cases) {
        SetUp();
        signIn(c.rights);
        if (!c.brand) fake->cache.reset();
        if (!c.token) fake->token.reset();
        ReportViewModel vm(portal, auth);
        await(vm.loadAddress());
        EXPECT_FALSE(vm.hasAddress()) << c.name;
        EXPECT_TRUE(vm.headers().isEmpty()) << c.name;
        vm.reload();  // no handler: nothing happens
        EXPECT_FALSE(vm.hasHandler()) << c.name;
    }
    // Nobody signed in, no holder at all.
    ReportViewModel none(nullptr, nullptr);
    await(none.loadAddress());
    EXPECT_FALSE(none.hasAddress());
}

TEST_F(ReportTest, ReloadGoesThroughTheHandedOverHandlerOnly) {
    signIn({UserPermissionEnum::pos_report_list});
    ReportViewModel vm(portal, auth);
    await(vm.loadAddress());
    vm.reload();  // before the web view exists: nothing, no crash
    auto* handler = new WebviewHandler();
    QSignalSpy reloads(handler, &WebviewHandler::reloadRequested);
    vm.onCreateHandler(handler);
    EXPECT_TRUE(vm.hasHandler());
    vm.reload();
    vm.reload();
    EXPECT_EQ(reloads.count(), 2);
    delete handler;  // the view went away: the kept handler is dropped with it
    EXPECT_FALSE(vm.hasHandler());
    vm.reload();
    vm.onCreateHandler(nullptr);  // a terminal that cannot show pages hands over nothing
    EXPECT_FALSE(vm.hasHandler());
}

TEST_F(ReportTest, ClosingTheScreenDisposesTheHandlerAndDropsALateAnswer) {
    signIn({UserPermissionEnum::pos_report_list});
    WebviewHandler handler;
    handler.loadUrl(QStringLiteral("https://acme.portal.test/pos/embed/reports/sales"),
                    {{QStringLiteral("Authorization"), QStringLiteral("Bearer secret-token")}});
    {
        ReportViewModel vm(portal, auth);
        vm.onCreateHandler(&handler);
    }
    EXPECT_TRUE(handler.disposed());
    EXPECT_TRUE(WebCredentialGate::instance().headersFor(QUrl("https://acme.portal.test/api"), QUrl()).isEmpty());

    auth->holdReads = true;
    auto vm = std::make_unique<ReportViewModel>(portal, auth);
    vm->start();  // waits inside the token read
    vm.reset();   // the screen closed
    auth->release();
    QuickFixture idle;
    idle.waitFor([] { return false; }, 100);
    SUCCEED();  // no use of the closed view model (the sanitizer-free check is that nothing crashed)
}

// ---- the screen ---------------------------------------------------------------------------------

namespace {

using test::LayoutSwitch;

}  // namespace

class ReportScreenTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        home = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", home->path().toLocal8Bit());
        prepareWebEngine();
    }
    void TearDown() override {
        getIt().reset();
        ReportTest::TearDown();
    }
    // Loads the screen with the holder in the registry; answers the fixture.
    std::unique_ptr<QuickFixture> open(bool small) {
        getIt().reset();
        getIt().registerSingleton<UserCubit>(user);
        getIt().registerSingleton<PortalAddressHolder>(portal);
        getIt().registerSingleton<AuthRepository>(std::static_pointer_cast<AuthRepository>(auth));
        layout = std::make_unique<LayoutSwitch>(small);
        auto ui = std::make_unique<QuickFixture>();
        ui->engine().addImportPath(QStringLiteral("qrc:/qt/qml"));
        ui->setContextObject(QStringLiteral("Theme"), &theme);
        ui->setContextObject(QStringLiteral("AppHandler"), layout.get());
        const bool ok = ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Report/ReportScreen.qml"),
                                    small ? QSize(375, 900) : QSize(1280, 900));
        EXPECT_TRUE(ok) << ui->errors().toStdString();
        return ui;
    }

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<LayoutSwitch> layout;
    Theme theme{nullptr};
};

TEST_F(ReportScreenTest, ShowsThePortalPageWithAReloadControl) {
    signIn({UserPermissionEnum::pos_report_list});
    for (const bool small : {false, true}) {
        auto ui = open(small);
        ASSERT_TRUE(ui->window());
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("reportWebView") != nullptr; }, 8000)) << small;
        auto* web = ui->findVisible("reportWebView");
        EXPECT_EQ(web->property("url").toString(), QString("https://acme.portal.test/pos/embed/reports/sales?lang=es"));
        EXPECT_TRUE(ui->findVisible("reportRefresh") != nullptr);
        if (webEngineAvailable()) {
            EXPECT_TRUE(ui->waitFor([&] { return web->property("showsPage").toBool(); }, 8000));
            // The page of a host that does not exist shows the engine's own error page; the
            // terminal's part is the bar and the reload control around it.
            ui->waitFor([] { return false; }, 1500);
        }
        ui->screenshot(small ? "report_small_en" : "report_desktop_en");
        EXPECT_TRUE(ui->click("reportRefresh"));
        ASSERT_TRUE(ui->click(small ? "appBarBack" : "tabletBack"));  // no navigator here: nothing breaks
    }
}

TEST_F(ReportScreenTest, WithoutTheRightTheBodyStaysEmpty) {
    signIn({});
    for (const bool small : {false, true}) {
        auto ui = open(small);
        ASSERT_TRUE(ui->window());
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("reportRefresh") != nullptr; }));
        ui->waitFor([] { return false; }, 300);
        EXPECT_EQ(ui->findVisible("reportWebView"), nullptr);
        EXPECT_TRUE(ui->click("reportRefresh"));  // no handler: nothing
        // The body is an empty area by design: no picture of it, but the bar is drawn and usable.
        for (const char* name : {"reportRefresh", small ? "appBarBack" : "tabletBack"})
            EXPECT_EQ(placeFault(ui->window(), ui->findVisible(QString::fromLatin1(name))), "") << name;
    }
}

TEST_F(ReportScreenTest, TitleFollowsTheLanguage) {
    signIn({UserPermissionEnum::pos_report_list});
    for (const char* lang : {"es", "vi"}) {
        S::load(QString::fromLatin1(lang));
        auto ui = open(false);
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("reportWebView") != nullptr; }, 8000));
        ui->waitFor([] { return false; }, 800);
        ui->screenshot(QStringLiteral("report_desktop_%1").arg(QString::fromLatin1(lang)));
    }
    S::load(QStringLiteral("en"));
}

// The demo's own portal page, as the README's run command shows it: the address of the signed-in
// brand on loopback, the token in the request's header only, the page in the screen's language.
TEST_F(ReportScreenTest, TheDemoPortalPageShowsInBothLanguages) {
    if (!webEngineAvailable()) GTEST_SKIP() << "no browser engine on this machine";
    DemoBackoffice demo;
    ASSERT_TRUE(demo.running());
    QString language = QStringLiteral("en");
    PortalAddressOptions o;
    const quint16 port = demo.port();
    o.portalWebUrl = [port] { return QStringLiteral("http://{tenant}.localhost:%1").arg(port); };
    o.languageCode = [&language] { return language; };
    portal = std::make_shared<PortalAddressHolder>(user, auth, o);
    signIn({UserPermissionEnum::pos_report_list});
    fake->token = demo.token();

    struct Case {
        const char* lang;
        const char* title;
    };
    for (const Case c : {Case{"en", "Sales report"}, Case{"vi", "Báo cáo doanh thu"}}) {
        language = QString::fromLatin1(c.lang);
        S::load(language);
        for (const bool small : {false, true}) {
            demo.reset();
            auto ui = open(small);
            ASSERT_TRUE(ui->window());
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("webEngineView") != nullptr; }, 8000)) << c.lang;
            QQuickItem* view = ui->findVisible("webEngineView");
            // The page's own title: the demo's page arrived, not the engine's error page.
            EXPECT_TRUE(ui->waitFor([&] { return view->property("title").toString() == QString::fromUtf8(c.title); }, 10000))
                << c.lang << " " << view->property("title").toString().toStdString();
            ui->waitFor([] { return false; }, 500);
            ui->screenshot(QStringLiteral("report_demo_%1_%2").arg(small ? "small" : "desktop", language));

            bool sawHeader = false;
            for (const auto& r : demo.requests()) {
                if (r.value("path", std::string()) != "/pos/embed/reports/sales") continue;
                EXPECT_NE(r.value("target", std::string()).find("lang=" + std::string(c.lang)), std::string::npos);
                const std::string headers = r.value("headers", nlohmann::json::object()).dump();
                EXPECT_EQ(r.value("target", std::string()).find(fake->token.value_or(QString()).toStdString()),
                          std::string::npos);
                sawHeader = sawHeader || headers.find(fake->token.value_or(QString()).toStdString()) != std::string::npos;
            }
            EXPECT_TRUE(sawHeader) << "the report page was asked for without the token in a header";
        }
    }
    S::load(QStringLiteral("en"));
}
