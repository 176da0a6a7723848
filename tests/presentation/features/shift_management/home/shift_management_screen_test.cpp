// The shift-management area "/shift-management" against the demo back office, opened from the
// selling side menu with the new-shift switch on: the opening loads, the header and the phone
// menu following the printers, the user's rights and the settings while the area is open, the
// nested navigator (a cash count on top replaced, one reload after leaving it, the desktop top
// bar leaving the area while the nested back returns home, the error page), the hours-worked
// clock on the fake clock, the tip rows and an empty tip list on both layouts, and pictures of
// both homes in three languages.
#include "presentation/features/shift_management/shift_management_stack.h"

#include "common/core/clock.h"
#include "common/queue/queue_manager.h"
#include "common/utils/date_time_utils.h"
#include "data/remote/app_api.h"
#include "data/remote/receipt_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/receipt_repository.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_store.h"
#include "presentation/features/home/home_view_model.h"
#include "presentation/common/shift/close_batch_sheet_model.h"
#include "presentation/features/shift_management/home/shift_management_view_model.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/support/screen_fit.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/config/config.h"
#include "shell/routes/app_navigate.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"
#include "ui_core/widgets/count_up_clock.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

class ShiftManagementScreens : public DemoBackofficeTest, protected ScreenHost {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        AppConfig config;
        config.featureConfig.shift.newShift = true;  // the side menu's shift entry opens this area
        Config::setForTests(config);
        stack = std::make_unique<ShiftManagementStack>(*demo);
        auto app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(stack->client), nullptr);
        auto receipts = std::make_shared<ReceiptRepositoryImpl>(std::make_shared<ReceiptApi>(stack->client),
                                                                [this] { return store->printers; });
        printers = std::make_shared<PrinterDeviceBloc>(store, app, receipts, queue, quickPrinterOptions());
        getIt().registerSingleton<PrinterDeviceBloc>(printers);
    }
    void TearDown() override {
        closeScreenHost();
        DialogCenter::instance().dismissAll();
        if (LoadingOverlay::instance().isVisible()) LoadingOverlay::instance().hide();
        queue.disposeAll();
        waitUntil([&] { return queue.queueIds().empty(); }, 15000);
        printers.reset();
        stack.reset();
        Config::resetForTests();
        S::load(QStringLiteral("en_US"));
    }

    // The printers as the settings keep them; the holder reads them again.
    void setPrinters(std::vector<POSPrinterDevice> devices) {
        store->printers = std::move(devices);
        bool loaded = false;
        printers->add(GetAllPrinterDeviceEvent{[&](std::optional<QString>) { loaded = true; }});
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
    }
    // The page stack on a canvas, the home below, the area opened from the side menu's entry.
    void open(const Canvas& c) {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kPageStackHost), c.size)) << ui->errors().toStdString();
        root->navigator()->removeAllAndPush(QStringLiteral("/home"));
        HomeViewModel home(nullptr, nullptr, nullptr, stack->user, stack->settings, nullptr);
        home.openEntry(QStringLiteral("shift"));
        ASSERT_EQ(root->navigator()->currentName(), QStringLiteral("/shift-management"));
        ASSERT_TRUE(ui->waitFor([&] { return vm() != nullptr; }, 8000)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->settle());
        canvas = c;
    }
    ShiftManagementViewModel* vm() {
        QQuickItem* s = ui ? ui->find(QStringLiteral("shiftManagementScreen")) : nullptr;
        return s ? qvariant_cast<ShiftManagementViewModel*>(s->property("model")) : nullptr;
    }
    ShiftManagementCubit* cubit() { return vm() ? qobject_cast<ShiftManagementCubit*>(vm()->cubit()) : nullptr; }
    bool loaded() {
        return ui->waitFor([&] { return cubit() && cubit()->state().status == ShiftMgmStatus::success; }, 8000) && ui->settle();
    }
    bool shows(const char* name) { return ui->findVisible(QString::fromLatin1(name)) != nullptr; }
    bool tap(const char* name) {
        const QString n = QString::fromLatin1(name);
        if (!ui->waitFor([&] { return ui->findVisible(n) != nullptr; })) return false;
        QTest::qWait(320);  // the kit's tap throttle: a manager's taps lie apart
        return ui->click(n);
    }
    QStringList nested() { return vm() ? vm()->navigator()->stack() : QStringList(); }
    // The small device's side menu: opened by its icon, closed by a tap on an entry.
    bool menuOpen() {
        QQuickItem* home = ui->find(QStringLiteral("shiftManagementMobileHome"));
        QObject* menu = home ? qvariant_cast<QObject*>(home->property("drawer")) : nullptr;
        return menu && menu->property("opened").toBool();
    }
    bool openMenu() {
        return tap("shiftMenuAppDrawer") && ui->waitFor([&] { return menuOpen(); }) && ui->settle();
    }
    QString text(const char* name) {
        QQuickItem* i = ui->findVisible(QString::fromLatin1(name));
        return i ? i->property("text").toString() : QString();
    }
    bool switchTo(const QString& pin) {
        std::optional<QString> error = QStringLiteral("not called");
        await(stack->user->switchAccount(pin, [&](std::optional<QString> e) { error = e; }));
        return !error;
    }
    // The open batch-close sheet's model (its content is made by the sheet's slot).
    CloseBatchSheetModel* sheetModel() {
        QQuickItem* page = ui->find(QStringLiteral("shiftManagementScreen"));
        QObject* sheet = page ? qvariant_cast<QObject*>(page->property("openSheet")) : nullptr;
        if (!sheet || !sheet->property("opened").toBool()) return nullptr;
        auto* slot = qvariant_cast<QQuickItem*>(sheet->property("contentItemLoader"));
        QObject* body = slot ? qvariant_cast<QObject*>(slot->property("item")) : nullptr;
        return body ? body->findChild<CloseBatchSheetModel*>() : nullptr;
    }
    std::vector<nlohmann::json> batchCloses() {
        std::vector<nlohmann::json> out;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == "PUT" && r.value("path", "") == "/api/v2/kiosk/orders/batch-close")
                out.push_back(nlohmann::json::parse(r.value("body", std::string("{}"))));
        return out;
    }
    bool toastSays(const QString& message) {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == message) return true;
        return false;
    }
    // "Close Batch" of the desktop header, or of the phone's menu.
    bool tapCloseBatch(const Canvas& c) {
        if (!c.small) return tap("headerCloseBatch");
        return openMenu() && tap("drawerCloseBatch");
    }
    void shot(const QString& what, const char* lang) {
        EXPECT_TRUE(ui->settle());
        QTest::qWait(450);
        EXPECT_FALSE(ui->screenshot(QStringLiteral("shift_management_%1_%2_%3")
                                        .arg(what, QString::fromLatin1(canvas.name), QString::fromLatin1(lang)))
                         .isEmpty());
    }
    nlohmann::json reportWith(nlohmann::json fields) {
        nlohmann::json shift = {{"id", "shift-fixed"},
                                {"employee", {{"id", "user-manager"}, {"firstname", "Lan"}, {"lastname", "Nguyễn"}}},
                                {"checkInTime", "2024-03-01T04:00:00.000Z"}};
        for (auto& [k, v] : fields.items()) shift[k] = v;
        return {{"data", shift}, {"errors", nullptr}, {"isSuccess", true}};
    }

    std::unique_ptr<ShiftManagementStack> stack;
    FakeNetworkPrinter printer;
    std::shared_ptr<PrinterStore> store = std::make_shared<PrinterStore>();
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> printers;
    Canvas canvas = kDesktopCanvas;
};

