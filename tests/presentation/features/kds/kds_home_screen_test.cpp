// The kitchen display screen against the demo back office, a real broker and a fake network
// printer: card colours as the clock passes the thresholds, serving and completing (tickets at
// the printer, refusals shown), the action drawer (prioritise, move, hold with each way) and the
// held panel with its release, a held order coming back when its time comes, clear all, an order
// changed by another terminal followed through the broker, and the coming-soon page on a small
// device; with photos in the three languages.
#include "kds_screen_fixture.h"

#include "presentation/features/kds/kds_hold_sheet_model.h"
#include "presentation/features/kds/kds_order_card_view.h"
#include "presentation/features/kds/time_service.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/verification_center.h"

#include "support/printed_lines.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace pos;
using namespace pos::test;
using Json = nlohmann::json;

namespace {

TEST_F(KdsScreens, CardsChangeColourAsTheClockPassesTheThresholds) {
    // Dine-in orders turn yellow after 5 minutes and red after 15; to-go orders never change.
    ASSERT_TRUE(await(config_->updateTransitionTime(false, TransitionTimeValue{300, 900})));
    open();
    EXPECT_EQ(styleOf("kds-o1"), "normal");
    EXPECT_EQ(styleOf("kds-o2"), "normal");
    EXPECT_EQ(styleOf("kds-o3"), "red") << "waited 20 minutes";
    EXPECT_EQ(styleOf("kds-o4"), "priority");
    EXPECT_EQ(cardView("kds-o1")->waiting().isEmpty(), false);

    passSeconds(299);
    EXPECT_EQ(styleOf("kds-o1"), "normal") << "a second before the threshold";
    passSeconds(1);
    EXPECT_EQ(styleOf("kds-o1"), "yellow") << "at the threshold exactly";
    passSeconds(600);
    EXPECT_EQ(styleOf("kds-o1"), "red");
    EXPECT_EQ(styleOf("kds-o2"), "normal") << "to-go orders have no thresholds here";
    EXPECT_NE(cardView("kds-o1")->waiting(), cardView("kds-o2")->waiting().isEmpty() ? QString() : QString("..."));

    // The count-up of the prioritised card runs on its own second.
    ASSERT_TRUE(ui->waitFor([&] { return cardView("kds-o4")->countUp().endsWith("s"); }, 3000));

    passSeconds(-600);  // o1 yellow, o3 red, o2 normal, o4 priority: every colour at once
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        open();
        passSeconds(0);
        EXPECT_EQ(styleOf("kds-o1"), "yellow") << lang;
        EXPECT_EQ(ui->findVisible("kdsHoldsButton")->property("badge").toString(), "1") << lang;
        shot("home", lang);
    }
}

TEST_F(KdsScreens, ServingAndCompletingPrintTheTicketAndRefusalsAreShown) {
    open();
    // One tap serves one unit of the line; the back office's ticket goes to the pass printer.
    ASSERT_TRUE(tap("kdsLine_kds-i1"));
    ASSERT_TRUE(printer.waitForClosed(1, 20000));
    // The dish with its marks, a picture of its line ("1  Phở bò", then its size).
    EXPECT_TRUE(printsLineStarting(printer.allBytes(), QStringLiteral("1  Phở bò"), escpos::presets::large(),
                                   escpos::PaperSize::mm80, true) ||
                printsLineStarting(printer.allBytes(), QStringLiteral("2  Phở bò"), escpos::presets::large(),
                                   escpos::PaperSize::mm80, true))
        << printedTexts(printer.allBytes()).join('|').toStdString();
    EXPECT_EQ(requests("PUT", "/mark-as-done/kds-i1"), 1);
    ASSERT_TRUE(ui->waitFor([&] { return cardView("kds-o1")->items().value(0).toMap().value("counts") == "1/2"; }, 8000));

    // Complete: the close button completes the whole order and prints its ticket.
    ASSERT_TRUE(tap("kdsComplete_kds-o2"));
    ASSERT_TRUE(printer.waitForClosed(2, 20000));
    EXPECT_EQ(requests("PUT", "/order-completed/kds-o2"), 1);
    ASSERT_TRUE(ui->waitFor([&] { return !vm()->orderIds().contains("kds-o2"); }, 8000));

    // A refusal: the code's own message, and the line may be tapped again at once. The back
    // office refuses without doing the work, so kds-o3 still has its line to serve.
    demo->fault({{"method", "PUT"},
                 {"path", "/api/v1/kds/management/mark-as-done/kds-i4"},
                 {"status", 400},
                 {"refuse", true},
                 {"body", {{"error", "order_item_is_served"}, {"message", "served"}}},
                 {"times", 1}});
    ASSERT_TRUE(tap("kdsLine_kds-i4"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().kdsOrderItemIsServed()); }, 8000));
    demo->fault({{"method", "PUT"},
                 {"path", "/api/v1/kds/management/order-completed/kds-o3"},
                 {"status", 500},
                 {"refuse", true},
                 {"times", 1}});
    ASSERT_TRUE(tap("kdsComplete_kds-o3"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().networkFailed()); }, 8000));
    ASSERT_TRUE(ui->waitFor([&] { return !cardView("kds-o3")->loading(); }));
    EXPECT_EQ(printer.closedConnections(), 2) << "nothing printed for the refusals";
}

