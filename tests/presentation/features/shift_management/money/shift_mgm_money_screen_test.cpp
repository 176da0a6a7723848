// The money screens of the shift-management area against the demo back office, tapped through
// the window: the cash count on both layouts (exact cents, the typed total against the counts,
// the net-cash step with the cash safe), the cash-safe sheet (reasons, amounts, a refusal), the
// manager withdrawal and purchase payout sheet (both roads of a manager withdrawal, its receipt
// at the fake printer, the dong suggestions, a refused request), the purchase-payout list, and
// pictures of the screens and sheets in three languages.
#include "presentation/features/shift_management/shift_management_stack.h"

#include "common/queue/queue_manager.h"
#include "common/utils/money_format.h"
#include "data/remote/app_api.h"
#include "data/remote/receipt_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/receipt_repository.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_store.h"
#include "presentation/features/home/home_view_model.h"
#include "presentation/features/shift_management/cash_count/cash_count_view_model.h"
#include "presentation/features/shift_management/money/cash_safe_sheet_model.h"
#include "presentation/features/shift_management/money/manager_withdraw_sheet_model.h"
#include "presentation/features/shift_management/home/shift_management_view_model.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/pin_verifier.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/config/config.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>
#include <functional>

using namespace pos;
using namespace pos::test;

namespace {

// The page stack with the questions the main window puts above it.
constexpr const char* kMoneyHost = R"(
import QtQuick
import Pos.App
Item {
    PageStack { anchors.fill: parent }
    Loader { anchors.fill: parent; source: "qrc:/qt/qml/Pos/Shared/widgets/dialogs/DialogOverlay.qml" }
}
)";

