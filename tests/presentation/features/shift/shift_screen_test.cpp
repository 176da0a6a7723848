// The cashier's shift area "/shift" against the demo back office and a fake network printer:
// opened from the selling side menu in each brand on both canvases (with the small device's
// summary and stock pages), the empty and failed views, the stock unit switch and the stock
// print, and a batch close with and without tip distribution read back at the demo. Every
// panel, the close-batch sheet and the method dialog are saved as pictures in three languages.
#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/network/dio_client.h"
#include "common/queue/queue_manager.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/repositories/payment/payment_api.h"
#include "data/remote/receipt_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/receipt_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "presentation/app/app_root.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_store.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/shift/shift_interactor.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/home/home_view_model.h"
#include "presentation/common/shift/close_batch_sheet_model.h"
#include "presentation/common/shift/shift_cubit.h"
#include "presentation/features/shift/shift_module.h"
#include "presentation/features/shift/shift_screen_view_model.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/support/demo_session.h"
#include "presentation/support/screen_fit.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/pin_verifier.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_registry.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

const char* const kStackHost = R"(
import QtQuick
import Pos.App
Item { PageStack { anchors.fill: parent } }
)";

class ShiftScreens : public ::testing::Test, protected ScreenHost {
protected:
    static void SetUpTestSuite() { demo = new DemoBackoffice(); }
    static void TearDownTestSuite() {
        delete demo;
        demo = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(demo && demo->running());
        demo->reset();
        S::load(QStringLiteral("en_US"));
        await(data.dm->init());
        data.dm->saveDeviceInfo({QStringLiteral("Counter 1"), QStringLiteral("dev-shift")});
        client = demoClient(demo->baseUrl(), data.dm.get());
        auto& l = getIt();
        l.reset();
        l.registerSingleton<DataManager>(data.dm);
        auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
        l.registerSingleton<AuthRepository>(auth);
        shifts = std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client));
        l.registerSingleton<ShiftRepository>(shifts);
        auto payments = std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), data.dm);
        l.registerSingleton<PaymentRepository>(payments);
        l.registerSingleton<ShiftInteractor>(std::make_shared<ShiftInteractorImpl>(shifts, payments));
        user = std::make_shared<UserCubit>(auth, shifts);
        l.registerSingleton<UserCubit>(user);
        settings = std::make_shared<SettingCubit>(std::make_shared<RestAppInteractor>(client, nullptr), data.dm);
        l.registerSingleton<SettingCubit>(settings);
        // The counter printer prints customer receipts and the shift receipts.
        store->printers = {stationAt(printer, QStringLiteral("Counter"), {BillType::customer_receipt, BillType::shift_receipt})};
        auto options = quickPrinterOptions();
        auto app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr);
        auto receipts =
            std::make_shared<ReceiptRepositoryImpl>(std::make_shared<ReceiptApi>(client), [this] { return store->printers; });
        printers = std::make_shared<PrinterDeviceBloc>(store, app, receipts, queue, options);
        l.registerSingleton<PrinterDeviceBloc>(printers);
        bool loaded = false;
        printers->add(GetAllPrinterDeviceEvent{[&](std::optional<QString>) { loaded = true; }});
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
        shift_feature::registerModule(RouteRegistry::instance());
    }
    void TearDown() override {
        closeScreenHost();
        DialogCenter::instance().dismissAll();
        VerificationCenter::instance().dismissAll();
        VerificationCenter::instance().setVerifier(nullptr);
        if (LoadingOverlay::instance().isVisible()) LoadingOverlay::instance().hide();
        queue.disposeAll();
        waitUntil([&] { return queue.queueIds().empty(); }, 15000);
        getIt().reset();
        Project::resetOverride();
        S::load(QStringLiteral("en_US"));
    }

    // Signs the manager in at that shop; with `openShift` the shift starts with 200 units.
    void signIn(const char* shopId, bool openShift = true) {
        ASSERT_TRUE(signInAtShop(*user, settings.get(), QString::fromLatin1(shopId))) << shopId;
        if (!openShift) return;
        ShiftCheckInRequest r;
        r.shopId = QString::fromLatin1(shopId);
        r.startingCash = settings->state().currency == Currency::vnd ? 20'000'000 : 20'000;
        ASSERT_TRUE(await(shifts->checkIn(r)).isSuccess);
    }
    // The page stack on a canvas, "/shift" opened from the selling side menu's entry.
    void open(const Canvas& c) {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kStackHost), c.size)) << ui->errors().toStdString();
        HomeViewModel home(nullptr, nullptr, nullptr, user, settings, nullptr);
        home.openEntry(QStringLiteral("shift"));
        ASSERT_EQ(root->navigator()->currentName(), QStringLiteral("/shift"));
        ASSERT_TRUE(ui->waitFor([&] { return vm() != nullptr; }, 8000)) << ui->errors().toStdString();
        canvas = c;
    }
    ShiftScreenViewModel* vm() {
        QQuickItem* s = ui ? ui->find(QStringLiteral("shiftScreen")) : nullptr;
        return s ? qvariant_cast<ShiftScreenViewModel*>(s->property("model")) : nullptr;
    }
    bool loaded() {
        return ui->waitFor(
            [&] { return vm() && (vm()->view() != QLatin1String("content") || (vm()->hasShift() && !vm()->loading())); }, 8000);
    }
    int shiftLoads() {
        int n = 0;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == "GET" && r.value("path", "").rfind("/api/v1/kiosk/management/shift/shop-", 0) == 0) ++n;
        return n;
    }
    std::vector<nlohmann::json> batchCloses() {
        std::vector<nlohmann::json> out;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == "PUT" && r.value("path", "") == "/api/v2/kiosk/orders/batch-close")
                out.push_back(nlohmann::json::parse(r.value("body", std::string("{}"))));
        return out;
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        QTest::qWait(320);  // the kit's tap throttle: a cashier's taps lie apart
        return ui->click(name);
    }
    bool toastSays(const QString& message) {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == message) return true;
        return false;
    }
    QString text(const QString& name) {
        QQuickItem* i = ui->findVisible(name);
        return i ? i->property("text").toString() : QString();
    }
    // The visible item named `name` inside the visible item named `within`.
    QQuickItem* inside(const QString& within, const QString& name) {
        QQuickItem* outer = ui->findVisible(within);
        if (!outer) return nullptr;
        for (QQuickItem* i : outer->findChildren<QQuickItem*>(name))
            if (i->isVisible()) return i;
        return nullptr;
    }
    void clickItem(QQuickItem* i) {
        ASSERT_NE(i, nullptr);
        QTest::qWait(320);
        ui->clickAt(i->mapToScene(QPointF(i->width() / 2, i->height() / 2)));
    }
    // The open batch-close sheet's model (its content is made by the sheet's slot).
    CloseBatchSheetModel* sheetModel() {
        QQuickItem* page = ui->find(QStringLiteral("shiftScreen"));
        QObject* sheet = page ? qvariant_cast<QObject*>(page->property("openSheet")) : nullptr;
        if (!sheet || !sheet->property("opened").toBool()) return nullptr;
        auto* slot = qvariant_cast<QQuickItem*>(sheet->property("contentItemLoader"));
        QObject* body = slot ? qvariant_cast<QObject*>(slot->property("item")) : nullptr;
        return body ? body->findChild<CloseBatchSheetModel*>() : nullptr;
    }
    void shot(const QString& what, const char* lang) {
        EXPECT_TRUE(ui->settle());
        QTest::qWait(450);
        EXPECT_FALSE(
            ui->screenshot(
                  QStringLiteral("shift_%1_%2_%3").arg(what, QString::fromLatin1(canvas.name), QString::fromLatin1(lang)))
                .isEmpty());
    }

    static inline DemoBackoffice* demo = nullptr;
    TempDataManager data;
    FakeNetworkPrinter printer;
    std::shared_ptr<PrinterStore> store = std::make_shared<PrinterStore>();
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> printers;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<ShiftRepository> shifts;
    std::shared_ptr<AuthRepositoryImpl> auth;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<SettingCubit> settings;
    Canvas canvas = kDesktopCanvas;
};