TEST_F(ShiftManagementScreens, OpensFromTheSideMenuWithBothLoadsAtOnceAndWithoutAShopAsksForAnEmptyId) {
    // A token is kept but the user holder knows no current shop (as before the start-up read it):
    // the load names no shop.
    await(stack->data.dm->writeAccessToken(demo->token(QStringLiteral("user-manager"), QStringLiteral("shop-nyc"))));
    ASSERT_FALSE(stack->user->state().currentShop);
    open(kDesktopCanvas);
    ASSERT_TRUE(ui->waitFor([&] { return cubit()->state().status && cubit()->state().status != ShiftMgmStatus::loading; }, 8000));
    bool empty = false;
    for (const auto& r : demo->requests())
        if (r.value("method", "") == "GET" && r.value("target", "") == "/api/v2/kiosk/management/shift/") empty = true;
    EXPECT_TRUE(empty) << demo->requests().dump();
    EXPECT_TRUE(shows("shiftManagementHomeScreen")) << "the area still opens";
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
        // The shift's answer is held back: the setting is asked for without waiting for it.
        demo->fault({{"path", "/api/v2/kiosk/management/shift/shop-nyc"}, {"hold", true}, {"times", 1}});
        open(c);
        ASSERT_TRUE(
            ui->waitFor([&] { return stack->requestsTo("GET", "/api/v1/kiosk/management/shift/cash-safe-setting") == 1; }));
        ASSERT_TRUE(ui->waitFor([&] { return stack->shiftLoads() == 1; }));
        EXPECT_EQ(cubit()->state().status, ShiftMgmStatus::loading) << "both asked before the shift answered";
        EXPECT_EQ(demo->release(), 1) << "the shift's answer was the one held";
        ASSERT_TRUE(loaded());
        EXPECT_TRUE(cubit()->isActiveCashSafe()) << "the Brooklyn shop uses its cash safe";
        EXPECT_EQ(text("shiftEmployeeName"), QStringLiteral("Lan Nguyễn"));
        EXPECT_EQ(text("shiftEmployeeRole"), S::current().roleManager()) << "the manager's role over her name";
        EXPECT_TRUE(shows(c.small ? "shiftManagementMobileHome" : "shiftManagementHomeScreen"));
        EXPECT_EQ(shows("statisticsInfoWidget"), !c.small) << "no statistics on a small device";
        QTest::qWait(300);
        EXPECT_EQ(stack->shiftLoads(), 1) << "one load at the opening";
    }
}