class ShiftMgmMoneyScreens : public DemoBackofficeTest, protected ScreenHost {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        AppConfig config;
        config.featureConfig.shift.newShift = true;
        Config::setForTests(config);
        stack = std::make_unique<ShiftManagementStack>(*demo);
        auto app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(stack->client), nullptr);
        auto receipts = std::make_shared<ReceiptRepositoryImpl>(std::make_shared<ReceiptApi>(stack->client),
                                                                [this] { return store->printers; });
        printers = std::make_shared<PrinterDeviceBloc>(store, app, receipts, queue, quickPrinterOptions());
        getIt().registerSingleton<PrinterDeviceBloc>(printers);
        VerificationCenter::instance().setVerifier(std::make_shared<UserPinVerifier>(stack->auth, stack->user));
    }
    void TearDown() override {
        VerificationCenter::instance().dismissAll();
        closeScreenHost();
        DialogCenter::instance().dismissAll();
        if (LoadingOverlay::instance().isVisible()) LoadingOverlay::instance().hide();
        queue.disposeAll();
        waitUntil([&] { return queue.queueIds().empty(); }, 15000);
        VerificationCenter::instance().setVerifier(nullptr);
        printers.reset();
        stack.reset();
        Config::resetForTests();
        S::load(QStringLiteral("en_US"));
    }

    void setSafe(const char* shop, bool active) {
        const auto reply = demo->call("POST", "/__control/cash-safe",
                                      QByteArray::fromStdString(nlohmann::json{{"shopId", shop}, {"isActive", active}}.dump()));
        ASSERT_EQ(reply.first, 200);
    }
    double safeBalance(const char* shop) {
        const auto reply = demo->call("GET", QStringLiteral("/__control/cash-safe?shopId=%1").arg(QString::fromLatin1(shop)));
        return nlohmann::json::parse(reply.second.toStdString())["data"].value("balance", 0.0);
    }
    // A manager withdrawal straight to the back office, to set the shift's net cash.
    void withdrawDirectly(const char* shop, double cents) {
        ShiftAddWithdrawalRequest r;
        r.shopId = QString::fromLatin1(shop);
        r.reason = QStringLiteral("Setup");
        r.amount = cents;
        r.type = WithdrawalType::managerWithdrawal;
        r.approvedById = QStringLiteral("user-manager");
        ASSERT_TRUE(await(stack->shifts->addManagerWithdrawal(r)).isSuccess);
    }
    void setPrinters(std::vector<POSPrinterDevice> devices) {
        store->printers = std::move(devices);
        bool loaded = false;
        printers->add(GetAllPrinterDeviceEvent{[&](std::optional<QString>) { loaded = true; }});
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
    }
    void open(const Canvas& c) {
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kMoneyHost), c.size)) << ui->errors().toStdString();
        root->navigator()->removeAllAndPush(QStringLiteral("/home"));
        HomeViewModel home(nullptr, nullptr, nullptr, stack->user, stack->settings, nullptr);
        home.openEntry(QStringLiteral("shift"));
        ASSERT_EQ(root->navigator()->currentName(), QStringLiteral("/shift-management"));
        ASSERT_TRUE(ui->waitFor([&] { return vm() != nullptr; }, 8000)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return cubit() && cubit()->state().status == ShiftMgmStatus::success; }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return cubit()->state().cashSafeSetting.has_value(); }, 8000));
        ASSERT_TRUE(ui->settle());
        canvas = c;
    }
    ShiftManagementViewModel* vm() {
        QQuickItem* s = ui ? ui->find(QStringLiteral("shiftManagementScreen")) : nullptr;
        return s ? qvariant_cast<ShiftManagementViewModel*>(s->property("model")) : nullptr;
    }
    ShiftManagementCubit* cubit() { return vm() ? qobject_cast<ShiftManagementCubit*>(vm()->cubit()) : nullptr; }
    QStringList nested() { return vm() ? vm()->navigator()->stack() : QStringList(); }
    bool shows(const QString& name) { return ui->findVisible(name) != nullptr; }

    // The visible item of that name in the visual tree below `scope`.
    static QQuickItem* visibleBelow(QQuickItem* scope, const QString& name) {
        for (QQuickItem* child : scope->childItems()) {
            if (!child->isVisible()) continue;
            if (child->objectName() == name) return child;
            if (QQuickItem* found = visibleBelow(child, name)) return found;
        }
        return nullptr;
    }
    // A tap on a visible item of that name inside `scope` (the window when none).
    bool tapIn(QQuickItem* scope, const QString& name, bool throttled = true) {
        QQuickItem* item = nullptr;
        const auto findIt = [&] {
            item = nullptr;
            if (!scope) {
                item = ui->findVisible(name);
                return item != nullptr;
            }
            item = visibleBelow(scope, name);
            return item != nullptr;
        };
        if (!ui->waitFor(findIt)) return false;
        if (throttled) QTest::qWait(320);  // the kit's tap throttle
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return ui->waitForFrame();
    }
    bool tap(const QString& name) { return tapIn(nullptr, name); }
    bool keys(QQuickItem* scope, const QString& digits) {
        for (const QChar k : digits)
            if (!tapIn(scope, QStringLiteral("key_") + k, false)) return false;
        return true;
    }
    // The page of the cash count, on either layout.
    QQuickItem* countPage() {
        return ui->findVisible(canvas.small ? QStringLiteral("shiftCashCountMobileScreen")
                                            : QStringLiteral("shiftCashCountScreen"));
    }
    CashCountViewModel* count() {
        QQuickItem* p = countPage();
        return p ? qvariant_cast<CashCountViewModel*>(p->property("count")) : nullptr;
    }
    bool openCashCount() {
        if (canvas.small) {
            if (!tap(QStringLiteral("shiftMenuAppDrawer"))) return false;
            if (!ui->settle()) return false;
            if (!tap(QStringLiteral("drawerEnterCashCount"))) return false;
        } else if (!tap(QStringLiteral("headerEnterCashCount"))) {
            return false;
        }
        return ui->waitFor([&] { return count() != nullptr; }, 8000) && ui->settle();
    }
    // A count of pieces for a denomination: its cell, then the keypad (desktop) or the system
    // keyboard (phone).
    bool enterPieces(const char* denomination, const QString& digits) {
        if (!tap(QStringLiteral("denomination_") + QString::fromLatin1(denomination))) return false;
        if (canvas.small) {
            ui->type(digits);
            return ui->waitForFrame();
        }
        return keys(countPage(), digits);
    }
    bool enterTotal(const QString& digits) {
        if (!tapIn(countPage(), QStringLiteral("cashCountTotalBox"))) return false;
        if (canvas.small) {
            ui->type(digits);
            return ui->waitForFrame();
        }
        return keys(countPage(), digits);
    }
    std::vector<nlohmann::json> bodiesOf(const char* method, const char* path) {
        std::vector<nlohmann::json> out;
        for (const auto& r : demo->requests())
            if (r.value("method", "") == method && r.value("path", "") == path)
                out.push_back(nlohmann::json::parse(r.value("body", std::string("{}"))));
        return out;
    }
    std::vector<nlohmann::json> cashCounts() { return bodiesOf("PUT", "/api/v1/kiosk/management/shift/add-cash-count"); }
    std::vector<nlohmann::json> safeMoves() { return bodiesOf("PUT", "/api/v1/kiosk/management/shift/cash-safe"); }
    std::vector<nlohmann::json> withdrawals() { return bodiesOf("PUT", "/api/v2/kiosk/management/shift/withdrawal"); }
    bool toastSays(const QString& message) {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == message) return true;
        return false;
    }
    QString lastToast() {
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? QString() : all.last().toMap().value("message").toString();
    }
    bool confirmCount() {
        const size_t before = cashCounts().size();
        if (!tapIn(countPage(), QStringLiteral("cashCountConfirm"))) return false;
        return ui->waitFor([&] { return cashCounts().size() == before + 1; }, 8000);
    }
    QQuickItem* dialog() {
        QQuickItem* d = ui->find(QStringLiteral("shiftMgmConfirmDialogBody"));
        return d && d->isVisible() ? d : nullptr;
    }
    QString dialogText(const char* name) {
        QQuickItem* i = ui->findVisible(QString::fromLatin1(name));
        return i ? i->property("text").toString() : QString();
    }
    bool answerDialog(bool yes) {
        if (!ui->waitFor([&] { return dialog() != nullptr; }, 8000)) return false;
        if (!ui->settle()) return false;
        return tapIn(dialog(), yes ? QStringLiteral("groupConfirm") : QStringLiteral("groupCancel"));
    }
    // The open sheet of the area (cash safe or withdrawal) and its model.
    QObject* openSheet() {
        QQuickItem* host = ui->find(QStringLiteral("shiftManagementModal"));
        QObject* sheet = host ? qvariant_cast<QObject*>(host->property("openSheet")) : nullptr;
        return sheet && sheet->property("opened").toBool() ? sheet : nullptr;
    }
    QQuickItem* sheetBody() {
        QObject* sheet = openSheet();
        return sheet ? qvariant_cast<QQuickItem*>(sheet->property("contentItem")) : nullptr;
    }
    template <class M>
    M* sheetModel() {
        QObject* sheet = openSheet();
        return sheet ? qvariant_cast<M*>(sheet->property("model")) : nullptr;
    }
    bool waitSheet() {
        return ui->waitFor([&] { return openSheet() != nullptr; }, 8000) && ui->settle();
    }
    bool sheetClosed() {
        return ui->waitFor([&] { return openSheet() == nullptr; }, 8000);
    }
    void typeReason(const char* field, const QString& text) {
        ASSERT_TRUE(tapIn(sheetBody(), QString::fromLatin1(field)));
        ui->type(text);
        ASSERT_TRUE(ui->waitForFrame());
    }
    bool pageClosed() {
        return ui->waitFor([&] { return nested() == QStringList{QStringLiteral("/")}; }, 8000);
    }

    std::unique_ptr<ShiftManagementStack> stack;
    FakeNetworkPrinter printer;
    std::shared_ptr<PrinterStore> store = std::make_shared<PrinterStore>();
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> printers;
    Canvas canvas = kDesktopCanvas;
};