TEST_F(ShiftScreens, OpensInEachBrandOnBothCanvasesWithTheSmallDeviceSummaryAndStockPages) {
    signIn("shop-hcm");
    for (const char* brand : {"vantorel", "ombrix"}) {
        Project::overrideForTests(QString::fromLatin1(brand));
        const bool ombrix = Project::isOmbrix();
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(brand) + " " + c.name);
            const int before = shiftLoads();
            open(c);
            ASSERT_TRUE(loaded());
            ASSERT_EQ(vm()->view(), QStringLiteral("content"));
            ui->waitFor([&] { return shiftLoads() >= before + (c.small ? 2 : 1); });
            QTest::qWait(200);
            EXPECT_EQ(shiftLoads(), before + (c.small ? 2 : 1))
                << "the screen loads once, and on a small device its first page too";
            EXPECT_EQ(ui->findVisible(QStringLiteral("enterCashCountButton")) != nullptr, ombrix);
            if (!c.small) {
                EXPECT_NE(ui->findVisible(ombrix ? "ombrixShiftSummaryWidget" : "shiftSummaryWidget"), nullptr);
                EXPECT_NE(ui->findVisible(QStringLiteral("shiftInfoWidget")), nullptr);
                EXPECT_NE(ui->findVisible(QStringLiteral("billItemWidget")), nullptr);
                EXPECT_EQ(text(QStringLiteral("payOutButton")), ombrix ? S::current().withdraw() : S::current().cashOut());
                EXPECT_NE(ui->findVisible(QStringLiteral("summaryRow_totalAmount")), nullptr);
                EXPECT_EQ(ui->findVisible(QStringLiteral("summaryRow_netCash")) != nullptr, ombrix);
                EXPECT_NE(ui->findVisible(QStringLiteral("openDrawerButton")), nullptr) << "a customer-receipt printer is set up";
                // The dong shop has no finix method: no batch close on the desktop header.
                EXPECT_EQ(ui->findVisible(QStringLiteral("batchCloseButton")), nullptr);
                continue;
            }
            // The small device: first page, then the summary page and back, then the stock page.
            EXPECT_NE(ui->findVisible(QStringLiteral("mobileShiftScreen")), nullptr);
            EXPECT_NE(ui->findVisible(QStringLiteral("shiftInfoMobileWidget")), nullptr);
            // A credit method (the QR one) and a manager: the Ombrix small header has batch close.
            EXPECT_EQ(ui->findVisible(QStringLiteral("batchCloseButton")) != nullptr, ombrix);
            ASSERT_TRUE(tap(QStringLiteral("viewDetailsButton")));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("shiftSummaryScreen")) != nullptr; }));
            ASSERT_TRUE(ui->settle());
            EXPECT_NE(ui->findVisible(ombrix ? "ombrixShiftSummaryList" : "shiftSummaryList"), nullptr);
            EXPECT_EQ(ui->findVisible(QStringLiteral("summaryRow_totalGiftCard")), nullptr) << "not on the small device";
            EXPECT_NE(ui->findVisible(QStringLiteral("printSummaryButton")), nullptr);
            ASSERT_TRUE(tap(QStringLiteral("appBarBack")) || tap(QStringLiteral("appBarClose")));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("shiftSummaryScreen")) == nullptr; }));
            ASSERT_TRUE(ui->settle());
            ASSERT_TRUE(tap(QStringLiteral("mtab_2")));
            ASSERT_TRUE(ui->waitFor([&] { return text(QStringLiteral("billItemTitle")) == S::current().stockManagement(); }));
            ASSERT_TRUE(tap(QStringLiteral("viewDetailsButton")));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("stockManagementScreen")) != nullptr; }));
            ASSERT_TRUE(ui->settle());
            EXPECT_NE(ui->findVisible(QStringLiteral("printStockButton")), nullptr);
        }
    }
}

