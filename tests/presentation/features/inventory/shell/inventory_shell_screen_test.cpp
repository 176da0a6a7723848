// The inventory section's shell, opened as the application opens it: the wait for the
// registrations, on a desktop the sidebar toggle (220 ms in, 300 units, the handle's 200 to 500
// limits), "Go back" and "Back to Home", the menu's highlight (and "Dashboard" again once the
// sidebar is hidden and shown), the dimmed entry without a route; on a phone the home menu, its
// pushes, the menu button and the back guard. Pictures of the desktop shell with the sidebar open
// and closed and of the phone menu, in English, Spanish and Vietnamese.
#include "common/core/service_locator.h"
#include "generated/s.h"
#include "presentation/features/inventory/shell/inventory_menu_model.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_root_view_model.h"
#include "presentation/features/inventory/shell/inventory_shell.h"
#include "presentation/support/demo_session.h"
#include "shell/routes/app_navigate.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace pos;
using namespace pos::inventory;
using namespace pos::test;

namespace {

class InventoryShellScreen : public ::testing::Test, protected ScreenHost {
protected:
    void SetUp() override { S::load(QStringLiteral("en_US")); }
    void TearDown() override {
        closeScreenHost();
        S::load(QStringLiteral("en_US"));
    }

    // The page stack with `below` under the section (none: the section is the only route).
    void open(const Canvas& c, const char* below = "/") {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kPageStackHost), c.size)) << ui->errors().toStdString();
        if (below) {
            root->navigator()->removeAllAndPush(QString::fromLatin1(below));
            root->navigator()->push(QStringLiteral("/inventory"));
        } else {
            root->navigator()->removeAllAndPush(QStringLiteral("/inventory"));
        }
        ASSERT_TRUE(ui->waitFor([&] { return vm() && vm()->loaded(); }, 8000)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->settle());
    }
    InventoryRootViewModel* vm() {
        QQuickItem* s = ui ? ui->find(QStringLiteral("inventoryRootScreen")) : nullptr;
        return s ? qvariant_cast<InventoryRootViewModel*>(s->property("model")) : nullptr;
    }
    QStringList nested() { return vm() ? vm()->navigator()->names() : QStringList(); }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        QTest::qWait(320);  // the kit's tap throttle: a person's taps lie apart
        return ui->click(name);
    }
    bool tap(const char* name) { return tap(QString::fromLatin1(name)); }
    double slotWidth() {
        QQuickItem* slot = ui->find(QStringLiteral("inventorySidebarSlot"));
        return slot ? slot->width() : -1;
    }
    QQuickItem* sidebarPanel() {
        QQuickItem* bar = ui->find(QStringLiteral("inventorySidebar"));
        return bar ? bar->childItems().value(0) : nullptr;  // the panel, beside its handle
    }
    QString toggleIcon() {
        QQuickItem* icon = ui->findVisible(QStringLiteral("sidebarToggleIcon"));
        return icon ? icon->property("name").toString() : QString();
    }
    // The entry keys the visible menu marks.
    QStringList highlighted() {
        QStringList out;
        const QStringList keys = {"dashboard", "ingredientStock", "warningStock", "requestInbound", "audit",
                                  "lostGoods", "inOutTransactions", "vendors", "warehouses", "units", "materials"};
        for (const QString& k : keys) {
            QQuickItem* item = ui->findVisible(QStringLiteral("inventoryMenuItem_") + k);
            if (item && item->property("active").toBool()) out << k;
        }
        return out;
    }
    bool sidebarShown() { return ui->waitFor([&] { return ui->findVisible(QStringLiteral("inventorySideBarContent")); }); }
    void dragHandle(double dx) {
        ui->settle();
        QTest::qWait(320);  // apart from the press before, as a person's are
        QQuickItem* handle = ui->findVisible(QStringLiteral("sidebarHandle"));
        ASSERT_NE(handle, nullptr);
        const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        QTest::mousePress(ui->window(), Qt::LeftButton, Qt::NoModifier, from);
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(ui->window(), from + QPoint(int(dx * i / steps), 0), 16);
        }
        QTest::mouseRelease(ui->window(), Qt::LeftButton, Qt::NoModifier, from + QPoint(int(dx), 0), 16);
        ui->settle();
    }
};