TEST_F(KdsScreens, TheDrawerPrioritisesMovesAndHoldsWithEachWayAndTheHeldPanelReleases) {
    open();
    // o1 is the first order that is not prioritised: it cannot move forward.
    ASSERT_TRUE(tap("kdsMore_kds-o1"));
    ASSERT_TRUE(ui->waitFor([&] { return vm()->selected().id == "kds-o1"; }));
    EXPECT_FALSE(vm()->selected().canForward);
    EXPECT_TRUE(vm()->selected().canHold);
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        shot("drawer", lang);
    }
    S::load(QStringLiteral("en_US"));
    ASSERT_TRUE(tap("kdsActionPriority"));
    ASSERT_TRUE(ui->waitFor([&] { return requests("PUT", "/priority") == 1 && !vm()->selected().present; }, 8000));
    EXPECT_EQ(lastBody("PUT", "/priority").value("orderId", ""), "kds-o1");
    ASSERT_TRUE(ui->waitFor([&] { return styleOf("kds-o1") == "priority"; }, 8000));

    // o3 stands behind o2 among the orders that are not prioritised: it moves forward.
    ASSERT_TRUE(ui->waitFor(
        [&] { return ui->findVisible("kdsActionDrawer") == nullptr || !ui->findVisible("kdsActionDrawer")->isVisible(); }));
    QTest::qWait(400);
    ASSERT_TRUE(tap("kdsMore_kds-o3"));
    ASSERT_TRUE(ui->waitFor([&] { return vm()->selected().canForward; }));
    ASSERT_TRUE(tap("kdsActionForward"));
    ASSERT_TRUE(ui->waitFor([&] { return requests("PUT", "/order-position") == 1; }, 8000));
    EXPECT_EQ(lastBody("PUT", "/order-position").value("positionKey", ""), "forward");

    // Hold with each way: the preset, the hours-and-minutes timer, the date-time wheels.
    struct Way {
        int index;
        std::function<void(KdsHoldSheetModel*)> turn;
        qint64 aheadSecs;
    } ways[] = {
        {0, [](KdsHoldSheetModel* m) { m->setPresetIndex(2); }, 15 * 60},
        {1, [](KdsHoldSheetModel* m) { m->setCustomTime(1, 30); }, 90 * 60},
        {2, [](KdsHoldSheetModel* m) { m->setDateParts(1, m->dayHour(), m->dayMinute()); }, 86400 + 300},
    };
    const QStringList held = {"kds-o2", "kds-o3", "kds-o1"};
    for (const Way& w : ways) {
        const QString id = held[w.index];
        QTest::qWait(400);
        ASSERT_TRUE(tap("kdsMore_" + id));
        ASSERT_TRUE(ui->waitFor([&] { return vm()->selected().id == id; }));
        if (!vm()->selected().canHold) {
            // The prioritised o1 cannot be held: take its priority off first.
            ASSERT_TRUE(tap("kdsActionPriority"));
            ASSERT_TRUE(ui->waitFor([&] { return styleOf(id) != "priority"; }, 8000));
            QTest::qWait(400);
            ASSERT_TRUE(tap("kdsMore_" + id));
            ASSERT_TRUE(ui->waitFor([&] { return vm()->selected().canHold; }));
        }
        ASSERT_TRUE(tap("kdsActionHold"));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("kdsHoldSheet") != nullptr; }));
        auto* sheet = qvariant_cast<KdsHoldSheetModel*>(ui->findVisible("kdsHoldSheet")->property("model"));
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(tap(QStringLiteral("kdsHoldWay_%1").arg(w.index)));
        w.turn(sheet);
        if (w.index == 1) {
            EXPECT_EQ(sheet->summary(), "01:30");
            EXPECT_EQ(ui->findVisible("kdsHoldHoursWheel")->property("currentIndex").toInt(), 1) << "the wheel follows";
            for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
                S::load(QString::fromLatin1(lang));
                shot("hold_sheet", lang);
            }
            S::load(QStringLiteral("en_US"));
        }
        const DateTime confirmedAt = clock->now();
        ASSERT_TRUE(tap("kdsHoldConfirm"));
        ASSERT_TRUE(ui->waitFor([&] { return vm()->holdOrderIds().contains(id); }, 8000)) << id.toStdString();
        const auto sent = DateTime::parse(QString::fromStdString(lastBody("PUT", "/hold").value("holdDateTime", "")));
        ASSERT_TRUE(sent) << lastBody("PUT", "/hold").dump();
        EXPECT_NEAR(double(sent->epochMicros() - confirmedAt.epochMicros()) / 1e6, double(w.aheadSecs), 61.0) << w.index;
    }
    EXPECT_EQ(ui->findVisible("kdsHoldsButton")->property("badge").toString(), "4");

    // The held panel: a card opens its sheet, and "Release" brings the order back.
    ASSERT_TRUE(tap("kdsHoldsButton"));
    ASSERT_TRUE(ui->waitFor([&] { return card("kds-o5") != nullptr; }));
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        shot("held_panel", lang);
    }
    S::load(QStringLiteral("en_US"));
    ASSERT_TRUE(tap("kdsCard_kds-o5"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("kdsRelease") != nullptr; }));
    EXPECT_EQ(ui->findVisible("kdsHeldTitle")->property("text").toString(), "Order 105 - T2");
    demo->fault({{"method", "PUT"}, {"path", "/api/v1/kds/management/release"}, {"status", 500}, {"refuse", true}, {"times", 1}});
    ASSERT_TRUE(tap("kdsRelease"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().networkFailed()); }, 8000));
    EXPECT_NE(ui->findVisible("kdsRelease"), nullptr) << "the sheet stays open after a refusal";
    EXPECT_TRUE(vm()->holdOrderIds().contains("kds-o5"));
    ASSERT_TRUE(tap("kdsRelease"));
    ASSERT_TRUE(ui->waitFor([&] { return !vm()->holdOrderIds().contains("kds-o5"); }, 8000));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("kdsRelease") == nullptr; }, 3000));
    EXPECT_TRUE(vm()->orderIds().contains("kds-o5"));
}