// A card order with one croissant given back and a cash order given back whole: the shift card
// counts one order sold and both as cancelled & refunded, and the summary's refunds, card total
// and total amount are those of the records, on both canvases.
TEST_F(ShiftScreens, TheShiftCardAndSummaryShowTheOrdersAsTheirRefundsLeftThem) {
    signIn("shop-hcm");
    const auto send = [&](const char* method, const QString& path, nlohmann::json body) {
        net::HttpRequest r;
        r.method = QString::fromLatin1(method);
        r.path = path;
        if (!body.is_null()) r.body = std::move(body);
        const nlohmann::json reply = await(client->sendForObject(std::move(r)));
        EXPECT_TRUE(reply.value("isSuccess", false)) << path.toStdString() << " " << reply.dump();
        return reply.value("data", nlohmann::json());
    };
    const auto order = [&](const std::string& id) { return send("GET", QString::fromStdString("/api/v1/kiosk/orders/" + id), nullptr); };
    const auto placeAndPay = [&](nlohmann::json lines, const char* method) {
        const std::string id = send("POST", QStringLiteral("/api/v1/kiosk/orders/place-order"), {{"orderItems", lines}})["orderId"];
        send("PUT", QStringLiteral("/api/v1/kiosk/orders/payment"),
             {{"orderId", id}, {"paymentMethod", method}, {"proceeds", order(id)["grandTotal"]}});
        return id;
    };
    const std::string card = placeAndPay(nlohmann::json::array({{{"productId", "p23"}, {"qty", 1}}, {{"productId", "p01"}, {"qty", 2}}}), "credit");
    const std::string cash = placeAndPay(nlohmann::json::array({{{"productId", "p22"}, {"qty", 1}}}), "cash");
    const nlohmann::json placed = order(card);
    nlohmann::json croissant;
    for (const auto& l : placed["orderItems"])
        if (l["productId"] == "p23") croissant = l;
    double unit = 0;
    const nlohmann::json refundable = send("GET", QString::fromStdString("/api/v2/kiosk/refund-items/" + card), nullptr);
    for (const auto& l : refundable.value("items", nlohmann::json::array()))
        if (l["id"] == croissant["id"]) unit = l["refundPrice"].get<double>();
    ASSERT_GT(unit, 0);
    send("PUT", QStringLiteral("/api/v2/kiosk/orders/refund-items"),
         {{"orderId", card},
          {"orderTransactions", nlohmann::json::array({{{"id", placed["orderTransactions"][0]["id"]}, {"amount", unit}}})},
          {"refundItem", {{"totalAmount", unit}, {"orderItems", nlohmann::json::array({{{"id", croissant["id"]}, {"amount", unit}}})}}}});
    send("PUT", QStringLiteral("/api/v2/kiosk/orders/refund"), {{"orderId", cash}});
    const double kept = order(card)["grandTotal"].get<double>() - unit;
    const double refunded = unit + order(cash)["grandTotal"].get<double>();

    // The texts drawn inside the visible item `name`.
    const auto textsIn = [&](const QString& name) {
        QStringList out;
        if (QQuickItem* outer = ui->findVisible(name))
            for (QQuickItem* i : outer->findChildren<QQuickItem*>())
                if (i->isVisible() && i->property("text").isValid()) out << i->property("text").toString();
        return out;
    };
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        open(c);
        ASSERT_TRUE(loaded());
        ASSERT_TRUE(ui->settle());
        EXPECT_EQ(inside(QStringLiteral("shiftInfo_sold"), QStringLiteral("shiftInfoValue"))->property("text").toString(), "1");
        EXPECT_EQ(inside(QStringLiteral("shiftInfo_canceled"), QStringLiteral("shiftInfoValue"))->property("text").toString(), "2")
            << "both refunded orders, the partly refunded one too";
        if (c.small) {
            shot(QStringLiteral("refunds_card"), "en");
            ASSERT_TRUE(tap(QStringLiteral("viewDetailsButton")));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("shiftSummaryScreen")) != nullptr; }));
            ASSERT_TRUE(ui->settle());
        }
        EXPECT_TRUE(textsIn(QStringLiteral("summaryRow_refundAmount")).contains(formatCurrency(-refunded)))
            << textsIn(QStringLiteral("summaryRow_refundAmount")).join(" | ").toStdString();
        EXPECT_TRUE(textsIn(QStringLiteral("summaryRow_totalCredit")).contains(formatCurrency(kept)))
            << textsIn(QStringLiteral("summaryRow_totalCredit")).join(" | ").toStdString();
        EXPECT_TRUE(textsIn(QStringLiteral("summaryRow_totalCash")).contains(formatCurrency(0)))
            << textsIn(QStringLiteral("summaryRow_totalCash")).join(" | ").toStdString();
        EXPECT_TRUE(textsIn(QStringLiteral("summaryRow_totalAmount")).contains(formatCurrency(kept)))
            << textsIn(QStringLiteral("summaryRow_totalAmount")).join(" | ").toStdString();
        shot(QStringLiteral("refunds"), "en");
    }
}

