// The kitchen display turned on from the demo back office, as the README tells: the demo's copy
// of the feature configuration gets its kitchen-display switch through the control route, the
// terminal starts (and fetches that copy), and the cook signs in through the window and lands on
// the kitchen display instead of the serving screen.
#include "shell/config/config.h"
#include "shell/routes/shell_switches.h"
#include "support/demo_terminal.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QKeyEvent>

using namespace pos;

namespace {

class KitchenSwitchWalk : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        const QString servicesError = app.startServices();
        ASSERT_TRUE(servicesError.isEmpty()) << servicesError.toStdString();
    }
    void TearDown() override {
        app.stopTerminal();
        resetShellSwitches();
        Config::resetForTests();
    }

    // The terminal's start-up against the demo, its configuration address the demo's copy.
    void startTerminal() {
        EnvModel::Patch config;
        config.configUrl = app.demo->baseUrl() + QStringLiteral("/config/app_configs.json");
        const QString error = app.startTerminal(QStringLiteral("pos-terminal-kitchen-switch-test"), config);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    QString route() { return app.route(); }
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

    test::DemoTerminal app;
    test::QuickFixture& ui = app.ui;
};

}  // namespace

TEST_F(KitchenSwitchWalk, TheCookReachesTheKitchenDisplayOnceItsSwitchIsOn) {
    const auto [status, body] = app.demo->call("POST", QStringLiteral("/__control/app-config"), R"({"kds": true})");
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
