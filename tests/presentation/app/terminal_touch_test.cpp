// The phone's terminal (the small canvas) against the demo back office, touched as a person does
// through its window: the menu that slides away leaves the next tap to the header at once, and a
// notice at the top takes only its own taps, never the header buttons in the rest of its area.
#include "presentation/app/app_root.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/demo_terminal.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QTest>

using namespace pos;

namespace {

class PhoneTouch : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        app.small = true;
        const QString servicesError = app.startServices();
        ASSERT_TRUE(servicesError.isEmpty()) << servicesError.toStdString();
        const QString startError = app.startTerminal(QStringLiteral("pos-phone-touch-test"));
        ASSERT_TRUE(startError.isEmpty()) << startError.toStdString();
        signIn();
        if (HasFatalFailure()) return;
        startShift();
    }

    bool at(const QString& name, int timeoutMs = 15000) {
        if (ui.waitFor([&] { return app.route() == name; }, timeoutMs)) return true;
        ADD_FAILURE() << "still on " << app.route().toStdString() << " instead of " << name.toStdString();
        return false;
    }
    bool tap(const QString& name, int timeoutMs = 10000) {
        if (!ui.waitFor([&] { return ui.findVisible(name) != nullptr && !ui.loading(); }, timeoutMs)) {
            ADD_FAILURE() << "nothing named " << name.toStdString() << " shows on " << app.route().toStdString();
            return false;
        }
        TapThrottle::resetForTests();
        return ui.click(name);
    }
    void typeInto(const QString& field, const QString& text) {
        ASSERT_TRUE(tap(field));
        QQuickItem* item = ui.findVisible(field);
        ASSERT_TRUE(item);
        for (int i = item->property("text").toString().size(); i > 0; --i) {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(ui.window(), &back);
        }
        ui.type(text);
    }
    void signIn() {
        ASSERT_TRUE(at(QStringLiteral("/onboarding")));
        typeInto(QStringLiteral("brandField"), QStringLiteral("demo"));
        typeInto(QStringLiteral("phoneField"), QStringLiteral("0900000002"));
        typeInto(QStringLiteral("pinField"), QStringLiteral("5678"));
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
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("drawerButton") != nullptr && !ui.loading(); }, 10000));
        ASSERT_TRUE(ui.settle());
    }
    QObject* drawer() { return ui.window()->findChild<QObject*>(QStringLiteral("homeDrawer")); }
    bool drawerOpen() { return drawer() && drawer()->property("opened").toBool(); }
    QObject* openSheet(const QString& name) {
        for (QObject* o : ui.window()->findChildren<QObject*>(name))
            if (o->property("opened").toBool()) return o;
        return nullptr;
    }
    static QPointF centreOf(QQuickItem* i) { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)); }
    static bool covers(QQuickItem* i, QPointF scene) {
        return i && i->isVisible() && i->contains(i->mapFromScene(scene));
    }

    test::DemoTerminal app;
    test::QuickFixture& ui = app.ui;
};

TEST_F(PhoneTouch, TheHeaderTakesTheFirstTapWhileTheMenuSlidesAway) {
    ASSERT_TRUE(tap(QStringLiteral("drawerButton")));
    ASSERT_TRUE(ui.waitFor([&] { return drawerOpen(); }));
    ASSERT_TRUE(ui.settle());
    ui.screenshot(QStringLiteral("phone_touch_menu_open"));
    QQuickItem* quickSale = ui.findVisible(QStringLiteral("quickSaleButton"));
    ASSERT_NE(quickSale, nullptr);
    // A tap beside the menu closes it; the next tap, at once, is on the quick-sale button that
    // the menu still slides over.
    ui.clickAt(QPointF(ui.window()->width() - 12, ui.window()->height() / 2));
    ASSERT_TRUE(drawer()->property("visible").toBool()) << "the menu is still sliding away";
    TapThrottle::resetForTests();
    ui.clickAt(centreOf(quickSale));
    EXPECT_TRUE(ui.waitFor([&] { return openSheet(QStringLiteral("quickSaleSheet")) != nullptr; }))
        << "the first tap reaches the button: " << ui.screenshotAsItIs(QStringLiteral("phone_touch_menu_closing")).toStdString();
    EXPECT_TRUE(ui.waitFor([&] { return !drawer()->property("visible").toBool(); }));
    ui.screenshot(QStringLiteral("phone_touch_quick_sale_after_menu"));
}

TEST_F(PhoneTouch, ANoticeTakesOnlyItsOwnTapsNotTheHeaderInTheRestOfItsArea) {
    ToastCenter* toasts = app.terminal->root()->toasts();
    toasts->showInfo(QStringLiteral("Printer is ready"));
    toasts->showSuccess(QStringLiteral("Payment successful"));
    ASSERT_EQ(toasts->count(), 2);
    const int first = toasts->toasts().at(0).toMap().value("id").toInt();
    const QString second = QStringLiteral("toast_%1").arg(toasts->toasts().at(1).toMap().value("id").toInt());
    ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible(second) != nullptr; }));
    test::spin(600);  // both have slid in
    // The upper one goes; the lower one keeps its place under the header, and the notices' area
    // still reaches over the header's menu button.
    toasts->dismiss(first);
    ASSERT_TRUE(ui.waitFor([&] { return toasts->count() == 1; }));
    ASSERT_TRUE(ui.waitForFrame());
    QQuickItem* button = ui.findVisible(QStringLiteral("drawerButton"));
    QQuickItem* notice = ui.findVisible(second);
    QQuickItem* area = ui.find(QStringLiteral("toastOverlay"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(notice, nullptr);
    const QPointF at = centreOf(button);
    ASSERT_TRUE(covers(area, at)) << "the notices' area lies over the button";
    ASSERT_FALSE(covers(notice, at)) << "the notice itself lies beside it";
    ui.screenshot(QStringLiteral("phone_touch_notice_beside_header"));

    TapThrottle::resetForTests();
    ui.clickAt(at);
    EXPECT_TRUE(ui.waitFor([&] { return drawerOpen(); })) << "the header's button takes the tap";
    EXPECT_EQ(toasts->count(), 1) << "the notice stays";
    QMetaObject::invokeMethod(drawer(), "close");
    ASSERT_TRUE(ui.waitFor([&] { return !drawer()->property("visible").toBool(); }));

    // The notice's own tap is still its own: it closes it and nothing beneath acts.
    ASSERT_TRUE(ui.settle());
    TapThrottle::resetForTests();
    ui.clickAt(centreOf(notice));
    EXPECT_TRUE(ui.waitFor([&] { return toasts->count() == 0; }));
    EXPECT_FALSE(drawerOpen());
}

}  // namespace