// Both layouts send whole cents: pieces of two denominations, a typed total (the phone's digits
// are cents, the desktop keypad edits a money text), and a count of 0 with nothing entered. The
// typed total and the counts replace each other. Without a cash safe the page closes after the
// success toast.
TEST_F(ShiftMgmMoneyScreens, CashCountSendsExactCentsOnBothLayouts) {
    setSafe("shop-nyc", false);
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        open(c);
        ASSERT_FALSE(cubit()->isActiveCashSafe());

        ASSERT_TRUE(openCashCount());
        ASSERT_TRUE(enterPieces("twentyDollar", QStringLiteral("2")));
        ASSERT_TRUE(enterPieces("penny", QStringLiteral("3")));
        EXPECT_EQ(ui->findVisible(QStringLiteral("cashCountTotal"))->property("text").toString(),
                  QStringLiteral("Total : ") + formatCurrency(4003));
        EXPECT_EQ(ui->findVisible(QStringLiteral("cashCountCurrent"))->property("text").toString(), formatCurrency(4003));
        ASSERT_TRUE(confirmCount());
        EXPECT_EQ(cashCounts().back().value("cashCount", -1.0), 4003);
        EXPECT_EQ(cashCounts().back().value("shopId", ""), "shop-nyc");
        ASSERT_TRUE(pageClosed());
        EXPECT_TRUE(toastSays(S::current().updateCashCountSuccess()));

        // A typed total zeroes the counts; a count entered afterwards clears the total.
        ASSERT_TRUE(openCashCount());
        ASSERT_TRUE(enterPieces("quarter", QStringLiteral("3")));
        EXPECT_EQ(count()->cells().at(7).toMap().value("subtotal").toString(), formatCurrency(75));
        ASSERT_TRUE(tap(QStringLiteral("denomination_quarter")));  // off again: the count stays
        EXPECT_FALSE(count()->denominationFocused());
        EXPECT_EQ(count()->cashTotal(), 75);
        ASSERT_TRUE(enterPieces("tenDollar", QStringLiteral("1")));
        EXPECT_EQ(count()->cashTotal(), 1075);
        ASSERT_TRUE(enterTotal(QStringLiteral("1250")));
        for (const QVariant& cell : count()->cells()) EXPECT_EQ(cell.toMap().value("countText").toString(), QStringLiteral("0"));
        EXPECT_EQ(count()->cashTotal(), 1250);
        ASSERT_TRUE(enterPieces("oneDollar", QStringLiteral("2")));
        EXPECT_EQ(count()->state().total, 0);
        EXPECT_EQ(count()->cashTotal(), 200);
        ASSERT_TRUE(enterTotal(QStringLiteral("1250")));
        ASSERT_TRUE(confirmCount());
        EXPECT_EQ(cashCounts().back().value("cashCount", -1.0), 1250) << "1250 as phone digits, 12.50 on the keypad";
        ASSERT_TRUE(pageClosed());

        // Nothing entered: a count of 0.
        ASSERT_TRUE(openCashCount());
        ASSERT_TRUE(confirmCount());
        EXPECT_EQ(cashCounts().back().value("cashCount", -1.0), 0);
        ASSERT_TRUE(pageClosed());
    }
}

// The desktop keypad's money text becomes whole cents as typed (19.99 × 100 is not 1999 in
// floating point).
TEST_F(ShiftMgmMoneyScreens, TheDesktopTotalSendsTypedAmountsAsWholeCents) {
    setSafe("shop-nyc", false);
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    open(kDesktopCanvas);
    const struct {
        const char* digits;
        double cents;
    } cases[] = {{"29", 29}, {"1999", 1999}, {"1250", 1250}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.digits);
        ASSERT_TRUE(openCashCount());
        ASSERT_TRUE(enterTotal(QString::fromLatin1(k.digits)));
        ASSERT_TRUE(confirmCount());
        EXPECT_EQ(cashCounts().back().value("cashCount", -1.0), k.cents);
        ASSERT_TRUE(pageClosed());
    }
}

// A refused count keeps the page with what was entered and names the shift's error.
TEST_F(ShiftMgmMoneyScreens, ARefusedCashCountStaysWithItsCountAndIsNotResent) {
    setSafe("shop-nyc", false);
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    open(kDesktopCanvas);
    ASSERT_TRUE(openCashCount());
    ASSERT_TRUE(enterPieces("fiveDollar", QStringLiteral("4")));
    demo->fault({{"path", "/api/v1/kiosk/management/shift/add-cash-count"},
                 {"status", 400},
                 {"body", {{"error", "shift_has_ended"}, {"message", "ended"}}},
                 {"times", 1}});
    ASSERT_TRUE(confirmCount());
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(QStringLiteral("Shift has ended!")); }, 8000));
    QTest::qWait(300);
    EXPECT_EQ(cashCounts().size(), 1u) << "nothing is resent";
    EXPECT_EQ(nested().size(), 2) << "the page stays";
    EXPECT_EQ(count()->cashTotal(), 2000);
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());

    // A slow answer: a second tap while the first count is on its way sends nothing more.
    demo->fault({{"path", "/api/v1/kiosk/management/shift/add-cash-count"}, {"delayMs", 1500}, {"times", 1}});
    ASSERT_TRUE(confirmCount());
    EXPECT_TRUE(LoadingOverlay::instance().isVisible());
    ASSERT_TRUE(tapIn(countPage(), QStringLiteral("cashCountConfirm")));
    ASSERT_TRUE(pageClosed());
    EXPECT_EQ(cashCounts().size(), 2u) << "one request per count";
    EXPECT_FALSE(LoadingOverlay::instance().isVisible());
}

