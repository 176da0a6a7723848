// The sign-in road in the real main window against the demo back office: brand code, phone and
// PIN, shop choice, opening cash, the home route; the error toast of each refused sign-in; and
// screenshots of the sign-in screens on the desktop and small-device canvases in three languages.
#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/network/dio_client.h"
#include "data/local/manager/data_manager.h"
#include "data/local/prefs/preference_store.h"
#include "data/local/secure/credential_backend.h"
#include "data/local/secure/token_store.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/common/user/login_error_type.h"
#include "presentation/features/onboarding/onboarding_view_model.h"
#include "presentation/features/shift_start/start_shift_view_model.h"
#include "presentation/support/demo_session.h"
#include "shell/routes/app_navigate.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"

#include <gtest/gtest.h>
#include <QQmlContext>
#include <QTemporaryDir>

using namespace pos;
using Json = nlohmann::json;

namespace {

using test::LayoutSwitch;

// The signed-in user holder wired to the demo back office through the real repositories.
struct SignInStack {
    explicit SignInStack(const QString& baseUrl) {
        auto prefs = std::shared_ptr<PreferenceStore>(safeSharedPreferences(dir.filePath(QStringLiteral("prefs"))));
        prefsHold = prefs;
        auto tokens = std::make_shared<WebLocalImpl>(std::make_shared<MemoryCredentialBackend>(), prefs.get());
        dm = std::make_shared<DataManagerImpl>(std::make_unique<AppPreferencesImpl>(prefs), tokens,
                                               dir.filePath(QStringLiteral("boxes")));
        test::await(dm->init());
        dm->saveDeviceInfo({QStringLiteral("Counter 1"), QStringLiteral("dev-screens")});
        client = test::demoClient(baseUrl, dm.get());
        auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), dm);
        shift = std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client));
        user = std::make_shared<UserCubit>(auth, shift);
        getIt().reset();
        getIt().registerSingleton<UserCubit>(user);
    }
    ~SignInStack() { getIt().reset(); }

    QTemporaryDir dir;
    std::shared_ptr<PreferenceStore> prefsHold;
    std::shared_ptr<DataManagerImpl> dm;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<AuthRepositoryImpl> auth;
    std::shared_ptr<ShiftRepositoryImpl> shift;
    std::shared_ptr<UserCubit> user;
};

class SignInRoad : public test::DemoBackofficeTest {
protected:
    void SetUp() override {
        test::DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        stack = std::make_unique<SignInStack>(demo->baseUrl());
        AppRootOptions o;
        o.prepareWindow = false;
        o.configureAutoUpdater = []() -> QCoro::Task<> { co_return; };
        root = std::make_unique<AppRoot>(o);
        ASSERT_TRUE(root->load(ui.engine())) << ui.errors().toStdString();
        root->window()->resize(1280, 900);
        ui.adoptWindow(root->window());
        ASSERT_TRUE(ui.waitFor([&] { return nav()->currentName() == "/onboarding" && ui.findVisible("brandField"); }, 8000))
            << ui.errors().toStdString();
    }
    void TearDown() override {
        root.reset();
        stack.reset();
    }
    Navigator* nav() { return root->navigator(); }

    void fill(const QString& field, const QString& text) {
        ASSERT_TRUE(ui.click(field)) << field.toStdString();
        auto* item = ui.findVisible(field);
        item->setProperty("text", QString());
        QMetaObject::invokeMethod(item, "selectAll");
        ui.type(text);
    }
    void signIn(const QString& brand, const QString& phone, const QString& pin) {
        fill("brandField", brand);
        fill("phoneField", phone);
        fill("pinField", pin);
        ASSERT_TRUE(ui.click("enterButton"));
    }
    QStringList toastMessages() {
        QStringList out;
        for (const QVariant& t : root->toasts()->toasts()) out << t.toMap().value("message").toString();
        return out;
    }
    bool waitForToast(const QString& message) {
        return ui.waitFor([&] { return toastMessages().contains(message); }, 8000);
    }
    Json lastBodyOf(const std::string& path) {
        Json found;
        for (const auto& r : demo->requests())
            if (r.value("path", std::string()) == path) found = Json::parse(r.value("body", std::string("null")));
        return found;
    }

