// The serving screen against the demo back office, a real broker and a fake network printer:
// serving units, whole orders and tables (tickets at the pass printer), clear all, switching and
// refreshing tabs, orders placed elsewhere merged into each tab through the broker, the
// small-device page; with photos of each tab and the table sheet in the three languages.
#include "serving_screen_fixture.h"

#include "support/printed_lines.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

const QStringList kServingLanguages{"en_US", "vi_VN", "es_ES"};

TEST_F(ServingScreens, ServesOneUnitThenAWholeOrderWithTicketsAtThePrinter) {
    open();
    // The kitchen's orders: its own five (8 units), then the three waiting at the pass (7 units).
    EXPECT_EQ(idsOf(vm()->orderCards(), "id"),
              QStringList({"kds-o1", "kds-o2", "kds-o3", "kds-o4", "kds-o5", "srv-hcm-1", "srv-hcm-2", "srv-hcm-3"}));
    EXPECT_EQ(vm()->counts().value(0).count, 8 + 7);
    EXPECT_EQ(counterIn(vm()->orderCards(), "srv-i1"), "0/2");

    // One tap on the counter serves one unit; the ticket goes to the pass printer.
    ASSERT_TRUE(tap("servingOrderCounter_srv-i1"));
    ASSERT_TRUE(printer.waitForClosed(1, 20000));
    // The dish with its marks, a picture of its line ("1  Phở bò", then its size).
    EXPECT_TRUE(printsLineStarting(printer.allBytes(), QStringLiteral("1  Phở bò"), escpos::presets::large(),
                                   escpos::PaperSize::mm80, true) ||
                printsLineStarting(printer.allBytes(), QStringLiteral("2  Phở bò"), escpos::presets::large(),
                                   escpos::PaperSize::mm80, true))
        << printedTexts(printer.allBytes()).join('|').toStdString();
    ASSERT_TRUE(ui->waitFor([&] { return counterIn(vm()->orderCards(), "srv-i1") == "1/2"; }, 8000));
    EXPECT_EQ(requests("PUT", "/api/v1/kiosk/serving/served-item"), 1);
    EXPECT_EQ(vm()->counts().value(0).count, 8 + 7 - 1);

    // Served all of the to-go order: its ticket prints and the card leaves.
    ASSERT_TRUE(tap("servingOrderServedAll_srv-hcm-3"));
    ASSERT_TRUE(printer.waitForClosed(2, 20000));
    ASSERT_TRUE(ui->waitFor([&] { return !idsOf(vm()->orderCards(), "id").contains("srv-hcm-3"); }, 8000));
    EXPECT_EQ(requests("PUT", "/api/v1/kiosk/serving/served-all-by-order/srv-hcm-3"), 1);

    // A refused serve shows the error and leaves the row as it was; the row may be tapped again.
    // The back office refuses it without serving (a fault that served and then answered 500
    // would announce the order's change, and the live merge would take the served row away).
    demo->fault(
        {{"method", "PUT"}, {"path", "/api/v1/kiosk/serving/served-item"}, {"status", 500}, {"refuse", true}, {"times", 1}});
    ASSERT_TRUE(tap("servingOrderCounter_srv-i3"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().networkFailed()); }, 8000));
    EXPECT_EQ(counterIn(vm()->orderCards(), "srv-i3"), "0/1");
    // Late live events of the earlier serves change nothing about it.
    QTest::qWait(1500);
    EXPECT_EQ(counterIn(vm()->orderCards(), "srv-i3"), "0/1");
    EXPECT_EQ(printer.closedConnections(), 2);
}