TEST_F(KdsScreens, AHeldOrderReloadsOnceWhenItsTimeComes) {
    open();
    // kds-o5 is held for 30 more minutes; its card in the held panel watches the time.
    const int before = settledRequests("GET", "/orders");
    passSeconds(29 * 60);
    QTest::qWait(300);
    EXPECT_EQ(requests("GET", "/orders"), before) << "not yet";
    // The tick arrives late, past the hold time: one reload all the same.
    passSeconds(60 + 3);
    ASSERT_TRUE(ui->waitFor([&] { return requests("GET", "/orders") == before + 1; }, 8000));
    ASSERT_TRUE(
        ui->waitFor([&] { return vm()->orderIds().contains("kds-o5") && !vm()->holdOrderIds().contains("kds-o5"); }, 8000))
        << "the order is back in the row";
    passSeconds(1);
    passSeconds(1);
    QTest::qWait(500);
    EXPECT_EQ(requests("GET", "/orders"), before + 1) << "never twice for the same hold time";
}

TEST_F(KdsScreens, ClearAllAsksThenServesEverything) {
    open();
    ASSERT_TRUE(tap("kdsClearAll"));
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->property("message").toString(), S::current().clearAllItemConfirm());
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().servedAllSuccess()); }, 8000));
    EXPECT_EQ(requests("PUT", "/served-all-orders"), 1);
    ASSERT_TRUE(ui->waitFor([&] { return vm()->orderIds().isEmpty(); }, 8000));
    // The empty row shows once the list has laid out again (a frame later on a busy machine).
    EXPECT_TRUE(ui->waitFor([&] { return ui->findVisible("kdsOrdersEmpty") != nullptr; }, 4000));

    demo->fault({{"method", "PUT"}, {"path", "/api/v1/kds/management/served-all-orders"}, {"status", 500}, {"times", 1}});
    ASSERT_TRUE(tap("kdsClearAll"));
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().servedAllFailed()); }, 8000));
}