TEST_F(ShiftManagementScreens, HeaderAndMenuFollowPrintersAndRightsWithoutReopening) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(switchTo(QStringLiteral("1234")));
        setPrinters({});
        open(c);
        ASSERT_TRUE(loaded());
        if (!c.small) {
            EXPECT_FALSE(shows("headerOpenDrawer")) << "no customer-receipt printer";
            EXPECT_TRUE(shows("headerEnterCashCount"));
            EXPECT_TRUE(shows("headerPurchasePayout"));
            EXPECT_TRUE(shows("headerManagerWithdraw"));
            EXPECT_TRUE(shows("headerCloseBatch")) << "a finix method and a manager";
            setPrinters({counterPrinterAt(printer)});
            EXPECT_TRUE(ui->waitFor([&] { return shows("headerOpenDrawer"); })) << "a customer-receipt printer now";
            // Its tap pulses the drawer through that printer.
            const int before = static_cast<int>(printer.connections().size());
            ASSERT_TRUE(tap("headerOpenDrawer"));
            EXPECT_TRUE(printer.waitForClosed(before + 1));
            EXPECT_EQ(nested(), QStringList{"/"});
            // The staff-bank employee takes over the terminal: no cash count, no batch close.
            ASSERT_TRUE(switchTo(QStringLiteral("4680")));
            EXPECT_TRUE(ui->waitFor([&] { return !shows("headerEnterCashCount") && !shows("headerCloseBatch"); }));
            EXPECT_TRUE(shows("headerOpenDrawer"));
            EXPECT_TRUE(shows("headerPurchasePayout"));
            continue;
        }
        EXPECT_FALSE(shows("shiftMgmHeaderWidget")) << "no header on a small device";
        ASSERT_TRUE(openMenu());
        EXPECT_FALSE(shows("drawerOpenDrawer"));
        for (const char* entry : {"drawerEnterCashCount", "drawerManagerWithdraw", "drawerPurchasePayout", "drawerCloseBatch"})
            EXPECT_TRUE(shows(entry)) << entry;
        setPrinters({counterPrinterAt(printer)});
        EXPECT_TRUE(ui->waitFor([&] { return shows("drawerOpenDrawer"); })) << "while the menu is open";
        ASSERT_TRUE(switchTo(QStringLiteral("4680")));
        QTest::qWait(200);
        EXPECT_TRUE(shows("drawerEnterCashCount")) << "every user has the menu's cash count";
        EXPECT_TRUE(shows("drawerCloseBatch")) << "and its batch close";
        // An entry of a later flow closes the menu and does nothing else.
        ASSERT_TRUE(tap("drawerManagerWithdraw"));
        EXPECT_TRUE(ui->waitFor([&] { return !menuOpen(); }));
        EXPECT_EQ(nested(), QStringList{"/"});
    }
}

