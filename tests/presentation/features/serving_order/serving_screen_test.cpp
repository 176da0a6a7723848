// The serving screen against the demo back office, a real broker and a fake network printer:
// serving units, whole orders and tables (tickets at the pass printer), clear all, switching and
// refreshing tabs, orders placed elsewhere merged into each tab through the broker, a refunded
// unit left out of each tab whatever refreshes its card, the small-device page; with photos of
// each tab and the table sheet in the three languages.
#include "serving_screen_fixture.h"

#include "support/printed_lines.h"

#include <gtest/gtest.h>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace pos;
using namespace pos::test;
using Json = nlohmann::json;

namespace {

const QStringList kServingLanguages{"en_US", "vi_VN", "es_ES"};

// The texts an item draws, its own and its children's, in order.
QStringList drawnTexts(QQuickItem* item) {
    QStringList out;
    if (!item || !item->isVisible()) return out;
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty()) out << text.toString();
    for (QQuickItem* child : item->childItems()) out << drawnTexts(child);
    return out;
}

QVariantMap cardWith(const QVariantList& cards, const char* key, const QString& value) {
    for (const QVariant& c : cards)
        if (c.toMap().value(QString::fromLatin1(key)).toString() == value) return c.toMap();
    return {};
}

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
        ASSERT_TRUE(openTab(c.tab, c.index));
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

