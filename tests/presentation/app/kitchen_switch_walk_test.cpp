// The kitchen display turned on from the demo back office, as the README tells: the demo's copy
// of the feature configuration gets its kitchen-display switch through the control route, the
// terminal starts (and fetches that copy), and the cook signs in through the window and lands on
// the kitchen display instead of the serving screen.
#include "../../data/local/keyring_session.h"
#include "app/terminal_start.h"
#include "common/core/service_locator.h"
#include "presentation/app/app_root.h"
#include "shell/config/config.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/shell_switches.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/mosquitto_broker.h"
#include "support/quick_fixture.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QTemporaryDir>

using namespace pos;

namespace {

class KitchenSwitchWalk : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        const QString keyringError = keyring.start();
        ASSERT_TRUE(keyringError.isEmpty()) << keyringError.toStdString();
        ASSERT_TRUE(broker.start());
        demo = std::make_unique<test::DemoBackoffice>(broker.tcpUri());
        ASSERT_TRUE(demo->running());
        ASSERT_TRUE(dataDir.isValid());
    }
    void TearDown() override {
        terminal.reset();
        getIt().reset();
        resetShellSwitches();
        Config::resetForTests();
        demo.reset();
    }

    // The terminal's start-up against the demo, its configuration address the demo's copy.
    void startTerminal() {
        const QString base = demo->baseUrl();
        EnvModel::Patch env;
        env.baseUrl = base;
        env.inventoryBaseUrl = base + QStringLiteral("/graphql");
        env.resourceUrl = base + QStringLiteral("/resources");
        env.crmUrl = base + QStringLiteral("/crm");
        env.mqttHost = broker.wsUri();
        env.invoiceUrl = base + QStringLiteral("/portal/invoices");
        env.configUrl = base + QStringLiteral("/config/app_configs.json");
        env.defaultLang = QStringLiteral("en");
        TerminalStartOptions options;
        options.dataDirectory = dataDir.path();
        options.credentialService = QStringLiteral("pos-terminal-kitchen-switch-test");
        options.environment = EnvModel::compiled().copyWith(env);
        options.installErrorHooks = false;
        options.deferredServices = false;
        getIt().reset();
        terminal = std::make_unique<TerminalStart>(ui.engine());
        const bool started = test::await(terminal->start(options));
        ASSERT_TRUE(started);
        ASSERT_NE(terminal->root(), nullptr);
        terminal->root()->window()->resize(1280, 900);
        ui.adoptWindow(terminal->root()->window());
    }

    QString route() { return terminal->root()->navigator()->currentName(); }
    bool at(const QString& name) {
        if (ui.waitFor([&] { return route() == name; }, 15000)) return true;
        ADD_FAILURE() << "still on " << route().toStdString() << " instead of " << name.toStdString() << ": "
                      << ui.screenshotAsItIs(QStringLiteral("kitchen_switch_stuck")).toStdString();
        return false;
    }
    // A tap at the item's place on screen once it shows and takes taps.
    bool tapWhenReady(const QString& name) {
        const auto ready = [&] {
            QQuickItem* item = ui.findVisible(name);
            return item && item->isEnabled() && !ui.loading();
        };
        if (!ui.waitFor(ready, 10000)) {
            ADD_FAILURE() << name.toStdString() << " does not show ready on " << route().toStdString();
            return false;
        }
        TapThrottle::resetForTests();
        return ui.click(name);
    }
    void typeInto(const QString& field, const QString& text) {
        ASSERT_TRUE(tapWhenReady(field));
        QQuickItem* item = ui.findVisible(field);
        ASSERT_TRUE(item);
        for (int i = item->property("text").toString().size(); i > 0; --i) {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(ui.window(), &back);
        }
        ui.type(text);
    }

    test::KeyringSession keyring;
    test::MosquittoBroker broker;
    std::unique_ptr<test::DemoBackoffice> demo;
    QTemporaryDir dataDir;
    test::QuickFixture ui;
    std::unique_ptr<TerminalStart> terminal;
};

}  // namespace

TEST_F(KitchenSwitchWalk, TheCookReachesTheKitchenDisplayOnceItsSwitchIsOn) {
    const auto [status, body] = demo->call("POST", QStringLiteral("/__control/app-config"), R"({"kds": true})");
    ASSERT_EQ(status, 200) << body.toStdString();
    startTerminal();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Config::kdsEnabled());

    // Hùng Phạm, the cook, signs in at Quận 1.
    ASSERT_TRUE(at(QStringLiteral("/onboarding")));
    typeInto(QStringLiteral("brandField"), QStringLiteral("demo"));
    typeInto(QStringLiteral("phoneField"), QStringLiteral("0900000003"));
    typeInto(QStringLiteral("pinField"), QStringLiteral("2468"));
    ASSERT_TRUE(tapWhenReady(QStringLiteral("enterButton")));
    ASSERT_TRUE(tapWhenReady(QStringLiteral("shopRow_0")));

    // The start-shift screen asks the cook for no cash and takes him on to the kitchen.
    ASSERT_TRUE(at(QStringLiteral("/startShift")));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("confirmButton") || ui.findVisible("continueShiftButton"); }, 10000));
    ASSERT_TRUE(tapWhenReady(ui.findVisible("continueShiftButton") ? QStringLiteral("continueShiftButton")
                                                                   : QStringLiteral("confirmButton")));
    ASSERT_TRUE(at(QStringLiteral("/kds")));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("kdsHomeScreen") != nullptr; }, 10000));
    ui.screenshot(QStringLiteral("kitchen_switch_cook_on_kds_desktop_en"));
}