TEST_F(ShiftScreens, ShowsNotInShiftWithoutAShiftAndTheErrorViewAfterAFailedLoad) {
    signIn("shop-hcm", false);
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->clearFaults();
        open(c);
        ASSERT_TRUE(ui->waitFor([&] { return vm()->view() == QLatin1String("notInShift"); }, 8000));
        EXPECT_NE(ui->findVisible(QStringLiteral("shiftNotInShift")), nullptr);
        demo->fault({{"path", "/api/v1/kiosk/management/shift/shop-hcm"}, {"status", 500}});
        open(c);
        ASSERT_TRUE(ui->waitFor([&] { return vm()->view() == QLatin1String("failure"); }, 8000));
        EXPECT_NE(ui->findVisible(QStringLiteral("shiftLoadFailed")), nullptr);
    }
}

TEST_F(ShiftScreens, SwitchesStockUnitsThatTheSmallStockPageFollowsAndPrintsTheStock) {
    signIn("shop-hcm");
    open(kSmallCanvas);
    ASSERT_TRUE(loaded());
    ASSERT_GE(vm()->currentStockCount(), 2);
    // The condensed milk starts in cans; switched to grams on the first page's stock tab.
    ASSERT_TRUE(tap(QStringLiteral("mtab_2")));
    ASSERT_TRUE(ui->settle());
    QQuickItem* milkRow = ui->findVisible(QStringLiteral("stockRow_current_0"));
    ASSERT_NE(milkRow, nullptr);
    auto childText = [](QQuickItem* row, const char* name) {
        for (QQuickItem* i : row->findChildren<QQuickItem*>(QString::fromLatin1(name))) return i->property("text").toString();
        return QString();
    };
    EXPECT_EQ(childText(milkRow, "stockUnit"), QStringLiteral("lon"));
    EXPECT_EQ(childText(milkRow, "stockQuantity"), QStringLiteral("17.5"));
    QQuickItem* measure = milkRow->findChildren<QQuickItem*>(QStringLiteral("stockMeasure")).value(0);
    clickItem(measure);
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("stockUnitOption_1")) != nullptr; }));
    ASSERT_TRUE(tap(QStringLiteral("stockUnitOption_1")));
    ASSERT_TRUE(ui->waitFor(
        [&] { return childText(ui->findVisible(QStringLiteral("stockRow_current_0")), "stockQuantity") == "6912.5"; }));
    EXPECT_EQ(childText(ui->findVisible(QStringLiteral("stockRow_current_0")), "stockUnit"), QStringLiteral("gram"));
    // The start table keeps its own unit.
    EXPECT_EQ(childText(ui->findVisible(QStringLiteral("stockRow_start_0")), "stockUnit"), QStringLiteral("lon"));

    ASSERT_TRUE(tap(QStringLiteral("viewDetailsButton")));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("stockManagementScreen")) != nullptr; }));
    ASSERT_TRUE(ui->settle());
    QQuickItem* page = ui->findVisible(QStringLiteral("stockManagementScreen"));
    std::function<QQuickItem*(QQuickItem*)> rowUnder = [&](QQuickItem* item) -> QQuickItem* {
        for (QQuickItem* c : item->childItems()) {
            if (c->objectName() == QLatin1String("stockRow_current_0")) return c;
            if (QQuickItem* found = rowUnder(c)) return found;
        }
        return nullptr;
    };
    QQuickItem* pageMilk = page ? rowUnder(page) : nullptr;
    ASSERT_NE(pageMilk, nullptr);
    EXPECT_EQ(childText(pageMilk, "stockUnit"), QStringLiteral("gram")) << "the stock page starts on the choice";
    EXPECT_EQ(childText(pageMilk, "stockQuantity"), QStringLiteral("6912.5"));

    // The stock report: one server-rendered receipt at the shift printer.
    const int before = static_cast<int>(printer.connections().size());
    ASSERT_TRUE(tap(QStringLiteral("printStockButton")));
    ASSERT_TRUE(printer.waitForClosed(before + 1));
    EXPECT_FALSE(printer.allBytes().isEmpty());
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().printerConnecting()); }, 8000));
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());
    bool asked = false;
    for (const auto& r : demo->requests())
        if (r.value("path", "") == "/api/v2/receipts/shift-ingredient") asked = true;
    EXPECT_TRUE(asked);

    // Without a shift printer the print reports the missing equipment.
    store->printers.front().billTypes = {BillType::customer_receipt};
    bool reloaded = false;
    printers->add(GetAllPrinterDeviceEvent{[&](std::optional<QString>) { reloaded = true; }});
    ASSERT_TRUE(waitUntil([&] { return reloaded; }));
    ASSERT_TRUE(tap(QStringLiteral("printStockButton")));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().noEquipmentSetting()); }, 8000));
}