TEST_F(ShiftManagementScreens, EachUserOnTheDesktopHeaderAndInThePhoneMenu) {
    struct Case {
        const char* who;
        const char* shop;
        const char* phone;
        const char* pin;
        bool desktopCashCount;
        bool desktopBatchClose;
    } cases[] = {{"manager", "shop-nyc", "0900000001", "1234", true, true},
                 {"staff bank", "shop-nyc", "0900000004", "4680", false, false},
                 {"cashier", "shop-hcm", "0900000002", "5678", true, false}};
    for (const Case& k : cases) {
        demo->reset();
        ASSERT_TRUE(stack->signIn(QString::fromLatin1(k.shop), true, QString::fromLatin1(k.phone), QString::fromLatin1(k.pin)))
            << k.who;
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(k.who) + " " + c.name);
            open(c);
            ASSERT_TRUE(loaded());
            if (!c.small) {
                EXPECT_EQ(shows("headerEnterCashCount"), k.desktopCashCount);
                EXPECT_EQ(shows("headerCloseBatch"), k.desktopBatchClose);
                continue;
            }
            ASSERT_TRUE(openMenu());
            EXPECT_TRUE(shows("drawerEnterCashCount"));
            EXPECT_TRUE(shows("drawerCloseBatch")) << "Close Batch in the phone menu for every user";
        }
    }
}

TEST_F(ShiftManagementScreens, NestedPagesReplaceACashCountReloadOnceOnLeavingItAndTheTopBarLeavesTheArea) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    open(kDesktopCanvas);
    ASSERT_TRUE(loaded());
    const int opening = stack->shiftLoads();
    ASSERT_TRUE(tap("headerEnterCashCount"));
    ASSERT_TRUE(ui->waitFor([&] { return shows("shiftCashCountScreen") && shows("shiftNestedBack"); }));
    EXPECT_EQ(nested(), (QStringList{"/", "/cash-count"}));
    EXPECT_EQ(stack->shiftLoads(), opening) << "nothing reloads on the way in";
    ASSERT_TRUE(tap("headerEnterCashCount"));
    ASSERT_TRUE(ui->waitFor([&] { return stack->shiftLoads() == opening + 1; })) << "the replaced one is finished";
    EXPECT_EQ(nested(), (QStringList{"/", "/cash-count"})) << "never two cash counts on top of each other";
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(tap("shiftNestedBack"));
    ASSERT_TRUE(ui->waitFor([&] { return nested() == QStringList{"/"} && shows("shiftManagementHomeScreen"); }));
    ASSERT_TRUE(ui->waitFor([&] { return stack->shiftLoads() == opening + 2; }));
    ASSERT_TRUE(loaded());
    QTest::qWait(300);
    EXPECT_EQ(stack->shiftLoads(), opening + 2) << "one reload for leaving the cash count";
    EXPECT_FALSE(shows("shiftNestedBack")) << "nothing below the home";

    // The history: the nested back returns home, the top bar's back leaves the whole area.
    ASSERT_TRUE(tap("clockInOutHistoryButton"));
    ASSERT_TRUE(ui->waitFor([&] { return nested() == QStringList({"/", "/history"}) && shows("shiftNestedBack"); }));
    ASSERT_TRUE(ui->settle());
    ASSERT_TRUE(tap("shiftNestedBack"));
    ASSERT_TRUE(ui->waitFor([&] { return nested() == QStringList{"/"}; }));
    EXPECT_EQ(root->navigator()->currentName(), QStringLiteral("/shift-management"));
    ASSERT_TRUE(ui->settle());
    ASSERT_TRUE(tap("clockInOutHistoryButton"));
    ASSERT_TRUE(ui->waitFor([&] { return nested() == QStringList({"/", "/history"}); }));
    ASSERT_TRUE(ui->settle());
    const int beforeLeaving = stack->shiftLoads();
    ASSERT_TRUE(tap("tabletBack"));
    ASSERT_TRUE(ui->waitFor([&] { return root->navigator()->currentName() == QLatin1String("/home"); }));
    ASSERT_TRUE(ui->waitFor([&] { return ui->find(QStringLiteral("shiftManagementScreen")) == nullptr; }));
    EXPECT_EQ(stack->shiftLoads(), beforeLeaving);

    // A name the nested table does not hold shows the error page.
    open(kDesktopCanvas);
    ASSERT_TRUE(loaded());
    vm()->navigator()->pushNamed(QStringLiteral("/nowhere"));
    EXPECT_TRUE(ui->waitFor([&] { return shows("errorScreen"); }));
}