// The net-cash step with the shop's safe in use, and the safe's balance following every move to
// the cent: a positive net cash opens the deposit sheet; "No" sends nothing; a negative one
// withdraws its absolute value with the reason "Balanced" after a manager check, and a dismissed
// check sends nothing. Each ending closes the page.
TEST_F(ShiftMgmMoneyScreens, TheNetCashStepSettlesWithTheSafe) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        setSafe("shop-nyc", true);
        ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
        double expectedBalance = 0;

        // Positive: the deposit sheet, with its own amount and reason.
        open(c);
        ASSERT_TRUE(cubit()->isActiveCashSafe());
        const double netCash = cubit()->netCash();
        ASSERT_GT(netCash, 0);
        ASSERT_TRUE(openCashCount());
        ASSERT_TRUE(confirmCount());
        ASSERT_TRUE(ui->waitFor([&] { return dialog() != nullptr; }, 8000));
        EXPECT_EQ(dialogText("shiftMgmConfirmTitle"), S::current().netCashDepositToCashSafe());
        EXPECT_EQ(dialogText("shiftMgmConfirmDescription"), QStringLiteral("Net cash: ") + formatCurrency(netCash));
        ASSERT_TRUE(answerDialog(true));
        ASSERT_TRUE(approveWithPin());
        ASSERT_TRUE(waitSheet());
        auto* deposit = sheetModel<CashSafeSheetModel>();
        ASSERT_NE(deposit, nullptr);
        EXPECT_EQ(deposit->direction(), QStringLiteral("deposits"));
        ASSERT_TRUE(keys(sheetBody(), QStringLiteral("1234")));
        ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("cashSafeReason_tip_payout")));
        size_t movesBefore = safeMoves().size();
        ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("cashSafeConfirm")));
        ASSERT_TRUE(ui->waitFor([&] { return safeMoves().size() == movesBefore + 1; }, 8000));
        {
            const nlohmann::json move = safeMoves().back();
            EXPECT_EQ(move.value("amount", -1.0), 1234);
            EXPECT_EQ(move.value("reason", ""), "Tip Payout");
            EXPECT_EQ(move.value("type", ""), "deposits");
            EXPECT_EQ(move.value("actionType", ""), "cash_count");
            EXPECT_EQ(move.value("approvedById", ""), "user-manager");
        }
        expectedBalance += 1234;
        ASSERT_TRUE(sheetClosed());
        ASSERT_TRUE(pageClosed()) << "the page closes with the sheet";
        EXPECT_TRUE(toastSays(S::current().cashSafeDepositSuccessfully()));
        EXPECT_EQ(safeBalance("shop-nyc"), expectedBalance);

        // "No": the page closes, nothing goes to the safe.
        ASSERT_TRUE(openCashCount());
        ASSERT_TRUE(confirmCount());
        ASSERT_TRUE(answerDialog(false));
        ASSERT_TRUE(pageClosed());
        EXPECT_EQ(safeMoves().size(), 1u);
        EXPECT_EQ(VerificationCenter::instance().current(), nullptr);

        // Negative: 2.50 below the starting cash.
        withdrawDirectly("shop-nyc", netCash + 250);
        closeScreenHost();
        open(c);
        ASSERT_EQ(cubit()->netCash(), -250);
        ASSERT_TRUE(openCashCount());
        ASSERT_TRUE(confirmCount());
        ASSERT_TRUE(ui->waitFor([&] { return dialog() != nullptr; }, 8000));
        EXPECT_EQ(dialogText("shiftMgmConfirmTitle"), S::current().netCashIsNegativeTitle());
        EXPECT_EQ(dialogText("shiftMgmConfirmDescription"), QStringLiteral("Net cash: ") + formatCurrency(-250));
        ASSERT_TRUE(answerDialog(true));
        ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() != nullptr; }, 8000));
        VerificationCenter::instance().current()->cancel();
        ASSERT_TRUE(pageClosed()) << "a dismissed check closes the page";
        QTest::qWait(300);
        EXPECT_EQ(safeMoves().size(), 1u) << "and sends nothing";

        ASSERT_TRUE(openCashCount());
        ASSERT_TRUE(confirmCount());
        ASSERT_TRUE(answerDialog(true));
        movesBefore = safeMoves().size();
        ASSERT_TRUE(approveWithPin());
        ASSERT_TRUE(ui->waitFor([&] { return safeMoves().size() == movesBefore + 1; }, 8000));
        {
            const nlohmann::json move = safeMoves().back();
            EXPECT_EQ(move.value("amount", -1.0), 250);
            EXPECT_EQ(move.value("reason", ""), "Balanced");
            EXPECT_EQ(move.value("type", ""), "withdraws");
            EXPECT_EQ(move.value("actionType", ""), "cash_count");
            EXPECT_EQ(move.value("approvedById", ""), "user-manager");
        }
        expectedBalance -= 250;
        ASSERT_TRUE(pageClosed());
        EXPECT_TRUE(toastSays(S::current().cashSafeWithdrawSuccessfully()));
        EXPECT_EQ(safeBalance("shop-nyc"), expectedBalance);
        EXPECT_FALSE(LoadingOverlay::instance().isVisible());
        closeScreenHost();
    }
}

