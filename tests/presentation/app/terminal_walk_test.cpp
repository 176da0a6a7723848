// The whole terminal as the README's demo starts it, walked through its window as a cashier does:
// the start-up of the executable (registry, box store, root view) against the demo back office and
// a broker, every step a tap at the item's place on screen. Sign in, start the shift, sell a
// croissant, pay it in cash, sign out by "End shift", sign in again, sign out by "Lunch break" and
// sign in once more. Each sign-out ends once and leaves the back office alone.
#include "support/async_test.h"
#include "support/demo_terminal.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QKeyEvent>

using namespace pos;
using Json = nlohmann::json;

namespace {

class TerminalWalk : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        const QString servicesError = app.startServices();
        ASSERT_TRUE(servicesError.isEmpty()) << servicesError.toStdString();
        const QString startError = app.startTerminal(QStringLiteral("pos-terminal-walk-test"));
        ASSERT_TRUE(startError.isEmpty()) << startError.toStdString();
    }

    QString route() { return app.route(); }
    bool at(const QString& name, int timeoutMs = 15000) {
        if (ui.waitFor([&] { return route() == name; }, timeoutMs)) return true;
        ADD_FAILURE() << "still on " << route().toStdString() << " instead of " << name.toStdString() << ": "
                      << ui.screenshotAsItIs(QStringLiteral("walk_stuck_%1").arg(++stuck)).toStdString();
        return false;
    }
    // A tap at the item's place on screen, once it shows.
    bool tap(const QString& name, int timeoutMs = 10000) {
        if (!ui.waitFor([&] { return ui.findVisible(name) != nullptr; }, timeoutMs)) {
            ADD_FAILURE() << "nothing named " << name.toStdString() << " shows on " << route().toStdString();
            return false;
        }
        // While the loading overlay shows it takes every tap, as it would a person's; a person
        // taps a button once it no longer looks disabled.
        if (!ui.waitFor([&] { return !ui.loading(); }, timeoutMs)) ADD_FAILURE() << "the screen never stops loading";
        const auto ready = [&] {
            QQuickItem* item = ui.findVisible(name);
            return item && item->isEnabled() && !item->property("disabled").toBool() && !item->property("loading").toBool();
        };
        if (!ui.waitFor(ready, timeoutMs)) ADD_FAILURE() << name.toStdString() << " stays disabled";
        // A person's taps are further apart than the buttons' double-tap throttle.
        TapThrottle::resetForTests();
        return ui.click(name);
    }
    void typeInto(const QString& field, const QString& text) {
        ASSERT_TRUE(tap(field));
        QQuickItem* item = ui.findVisible(field);
        ASSERT_TRUE(item);
        // What the field held goes first, as a cashier's long press and delete would.
        for (int i = item->property("text").toString().size(); i > 0; --i) {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(ui.window(), &back);
        }
        ui.type(text);
    }
    void signIn(const QString& phone, const QString& pin) {
        ASSERT_TRUE(at(QStringLiteral("/onboarding")));
        typeInto(QStringLiteral("brandField"), QStringLiteral("demo"));
        typeInto(QStringLiteral("phoneField"), phone);
        typeInto(QStringLiteral("pinField"), pin);
        ASSERT_TRUE(tap(QStringLiteral("enterButton")));
        ASSERT_TRUE(tap(QStringLiteral("shopRow_0")));
    }
    void startShift() {
        ASSERT_TRUE(at(QStringLiteral("/startShift")));
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("amountField") || ui.findVisible("shiftCard"); }, 10000));
        if (ui.findVisible("shiftCard")) {
            ASSERT_TRUE(tap(QStringLiteral("startNewShiftButton")));
        }
        ASSERT_TRUE(tap(QStringLiteral("amountField")));
        ui.type(QStringLiteral("50000"));
        ASSERT_TRUE(tap(QStringLiteral("confirmButton")));
        ASSERT_TRUE(at(QStringLiteral("/home")));
    }
    // The requests the back office has seen since `from`.
    Json requestsSince(size_t from) {
        const Json all = app.demo->requests();
        Json out = Json::array();
        for (size_t i = from; i < all.size(); ++i) out.push_back(all[i]);
        return out;
    }
    // Signs out through the drawer's sign-out and the given choice; the sign-out runs once, sends
    // nothing without a token and the onboarding stays still afterwards.
    void signOut(const QString& choice) {
        ASSERT_TRUE(tap(QStringLiteral("drawerButton")));
        ASSERT_TRUE(tap(QStringLiteral("drawerLogout")));
        ASSERT_TRUE(tap(choice));
        ASSERT_TRUE(at(QStringLiteral("/onboarding")));
        const size_t afterSignOut = app.demo->requests().size();
        test::spin(1500);  // long enough for a loop of sign-outs to show (it ran 25 a second)
        const Json later = requestsSince(afterSignOut);
        EXPECT_LE(later.size(), 2u) << later.dump();
        for (const Json& r : later) EXPECT_TRUE(r["headers"].contains("authorization")) << r.value("path", std::string());
        EXPECT_EQ(route(), QStringLiteral("/onboarding"));
        EXPECT_TRUE(ui.findVisible(QStringLiteral("brandField")) != nullptr);
    }

    test::DemoTerminal app;
    test::QuickFixture& ui = app.ui;
    int stuck = 0;
};