TEST_F(ShiftManagementScreens, ThePhonesMenuCashCountReloadsOnceWhenItsBackArrowLeavesIt) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-hcm")));
    open(kSmallCanvas);
    ASSERT_TRUE(loaded());
    const int opening = stack->shiftLoads();
    ASSERT_TRUE(openMenu());
    ASSERT_TRUE(tap("drawerEnterCashCount"));
    ASSERT_TRUE(ui->waitFor([&] { return !menuOpen() && nested() == QStringList({"/", "/cash-count"}); }));
    ASSERT_TRUE(ui->settle());
    EXPECT_EQ(stack->shiftLoads(), opening);
    ASSERT_TRUE(tap("appBarBack"));
    ASSERT_TRUE(ui->waitFor([&] { return nested() == QStringList{"/"} && stack->shiftLoads() == opening + 1; }));
    ASSERT_TRUE(loaded());
    QTest::qWait(300);
    EXPECT_EQ(stack->shiftLoads(), opening + 1);
    EXPECT_EQ(root->navigator()->currentName(), QStringLiteral("/shift-management"));
    // The home's back arrow leaves the area.
    ASSERT_TRUE(tap("appBarBack"));
    EXPECT_TRUE(ui->waitFor([&] { return root->navigator()->currentName() == QLatin1String("/home"); }));
}