TEST_F(InventoryShellScreen, DesktopSidebarSlidesInAtItsWidthAndKeepsItsLimits) {
    open(kDesktopCanvas);
    EXPECT_EQ(nested(), QStringList{QStringLiteral("/dashboard")});
    EXPECT_EQ(slotWidth(), 0) << "the sidebar starts hidden";
    EXPECT_EQ(ui->findVisible(QStringLiteral("inventorySideBarContent")), nullptr);
    EXPECT_EQ(toggleIcon(), QStringLiteral("menu"));
    QQuickItem* stack = ui->find(QStringLiteral("inventoryNavigator"));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->width(), 1280) << "the dashboard fills the width";

    QTest::qWait(320);
    ASSERT_TRUE(ui->click(QStringLiteral("sidebarToggleButton")));
    QElapsedTimer slide;
    slide.start();
    ASSERT_TRUE(ui->waitFor([&] { return slotWidth() >= 308; }, 2000));
    const qint64 took = slide.elapsed();
    EXPECT_GE(took, 150) << "it slides in, it does not jump";
    EXPECT_LE(took, 1000);
    ASSERT_TRUE(sidebarShown());
    ASSERT_NE(sidebarPanel(), nullptr);
    EXPECT_EQ(sidebarPanel()->width(), 300);
    EXPECT_EQ(toggleIcon(), QStringLiteral("arrow_back"));
    ui->settle();
    EXPECT_EQ(stack->x(), slotWidth());

    dragHandle(400);
    EXPECT_EQ(sidebarPanel()->width(), 500) << "no wider than 500";
    dragHandle(-450);
    EXPECT_EQ(sidebarPanel()->width(), 200) << "no narrower than 200";

    ASSERT_TRUE(tap("sidebarToggleButton"));
    ASSERT_TRUE(ui->waitFor([&] { return slotWidth() == 0; }, 2000));
    ui->settle();
    EXPECT_EQ(toggleIcon(), QStringLiteral("menu"));
    // Shown anew it starts again at 300.
    ASSERT_TRUE(tap("sidebarToggleButton"));
    ASSERT_TRUE(ui->waitFor([&] { return slotWidth() >= 308; }, 2000));
    EXPECT_EQ(sidebarPanel()->width(), 300);
}

TEST_F(InventoryShellScreen, DesktopMenuHighlightsTheTappedEntryAndStartsOnTheDashboardAgain) {
    open(kDesktopCanvas);
    ASSERT_TRUE(tap("sidebarToggleButton"));
    ASSERT_TRUE(sidebarShown());
    ui->settle();
    EXPECT_EQ(highlighted(), QStringList{QStringLiteral("dashboard")});

    ASSERT_TRUE(tap("inventoryMenuItem_units"));
    EXPECT_EQ(nested(), QStringList{QStringLiteral("/units")});
    ui->settle();
    EXPECT_EQ(highlighted(), QStringList{QStringLiteral("units")});
    QQuickItem* unitsPage = ui->findVisible(QStringLiteral("inventoryUnitScreen"));
    ASSERT_TRUE(tap("inventoryMenuItem_units"));
    ui->settle();
    EXPECT_EQ(nested(), QStringList{QStringLiteral("/units")}) << "one route after the stack is replaced";
    EXPECT_NE(ui->findVisible(QStringLiteral("inventoryUnitScreen")), unitsPage) << "a fresh unit page";
    EXPECT_EQ(highlighted(), QStringList{QStringLiteral("units")});

    // A page opened elsewhere leaves the highlight alone.
    InventoryNavigate::navigateTo(QStringLiteral("/vendors"));
    ui->settle();
    EXPECT_EQ(highlighted(), QStringList{QStringLiteral("units")});

    ASSERT_TRUE(tap("sidebarToggleButton"));
    ASSERT_TRUE(ui->waitFor([&] { return slotWidth() == 0; }, 2000));
    ASSERT_TRUE(tap("sidebarToggleButton"));
    ASSERT_TRUE(sidebarShown());
    ui->settle();
    EXPECT_EQ(highlighted(), QStringList{QStringLiteral("dashboard")}) << "a new menu starts on the dashboard";
    EXPECT_EQ(nested().last(), QStringLiteral("/vendors"));
}