TEST_F(ServingScreens, ServesATableFromItsSheetAndClosesItWithTheLastUnit) {
    open();
    const int loadsBefore = requests("GET", "/api/v1/kiosk/serving/by-orders/shop-hcm");
    ASSERT_TRUE(tap("tab_1"));
    ASSERT_TRUE(ui->waitFor([&] { return vm()->tabIndex() == 1; }, 8000));
    // T1 and T4 hold the kitchen's own orders, T2 one of its own (held) and one waiting at the
    // pass, T3 one waiting at the pass.
    EXPECT_EQ(idsOf(vm()->tableCards(), "tableId"), QStringList({"tbl-hcm-1", "tbl-hcm-4", "tbl-hcm-2", "tbl-hcm-3"}));
    EXPECT_EQ(requests("GET", "/api/v1/kiosk/serving/by-orders/shop-hcm"), loadsBefore);

    // The sheet of T3: its only unit served prints and closes the sheet.
    ASSERT_TRUE(tap("servingTableCard_tbl-hcm-3"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("servingSheetCounter_srv-i3") != nullptr; }, 5000));
    EXPECT_TRUE(vm()->tableCards().value(3).toMap().value("selected").toBool());
    ASSERT_TRUE(tap("servingSheetCounter_srv-i3"));
    ASSERT_TRUE(printer.waitForClosed(1, 20000));
    ASSERT_TRUE(ui->waitFor([&] { return !vm()->sheet().open; }, 5000)) << "closed with the table's last unit";
    EXPECT_EQ(idsOf(vm()->tableCards(), "tableId"), QStringList({"tbl-hcm-1", "tbl-hcm-4", "tbl-hcm-2"}));

    // T2's sheet: one unit keeps it open; served all prints and closes it.
    ASSERT_TRUE(tap("servingTableCard_tbl-hcm-2"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("servingSheetCounter_srv-i1") != nullptr; }, 5000));
    ASSERT_TRUE(tap("servingSheetCounter_srv-i1"));
    ASSERT_TRUE(printer.waitForClosed(2, 20000));
    ASSERT_TRUE(ui->waitFor([&] { return counterIn(QVariant::fromValue(vm()->sheet().orders).toList(), "srv-i1") == "1/2"; }, 5000));
    EXPECT_TRUE(vm()->sheet().open);
    ASSERT_TRUE(tap("servingTableServedAll"));
    ASSERT_TRUE(printer.waitForClosed(3, 20000));
    ASSERT_TRUE(ui->waitFor([&] { return !vm()->sheet().open; }, 5000));
    ASSERT_TRUE(ui->waitFor([&] { return idsOf(vm()->tableCards(), "tableId") == QStringList({"tbl-hcm-1", "tbl-hcm-4"}); }, 5000));

    // The kitchen's own tables served all from their sheets: no table is left waiting.
    int tickets = 3;
    for (const char* table : {"tbl-hcm-1", "tbl-hcm-4"}) {
        SCOPED_TRACE(table);
        ASSERT_TRUE(tap(QStringLiteral("servingTableCard_") + QString::fromLatin1(table)));
        ASSERT_TRUE(ui->waitFor([&] { return vm()->sheet().open; }, 5000));
        ASSERT_TRUE(tap("servingTableServedAll"));
        ASSERT_TRUE(printer.waitForClosed(++tickets, 20000));
        ASSERT_TRUE(ui->waitFor([&] { return !vm()->sheet().open; }, 5000));
    }
    ASSERT_TRUE(ui->waitFor([&] { return vm()->tableCards().isEmpty(); }, 5000));
    // The empty picture once the tables' reload after the last served-all has come.
    EXPECT_TRUE(ui->waitFor([&] { return ui->findVisible("servingEmpty") != nullptr; }, 5000));
}

TEST_F(ServingScreens, ServesOnTheItemTabAndRefreshReloadsTheShownTab) {
    open();
    ASSERT_TRUE(tap("tab_2"));
    ASSERT_TRUE(ui->waitFor([&] { return vm()->tabIndex() == 2; }, 8000));
    EXPECT_EQ(idsOf(vm()->itemCards(), "productId"),
              QStringList({"p-pho", "p-tra", "p-banhmi", "p-comtam", "p-caphesua", "p-buncha"}));
    ASSERT_TRUE(tap("servingItemCounter_srv-i4"));
    ASSERT_TRUE(printer.waitForClosed(1, 20000));
    ASSERT_TRUE(ui->waitFor([&] { return counterIn(vm()->itemCards(), "srv-i4") == "1/3"; }, 5000));

    const int before = requests("GET", "/api/v1/kiosk/serving/by-items/shop-hcm");
    const int ordersBefore = requests("GET", "/api/v1/kiosk/serving/by-orders/shop-hcm");
    ASSERT_TRUE(tap("servingRefresh"));
    ASSERT_TRUE(ui->waitFor([&] { return requests("GET", "/api/v1/kiosk/serving/by-items/shop-hcm") == before + 1; }, 5000));
    EXPECT_EQ(requests("GET", "/api/v1/kiosk/serving/by-orders/shop-hcm"), ordersBefore) << "only the shown tab";
    ASSERT_TRUE(ui->waitFor([&] { return !vm()->refreshing(); }, 5000)) << "the icon rests once the load is over";
    // Tapping the shown tab reloads it too.
    ASSERT_TRUE(tap("tab_2"));
    ASSERT_TRUE(ui->waitFor([&] { return requests("GET", "/api/v1/kiosk/serving/by-items/shop-hcm") == before + 2; }, 5000));
}

TEST_F(ServingScreens, ClearAllAsksThenServesEverything) {
    open();
    ASSERT_TRUE(tap("servingClearAll"));
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->property("message").toString(), S::current().clearAllItemConfirm());
    DialogCenter::instance().top()->back();
    QTest::qWait(200);
    EXPECT_EQ(requests("PUT", "/api/v1/kiosk/serving/shop-orders"), 0) << "cancelled: nothing sent";

    ASSERT_TRUE(tap("servingClearAll"));
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().servedAllSuccess()); }, 8000));
    EXPECT_EQ(requests("PUT", "/api/v1/kiosk/serving/shop-orders"), 1);
    ASSERT_TRUE(ui->waitFor([&] { return vm()->orderCards().isEmpty(); }, 8000));

    demo->fault(
        {{"method", "PUT"}, {"path", "/api/v1/kiosk/serving/shop-orders"}, {"status", 500}, {"refuse", true}, {"times", 1}});
    ASSERT_TRUE(tap("servingClearAll"));
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().servedAllFailed()); }, 8000));
}