TEST_F(ShiftManagementScreens, TheHoursWorkedClockCountsOnTheFakeClock) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 1, 12, 0));
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc"), false));
    // The time worked reads as hours, minutes and seconds in every language: a few minutes are
    // never taken for hours, and a day is counted in hours.
    struct Case {
        const char* name;
        const char* language;
        qint64 backMs;  // the check-in lies this far behind the clock
        std::vector<QString> ticks;
    } cases[] = {{"30 seconds", "en_US", 30'000, {QStringLiteral("00:00:31"), QStringLiteral("00:00:32")}},
                 {"a few minutes", "en_US", 187'000, {QStringLiteral("00:03:08"), QStringLiteral("00:03:09")}},
                 {"a few minutes", "es_ES", 187'000, {QStringLiteral("00:03:08"), QStringLiteral("00:03:09")}},
                 {"a few minutes", "vi_VN", 187'000, {QStringLiteral("00:03:08"), QStringLiteral("00:03:09")}},
                 {"several hours", "en_US", 18'750'000, {QStringLiteral("05:12:31"), QStringLiteral("05:12:32")}},
                 {"several hours", "es_ES", 18'750'000, {QStringLiteral("05:12:31"), QStringLiteral("05:12:32")}},
                 {"several hours", "vi_VN", 18'750'000, {QStringLiteral("05:12:31"), QStringLiteral("05:12:32")}},
                 {"a day less a second", "vi_VN", 86'399'000, {QStringLiteral("24:00:00"), QStringLiteral("24:00:01")}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.language);
        S::load(QString::fromLatin1(c.language));
        const QString checkIn = clock->now().addMSecs(-c.backMs).toIso();
        const auto made = demo->call("POST", "/__control/shifts",
                                     QByteArray::fromStdString(nlohmann::json{
                                         {"userId", "user-manager"},
                                         {"shopId", "shop-nyc"},
                                         {"checkInTime", checkIn.toStdString()},
                                         {"checkOutTime", nullptr},
                                         {"startingCash", 20000}}.dump()));
        ASSERT_EQ(made.first, 200);
        // The report comes later, so that the clock is seen before it starts.
        demo->fault({{"path", "/api/v2/kiosk/management/shift/shop-nyc"}, {"delayMs", 2000}, {"times", 1}});
        open(kDesktopCanvas);
        QQuickItem* hours = ui->find(QStringLiteral("hourWorkedWidget"));
        ASSERT_NE(hours, nullptr);
        ASSERT_FALSE(hours->isVisible()) << "no clock before a check-in time";
        auto* counter = qobject_cast<CountUpClock*>(qvariant_cast<QObject*>(hours->property("clock")));
        ASSERT_NE(counter, nullptr);
        QString atStart;
        std::vector<QString> seen;
        QObject listening;  // goes first, and its connections with it
        QObject::connect(hours, &QQuickItem::visibleChanged, &listening, [&] {
            if (hours->isVisible() && atStart.isEmpty()) atStart = hours->property("text").toString();
        });
        // Every tick of the clock, as the widget writes it.
        auto* model = vm();
        QObject::connect(counter, &CountUpClock::tick, &listening, [&] {
            const QString t = model->hoursWorkedText(counter->day(), counter->hour(), counter->minute(), counter->second());
            if (t != QLatin1String("...")) seen.push_back(t);
        });
        ASSERT_TRUE(ui->waitFor([&] { return seen.size() >= c.ticks.size(); }, 8000));
        EXPECT_EQ(atStart, QStringLiteral("...")) << "the first second shows the dots";
        EXPECT_EQ(std::vector<QString>(seen.begin(), seen.begin() + static_cast<long>(c.ticks.size())), c.ticks)
            << "one second more a tick, from the fake clock's reading";
        EXPECT_TRUE(ui->waitFor([&] { return hours->property("text").toString() == seen.back(); })) << "as shown";
        // Under the card's own label, in the language of the run.
        QStringList card;
        for (const QQuickItem* t : visibleTexts(ui->findVisible(QStringLiteral("currentShiftInfoWidget"))))
            card << t->property("text").toString();
        EXPECT_TRUE(card.contains(S::current().hoursWorked())) << card.join(u'|').toStdString();
        EXPECT_EQ(text("shiftStartText"), DateTimeUtils::shownTime(*DateTime::parse(checkIn), ShownParts::dateTime));
    }
}

TEST_F(ShiftManagementScreens, TipRowsAndAnEmptyTipListOnBothLayouts) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    auto lines = [&] {
        QStringList out;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->objectName() == QLatin1String("tipSharingItem")) out << item->property("line").toString();
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(ui->window()->contentItem());
        return out;
    };
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->clearFaults();
        open(c);
        ASSERT_TRUE(loaded());
        EXPECT_EQ(lines(), (QStringList{QStringLiteral("Ava Brooks 50.0%  ($49.36)"), QStringLiteral("Minh Trần 37.5%  ($37.02)"),
                                        QStringLiteral("Lan Nguyễn 12.5%  ($12.34)")}));
        EXPECT_EQ(text("tipNetValue"), QStringLiteral("$98.72"));
        EXPECT_TRUE(shows("tipShareList"));
        // Every name reads whole on either layout.
        for (QQuickItem* name : ui->window()->contentItem()->findChildren<QQuickItem*>(QStringLiteral("tipShareName"))) {
            if (!name->isVisible()) continue;
            EXPECT_GE(name->width(), name->implicitWidth()) << name->property("text").toString().toStdString();
        }
        if (c.small) {
            // The phone's home lists the shift card, the summary report, then the tips.
            QQuickItem* shift = ui->findVisible(QStringLiteral("currentShiftInfoWidget"));
            QQuickItem* summary = ui->findVisible(QStringLiteral("mobileShiftSummaryReportWidget"));
            QQuickItem* tips = ui->findVisible(QStringLiteral("tipBreakDownMobileWidget"));
            ASSERT_TRUE(shift && summary && tips);
            EXPECT_LT(shift->y(), summary->y());
            EXPECT_LT(summary->y(), tips->y());
        }

        demo->fault(
            {{"path", "/api/v2/kiosk/management/shift/shop-nyc"},
             {"body", reportWith({{"tipSharing", nlohmann::json::array()}, {"totalTips", 1500}, {"totalNetTips", 1500}})}});
        open(c);
        ASSERT_TRUE(loaded());
        EXPECT_TRUE(lines().isEmpty());
        EXPECT_FALSE(shows("tipShareList"));
        QQuickItem* first = ui->findVisible(QStringLiteral("tipFirstLine"));
        QQuickItem* net = ui->findVisible(QStringLiteral("tipNetValue"));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(net, nullptr);
        const qreal firstBottom = first->mapToScene(QPointF(0, first->height())).y();
        const qreal netTop = net->mapToScene(QPointF(0, 0)).y();
        if (!c.small) {
            QQuickItem* second = ui->findVisible(QStringLiteral("tipSecondLine"));
            ASSERT_NE(second, nullptr) << "the desktop keeps both lines";
            EXPECT_GT(second->mapToScene(QPointF(0, 0)).y() - firstBottom, 60) << "with the free space between them";
        } else {
            EXPECT_EQ(ui->findVisible(QStringLiteral("tipSecondLine")), nullptr);
            EXPECT_LT(netTop - firstBottom, 40) << "the net tips follow the total tips";
        }
        EXPECT_EQ(text("tipNetValue"), QStringLiteral("$15.00"));
    }
}