TEST_F(InventoryShellScreen, DesktopGoBackOnlyOverAnotherScreenAndBackToHome) {
    open(kDesktopCanvas, nullptr);
    ASSERT_TRUE(tap("sidebarToggleButton"));
    ASSERT_TRUE(sidebarShown());
    EXPECT_EQ(ui->findVisible(QStringLiteral("inventoryGoBack")), nullptr) << "nothing to go back to";
    ASSERT_TRUE(tap("inventoryBackToHome"));
    EXPECT_EQ(root->navigator()->names(), QStringList{QStringLiteral("/home")});

    open(kDesktopCanvas, "/");
    ASSERT_TRUE(tap("sidebarToggleButton"));
    ASSERT_TRUE(sidebarShown());
    ASSERT_TRUE(tap("inventoryGoBack"));
    EXPECT_EQ(root->navigator()->names(), QStringList{QStringLiteral("/")}) << "the section is left";
}

TEST_F(InventoryShellScreen, AnEntryWithoutARouteIsDimmedAndDeaf) {
    openScreenHost(false);
    const char* host = R"(
import QtQuick
import Pos.Features.Inventory
Item {
    InventoryMenuModel { id: m; objectName: "fileMenuModel" }
    InventoryMenuItem { objectName: "fileEntry"; width: 300; entry: m.entry("file"); onTapped: m.tap("file") }
}
)";
    ASSERT_TRUE(ui->loadString(QString::fromLatin1(host), QSize(400, 200))) << ui->errors().toStdString();
    QQuickItem* entry = ui->find(QStringLiteral("fileEntry"));
    ASSERT_NE(entry, nullptr);
    EXPECT_DOUBLE_EQ(entry->opacity(), 0.5);
    EXPECT_TRUE(entry->property("disabled").toBool());
    QSignalSpy taps(entry, SIGNAL(tapped()));
    ASSERT_TRUE(ui->click(QStringLiteral("fileEntry")));
    EXPECT_EQ(taps.count(), 0);
    QQuickItem* title = entry->findChild<QQuickItem*>(QStringLiteral("inventoryMenuTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("File"));
}

TEST_F(InventoryShellScreen, PhoneHomeMenuPushesItsPagesAndGuardsTheSystemBack) {
    open(kSmallCanvas);
    EXPECT_EQ(nested(), QStringList{QStringLiteral("/")});
    ASSERT_NE(ui->findVisible(QStringLiteral("inventoryHomeScreen")), nullptr);
    EXPECT_EQ(ui->findVisible(QStringLiteral("sidebarToggleButton")), nullptr);
    EXPECT_FALSE(InventoryShell::instance().hasSidebar());
    EXPECT_TRUE(highlighted().isEmpty()) << "nothing is marked on a phone";

    ASSERT_TRUE(tap("inventoryMenuItem_vendors"));
    EXPECT_EQ(nested(), (QStringList{QStringLiteral("/"), QStringLiteral("/vendors")}));
    // The system back does nothing anywhere in the section.
    for (Qt::Key key : {Qt::Key_Back, Qt::Key_Escape}) QTest::keyClick(ui->window(), key);
    ui->settle();
    EXPECT_EQ(nested(), (QStringList{QStringLiteral("/"), QStringLiteral("/vendors")}));
    EXPECT_EQ(root->navigator()->currentName(), QStringLiteral("/inventory"));

    ASSERT_TRUE(tap("inventoryMobileMenuButton"));
    EXPECT_EQ(nested(), QStringList{QStringLiteral("/")});
    ui->settle();
    ASSERT_TRUE(tap("tabletBack"));
    EXPECT_EQ(root->navigator()->names(), QStringList{QStringLiteral("/")}) << "the home menu's back leaves the section";
}

TEST_F(InventoryShellScreen, PicturesInThreeLanguages) {
    for (const char* lang : {"en_US", "es", "vi"}) {
        S::load(QString::fromLatin1(lang));
        const QString tag = QString::fromLatin1(lang).left(2);
        open(kDesktopCanvas);
        EXPECT_FALSE(ui->screenshot(QStringLiteral("inventory_shell_closed_") + tag).isEmpty());
        ASSERT_TRUE(tap("sidebarToggleButton"));
        ASSERT_TRUE(ui->waitFor([&] { return slotWidth() >= 308; }, 2000));
        ASSERT_TRUE(tap("inventoryMenuItem_warehouses"));
        EXPECT_FALSE(ui->screenshot(QStringLiteral("inventory_shell_open_") + tag).isEmpty());
        open(kSmallCanvas);
        EXPECT_FALSE(ui->screenshot(QStringLiteral("inventory_phone_menu_") + tag).isEmpty());
    }
}

}  // namespace