// The shift screen's own buttons open the shift sheets on the screen's holder: the cash count
// shows the net cash of the shift on screen, and the history opens on today.
TEST_F(ShiftScreens, CashCountAndHistoryOpenTheirSheetsFromTheShiftScreenOnBothCanvases) {
    Project::overrideForTests(QStringLiteral("ombrix"));
    signIn("shop-nyc");
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        open(c);
        ASSERT_TRUE(loaded());
        ASSERT_TRUE(tap(QStringLiteral("enterCashCountButton")));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("cashCountNetCash")) != nullptr; }, 8000));
        EXPECT_FALSE(text(QStringLiteral("cashCountNetCash")).isEmpty());
        DialogCenter::instance().dismissAll();
        open(c);
        ASSERT_TRUE(loaded());
        ASSERT_TRUE(tap(QStringLiteral("shiftHistoryButton")));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("shiftHistoryDateText")) != nullptr; }, 8000));
        EXPECT_EQ(text(QStringLiteral("shiftHistoryDateText")), DateTimeUtils::getDate(DateTimeUtils::startOfDay()));
    }
}

// The screen's pay-out button goes through one check of the user's own password: a wrong one
// opens nothing, the right one opens the sheet without asking again.
TEST_F(ShiftScreens, PayOutFromTheScreenAsksForTheUsersOwnPasswordOnce) {
    signIn("shop-nyc");
    VerificationCenter::instance().setVerifier(std::make_shared<UserPinVerifier>(auth, user));
    open(kDesktopCanvas);
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(tap(QStringLiteral("payOutButton")));
    ASSERT_TRUE(answerPinEntry(QStringLiteral("0000")));
    VerificationCenter::instance().dismissAll();
    QTest::qWait(300);
    EXPECT_EQ(ui->findVisible(QStringLiteral("cashOutConfirm")), nullptr) << "a wrong password opens nothing";

    ASSERT_TRUE(tap(QStringLiteral("payOutButton")));
    ASSERT_TRUE(answerPinEntry(QStringLiteral("1234")));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("cashOutConfirm")) != nullptr; }, 8000));
    QTest::qWait(300);
    EXPECT_EQ(VerificationCenter::instance().current(), nullptr) << "the password is asked once";
}