TEST_F(ShiftManagementScreens, ClosesABatchFromTheHeaderAndThePhoneMenuWithAndWithoutTipDistribution) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    stack->data.dm->saveTerminal(QStringLiteral("PAX-NYC-01"));
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        open(c);
        ASSERT_TRUE(loaded());
        for (const bool distribute : {true, false}) {
            SCOPED_TRACE(distribute ? "shared tips" : "no distribution");
            const size_t sent = batchCloses().size();
            ASSERT_TRUE(tapCloseBatch(c));
            ASSERT_TRUE(ui->waitFor([&] { return shows("closeAllBatchConfirmText"); }));
            EXPECT_FALSE(shows("batchMethodList")) << "one finix method: no list";
            ASSERT_TRUE(tap("groupConfirm"));
            // The method shares tips: the sheet first, its button waiting for the figures.
            ASSERT_TRUE(ui->waitFor([&] { return sheetModel() && sheetModel()->canSubmit(); }, 8000));
            if (distribute) {
                ASSERT_TRUE(tap("tipDistributionCheck"));
                ASSERT_TRUE(ui->waitFor([&] { return shows("distributeItem_2"); }));
            }
            ASSERT_TRUE(tap("closeAllBatchSubmit"));
            ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().closeBatchSuccess()); }, 8000));
            ASSERT_EQ(batchCloses().size(), sent + 1);
            const nlohmann::json body = batchCloses().back();
            EXPECT_EQ(body.value("deviceSerialNumber", ""), "PAX-NYC-01");
            EXPECT_EQ(body.value("provider", ""), "finix");
            EXPECT_TRUE(body["timeCloseBatch"].is_string()) << "the sheet's time";
            EXPECT_EQ(body["tipDistributions"].is_array(), distribute) << body.dump();
            if (distribute) {
                EXPECT_EQ(body["tipDistributions"].size(), 3u);
            }
            EXPECT_FALSE(LoadingOverlay::instance().isVisible());
            root->toasts()->dismiss(root->toasts()->toasts().last().toMap().value("id").toInt());
        }
    }
}