    std::unique_ptr<SignInStack> stack;
    test::QuickFixture ui;
    std::unique_ptr<AppRoot> root;
};

TEST_F(SignInRoad, SignsInChoosesAShopAndStartsTheShift) {
    ui.screenshot("onboarding_login_desktop_en");
    signIn("demo", "0900000002", "5678");
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("shopRow_0") != nullptr; }, 8000))
        << toastMessages().join("|").toStdString();
    // The phone number is sent as digits only.
    EXPECT_EQ(lastBodyOf("/api/v1/auth/kiosk/login").value("phoneNumber", std::string()), "0900000002");
    ui.screenshot("onboarding_shops_desktop_en");

    ASSERT_TRUE(ui.click("shopRow_0"));
    ASSERT_TRUE(ui.waitFor([&] { return nav()->currentName() == "/startShift" && ui.findVisible("startShiftTitle"); }, 8000));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("amountField") || ui.findVisible("shiftCard"); }, 8000));
    if (ui.findVisible("shiftCard")) {
        ASSERT_TRUE(ui.click("startNewShiftButton"));
    }
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("amountField") != nullptr; }));
    EXPECT_EQ(ui.findVisible("amountField")->property("text").toString(), "0.00");
    ASSERT_TRUE(ui.click("amountField"));
    ui.type("12345");  // digits enter from the right: 123.45
    EXPECT_EQ(ui.findVisible("amountField")->property("text").toString(), "123.45");
    ui.screenshot("start_shift_desktop_en");
    ASSERT_TRUE(ui.click("confirmButton"));
    ASSERT_TRUE(ui.waitFor([&] { return nav()->currentName() == "/home"; }, 8000)) << toastMessages().join("|").toStdString();

    bool sawCheckIn = false;
    for (const auto& r : demo->requests()) {
        const std::string path = r.value("path", std::string());
        if (r.value("method", std::string()) == "POST" && path.find("/shift") != std::string::npos) {
            const Json body = Json::parse(r.value("body", std::string("{}")));
            if (body.contains("startingCash")) {
                EXPECT_DOUBLE_EQ(body["startingCash"].get<double>(), 12345.0);
                sawCheckIn = true;
            }
        }
    }
    EXPECT_TRUE(sawCheckIn);
    ASSERT_TRUE(stack->user->state().currentShop.has_value());
    // The shift read that follows the check-in lands a little later; the case waits for it, so
    // that no request is left in flight when the client goes with the test.
    EXPECT_TRUE(ui.waitFor([&] { return stack->user->state().currentShift.has_value(); }, 8000));
}