TEST_F(ShiftScreens, ClosesABatchWithAndWithoutTipDistributionAndTheDemoReadsItBack) {
    Project::overrideForTests(QStringLiteral("ombrix"));
    signIn("shop-nyc");
    data.dm->saveTerminal(QStringLiteral("PAX-NYC-01"));
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        signIn("shop-nyc");
        open(c);
        ASSERT_TRUE(loaded());
        struct Case {
            bool distribute;
            std::optional<std::vector<double>> tips;
        } cases[] = {{true, std::vector<double>{334, 334, 333}}, {false, std::nullopt}};
        for (const Case& k : cases) {
            const size_t sent = batchCloses().size();
            ASSERT_TRUE(tap(QStringLiteral("batchCloseButton")));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("closeAllBatchConfirmText")) != nullptr; }));
            EXPECT_EQ(ui->findVisible(QStringLiteral("batchMethodList")), nullptr) << "one method: no list";
            ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
            // The method distributes tips: the sheet, with Close disabled until its figures load.
            ASSERT_TRUE(ui->waitFor([&] { return sheetModel() && sheetModel()->canSubmit(); }, 8000));
            // The first close empties the open batch: the second reads its figures as 0.
            EXPECT_EQ(sheetModel()->creditTips(), k.distribute ? QStringLiteral("$10.01") : QStringLiteral("$0.00"));
            EXPECT_EQ(sheetModel()->employees().size(), 3);
            if (k.distribute) {
                ASSERT_TRUE(tap(QStringLiteral("tipDistributionCheck")));
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("distributeItem_2")) != nullptr; }));
                EXPECT_EQ(sheetModel()->distributing(), QStringLiteral("$10.01"));
            }
            ASSERT_TRUE(tap(QStringLiteral("closeAllBatchSubmit")));
            ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().closeBatchSuccess()); }, 8000));
            ASSERT_TRUE(ui->waitFor([&] { return batchCloses().size() == sent + 1; }));
            const nlohmann::json body = batchCloses().back();
            EXPECT_EQ(body.value("deviceSerialNumber", ""), "PAX-NYC-01");
            EXPECT_EQ(body.value("provider", ""), "finix");
            EXPECT_TRUE(body["timeCloseBatch"].is_string());
            if (k.tips) {
                ASSERT_TRUE(body["tipDistributions"].is_array()) << body.dump();
                std::vector<double> tips;
                for (const auto& t : body["tipDistributions"]) tips.push_back(t.value("tip", -1.0));
                EXPECT_EQ(tips, *k.tips);
                EXPECT_EQ(body["tipDistributions"][2].value("employeeId", ""), "emp-ava");
            } else {
                EXPECT_TRUE(body["tipDistributions"].is_null()) << body.dump();
            }
            EXPECT_FALSE(LoadingOverlay::instance().isVisible());
            root->toasts()->dismiss(root->toasts()->toasts().last().toMap().value("id").toInt());
        }
    }
}