// A net cash of exactly 0 with the safe in use closes the page right after the success toast.
TEST_F(ShiftMgmMoneyScreens, ANetCashOfZeroClosesThePageAtOnce) {
    setSafe("shop-nyc", true);
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    withdrawDirectly("shop-nyc", 20'000);
    open(kDesktopCanvas);
    ASSERT_EQ(cubit()->netCash(), 0);
    ASSERT_TRUE(openCashCount());
    ASSERT_TRUE(confirmCount());
    ASSERT_TRUE(pageClosed());
    EXPECT_TRUE(toastSays(S::current().updateCashCountSuccess()));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(safeMoves().empty());
}

// The cash-safe sheet's rules, tapped: it opens with "Amount invalid!" and Confirm off; "Other"
// with an empty text says "Reason is required!" and keeps Confirm off, "Drawer Balance" again
// sends its label; a cleared amount is invalid again; a refusal shows "error" and keeps the sheet.
TEST_F(ShiftMgmMoneyScreens, TheCashSafeSheetChecksItsReasonAndAmountAndKeepsARefusal) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        setSafe("shop-nyc", true);
        ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
        open(c);
        ASSERT_TRUE(openCashCount());
        ASSERT_TRUE(confirmCount());
        ASSERT_TRUE(answerDialog(true));
        ASSERT_TRUE(approveWithPin());
        ASSERT_TRUE(waitSheet());
        auto* sheet = sheetModel<CashSafeSheetModel>();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->amountError(), S::current().amountInvalid());
        EXPECT_FALSE(sheet->canConfirm());

        ASSERT_TRUE(keys(sheetBody(), QStringLiteral("29")));
        EXPECT_EQ(sheet->amountError(), QString());
        EXPECT_TRUE(sheet->canConfirm());
        ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("cashSafeReason_other")));
        EXPECT_EQ(sheet->reasonError(), QStringLiteral("Reason is required!"));
        EXPECT_TRUE(shows(QStringLiteral("cashSafeReasonError")));
        EXPECT_FALSE(sheet->canConfirm());
        ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("cashSafeReason_drawer_balance")));
        EXPECT_TRUE(sheet->canConfirm());

        ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("cashSafeAmountClear")));
        EXPECT_EQ(sheet->amountError(), S::current().amountInvalid());
        EXPECT_FALSE(sheet->canConfirm());
        ASSERT_TRUE(keys(sheetBody(), QStringLiteral("1999")));

        // Refused: the toast "error", the sheet open with its inputs.
        demo->fault({{"path", "/api/v1/kiosk/management/shift/cash-safe"},
                     {"status", 200},
                     {"refuse", true},
                     {"body", {{"data", false}, {"errors", nullptr}, {"isSuccess", true}}},
                     {"times", 1}});
        ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("cashSafeConfirm")));
        ASSERT_TRUE(ui->waitFor([&] { return toastSays(QStringLiteral("error")); }, 8000));
        EXPECT_NE(openSheet(), nullptr);
        EXPECT_EQ(sheet->amountText(), formatInputCurrency(QStringLiteral("19.99")));
        EXPECT_EQ(safeBalance("shop-nyc"), 0);

        ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("cashSafeConfirm")));
        ASSERT_TRUE(sheetClosed());
        const nlohmann::json move = safeMoves().back();
        EXPECT_EQ(move.value("amount", -1.0), 1999) << "19.99 in whole cents";
        EXPECT_EQ(move.value("reason", ""), "Drawer Balance");
        EXPECT_EQ(safeBalance("shop-nyc"), 1999);
        ASSERT_TRUE(pageClosed());
        closeScreenHost();
    }
}

// A manager withdrawal from the header (desktop) and the menu (phone): no error before the fields
// are touched, Confirm only with an amount and a reason; 25.00 goes as 2500 with the shop, the
// type and the approving manager, and its receipt reaches the fake printer ("Printer is
// connecting!"). A purchase payout says "Payout Successfully" and prints nothing. Without any
// receipt printer the receipt answers "No equipment settings!".
TEST_F(ShiftMgmMoneyScreens, ManagerWithdrawalPrintsItsReceiptAndAPurchasePayoutDoesNot) {
    setSafe("shop-nyc", false);
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    printer.record();
    setPrinters({stationAt(printer, QStringLiteral("Counter"), {BillType::customer_receipt, BillType::shift_receipt})});
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        open(c);
        const auto openSheetFrom = [&](const char* header, const char* drawer) {
            if (c.small) {
                ASSERT_TRUE(tap(QStringLiteral("shiftMenuAppDrawer")));
                ASSERT_TRUE(ui->settle());
                ASSERT_TRUE(tap(QString::fromLatin1(drawer)));
            } else {
                ASSERT_TRUE(tap(QString::fromLatin1(header)));
            }
            ASSERT_TRUE(approveWithPin());
            ASSERT_TRUE(waitSheet());
        };
        openSheetFrom("headerManagerWithdraw", "drawerManagerWithdraw");
        auto* sheet = sheetModel<ManagerWithdrawSheetModel>();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->title(), S::current().managerWithdraw());
        EXPECT_EQ(sheet->amountError(), QString()) << "untouched: no error";
        EXPECT_EQ(sheet->reasonError(), QString());
        EXPECT_FALSE(sheet->canConfirm());
        ASSERT_TRUE(keys(sheetBody(), QStringLiteral("2500")));
        EXPECT_FALSE(sheet->canConfirm()) << "no reason yet";
        typeReason("withdrawReason", QStringLiteral("Bank run"));
        EXPECT_TRUE(sheet->canConfirm());
        const size_t bytesBefore = size_t(printer.allBytes().size());
        const size_t before = withdrawals().size();
        ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("withdrawConfirm")));
        ASSERT_TRUE(ui->waitFor([&] { return withdrawals().size() == before + 1; }, 8000));
        const nlohmann::json body = withdrawals().back();
        EXPECT_EQ(body.value("amount", -1.0), 2500);
        EXPECT_EQ(body.value("reason", ""), "Bank run");
        EXPECT_EQ(body.value("type", ""), "manager_withdrawal");
        EXPECT_EQ(body.value("shopId", ""), "shop-nyc");
        EXPECT_EQ(body.value("approvedById", ""), "user-manager");
        ASSERT_TRUE(sheetClosed());
        EXPECT_TRUE(toastSays(S::current().successfullyWithdrawal()));
        ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().printerConnecting()); }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return size_t(printer.allBytes().size()) > bytesBefore; }, 15000))
            << "the receipt is printed";
        EXPECT_TRUE(safeMoves().empty()) << "without a safe nothing asks about it";

        // A purchase payout: its own texts, nothing printed.
        ASSERT_TRUE(ui->waitFor([&] { return printer.closedConnections() == int(printer.connections().size()); }, 15000));
        const qsizetype printed = printer.allBytes().size();
        openSheetFrom("headerPurchasePayout", "drawerPurchasePayout");
        sheet = sheetModel<ManagerWithdrawSheetModel>();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->amountHeading(), S::current().payoutAmount());
        ASSERT_TRUE(keys(sheetBody(), QStringLiteral("1999")));
        typeReason("withdrawReason", QStringLiteral("Milk"));
        ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("withdrawConfirm")));
        ASSERT_TRUE(sheetClosed());
        EXPECT_EQ(withdrawals().back().value("type", ""), "purchase_payout");
        EXPECT_EQ(withdrawals().back().value("amount", -1.0), 1999);
        EXPECT_TRUE(toastSays(S::current().payoutSuccessfully()));
        QTest::qWait(500);
        EXPECT_EQ(printer.allBytes().size(), printed) << "a payout prints nothing";
        closeScreenHost();
    }

    // No receipt printer: the receipt's answer is a toast of its own.
    setPrinters({});
    open(kDesktopCanvas);
    ASSERT_TRUE(tap(QStringLiteral("headerManagerWithdraw")));
    ASSERT_TRUE(approveWithPin());
    ASSERT_TRUE(waitSheet());
    ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("withdrawSuggestion_1")));
    typeReason("withdrawReason", QStringLiteral("Float"));
    ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("withdrawConfirm")));
    ASSERT_TRUE(sheetClosed());
    EXPECT_EQ(withdrawals().back().value("amount", -1.0), 2000) << "the 20 suggestion";
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().noEquipmentSetting()); }, 8000));
}