TEST_F(SignInRoad, RefusedSignInsShowTheirMessages) {
    struct Case {
        const char* name;
        QString brand, phone, pin;
        Json fault;  // scripted answer of the login call, or null
        QString message;
    };
    const S& s = S::current();
    const std::vector<Case> cases = {
        {"unknown brand", "nobrand", "0900000001", "1234", nullptr, s.loginTenantError()},
        {"unknown user", "demo", "0999999999", "1234", nullptr, s.loginUserError()},
        {"wrong PIN", "demo", "0900000001", "9999", nullptr, s.loginPasswordError()},
        {"empty shop list", "demo", "0900000001", "1234",
         Json{{"status", 200}, {"body", {{"data", Json::array()}, {"errors", nullptr}, {"isSuccess", true}}}}, s.networkFailed()},
        {"network failure", "demo", "0900000001", "1234", Json{{"drop", true}}, s.networkFailed()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        for (const QVariant& t : root->toasts()->toasts()) root->toasts()->dismiss(t.toMap().value("id").toInt());
        if (!c.fault.is_null()) {
            Json f = c.fault;
            f["path"] = "/api/v1/auth/kiosk/login";
            f["times"] = 1;
            demo->fault(f);
        }
        signIn(c.brand, c.phone, c.pin);
        EXPECT_TRUE(waitForToast(c.message)) << toastMessages().join("|").toStdString();
        // The form stays with what was typed.
        EXPECT_EQ(nav()->currentName(), "/onboarding");
        EXPECT_TRUE(ui.findVisible("brandField") != nullptr);
        EXPECT_EQ(ui.findVisible("brandField")->property("text").toString(), c.brand);
        EXPECT_FALSE(stack->user->holdsCredentials());
        if (QString(c.name) == "wrong PIN") ui.screenshot("onboarding_wrong_pin_desktop_en");
    }
}

TEST_F(SignInRoad, InvalidFieldsStopTheLoginBeforeAnyRequest) {
    fill("brandField", "demo");
    fill("phoneField", "09000");
    ASSERT_TRUE(ui.click("enterButton"));
    test::spin(200);
    const S& s = S::current();
    auto* vm = ui.engine().rootObjects().isEmpty() ? nullptr : ui.find("onboardingScreen");
    ASSERT_TRUE(vm);
    EXPECT_TRUE(demo->requests().empty());
    EXPECT_EQ(ui.findVisible("phoneField")->property("text").toString(), "(090)-00");
    EXPECT_EQ(stack->user->state().status, UserStatus::initial);
    (void)s;
}

// The screens alone on both canvases and in the three languages.
class SignInScreens : public test::DemoBackofficeTest {};

TEST_F(SignInScreens, ScreenshotsOnBothCanvasesInThreeLanguages) {
    ASSERT_TRUE(demo->running());
    struct Canvas {
        const char* name;
        bool small;
        QSize size;
    };
    const std::vector<Canvas> canvases = {{"desktop", false, {1280, 900}}, {"small", true, {375, 900}}};
    for (const QString& lang : {QStringLiteral("en_US"), QStringLiteral("es_ES"), QStringLiteral("vi_VN")}) {
        S::load(lang);
        const QString code = lang.left(2);
        for (const Canvas& c : canvases) {
            SCOPED_TRACE(std::string(c.name) + " " + code.toStdString());
            demo->reset();
            SignInStack stack(demo->baseUrl());
            AppRootOptions o;
            o.prepareWindow = false;
            o.configureAutoUpdater = []() -> QCoro::Task<> { co_return; };
            AppRoot root(o);
            LayoutSwitch layout(c.small);
            Navigator::setRoot(root.navigator());
            root.navigator()->push("/onboarding");
            test::QuickFixture ui;
            root.installInto(ui.engine().rootContext());
            ui.setContextObject("AppHandler", &layout);
            const QString qml = QStringLiteral(
                "import QtQuick\nimport QtQuick.Controls.Basic\nimport Pos.App\n"
                "Item { property alias page: loader.item\n"
                "  Loader { id: loader; anchors.fill: parent; source: 'qrc:/qt/qml/Pos/Features/Onboarding/OnboardingScreen.qml' "
                "}\n"
                "  Loader { anchors.fill: parent; z: 5; active: loader.status === Loader.Ready; source: "
                "'qrc:/qt/qml/Pos/App/qml/ToastOverlay.qml' }\n"
                "}");
            ASSERT_TRUE(ui.loadString(qml, c.size)) << ui.errors().toStdString();
            ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("brandField") != nullptr; })) << ui.errors().toStdString();
            ui.screenshot(QStringLiteral("onboarding_login_%1_%2").arg(c.name, code));
            // The default build's page names its own brand, never another one's.
            for (const char* text : {"welcomeText", "descriptionText"}) {
                ASSERT_TRUE(ui.findVisible(QString::fromLatin1(text))) << text;
                const QString shown = ui.findVisible(QString::fromLatin1(text))->property("text").toString();
                for (const char* other : {"Ombrix", "Drevik", "Peltara"})
                    EXPECT_FALSE(shown.contains(QLatin1String(other))) << text << " " << shown.toStdString();
            }
            EXPECT_TRUE(ui.findVisible("welcomeText")->property("text").toString().contains(QLatin1String("Vantorel")));
            if (code != QLatin1String("vi")) {  // the Vietnamese line names no brand
                EXPECT_TRUE(ui.findVisible("descriptionText")->property("text").toString().contains(QLatin1String("Vantorel")));
            }

            // Finger-sized: the PIN eye is a 44-unit tap area.
            QQuickItem* eye = ui.findVisible("pinEye");
            ASSERT_TRUE(eye);
            EXPECT_GE(eye->width(), 44);
            EXPECT_GE(eye->height(), 44);
            // The error lines keep their place: the fields do not move when the errors come (or go).
            auto sceneY = [&](const char* name) {
                QQuickItem* item = ui.findVisible(QString::fromLatin1(name));
                return item ? item->mapToScene(QPointF(0, 0)).y() : -1.0;
            };
            const double phoneY = sceneY("phoneField"), pinY = sceneY("pinField"), enterY = sceneY("enterButton");
            ui.click("enterButton");  // every field empty
            ASSERT_TRUE(ui.waitFor([&] {
                return ui.find("onboardingScreen") &&
                       !ui.findVisible("pinField")->parentItem()->property("error").toString().isEmpty();
            }));
            ui.waitForFrame();
            EXPECT_EQ(sceneY("phoneField"), phoneY);
            EXPECT_EQ(sceneY("pinField"), pinY);
            EXPECT_EQ(sceneY("enterButton"), enterY);
            ui.screenshot(QStringLiteral("onboarding_errors_%1_%2").arg(c.name, code));

            auto* brand = ui.findVisible("brandField");
            ui.click("brandField");
            ui.type("demo");
            ui.click("phoneField");
            ui.type("0900000001");
            ui.click("pinField");
            ui.type("1234");
            (void)brand;
            ui.click("enterButton");
            ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("shopRow_1") != nullptr; }, 8000));
            ui.screenshot(QStringLiteral("onboarding_shops_%1_%2").arg(c.name, code));
            // Long shop names wrap to a second line instead of being cut where the branch begins.
            for (int i = 0; i < 8; ++i) {
                QQuickItem* name = ui.findVisible(QStringLiteral("shopName_%1").arg(i));
                if (!name) break;
                EXPECT_FALSE(name->property("truncated").toBool()) << name->property("text").toString().toStdString();
            }
            ui.click("shopRow_0");
            ASSERT_TRUE(ui.waitFor([&] { return stack.user->state().step == StepAuth::done; }, 8000));

            // The start-shift screen for the signed-in manager.
            test::QuickFixture shiftUi;
            root.installInto(shiftUi.engine().rootContext());
            shiftUi.setContextObject("AppHandler", &layout);
            const QString shiftQml = QStringLiteral(
                "import QtQuick\nimport Pos.App\n"
                "Item { Loader { id: l; anchors.fill: parent }\n"
                "  Component.onCompleted: l.setSource('qrc:/qt/qml/Pos/Features/ShiftStart/StartShiftScreen.qml', {newShift: "
                "true}) }");
            ASSERT_TRUE(shiftUi.loadString(shiftQml, c.size)) << shiftUi.errors().toStdString();
            ASSERT_TRUE(shiftUi.waitFor([&] { return shiftUi.findVisible("amountField") != nullptr; }))
                << shiftUi.errors().toStdString();
            shiftUi.click("amountField");
            shiftUi.type("5000");
            shiftUi.screenshot(QStringLiteral("start_shift_%1_%2").arg(c.name, code));
        }
    }
    S::load(QStringLiteral("en_US"));
}

}  // namespace