TEST_F(TerminalWalk, SellsPaysInCashAndSignsOutBothWays) {
    signIn(QStringLiteral("0900000002"), QStringLiteral("5678"));
    if (HasFatalFailure()) return;
    startShift();
    if (HasFatalFailure()) return;

    // A croissant goes straight into the cart; the order is placed and paid in cash.
    ASSERT_TRUE(tap(QStringLiteral("productTile_p23")));
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("cartLine_0") != nullptr; }));
    ASSERT_TRUE(tap(QStringLiteral("summaryMain")));
    // The shop asks for a free ticket number before a to-go order.
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("ticketField") || route() == "/payment"; }, 10000));
    if (ui.findVisible("ticketField")) {
        ASSERT_TRUE(tap(QStringLiteral("key_7")));
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("ticketField")->property("text").toString() == "7"; }));
        ASSERT_TRUE(tap(QStringLiteral("ticketConfirm")));
    }
    ASSERT_TRUE(at(QStringLiteral("/payment")));
    ASSERT_TRUE(tap(QStringLiteral("paymentMethod_0")));
    // Cash chosen: the amount received reads the amount due before the cashier confirms.
    ASSERT_TRUE(ui.waitFor([&] {
        QQuickItem* received = ui.findVisible("receivedField");
        return received && !received->property("text").toString().isEmpty();
    }));
    ASSERT_TRUE(ui.settle());
    // The screen has read the order and its methods (its own loading state ends).
    ASSERT_TRUE(ui.waitFor([&] {
        QQuickItem* screen = ui.find("paymentScreen");
        QObject* vm = screen ? qvariant_cast<QObject*>(screen->property("vm")) : nullptr;
        return vm && !vm->property("loading").toBool();
    }));
    ASSERT_TRUE(tap(QStringLiteral("payment-button-container")));
    ASSERT_TRUE(at(QStringLiteral("/home")));
    ui.screenshot(QStringLiteral("walk_home_after_payment_desktop_en"));

    signOut(QStringLiteral("logoutEndShift"));
    if (HasFatalFailure()) return;
    signIn(QStringLiteral("0900000002"), QStringLiteral("5678"));
    if (HasFatalFailure()) return;
    startShift();
    if (HasFatalFailure()) return;
    signOut(QStringLiteral("logoutLunchBreak"));
    if (HasFatalFailure()) return;
    // After a lunch break the shift is still open: the cashier carries on with it.
    signIn(QStringLiteral("0900000002"), QStringLiteral("5678"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(at(QStringLiteral("/startShift")));
    ASSERT_TRUE(tap(QStringLiteral("continueShiftButton")));
    ASSERT_TRUE(at(QStringLiteral("/home")));
}

}  // namespace