TEST_F(ShiftScreens, ABatchCloseWhoseReplyIsAGatewayErrorIsReadBackShownClosedAndNotSentAgain) {
    Project::overrideForTests(QStringLiteral("ombrix"));
    signIn("shop-nyc");
    open(kDesktopCanvas);
    ASSERT_TRUE(loaded());
    demo->fault({{"path", "/api/v2/kiosk/orders/batch-close"}, {"status", 503}});
    ASSERT_TRUE(tap(QStringLiteral("batchCloseButton")));
    ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
    ASSERT_TRUE(ui->waitFor([&] { return sheetModel() && sheetModel()->canSubmit(); }, 8000));
    ASSERT_TRUE(tap(QStringLiteral("closeAllBatchSubmit")));
    // The back office closed the batch before its gateway failed: the open batch reads empty.
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().closeBatchSuccess()); }, 8000));
    QTest::qWait(600);
    EXPECT_EQ(batchCloses().size(), 1u) << "never sent again on its own";
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());
}

// Minh Trần's shift read whole on both canvases in three languages: the card's labels and
// values (his name, the start, the counts), the screen's buttons and the history sheet's rows.
TEST_F(ShiftScreens, TheCashiersCardButtonsAndHistoryReadWholeInThreeLanguages) {
    ASSERT_TRUE(signInAtShop(*user, settings.get(), QStringLiteral("shop-hcm"), QStringLiteral("0900000002"), QStringLiteral("5678")));
    ShiftCheckInRequest r;
    r.shopId = QStringLiteral("shop-hcm");
    r.startingCash = 20'000'000;
    ASSERT_TRUE(await(shifts->checkIn(r)).isSuccess);
    const auto cutTexts = [](QQuickItem* under) {
        std::string faults;
        if (!under) return std::string("nothing shown");
        for (const QQuickItem* t : visibleTexts(under))
            if (const std::string f = textFault(t); !f.empty()) faults += f + "\n";
        return faults;
    };
    // The desktop first, then the phone, in one run: each language is loaded while the last
    // screen still stands, so the desktop's sold-items panel takes its new print label in place.
    for (const Canvas& c : kCanvases) {
        for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
            SCOPED_TRACE(std::string(c.name) + " " + lang);
            S::load(QString::fromLatin1(lang));
            open(c);
            ASSERT_TRUE(loaded());
            ASSERT_TRUE(ui->settle());
            QQuickItem* card = ui->findVisible(c.small ? QStringLiteral("shiftInfoMobileWidget") : QStringLiteral("shiftInfoWidget"));
            EXPECT_EQ(cutTexts(card), "");
            QList<QQuickItem*> values;
            visibleNamed(ui->window()->contentItem(), QStringLiteral("shiftInfoValue"), values);
            QStringList read;
            for (const QQuickItem* v : values) read << v->property("text").toString();
            EXPECT_TRUE(read.contains(QStringLiteral("Minh Trần"))) << read.join('|').toStdString();
            EXPECT_EQ(cutTexts(ui->findVisible(c.small ? QStringLiteral("shiftMobileHeaderWidget") : QStringLiteral("shiftHeaderWidget"))), "");
            shot(QStringLiteral("cashier_card"), lang);
            ASSERT_TRUE(tap(QStringLiteral("shiftHistoryButton")));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("shiftHistoryRow_0")) != nullptr; }, 8000));
            ASSERT_TRUE(ui->settle());
            QQuickItem* rows = ui->findVisible(QStringLiteral("shiftHistoryList"));
            ASSERT_NE(rows, nullptr);
            EXPECT_EQ(cutTexts(rows), "");
            EXPECT_EQ(cutTexts(ui->findVisible(QStringLiteral("shiftHistoryDate"))), "");
            shot(QStringLiteral("cashier_history"), lang);
            ASSERT_TRUE(tap(QStringLiteral("shiftHistoryConfirm")));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("shiftHistoryList")) == nullptr; }, 8000));
        }
    }
    closeScreenHost();
    S::load(QStringLiteral("en_US"));
}

