// The cashier's shift sheets against the demo back office: a pay-out (behind the password check)
// and a cash count recorded in a dong and a dollar shop on both canvases and read back from the
// demo's shift, the history browsed by day, each shift printout printed on the fake network
// printer (and a missing shift printer reported), and the open-drawer button. Pictures of the
// sheets and popups on both canvases in English, Vietnamese and Spanish.
#include "presentation/common/shift/shift_cubit.h"
#include "presentation/features/shift/shift_history_bloc.h"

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
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_device_events.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/shift/shift_interactor.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/home/home_test_stack.h"
#include "presentation/support/demo_session.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/pin_verifier.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QPointer>
#include <QQuickItem>

using namespace pos;
using namespace pos::test;
using namespace std::chrono_literals;

namespace {

const QStringList kShiftSheetLanguages{QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")};

struct ShopCase {
    const char* shopId;
    Currency currency;
};
const ShopCase kDongShop{"shop-hcm", Currency::vnd};
const ShopCase kDollarShop{"shop-nyc", Currency::usd};

class ShiftSheetsScreen : public DemoBackofficeTest, protected ScreenHost {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        TapThrottle::resetForTests();
        await(data.dm->init());
        data.dm->saveDeviceInfo({QStringLiteral("Counter 1"), QStringLiteral("dev-shift")});
        client = demoClient(demo->baseUrl(), data.dm.get());
        auto& l = getIt();
        l.reset();
        l.registerSingleton<DataManager>(data.dm);
        auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
        l.registerSingleton<AuthRepository>(auth);
        user = std::make_shared<UserCubit>(auth, std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
        l.registerSingleton<UserCubit>(user);
        settings = std::make_shared<SettingCubit>(std::make_shared<RestAppInteractor>(client, nullptr), data.dm);
        l.registerSingleton<SettingCubit>(settings);
        auto payments = std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), data.dm);
        interactor = std::make_shared<ShiftInteractorImpl>(
            std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)), payments);
        l.registerSingleton<ShiftInteractor>(interactor);
        l.registerFactory<ShiftHistoryBloc>([this] { return std::make_shared<ShiftHistoryBloc>(interactor); });
        auto o = quickPrinterOptions();
        printers = std::make_shared<PrinterDeviceBloc>(
            data.dm, std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr),
            std::make_shared<ReceiptRepositoryImpl>(std::make_shared<ReceiptApi>(client),
                                                    [this] { return data.dm->getPrinters(); }),
            queue, o);
        l.registerSingleton<PrinterDeviceBloc>(printers);
        VerificationCenter::instance().setVerifier(std::make_shared<UserPinVerifier>(auth, user));
    }
    void TearDown() override {
        closeScreenHost();
        closeOpenWork(&queue);
        cubit.reset();
        getIt().reset();
        S::load(QStringLiteral("en_US"));
    }

    // The manager signs in at the shop and opens a shift there (the shop's currency follows).
    void signInAt(const ShopCase& shop, double startingCents) {
        ASSERT_TRUE(signInAtShop(*user, settings.get(), QString::fromLatin1(shop.shopId))) << shop.shopId;
        ASSERT_EQ(shopContext().currency, shop.currency) << shop.shopId;
        ASSERT_TRUE(await(user->checkInNewShift(QString::fromLatin1(shop.shopId), startingCents)));
        cubit = std::make_shared<ShiftCubit>(interactor, [] { return std::nullopt; });
        ASSERT_TRUE(await(cubit->getShift(QString::fromLatin1(shop.shopId))));
    }
    // A window holding the shift screens' modal host, bound to the test's holder.
    void open(const Canvas& c) {
        openScreenHost(c.small);
        const QString qml = QStringLiteral(
                                "import QtQuick\nimport Pos.Features.Shift\n"
                                "Item { anchors.fill: parent; ShiftModal { objectName: \"shiftModal\"; anchors.fill: parent }\n"
                                "  OpenDrawerButton { objectName: \"drawerHost\"; x: 20; y: 20; compact: %1 } }")
                                .arg(c.small ? QStringLiteral("true") : QStringLiteral("false"));
        ASSERT_TRUE(ui->loadString(qml, c.size)) << ui->errors().toStdString();
        modal()->setProperty("cubit", QVariant::fromValue<QObject*>(cubit.get()));
        ASSERT_TRUE(ui->waitForFrame());
    }
    QQuickItem* modal() { return ui->find(QStringLiteral("shiftModal")); }
    QObject* call(const char* function, const QVariant& arg = {}) {
        QVariant result;
        if (arg.isValid())
            QMetaObject::invokeMethod(modal(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, arg));
        else
            QMetaObject::invokeMethod(modal(), function, Q_RETURN_ARG(QVariant, result));
        return result.value<QObject*>();
    }
    bool tap(const char* name) {
        if (!ui->waitFor([&] { return ui->findVisible(QString::fromLatin1(name)) != nullptr; })) return false;
        TapThrottle::resetForTests();
        QQuickItem* item = ui->findVisible(QString::fromLatin1(name));
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return true;
    }
    bool visible(const char* name) { return ui->findVisible(QString::fromLatin1(name)) != nullptr; }
    QString textOf(const char* name) {
        QQuickItem* item = ui->findVisible(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QString();
    }
    void typeInto(const char* field, const QString& text) {
        ASSERT_TRUE(tap(field));
        ui->type(text);
        ASSERT_TRUE(ui->waitForFrame());
    }
    // Keys of the on-screen keypad, one by one.
    void keys(const QStringList& list) {
        for (const QString& k : list) ASSERT_TRUE(tap(("key_" + k).toLatin1().constData())) << k.toStdString();
    }
    void addStation(const QString& id, std::vector<BillType> bills, const FakeNetworkPrinter& printer) {
        bool done = false;
        printers->add(
            AddNewPrinterDeviceEvent{stationAt(printer, id, std::move(bills)), [&](std::optional<QString>) { done = true; }});
        ASSERT_TRUE(waitUntil([&] { return done; }, 5000));
    }
    Shift demoShift(const ShopCase& shop) {
        const auto reply = await(interactor->getShift(QString::fromLatin1(shop.shopId)));
        EXPECT_TRUE(reply.data);
        return reply.data.value_or(Shift{});
    }
    void picture(const QString& name) {
        settleAnimations(*ui);
        EXPECT_FALSE(ui->screenshot(name).isEmpty()) << name.toStdString();
    }
    static QString suffix(const Canvas& c, const QString& lang) {
        return QStringLiteral("%1_%2").arg(QString::fromLatin1(c.name), lang.left(2));
    }

    TempDataManager data;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<AuthRepositoryImpl> auth;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<SettingCubit> settings;
    std::shared_ptr<ShiftInteractorImpl> interactor;
    std::shared_ptr<PrinterDeviceBloc> printers;
    std::shared_ptr<ShiftCubit> cubit;
    QueueManager queue;
};