// A dine-in order of a croissant and two flans is placed, paid in cash and one flan refunded while
// the screen is open on each tab in turn: the live refetch of the refund counts the flan once,
// serving it (its tap, then the refetch the serve announces) reads it served without bringing the
// refunded unit back, and a refresh by hand shows only the croissant waiting.
TEST_F(ServingScreens, ARefundedUnitIsNeverCountedOnAnyTabWhateverRefreshesTheCard) {
    // In Vietnamese, as the shop's cook reads it ("2 món").
    S::load(QStringLiteral("vi_VN"));
    open();
    const S& s = S::current();
    // What a tab shows of the order: the count of its card (the order's, the table sheet's, the
    // flan's product card), the flan's counter, and whether the card draws both as they stand.
    struct Seen {
        QString count, flan;
        bool operator==(const Seen&) const = default;
    };
    struct Case {
        const char* tab;
        int index;
        const char* loadPath;
        const char* table;
        const char* tableName;
        std::function<Seen(const QString& orderId, const QString& flanId)> seen;
        std::function<QStringList(const QString& orderId)> drawn;
        // The counts: as placed, once refunded, once the flan is served, after a refresh.
        Seen placed, refunded, served, refreshed;
    } cases[] = {
        {"tab_0", 0, "/api/v1/kiosk/serving/by-orders/shop-hcm", "tbl-hcm-6", "T6",
         [this](const QString& id, const QString& flan) {
             return Seen{cardWith(vm()->orderCards(), "id", id).value("count").toString(), counterIn(vm()->orderCards(), flan)};
         },
         [this](const QString& id) { return drawnTexts(ui->find(QStringLiteral("servingOrderCard_") + id)); },
         {s.countItem(3), "0/2"}, {s.countItem(2), "0/1"}, {s.countItem(2), "1/1"}, {s.countItem(1), ""}},
        {"tab_1", 1, "/api/v1/kiosk/serving/by-tables/shop-hcm", "tbl-hcm-7", "T7",
         [this](const QString&, const QString& flan) {
             return Seen{vm()->sheet().count, counterIn(QVariant::fromValue(vm()->sheet().orders).toList(), flan)};
         },
         [this](const QString&) { return drawnTexts(ui->find(QStringLiteral("servingTableSheet"))); },
         {s.countItem(3), "0/2"}, {s.countItem(2), "0/1"}, {s.countItem(2), "1/1"}, {s.countItem(1), ""}},
        {"tab_2", 2, "/api/v1/kiosk/serving/by-items/shop-hcm", "tbl-hcm-5", "T5",
         [this](const QString&, const QString& flan) {
             return Seen{cardWith(vm()->itemCards(), "productId", "p25").value("count").toString(),
                         counterIn(vm()->itemCards(), flan)};
         },
         [this](const QString&) { return drawnTexts(ui->find(QStringLiteral("servingItemCard_p25"))); },
         {s.countItem(2), "0/2"}, {s.countItem(1), "0/1"}, {s.countItem(1), "1/1"}, {"", ""}},
    };
    // Whether the tab's list holds the order (the fence of a refetch: the refetches are merged one
    // after the other, in the order their events came).
    const auto holds = [this](int tab, const QString& id) {
        const ServingOrderState& st = state();
        switch (tab) {
        case 0: return std::any_of(st.servingOrders.begin(), st.servingOrders.end(), [&](const ServingOrder& o) { return o.id == id; });
        case 1:
            return std::any_of(st.servingOrdersByTable.begin(), st.servingOrdersByTable.end(), [&](const ServingTable& t) {
                const auto orders = t.orders.value_or(std::vector<ServingTableOrder>{});
                return std::any_of(orders.begin(), orders.end(), [&](const ServingTableOrder& o) { return o.id == id; });
            });
        default:
            return std::any_of(st.servingOrderItems.begin(), st.servingOrderItems.end(), [&](const ServingItemProduct& p) {
                const auto entries = p.orders.value_or(std::vector<ServingOrderByItems>{});
                return std::any_of(entries.begin(), entries.end(), [&](const ServingOrderByItems& e) { return e.id == id; });
            });
        }
    };
    int tickets = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(openTab(c.tab, c.index));
        if (c.index == 2) {
            // The product cards of the kitchen's own and the earlier cases' orders would push the
            // flan's below the fold: the runner clears the pass first.
            ASSERT_TRUE(tap("servingClearAll"));
            ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
            DialogCenter::instance().top()->confirm();
            ASSERT_TRUE(ui->waitFor([&] { return vm()->itemCards().isEmpty() && !vm()->itemsLoading(); }, 8000));
        }
        const QString id = QString::fromStdString(placeCroissantAndTwoFlans(c.table, c.tableName));
        ASSERT_FALSE(id.isEmpty());
        QString flan;
        const Json record = send("GET", ("/api/v1/kiosk/orders/" + id.toStdString()).c_str());
        for (const auto& l : record.value("orderItems", Json::array()))
            if (l.value("productName", "") == "Bánh flan") flan = QString::fromStdString(l.value("id", ""));
        ASSERT_FALSE(flan.isEmpty());
        if (c.index == 1) {
            ASSERT_TRUE(tap(QStringLiteral("servingTableCard_") + QString::fromLatin1(c.table)));
            ASSERT_TRUE(ui->waitFor([&] { return vm()->sheet().open && vm()->sheet().present; }, 5000));
        }
        ASSERT_TRUE(ui->waitFor([&] { return c.seen(id, flan) == c.placed; }, 10000))
            << c.seen(id, flan).count.toStdString() << " " << c.seen(id, flan).flan.toStdString();

        // Paid in cash at the table, then one flan refunded at the counter.
        send("PUT", "/api/v1/kiosk/orders/payment",
             {{"orderId", id.toStdString()}, {"paymentMethod", "cash"}, {"proceeds", dong(75'000)}});
        send("PUT", "/api/v1/kiosk/orders/refund-items-by-cash",
             {{"orderId", id.toStdString()},
              {"reason", "returned_goods"},
              {"refundItem", {{"totalAmount", dong(20'000)}, {"orderItems", Json::array({{{"id", flan.toStdString()}}})}}}});
        ASSERT_TRUE(ui->waitFor([&] { return c.seen(id, flan) == c.refunded; }, 10000))
            << "the refund's refetch leaves the refunded flan out: " << c.seen(id, flan).count.toStdString() << " "
            << c.seen(id, flan).flan.toStdString();
        EXPECT_TRUE(c.drawn(id).contains(c.refunded.count) && c.drawn(id).contains(c.refunded.flan))
            << c.drawn(id).join('|').toStdString();
        shot(QStringLiteral("refunded_unit_%1").arg(c.index), "vi_VN");

        // The flan served: the row reads it served at once; the refetch its serve announces (and
        // the order placed elsewhere after it, whose merge comes after that refetch's) leaves it so.
        const int refetches = requests("GET", "/api/v1/kiosk/orders-by-ids");
        const char* counterName = c.index == 0 ? "servingOrderCounter_" : c.index == 1 ? "servingSheetCounter_" : "servingItemCounter_";
        ASSERT_TRUE(tap(QString::fromLatin1(counterName) + flan));
        ASSERT_TRUE(printer.waitForClosed(++tickets, 20000));
        ASSERT_TRUE(ui->waitFor([&] { return requests("GET", "/api/v1/kiosk/orders-by-ids") > refetches; }, 10000));
        const QString fence = placeOrderElsewhere("tbl-hcm-3", "T3");
        ASSERT_FALSE(fence.isEmpty());
        ASSERT_TRUE(ui->waitFor([&] { return holds(c.index, fence); }, 10000));
        EXPECT_EQ(c.seen(id, flan).count, c.served.count);
        EXPECT_EQ(c.seen(id, flan).flan, c.served.flan);
        const QStringList drawn = c.drawn(id);
        EXPECT_TRUE(drawn.contains(c.served.count) && drawn.contains(c.served.flan)) << drawn.join('|').toStdString();
        EXPECT_FALSE(drawn.contains(QStringLiteral("1/2"))) << drawn.join('|').toStdString();

        // A refresh by hand (the table's sheet closed first, and opened again after): the back
        // office's own reading, the croissant alone waiting.
        const auto closeSheet = [&] {
            if (c.index != 1) return true;
            return tap("servingTableSheetClose") && ui->waitFor([&] { return !vm()->sheet().open; }, 5000);
        };
        ASSERT_TRUE(closeSheet());
        const int loads = requests("GET", c.loadPath);
        ASSERT_TRUE(tap("servingRefresh"));
        ASSERT_TRUE(ui->waitFor([&] { return requests("GET", c.loadPath) > loads && !vm()->refreshing(); }, 8000));
        if (c.index == 1) {
            ASSERT_TRUE(tap(QStringLiteral("servingTableCard_") + QString::fromLatin1(c.table)));
            ASSERT_TRUE(ui->waitFor([&] { return vm()->sheet().open && vm()->sheet().present; }, 5000));
        }
        ASSERT_TRUE(ui->waitFor([&] { return c.seen(id, flan) == c.refreshed; }, 8000))
            << c.seen(id, flan).count.toStdString() << " " << c.seen(id, flan).flan.toStdString();
        ASSERT_TRUE(closeSheet());
    }
}

// The language switched while the screen is open: the tabs, the counters' labels and the cards
// are drawn again in the new language, as the screen would draw them freshly opened.
TEST_F(ServingScreens, ALanguageSwitchWhileOpenDrawsEveryTextAgain) {
    S::load(QStringLiteral("en_US"));
    open();
    ASSERT_TRUE(ui->waitFor([&] { return !vm()->orderCards().isEmpty(); }, 8000));
    const QString card = QStringLiteral("servingOrderCard_") + vm()->orderCards().value(0).toMap().value("id").toString();
    // A text of the catalogue reads the current language when it is asked: keep the English ones.
    const QStringList english{S::current().dineIn(), S::current().toGo()};
    const auto drawsOneOf = [&](const QStringList& texts) {
        const QStringList drawn = drawnTexts(ui->find(card));
        return drawn.contains(texts.value(0)) || drawn.contains(texts.value(1));
    };
    EXPECT_TRUE(drawsOneOf(english)) << drawnTexts(ui->find(card)).join('|').toStdString();
    const QString englishTab = vm()->tabs().value(0).title;

    S::load(QStringLiteral("vi_VN"));
    const QStringList vietnamese{S::current().dineIn(), S::current().toGo()};
    ASSERT_NE(vietnamese, english);
    EXPECT_NE(vm()->tabs().value(0).title, englishTab);
    EXPECT_EQ(vm()->counts().value(0).label, toName(OrderServingType::unserved));
    ASSERT_TRUE(ui->waitFor([&] { return drawsOneOf(vietnamese); }, 5000)) << drawnTexts(ui->find(card)).join('|').toStdString();
    const QStringList tabTexts = drawnTexts(ui->find(QStringLiteral("tab_0")));
    EXPECT_TRUE(tabTexts.contains(vm()->tabs().value(0).title)) << tabTexts.join('|').toStdString();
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