TEST_F(ShiftScreens, PicturesOfThePanelsTheSheetAndTheDialogInThreeLanguages) {
    for (const char* brand : {"vantorel", "ombrix"}) {
        Project::overrideForTests(QString::fromLatin1(brand));
        const bool ombrix = Project::isOmbrix();
        demo->reset();
        signIn(ombrix ? "shop-nyc" : "shop-hcm");
        for (const Canvas& c : kCanvases) {
            for (const char* lang : {"en_US", "vi_VN", "es_ES"}) {
                SCOPED_TRACE(std::string(brand) + " " + c.name + " " + lang);
                S::load(QString::fromLatin1(lang));
                open(c);
                ASSERT_TRUE(loaded());
                const QString b = QString::fromLatin1(brand);
                // The shift card's labels are read whole ("Canceled & refunded orders").
                QList<QQuickItem*> labels;
                visibleNamed(ui->window()->contentItem(), QStringLiteral("shiftInfoLabel"), labels);
                EXPECT_EQ(labels.size(), 4);
                for (const QQuickItem* label : labels)
                    EXPECT_FALSE(label->property("truncated").toBool()) << label->property("text").toString().toStdString();
                shot(b + QStringLiteral("_main"), lang);
                if (!c.small) {
                    ASSERT_TRUE(tap(QStringLiteral("tab_2")) || tap(QStringLiteral("ptab_2")));
                    shot(b + QStringLiteral("_stock"), lang);
                } else {
                    ASSERT_TRUE(tap(QStringLiteral("viewDetailsButton")));
                    shot(b + QStringLiteral("_summary"), lang);
                    ASSERT_TRUE(tap(QStringLiteral("appBarBack")) || tap(QStringLiteral("appBarClose")));
                    ASSERT_TRUE(ui->settle());
                    ASSERT_TRUE(tap(QStringLiteral("mtab_2")));
                    shot(b + QStringLiteral("_stocktab"), lang);
                    ASSERT_TRUE(tap(QStringLiteral("viewDetailsButton")));
                    shot(b + QStringLiteral("_stockpage"), lang);
                }
                if (!ombrix) continue;
                // The Ombrix header's batch close: the method dialog, then the sheet.
                if (c.small) {
                    open(c);
                    ASSERT_TRUE(loaded());
                }
                ASSERT_TRUE(tap(QStringLiteral("batchCloseButton")));
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("closeAllBatchConfirmText")) != nullptr; }));
                shot(QStringLiteral("method_dialog"), lang);
                ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
                ASSERT_TRUE(ui->waitFor([&] { return sheetModel() && sheetModel()->canSubmit(); }, 8000));
                ASSERT_TRUE(tap(QStringLiteral("tipDistributionCheck")));
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("distributeItem_2")) != nullptr; }));
                shot(QStringLiteral("close_batch_sheet"), lang);
            }
        }
    }
}

}  // namespace