TEST_F(ServingScreens, AnOrderPlacedElsewhereIsMergedIntoEachTabThroughTheBroker) {
    open();
    struct Case {
        const char* tab;
        int index;
        const char* loadPath;
        const char* table;
        const char* tableName;
        std::function<bool(const QString& orderId)> shown;
    } cases[] = {
        {"tab_0", 0, "/api/v1/kiosk/serving/by-orders/shop-hcm", "tbl-hcm-5", "T5",
         [this](const QString& id) { return idsOf(vm()->orderCards(), "id").contains(id); }},
        {"tab_1", 1, "/api/v1/kiosk/serving/by-tables/shop-hcm", "tbl-hcm-7", "T7",
         [this](const QString&) { return idsOf(vm()->tableCards(), "tableId").contains("tbl-hcm-7"); }},
        {"tab_2", 2, "/api/v1/kiosk/serving/by-items/shop-hcm", "tbl-hcm-6", "T6",
         [this](const QString&) { return idsOf(vm()->itemCards(), "productId").contains("p-cafe"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(tap(c.tab));
        ASSERT_TRUE(ui->waitFor(
            [&] {
                return vm()->tabIndex() == c.index && !vm()->ordersLoading() && !vm()->tablesLoading() && !vm()->itemsLoading();
            },
            8000));
        if (c.index == 2) {
            // A product card of the placed coffee would be there from the earlier placements. The
            // clearing reloads the tab: counted once that reload is done.
            const int beforeClearing = requests("GET", c.loadPath);
            ASSERT_TRUE(tap("servingClearAll"));
            ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
            DialogCenter::instance().top()->confirm();
            ASSERT_TRUE(ui->waitFor(
                [&] {
                    return vm()->itemCards().isEmpty() && requests("GET", c.loadPath) > beforeClearing && !vm()->itemsLoading();
                },
                8000));
        }
        const int loads = requests("GET", c.loadPath);
        const int refetches = requests("GET", "/api/v1/kiosk/orders-by-ids");
        const QString id = placeOrderElsewhere(c.table, c.tableName);
        ASSERT_FALSE(id.isEmpty());
        ASSERT_TRUE(ui->waitFor([&] { return c.shown(id); }, 10000));
        EXPECT_EQ(requests("GET", c.loadPath), loads) << "merged, not reloaded";
        EXPECT_EQ(requests("GET", "/api/v1/kiosk/orders-by-ids"), refetches + 1);
    }
}

TEST_F(ServingScreens, PhotosOfEachTabAndTheTableSheetInEveryLanguage) {
    for (const QString& lang : kServingLanguages) {
        S::load(lang);
        const QByteArray l = lang.toLatin1();
        open(kDesktopCanvas, true);
        EXPECT_NE(ui->findVisible("servingMenuButton"), nullptr);
        // Each card's number label and service type are whole ("N.º de pedido:", "Comer aquí").
        ASSERT_TRUE(ui->waitFor([&] { return !vm()->orderCards().isEmpty(); }, 8000));
        for (const QVariant& card : vm()->orderCards()) {
            const QString id = card.toMap().value("id").toString();
            for (const char* part : {"servingOrderLabel_", "servingOrderService_", "servingOrderNumber_"}) {
                QQuickItem* text = ui->findVisible(QString::fromLatin1(part) + id);
                if (!text) continue;  // a card out of view
                EXPECT_FALSE(text->property("truncated").toBool())
                    << part << id.toStdString() << " " << text->property("text").toString().toStdString();
                EXPECT_GE(text->width() + 0.5, text->property("implicitWidth").toDouble()) << part << id.toStdString();
            }
        }
        shot("orders", l.constData());
        ASSERT_TRUE(tap("tab_1"));
        ASSERT_TRUE(ui->waitFor([&] { return vm()->tabIndex() == 1 && !vm()->tableCards().isEmpty(); }, 8000));
        shot("tables", l.constData());
        ASSERT_TRUE(tap("servingTableCard_tbl-hcm-2"));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("servingSheetCounter_srv-i1") != nullptr; }, 5000));
        shot("table_sheet", l.constData());
        ASSERT_TRUE(tap("servingTableSheetClose"));
        ASSERT_TRUE(ui->waitFor([&] { return !vm()->sheet().open; }, 5000));
        ASSERT_TRUE(tap("tab_2"));
        ASSERT_TRUE(ui->waitFor([&] { return vm()->tabIndex() == 2 && !vm()->itemCards().isEmpty(); }, 8000));
        shot("items", l.constData());
        closeScreenHost();
    }
}

TEST_F(ServingScreens, SmallDevicesShowTheComingSoonPageButStillListenAndLoad) {
    for (const QString& lang : kServingLanguages) {
        S::load(lang);
        open(kSmallCanvas);
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("comingSoonScreen") != nullptr; }));
        EXPECT_EQ(ui->findVisible("servingHeader"), nullptr);
        shot("coming_soon", lang.toLatin1().constData(), "small");
        closeScreenHost();
    }
    open(kSmallCanvas);
    ASSERT_TRUE(tap("comingSoonBack"));
    ASSERT_TRUE(ui->waitFor([&] { return !user->state().user.has_value(); }, 8000));
}

}  // namespace