// With the safe in use a manager withdrawal asks first: "Yes" sends only a deposit into the safe
// (action manager_withdraw) and still prints the receipt, "No" sends the withdrawal. A purchase
// payout never asks. A refusal "shift_has_ended" says "Shift has ended!" and keeps the sheet.
TEST_F(ShiftMgmMoneyScreens, WithTheSafeAManagerWithdrawalMayGoIntoItAndAPayoutNeverAsks) {
    setSafe("shop-nyc", true);
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    printer.record();
    setPrinters({stationAt(printer, QStringLiteral("Counter"), {BillType::customer_receipt, BillType::shift_receipt})});
    open(kDesktopCanvas);
    const auto withdraw = [&](const char* header, const QString& digits, const QString& reason) {
        ASSERT_TRUE(tap(QString::fromLatin1(header)));
        ASSERT_TRUE(approveWithPin());
        ASSERT_TRUE(waitSheet());
        ASSERT_TRUE(keys(sheetBody(), digits));
        typeReason("withdrawReason", reason);
        ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("withdrawConfirm")));
    };

    withdraw("headerManagerWithdraw", QStringLiteral("2500"), QStringLiteral("To the safe"));
    ASSERT_TRUE(ui->waitFor([&] { return dialog() != nullptr; }, 8000));
    EXPECT_EQ(dialogText("shiftMgmConfirmTitle"), S::current().withdrawalConfirmDialogTitle());
    EXPECT_EQ(dialogText("shiftMgmConfirmDescription"), QStringLiteral("Withdrawal: -") + formatCurrency(2500));
    ASSERT_TRUE(answerDialog(true));
    ASSERT_TRUE(sheetClosed());
    ASSERT_EQ(safeMoves().size(), 1u);
    EXPECT_EQ(safeMoves().back().value("amount", -1.0), 2500);
    EXPECT_EQ(safeMoves().back().value("type", ""), "deposits");
    EXPECT_EQ(safeMoves().back().value("actionType", ""), "manager_withdraw");
    EXPECT_EQ(safeMoves().back().value("reason", ""), "To the safe");
    EXPECT_TRUE(withdrawals().empty()) << "no withdrawal on this road";
    EXPECT_TRUE(toastSays(S::current().cashSafeDepositSuccessfully()));
    ASSERT_TRUE(ui->waitFor([&] { return !printer.allBytes().isEmpty(); }, 15000)) << "the receipt is printed on this road too";
    EXPECT_EQ(safeBalance("shop-nyc"), 2500);

    withdraw("headerManagerWithdraw", QStringLiteral("1000"), QStringLiteral("Kept"));
    ASSERT_TRUE(answerDialog(false));
    ASSERT_TRUE(sheetClosed());
    ASSERT_EQ(withdrawals().size(), 1u);
    EXPECT_EQ(withdrawals().back().value("amount", -1.0), 1000);
    EXPECT_EQ(safeMoves().size(), 1u);

    demo->fault({{"path", "/api/v2/kiosk/management/shift/withdrawal"},
                 {"status", 400},
                 {"body", {{"error", "shift_has_ended"}, {"message", "ended"}}},
                 {"times", 1}});
    withdraw("headerPurchasePayout", QStringLiteral("500"), QStringLiteral("Stamps"));
    ASSERT_TRUE(ui->waitFor([&] { return toastSays(QStringLiteral("Shift has ended!")); }, 8000));
    EXPECT_EQ(dialog(), nullptr) << "a payout never asks about the safe";
    EXPECT_NE(openSheet(), nullptr) << "the sheet stays";
    ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("withdrawConfirm")));
    ASSERT_TRUE(sheetClosed());
    EXPECT_EQ(withdrawals().back().value("type", ""), "purchase_payout");
    EXPECT_EQ(safeMoves().size(), 1u);
    EXPECT_EQ(safeBalance("shop-nyc"), 2500);
}

// A dismissed manager check opens no sheet and sends nothing; the next tap asks again.
TEST_F(ShiftMgmMoneyScreens, ADismissedManagerCheckOpensNoSheet) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    open(kDesktopCanvas);
    for (const char* entry : {"headerManagerWithdraw", "headerPurchasePayout"}) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(tap(QString::fromLatin1(entry)));
        ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() != nullptr; }, 8000));
        VerificationCenter::instance().current()->cancel();
        ASSERT_TRUE(ui->waitFor([] { return VerificationCenter::instance().current() == nullptr; }));
        QTest::qWait(300);
        EXPECT_EQ(openSheet(), nullptr);
        EXPECT_FALSE(vm()->modals()->busy());
    }
    ASSERT_TRUE(tap(QStringLiteral("headerPurchasePayout")));
    ASSERT_TRUE(approveWithPin());
    ASSERT_TRUE(waitSheet());
    EXPECT_EQ(sheetModel<ManagerWithdrawSheetModel>()->type(), QStringLiteral("purchase_payout"));
    EXPECT_TRUE(withdrawals().empty());
    EXPECT_TRUE(safeMoves().empty());
}