TEST_F(ShiftManagementScreens, ABatchCloseWhoseGatewayFailsIsReadBackShownClosedOnceAndAShopWithoutFinixCannotConfirm) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    open(kDesktopCanvas);
    ASSERT_TRUE(loaded());
    demo->fault({{"path", "/api/v2/kiosk/orders/batch-close"}, {"status", 503}});
    ASSERT_TRUE(tap("headerCloseBatch"));
    ASSERT_TRUE(tap("groupConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel() && sheetModel()->canSubmit(); }, 8000));
    ASSERT_TRUE(tap("closeAllBatchSubmit"));
    // The back office closed the batch before its gateway failed: the open batch reads empty.
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().closeBatchSuccess()); }, 8000));
    QTest::qWait(500);
    EXPECT_EQ(batchCloses().size(), 1u) << "never sent again on its own";
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());

    // The Quận 1 shop has no finix method: no desktop button; the phone's dialog lists nothing
    // and its Confirm stays disabled.
    demo->reset();
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-hcm")));
    open(kDesktopCanvas);
    ASSERT_TRUE(loaded());
    EXPECT_FALSE(shows("headerCloseBatch"));
    open(kSmallCanvas);
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(tapCloseBatch(kSmallCanvas));
    ASSERT_TRUE(ui->waitFor([&] { return shows("closeAllBatchConfirmText"); }));
    EXPECT_FALSE(vm()->batchClose()->canConfirm());
    EXPECT_FALSE(shows("batchMethodList"));
    ASSERT_TRUE(tap("groupConfirm"));
    QTest::qWait(400);
    EXPECT_TRUE(shows("closeAllBatchConfirmText")) << "a disabled Confirm closes nothing";
    EXPECT_TRUE(batchCloses().empty());
    // "Back" lies under Confirm on a phone.
    QQuickItem* confirm = ui->findVisible(QStringLiteral("groupConfirm"));
    ASSERT_NE(confirm, nullptr);
    QTest::qWait(320);
    ui->clickAt(confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() + 8 + confirm->height() / 2)));
    EXPECT_TRUE(ui->waitFor([&] { return !shows("closeAllBatchConfirmText"); }));
}

TEST_F(ShiftManagementScreens, PicturesOfTheDesktopHomeAndThePhoneHomeWithItsMenuOpenInThreeLanguages) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    setPrinters({counterPrinterAt(printer)});
    for (const Canvas& c : kCanvases) {
        for (const char* lang : {"en_US", "es_ES", "vi_VN"}) {
            SCOPED_TRACE(std::string(c.name) + " " + lang);
            S::load(QString::fromLatin1(lang));
            open(c);
            ASSERT_TRUE(loaded());
            // The hours worked past their first second.
            ASSERT_TRUE(ui->waitFor([&] { return !text("hourWorkedWidget").isEmpty() && text("hourWorkedWidget") != "..."; }));
            // Read as hours, minutes and seconds.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{2,}:\\d{2}:\\d{2}$")).match(text("hourWorkedWidget")).hasMatch())
                << text("hourWorkedWidget").toStdString();
            // The current-shift card reads whole: the role, the name, "Hours Worked" and its clock.
            std::string cut;
            for (const QQuickItem* t : visibleTexts(ui->findVisible(QStringLiteral("currentShiftInfoWidget"))))
                if (const std::string f = textFault(t); !f.empty()) cut += f + "\n";
            // So do the tip shares' names ("Minh Trần", "Ava Brooks") beside their figures.
            QQuickItem* shares = ui->findVisible(QStringLiteral("tipShareList"));
            ASSERT_NE(shares, nullptr);
            for (const QQuickItem* t : visibleTexts(shares))
                if (const std::string f = textFault(t); !f.empty()) cut += f + "\n";
            EXPECT_EQ(cut, "");
            EXPECT_EQ(text("shiftEmployeeRole"), S::current().roleManager());
            if (!c.small) {
                shot(QStringLiteral("home"), lang);
                continue;
            }
            shot(QStringLiteral("home"), lang);
            ASSERT_TRUE(openMenu());
            shot(QStringLiteral("menu"), lang);
            ASSERT_TRUE(tap("drawerCloseBatch"));
            ASSERT_TRUE(ui->waitFor([&] { return shows("closeAllBatchConfirmText"); }));
            shot(QStringLiteral("method_dialog"), lang);
        }
    }
}

}  // namespace