TEST_F(KdsScreens, AnOrderServedOnAnotherTerminalIsFollowedThroughTheBroker) {
    open();
    // Another kitchen terminal serves Bánh mì; the back office announces it on the order topic.
    auto other = std::make_shared<net::HttpClient>(
        net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
    other->addInterceptor(std::make_shared<BearerToken>(demo->token()));
    net::HttpRequest r;
    r.method = "PUT";
    r.path = "/api/v1/kds/management/mark-as-done/kds-i3";
    await(other->send(r));
    ASSERT_TRUE(ui->waitFor([&] { return cardView("kds-o2")->items().value(0).toMap().value("served").toBool(); }, 10000));
    EXPECT_EQ(printer.closedConnections(), 0) << "the other terminal's ticket is not printed here";
}

TEST_F(KdsScreens, TextsMadeInCppFollowALanguageSwitchOnAnOpenDisplay) {
    open();
    ASSERT_TRUE(tap("kdsMore_kds-o1"));
    ASSERT_TRUE(ui->waitFor([&] { return vm()->selected().id == "kds-o1"; }));
    EXPECT_EQ(cardView("kds-o1")->serviceLabel(), "Dine in");
    S::load(QStringLiteral("es_ES"));
    EXPECT_EQ(vm()->summaryLabel(), "Ocultar resumen");
    EXPECT_EQ(vm()->clearLabel(), "Borrar todo");
    EXPECT_EQ(vm()->selected().priorityLabel, "Priorizar");
    KdsOrderCardView* o1 = cardView("kds-o1");
    ASSERT_NE(o1, nullptr);
    EXPECT_EQ(o1->serviceLabel(), QString::fromUtf8("Comer aquí"));
    EXPECT_TRUE(o1->waiting().startsWith("hace")) << o1->waiting().toStdString();
    const QVariantList options = o1->items().value(0).toMap().value("options").toList();
    ASSERT_FALSE(options.isEmpty());
    EXPECT_EQ(options.value(0).toMap().value("label").toString(), QString::fromUtf8("Tamaño "));
    S::load(QStringLiteral("vi_VN"));
    EXPECT_EQ(vm()->summaryLabel(), QString::fromUtf8("Ẩn tổng hợp"));
    EXPECT_EQ(o1->serviceLabel(), QString::fromUtf8("Tại chỗ"));
}

// A cook who may only see the kitchen has the display as the first page and its side menu: the
// shop, the cook's name, "Enter PIN" that closes the menu and opens the switch-account PIN popup,
// and "Log out".
TEST_F(KdsScreens, TheSideMenuOfACookOffersEnterPinForAnotherEmployee) {
    const auto [status, reply] =
        demo->call("POST", "/api/v1/auth/kiosk/select-shop",
                   R"({"brandCode":"demo","phoneNumber":"0900000001","password":"1234","shopId":"shop-hcm"})");
    ASSERT_EQ(status, 200);
    Json body = Json::parse(reply.toStdString());
    body["data"]["user"]["rights"] = {"kiosk_kitchen"};
    demo->fault({{"method", "POST"}, {"path", "/api/v1/auth/kiosk/select-shop"}, {"status", 200}, {"body", body}, {"times", 1}});
    ASSERT_TRUE(signInAtShop(*user, nullptr));
    ASSERT_TRUE(UserExt::onlyViewKitchen(*user->state().user));
    open();
    ASSERT_TRUE(vm()->showMenu());
    ASSERT_TRUE(tap("kdsMenu"));
    QObject* drawer = ui->find("kdsHomeScreen")->findChild<QObject*>(QStringLiteral("kdsLeftDrawer"));
    ASSERT_NE(drawer, nullptr);
    ASSERT_TRUE(ui->waitFor([&] { return drawer->property("opened").toBool(); }));
    QQuickItem* enterPin = ui->findVisible("kdsSwitchAccount");
    ASSERT_NE(enterPin, nullptr);
    EXPECT_GE(enterPin->height(), 44);
    for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
        S::load(QString::fromLatin1(lang));
        shot(QStringLiteral("side_menu"), lang);
    }
    S::load(QStringLiteral("en_US"));
    ASSERT_TRUE(tap("kdsSwitchAccount"));
    ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() != nullptr; }));
    ASSERT_TRUE(ui->waitFor([&] { return !drawer->property("opened").toBool(); }));
    EXPECT_TRUE(user->state().user.has_value()) << "nobody is signed out by the popup";
    VerificationCenter::instance().dismissAll();
}

TEST_F(KdsScreens, SmallDevicesShowTheComingSoonPageWhoseButtonSignsOut) {
    open(kSmallCanvas);
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("comingSoonScreen") != nullptr; }));
    EXPECT_EQ(ui->findVisible("kdsOrderRow"), nullptr);
    ui->screenshot("kds_coming_soon_small_en_US");
    ASSERT_TRUE(tap("comingSoonBack"));
    ASSERT_TRUE(ui->waitFor([&] { return !user->state().user.has_value(); }, 8000));
    EXPECT_EQ(requests("POST", "/shift-checkout"), 0);
}

}  // namespace