// A dong shop's suggestions are 10000 to 100000, and a tap writes the amount into the field.
TEST_F(ShiftMgmMoneyScreens, ADongShopSuggestsTenThousandToOneHundredThousand) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-hcm")));
    ASSERT_EQ(stack->settings->state().currency, Currency::vnd);
    open(kDesktopCanvas);
    ASSERT_TRUE(tap(QStringLiteral("headerManagerWithdraw")));
    ASSERT_TRUE(approveWithPin());
    ASSERT_TRUE(waitSheet());
    auto* sheet = sheetModel<ManagerWithdrawSheetModel>();
    ASSERT_NE(sheet, nullptr);
    const double expected[] = {10000, 20000, 50000, 100000};
    const QVariantList got = sheet->suggestions();
    ASSERT_EQ(got.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(got.at(i).toMap().value("text").toString(),
                  formatCurrency(expected[i], CurrencyFormat{.hasSymbol = true, .isCent = false, .isPrint = false}));
    ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("withdrawSuggestion_3")));
    EXPECT_EQ(ManagerWithdrawRules::amountCents(sheet->amountText()), 10'000'000);
    typeReason("withdrawReason", QStringLiteral("Float"));
    ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("withdrawConfirm")));
    ASSERT_TRUE(sheetClosed());
    EXPECT_EQ(withdrawals().back().value("amount", -1.0), 10'000'000);
}

// Pictures of both cash-count screens, the cash-safe sheet and the withdrawal sheet on both
// canvases, in three languages.
TEST_F(ShiftMgmMoneyScreens, PicturesOfTheCashCountAndTheSheetsInThreeLanguages) {
    setSafe("shop-nyc", true);
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    for (const char* lang : {"en_US", "es_ES", "vi_VN"}) {
        S::load(QString::fromLatin1(lang));
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(lang) + " " + c.name);
            open(c);
            ASSERT_TRUE(openCashCount());
            ASSERT_TRUE(enterPieces("twentyDollar", QStringLiteral("2")));
            ASSERT_TRUE(enterPieces("quarter", QStringLiteral("3")));
            EXPECT_FALSE(
                ui->screenshot(
                      QStringLiteral("shift_cash_count_%1_%2").arg(QString::fromLatin1(c.name), QString::fromLatin1(lang)))
                    .isEmpty());
            ASSERT_TRUE(confirmCount());
            ASSERT_TRUE(ui->waitFor([&] { return dialog() != nullptr; }, 8000));
            ASSERT_TRUE(ui->settle());
            EXPECT_FALSE(ui->screenshot(QStringLiteral("shift_cash_safe_question_%1_%2")
                                            .arg(QString::fromLatin1(c.name), QString::fromLatin1(lang)))
                             .isEmpty());
            ASSERT_TRUE(answerDialog(true));
            ASSERT_TRUE(approveWithPin());
            ASSERT_TRUE(waitSheet());
            ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("cashSafeReason_other")));
            EXPECT_FALSE(
                ui->screenshot(
                      QStringLiteral("shift_cash_safe_sheet_%1_%2").arg(QString::fromLatin1(c.name), QString::fromLatin1(lang)))
                    .isEmpty());
            ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("sheetClose")));
            ASSERT_TRUE(sheetClosed());
            ASSERT_TRUE(pageClosed());

            if (c.small) {
                ASSERT_TRUE(tap(QStringLiteral("shiftMenuAppDrawer")));
                ASSERT_TRUE(ui->settle());
                ASSERT_TRUE(tap(QStringLiteral("drawerManagerWithdraw")));
            } else {
                ASSERT_TRUE(tap(QStringLiteral("headerManagerWithdraw")));
            }
            ASSERT_TRUE(approveWithPin());
            ASSERT_TRUE(waitSheet());
            if (c.small) {
                // The side menu has slid away.
                QQuickItem* home = ui->find(QStringLiteral("shiftManagementMobileHome"));
                QObject* menu = home ? qvariant_cast<QObject*>(home->property("drawer")) : nullptr;
                ASSERT_TRUE(menu && ui->waitFor([&] { return menu->property("position").toDouble() == 0; }));
            }
            ASSERT_TRUE(keys(sheetBody(), QStringLiteral("2500")));
            EXPECT_FALSE(
                ui->screenshot(
                      QStringLiteral("shift_manager_withdraw_%1_%2").arg(QString::fromLatin1(c.name), QString::fromLatin1(lang)))
                    .isEmpty());
            closeScreenHost();
        }
    }
}