TEST_F(ShiftSheetsScreen, PayOutsAndCashCountsAreRecordedInDongAndDollarShopsOnBothCanvases) {
    struct Case {
        ShopCase shop;
        Canvas canvas;
        QStringList payOutKeys;  // small devices type the amount
        double payOutCents;
        QStringList countKeys;
        double countCents;
    };
    const std::vector<Case> cases = {
        {kDongShop, kDesktopCanvas, {}, 5000000, {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("000")}, 4500000},
        {kDongShop,
         kSmallCanvas,
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("000")},
         1200000,
         {QStringLiteral("7"), QStringLiteral("000")},
         700000},
        {kDollarShop,
         kDesktopCanvas,
         {},
         5000,
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
         1234},
        {kDollarShop,
         kSmallCanvas,
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
         1234,
         {QStringLiteral("9"), QStringLiteral("00")},
         900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shop.shopId) + " " + c.canvas.name);
        demo->reset();
        signInAt(c.shop, c.shop.currency == Currency::vnd ? 20000000 : 20000);
        if (HasFatalFailure()) return;
        open(c.canvas);
        if (HasFatalFailure()) return;

        // The pay-out, behind the manager's own password: a wrong one opens nothing.
        QMetaObject::invokeMethod(modal(), "payOut");
        ASSERT_TRUE(answerPinEntry(QStringLiteral("0000")));
        VerificationCenter::instance().dismissAll();
        spin(200);
        EXPECT_FALSE(visible("cashOutSheet"));
        QMetaObject::invokeMethod(modal(), "payOut");
        ASSERT_TRUE(answerPinEntry(QStringLiteral("1234")));
        ASSERT_TRUE(ui->waitFor([&] { return visible("cashOutConfirm"); }, 8000));
        settleAnimations(*ui);
        EXPECT_EQ(visible("cashOutSuggestion_0"), !c.canvas.small) << "suggestions on the desktop only";
        typeInto("cashOutReason", QStringLiteral("Ice delivery"));
        if (c.canvas.small)
            keys(c.payOutKeys);
        else
            ASSERT_TRUE(tap("cashOutSuggestion_2"));
        ASSERT_TRUE(tap("cashOutConfirm"));
        ASSERT_TRUE(ui->waitFor([&] { return visible("cashOutSuccessAmount"); }, 8000));
        settleAnimations(*ui);
        EXPECT_FALSE(visible("cashOutConfirm")) << "the sheet closes before the popup shows";
        EXPECT_EQ(textOf("cashOutSuccessAmount"), formatCurrency(c.payOutCents));
        ASSERT_TRUE(tap("cashOutSuccessConfirm"));
        ASSERT_TRUE(ui->waitFor([&] { return !visible("cashOutSuccessAmount"); }));
        // The reload after the pay-out shows it.
        ASSERT_TRUE(waitUntil(
            [&] {
                return cubit->state().shift && cubit->state().shift->withdrawals &&
                       cubit->state().shift->withdrawals->size() == 1;
            },
            8000));
        const Shift paid = demoShift(c.shop);
        ASSERT_TRUE(paid.withdrawals && paid.withdrawals->size() == 1u);
        EXPECT_EQ(paid.withdrawals->front().amount, c.payOutCents);
        EXPECT_EQ(paid.withdrawals->front().reason, QStringLiteral("Ice delivery"));

        // The cash count against the net cash shown.
        call("showCashCountModal");
        ASSERT_TRUE(ui->waitFor([&] { return visible("cashCountConfirm"); }));
        settleAnimations(*ui);
        EXPECT_EQ(textOf("cashCountNetCash"), formatCurrency(paid.netCash));
        EXPECT_EQ(textOf("cashCountDifferenceLabel"), QStringLiteral("Short"));
        ASSERT_TRUE(tap("cashCountClear"));
        keys(c.countKeys);
        EXPECT_EQ(textOf("cashCountDifference"), formatCurrency(std::abs(c.countCents - paid.netCash)));
        typeInto("cashCountReason", QStringLiteral("End of day"));
        ASSERT_TRUE(tap("cashCountConfirm"));
        ASSERT_TRUE(ui->waitFor([&] { return !visible("cashCountConfirm"); }, 8000));
        const Shift counted = demoShift(c.shop);
        EXPECT_EQ(counted.cashCount, c.countCents);
        EXPECT_EQ(counted.cashOverAndShort.reason, QStringLiteral("End of day"));
        EXPECT_EQ(counted.cashOverAndShortAmount, c.countCents - paid.netCash);
        ASSERT_TRUE(waitUntil([&] { return cubit->state().shift && cubit->state().shift->cashCount == c.countCents; }, 8000));
        closeScreenHost();
    }
}