// A manager withdrawal put into the safe whose reply is lost, at a back office whose cash-safe
// figure goes down with a deposit: the figure read cannot tell it apart, so the question opens in
// the window with what was read. "It was not saved" and then "Not now" keep it unsure (nothing is
// sent, the sheet stays); the next Confirm reads again and asks again, and "It was saved" closes
// the sheet as done. The safe holds the deposit once.
TEST_F(ShiftMgmMoneyScreens, AnUnsureCashSafeMoveIsPutToTheManagerWhoDecides) {
    for (const Canvas& c : kCanvases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        setSafe("shop-nyc", true);
        ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/cash-safe-figure"),
                             QByteArray::fromStdString(nlohmann::json{{"shopId", "shop-nyc"}, {"deposits", "lower"}}.dump()))
                      .first,
                  200);
        ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
        open(c);
        const auto confirmIntoSafe = [&] {
            ASSERT_TRUE(tapIn(sheetBody(), QStringLiteral("withdrawConfirm")));
            ASSERT_TRUE(answerDialog(true)) << "into the safe";
        };
        if (c.small) {
            ASSERT_TRUE(tap(QStringLiteral("shiftMenuAppDrawer")));
            ASSERT_TRUE(ui->settle());
            ASSERT_TRUE(tap(QStringLiteral("drawerManagerWithdraw")));
        } else {
            ASSERT_TRUE(tap(QStringLiteral("headerManagerWithdraw")));
        }
        ASSERT_TRUE(approveWithPin());
        ASSERT_TRUE(waitSheet());
        if (c.small) {
            // The side menu has slid away.
            QQuickItem* home = ui->find(QStringLiteral("shiftManagementMobileHome"));
            QObject* menu = home ? qvariant_cast<QObject*>(home->property("drawer")) : nullptr;
            ASSERT_TRUE(menu && ui->waitFor([&] { return menu->property("position").toDouble() == 0; }));
        }
        ASSERT_TRUE(keys(sheetBody(), QStringLiteral("2000")));
        typeReason("withdrawReason", QStringLiteral("Bank run"));
        demo->fault({{"method", "PUT"}, {"path", "/api/v1/kiosk/management/shift/cash-safe"}, {"status", 500}, {"times", 1}});
        confirmIntoSafe();

        // The question, with the figure as read: it went down by the deposit.
        const QString figures = S::current().cashSafeUsed() + QStringLiteral(": ") + formatCurrency(0) + QStringLiteral(" → ") +
                                formatCurrency(-2000);
        const QString move = S::current().shiftMoveOf(S::current().cashSafeDeposit(), formatCurrency(2000));
        const auto question = [&] { return ui->findVisible(QStringLiteral("dialogMessage")); };
        ASSERT_TRUE(ui->waitFor([&] { return question() != nullptr; }, 10000));
        ASSERT_TRUE(ui->settle());
        EXPECT_EQ(question()->property("text").toString(), S::current().shiftMoveWasItSaved(move, figures));
        EXPECT_EQ(DialogCenter::instance().top()->title(), S::current().shiftMoveNotConfirmed());
        EXPECT_FALSE(ui->screenshot(QStringLiteral("shift_unsure_move_question_%1").arg(QString::fromLatin1(c.name))).isEmpty());
        ASSERT_TRUE(tapIn(question()->parentItem(), QStringLiteral("groupCancel")));  // It was not saved
        ASSERT_TRUE(ui->waitFor(
            [&] { return question() && question()->property("text").toString() == S::current().shiftMoveSendNow(move); }, 8000));
        ASSERT_TRUE(ui->settle());
        ASSERT_TRUE(tapIn(question()->parentItem(), QStringLiteral("groupCancel")));  // Not now
        ASSERT_TRUE(ui->waitFor([&] { return toastSays(S::current().shiftMoveStaysUnsure(move)); }, 8000));
        EXPECT_NE(openSheet(), nullptr) << "the sheet stays with its inputs";
        EXPECT_EQ(safeMoves().size(), 1u);

        // The next Confirm reads again and asks again; taken as saved, the sheet closes as done.
        confirmIntoSafe();
        ASSERT_TRUE(ui->waitFor([&] { return question() != nullptr; }, 10000));
        ASSERT_TRUE(ui->settle());
        EXPECT_EQ(question()->property("text").toString(), S::current().shiftMoveWasItSaved(move, figures));
        ASSERT_TRUE(tapIn(question()->parentItem(), QStringLiteral("groupConfirm")));  // It was saved
        ASSERT_TRUE(sheetClosed());
        EXPECT_TRUE(toastSays(S::current().cashSafeDepositSuccessfully()));
        EXPECT_EQ(safeMoves().size(), 1u) << "sent once";
        EXPECT_EQ(safeBalance("shop-nyc"), 2000);
        ASSERT_TRUE(ui->waitFor([&] { return cubit()->state().status == ShiftMgmStatus::success; }, 8000));
        EXPECT_FALSE(ui->screenshot(QStringLiteral("shift_unsure_move_decided_%1").arg(QString::fromLatin1(c.name))).isEmpty());
        closeScreenHost();
    }
}

// The purchase payouts of a shift: nothing without any, else each reason (blank when none) and
// its amount, in order.
TEST_F(ShiftMgmMoneyScreens, ThePurchasePayoutListShowsEachPayoutInOrder) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    openScreenHost(false);
    ASSERT_TRUE(ui->loadString(QStringLiteral("import QtQuick\nimport Pos.Features.ShiftManagement\n"
                                              "Item { PurchasePayoutReasonWidget { objectName: \"list\"; width: 400 } }"),
                               QSize(480, 400)));
    QQuickItem* list = ui->find(QStringLiteral("list"));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible()) << "no payouts, nothing shown";
    const std::vector<WithdrawalModel> payouts{{QStringLiteral("Milk"), 1999}, {std::nullopt, 500}};
    list->setProperty("rows", ManagerWithdrawRules::payoutRows(payouts));
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_TRUE(list->isVisible());
    const std::function<int(QQuickItem*)> rowsBelow = [&](QQuickItem* item) {
        int n = item->objectName() == QLatin1String("purchasePayoutRow") && item->isVisible() ? 1 : 0;
        for (QQuickItem* child : item->childItems()) n += rowsBelow(child);
        return n;
    };
    EXPECT_EQ(rowsBelow(list), 2);
    ASSERT_TRUE(ui->click(QStringLiteral("purchasePayoutReasonHeader")));
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_EQ(rowsBelow(list), 0) << "the section folds";
    const QVariantList data = list->property("rows").toList();
    EXPECT_EQ(data.at(0).toMap().value("reason").toString(), QStringLiteral("Milk"));
    EXPECT_EQ(data.at(0).toMap().value("amountText").toString(), formatCurrency(1999));
    EXPECT_EQ(data.at(1).toMap().value("reason").toString(), QString());
}

// Typed money texts read as whole cents everywhere a sheet sends one.
TEST(ShiftMgmMoneyRules, TypedAmountsBecomeWholeCents) {
    const struct {
        const char* text;
        double cents;
    } cases[] = {{"0.29", 29}, {"19.99", 1999}, {"12.50", 1250}, {"1.005", 101}, {"", 0}, {"abc", 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        const QString t = QString::fromLatin1(k.text);
        EXPECT_EQ(CashCountInput::totalCents(t, true), k.cents);
        EXPECT_EQ(CashSafeRules::amountCents(t), k.cents);
        EXPECT_EQ(ManagerWithdrawRules::amountCents(t), k.cents);
    }
    EXPECT_EQ(CashCountInput::totalCents(QStringLiteral("1250"), false), 1250) << "phone digits are cents";
    EXPECT_EQ(CashSafeRules::reasonText(CashSafeReasonType::other, QStringLiteral("Audit")), QStringLiteral("Audit"));
    EXPECT_EQ(CashSafeRules::reasonText(CashSafeReasonType::tip_payout, QStringLiteral("Audit")), QStringLiteral("Tip Payout"));
}

}  // namespace