TEST_F(ShiftSheetsScreen, ARefusedPayOutKeepsTheSheetAndOneWhoseReplyIsLostIsReadBackAndNotSentAgain) {
    signInAt(kDollarShop, 10000);
    if (HasFatalFailure()) return;
    open(kDesktopCanvas);
    call("showCashOutModal");
    ASSERT_TRUE(ui->waitFor([&] { return visible("cashOutConfirm"); }));
    settleAnimations(*ui);
    typeInto("cashOutReason", QStringLiteral("Change"));
    ASSERT_TRUE(tap("cashOutSuggestion_0"));
    demo->fault({{"path", "/api/v1/kiosk/management/shift/withdrawal"},
                 {"status", 400},
                 {"body", {{"error", "shift_has_ended"}, {"message", "ended"}}},
                 {"times", 1}});
    ASSERT_TRUE(tap("cashOutConfirm"));
    auto* toasts = root->toasts();
    ASSERT_TRUE(ui->waitFor([&] { return toasts->count() == 1; }, 8000));
    EXPECT_EQ(toasts->toasts().front().toMap().value("message").toString(), QStringLiteral("Shift has ended!"));
    EXPECT_TRUE(visible("cashOutConfirm")) << "the sheet stays open with its input";

    // The reply is lost after the back office saved the pay-out: the shift read back shows it,
    // so the sheet closes as done and the pay-out is not sent again.
    demo->fault({{"path", "/api/v1/kiosk/management/shift/withdrawal"}, {"drop", true}, {"times", 1}});
    ASSERT_TRUE(tap("cashOutConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return !visible("cashOutConfirm"); }, 15000));
    EXPECT_EQ(toasts->count(), 1) << "no failure shown";
    int sent = 0, reads = 0;
    for (const auto& r : demo->requests()) {
        sent += r["path"] == "/api/v1/kiosk/management/shift/withdrawal";
        reads += r.value("path", std::string()).rfind("/api/v2/kiosk/management/shift/shop-", 0) == 0;
    }
    EXPECT_EQ(sent, 2) << "each tap sent once, nothing on its own";
    EXPECT_GE(reads, 2) << "the shift is read before the pay-out and after its lost reply";
}

// The picks are tapped one right after the other, as a quick cashier does: a pick must not move
// the tiles under the next tap.
TEST_F(ShiftSheetsScreen, TheHistoryIsBrowsedByDayAndEachPrintoutPrints) {
    signInAt(kDongShop, 500000);
    if (HasFatalFailure()) return;
    // Two shifts worked the day before yesterday, in the terminal's day.
    const QDate earlier = QDate::currentDate().addDays(-2);
    const QDateTime morning(earlier, QTime(8, 0));
    for (int i = 0; i < 2; ++i) {
        const nlohmann::json body{
            {"userId", "user-manager"},
            {"shopId", "shop-hcm"},
            {"checkInTime", morning.addSecs(i * 4 * 3600).toUTC().toString(Qt::ISODateWithMs).toStdString()},
            {"checkOutTime", morning.addSecs(i * 4 * 3600 + 3 * 3600).toUTC().toString(Qt::ISODateWithMs).toStdString()},
            {"startingCash", 100000}};
        const auto [status, reply] = demo->call("POST", "/__control/shifts", QByteArray::fromStdString(body.dump()));
        ASSERT_EQ(status, 200) << reply.toStdString();
    }
    FakeNetworkPrinter office;
    open(kDesktopCanvas);
    QObject* sheet = call("showShiftHistory");
    ASSERT_TRUE(ui->waitFor([&] { return visible("shiftHistoryRow_0"); }, 8000));
    settleAnimations(*ui);
    EXPECT_EQ(textOf("shiftHistoryDateText"), DateTimeUtils::getDate(DateTimeUtils::startOfDay()));
    EXPECT_FALSE(visible("shiftHistoryRow_1")) << "today holds the open shift only";
    EXPECT_EQ(textOf("shiftHistoryCheckOut_0"), QStringLiteral("Still in shift"));

    // The day picker: days after today cannot be picked; the day before yesterday can.
    ASSERT_TRUE(tap("shiftHistoryDate"));
    ASSERT_TRUE(ui->waitFor([&] { return visible("dateConfirm"); }));
    settleAnimations(*ui);
    QObject* picker = sheet->property("datePicker").value<QObject*>();
    ASSERT_TRUE(picker);
    QObject* model = picker->property("model").value<QObject*>();
    ASSERT_TRUE(model);
    // Today is the last day that can be picked, in the terminal's own day.
    EXPECT_EQ(model->property("lastDate").toDate(), QDate::currentDate());
    EXPECT_EQ(model->property("initialDate").toDate(), QDate::currentDate());
    QMetaObject::invokeMethod(model, "select", Q_ARG(QString, earlier.toString(Qt::ISODate)));
    ASSERT_TRUE(tap("dateConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return visible("shiftHistoryRow_1"); }, 8000));
    settleAnimations(*ui);
    EXPECT_EQ(textOf("shiftHistoryDateText"),
              DateTimeUtils::getDate(DateTime::local(earlier.year(), earlier.month(), earlier.day())));
    EXPECT_NE(textOf("shiftHistoryCheckOut_1"), QStringLiteral("Still in shift"));

    // No printer of shift receipts: the notice, the popup stays.
    ASSERT_TRUE(tap("shiftHistoryPrint_1"));
    ASSERT_TRUE(ui->waitFor([&] { return visible("shiftPrint_total"); }));
    settleAnimations(*ui);
    ASSERT_TRUE(tap("shiftPrint_total"));
    ASSERT_TRUE(tap("groupConfirm"));
    auto* toasts = root->toasts();
    ASSERT_TRUE(ui->waitFor([&] { return toasts->count() == 1; }, 8000));
    EXPECT_EQ(toasts->toasts().front().toMap().value("message").toString(), QStringLiteral("No equipment settings!"));
    EXPECT_TRUE(visible("shiftPrint_total"));

    // With one: each printout of that shift, in the order chosen, at the printer.
    addStation(QStringLiteral("office"), {BillType::shift_receipt}, office);
    // A pick keeps the tiles where they are: the next tap lands on the tile it aims at.
    const QPointer<QQuickItem> productTile = ui->findVisible(QStringLiteral("shiftPrint_product"));
    ASSERT_TRUE(tap("shiftPrint_ingredient"));
    EXPECT_EQ(ui->findVisible(QStringLiteral("shiftPrint_product")), productTile.data()) << "the tiles were made again";
    ASSERT_TRUE(tap("shiftPrint_product"));
    // Each pick shows as chosen before the print is asked for.
    const auto chosen = [&](const char* name) {
        QQuickItem* tile = ui->findVisible(QString::fromLatin1(name));
        return tile && tile->property("chosen").toBool();
    };
    EXPECT_TRUE(chosen("shiftPrint_total"));
    EXPECT_TRUE(chosen("shiftPrint_ingredient"));
    EXPECT_TRUE(chosen("shiftPrint_product"));
    ASSERT_TRUE(tap("groupConfirm"));
    ASSERT_TRUE(ui->waitFor([&] { return !visible("shiftPrint_total"); }, 15000)) << "a sent print closes the popup";
    ASSERT_TRUE(office.waitForClosed(1, 20000));
    // The three printouts go out one after another: on a busy machine the first connection may
    // close before the last one has been asked for.
    // Each printout is the document the back office rendered for it.
    const auto rendered = [&](const char* slip) {
        return demo->renderedDocument(QStringLiteral("/api/v2/receipts/") + QLatin1String(slip));
    };
    ui->waitFor(
        [&] {
            const QByteArray product = rendered("shift-product");
            return !product.isEmpty() && office.allBytes().contains(product);
        },
        20000);
    const QByteArray bytes = office.allBytes();
    const int total = bytes.indexOf(rendered("shift-total"));
    const int stock = bytes.indexOf(rendered("shift-ingredient"));
    const int product = bytes.indexOf(rendered("shift-product"));
    EXPECT_GE(total, 0);
    EXPECT_GE(stock, 0);
    EXPECT_GE(product, 0);
    EXPECT_LT(total, stock);
    EXPECT_LT(stock, product);
    int receipts = 0;
    std::string shiftIds;
    for (const auto& r : demo->requests())
        if (std::string(r["path"]).rfind("/api/v2/receipts/shift-", 0) == 0) {
            ++receipts;
            shiftIds += std::string(r["target"]) + " ";
        }
    EXPECT_EQ(receipts, 3);
    EXPECT_EQ(shiftIds.find(std::string("shiftId=") + cubit->state().shift->id->toStdString()), std::string::npos)
        << "the past shift's receipts, not the open one's: " << shiftIds;
}

TEST_F(ShiftSheetsScreen, TheOpenDrawerButtonShowsOnlyWithACustomerPrinter) {
    signInAt(kDollarShop, 10000);
    if (HasFatalFailure()) return;
    FakeNetworkPrinter counter;
    for (const Canvas& c : kCanvases) {
        open(c);
        EXPECT_FALSE(visible("openDrawerTap")) << c.name;
        if (!printers->customerDevices().empty()) continue;
        addStation(QStringLiteral("counter"), {BillType::customer_receipt}, counter);
        ASSERT_TRUE(ui->waitFor([&] { return visible("openDrawerTap"); })) << c.name;
        ASSERT_TRUE(tap("openDrawerTap"));
        ASSERT_TRUE(counter.waitForClosed(1, 20000));
        EXPECT_TRUE(counter.allBytes().contains(QByteArray("\x1b\x70", 2))) << "the drawer pulse";
        spin(300);
        EXPECT_EQ(counter.connections().size(), 1u) << "one tap, one pulse";
        break;
    }
    open(kSmallCanvas);
    EXPECT_TRUE(ui->waitFor([&] { return visible("openDrawerTap"); }));
}

TEST_F(ShiftSheetsScreen, PicturesInThreeLanguagesOnBothCanvases) {
    // The amounts are typed with the keypad's extra key of the shop's currency.
    struct PictureShop {
        ShopCase shop;
        const char* tag;
        double startingCents;
        QStringList payOutKeys;
        double payOutCents;
        QStringList countKeys;
    };
    const std::vector<PictureShop> shops = {
        {kDollarShop, "usd", 12500, {"2", "5", "00"}, 2500, {"1", "3", "0", "00"}},
        {kDongShop, "vnd", 50000000, {"2", "5", "000"}, 2500000, {"1", "3", "0", "000"}},
    };
    for (const PictureShop& p : shops) {
        SCOPED_TRACE(p.shop.shopId);
        demo->reset();
        S::load(QStringLiteral("en_US"));
        signInAt(p.shop, p.startingCents);
        if (HasFatalFailure()) return;
        const nlohmann::json past{
            {"userId", "user-manager"},
            {"shopId", p.shop.shopId},
            {"checkInTime", QDateTime(QDate::currentDate(), QTime(0, 1)).toUTC().toString(Qt::ISODateWithMs).toStdString()},
            {"checkOutTime", QDateTime(QDate::currentDate(), QTime(0, 2)).toUTC().toString(Qt::ISODateWithMs).toStdString()},
            {"startingCash", p.startingCents / 2}};
        ASSERT_EQ(demo->call("POST", "/__control/shifts", QByteArray::fromStdString(past.dump())).first, 200);
        for (const QString& lang : kShiftSheetLanguages) {
            for (const Canvas& c : kCanvases) {
                SCOPED_TRACE(std::string(c.name) + " " + lang.toStdString());
                S::load(lang);
                open(c);
                const QString at = QString::fromLatin1(p.tag) + QLatin1Char('_') + suffix(c, lang);

                QObject* payOut = call("showCashOutModal");
                ASSERT_TRUE(ui->waitFor([&] { return visible("cashOutConfirm"); }));
                settleAnimations(*ui);
                typeInto("cashOutReason", QStringLiteral("Ice"));
                keys(p.payOutKeys);
                picture("shift_pay_out_sheet_" + at);
                QMetaObject::invokeMethod(payOut, "close");
                ASSERT_TRUE(ui->waitFor([&] { return !visible("cashOutConfirm"); }));

                QObject* success = call("cashOutSuccessDialog", formatCurrency(p.payOutCents));
                ASSERT_TRUE(ui->waitFor([&] { return visible("cashOutSuccessAmount"); }));
                settleAnimations(*ui);
                picture("shift_pay_out_success_" + at);
                QMetaObject::invokeMethod(success, "close");
                ASSERT_TRUE(ui->waitFor([&] { return !visible("cashOutSuccessAmount"); }));

                QObject* count = call("showCashCountModal");
                ASSERT_TRUE(ui->waitFor([&] { return visible("cashCountConfirm"); }));
                settleAnimations(*ui);
                ASSERT_TRUE(tap("cashCountClear"));
                keys(p.countKeys);
                typeInto("cashCountReason", QStringLiteral("Tip jar"));
                picture("shift_cash_count_sheet_" + at);
                QMetaObject::invokeMethod(count, "close");
                ASSERT_TRUE(ui->waitFor([&] { return !visible("cashCountConfirm"); }));

                QObject* history = call("showShiftHistory");
                ASSERT_TRUE(ui->waitFor([&] { return visible("shiftHistoryRow_1"); }, 8000));
                settleAnimations(*ui);
                picture("shift_history_sheet_" + at);
                QMetaObject::invokeMethod(history, "close");
                ASSERT_TRUE(ui->waitFor([&] { return !visible("shiftHistoryConfirm"); }));

                QObject* print = call("printShiftDialog", QString());
                ASSERT_TRUE(ui->waitFor([&] { return visible("shiftPrint_total"); }));
                settleAnimations(*ui);
                ASSERT_TRUE(tap("shiftPrint_product"));
                // Every printout's title whole ("Imprimir artículos y complementos" on a phone).
                for (const char* key : {"shiftPrint_total", "shiftPrint_product", "shiftPrint_ingredient"}) {
                    QQuickItem* tile = ui->findVisible(QString::fromLatin1(key));
                    ASSERT_NE(tile, nullptr) << key;
                    auto* title = tile->findChild<QQuickItem*>(QStringLiteral("shiftPrintTitle"));
                    ASSERT_NE(title, nullptr) << key;
                    EXPECT_FALSE(title->property("truncated").toBool())
                        << key << " " << title->property("text").toString().toStdString();
                    EXPECT_LE(title->height() + 16, tile->height()) << key;
                }
                picture("shift_print_dialog_" + at);
                QMetaObject::invokeMethod(print, "close");
                ASSERT_TRUE(ui->waitFor([&] { return !visible("shiftPrint_total"); }));
            }
        }
        closeScreenHost();
    }
}

}  // namespace
