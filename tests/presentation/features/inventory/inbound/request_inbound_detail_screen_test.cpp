// The stock request detail on screen against the demo inventory service, whose state moves the
// stock: approve then confirm with the stock moved and the list reloading on return, reject, a
// second approval refused with its toast, an approval answered false reading nothing again, the
// confirm sheet's limits out of a warehouse and from a vendor, Cancel and reopen, a deleted end
// hiding the edit icon; pictures of every status and of the sheet on both canvases in English,
// Spanish and Vietnamese.
#include "../common/approving_manager.h"
#include "presentation/features/inventory/inbound/confirm_quantity_sheet_model.h"
#include "presentation/features/inventory/inbound/inventory_inbound_view_model.h"
#include "presentation/features/inventory/inbound/request_inbound_bloc.h"
#include "presentation/features/inventory/inbound/request_inbound_detail_bloc.h"
#include "presentation/features/inventory/inbound/request_inbound_detail_view_model.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"

#include "common/core/json_library.h"
#include "common/core/shop_context.h"
#include "presentation/features/inventory/inbound/inbound_rows.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "generated/s.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

namespace pos::inventory {
namespace {

using DetailScreenJson = nlohmann::json;
using DetailStatus = RequestTransactionStatusEnum;


constexpr const char* kDetailScreenHost = R"(
import QtQuick
import Pos.Features.Inventory
Item {
    property string shownId
    property string shownCode
    RequestInboundDetailScreen { anchors.fill: parent; routeName: "/inbound/detail"; requestId: parent.shownId; requestCode: parent.shownCode }
}
)";

struct DetailLanguage {
    const char* code;
    const char* tag;
};
const DetailLanguage kDetailLanguages[] = {{"en_US", "en"}, {"es_ES", "es"}, {"vi_VN", "vi"}};

class DetailScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        repository = std::make_shared<RequestInboundRepositoryImpl>(*client);
        RequestInboundDetailViewModel::setHolderSource([this] {
            bloc = std::make_shared<RequestInboundDetailBloc>(repository);
            return bloc;
        });
        navigator = std::make_unique<InventoryNavigator>([this] { return canvas.small; });
        navigator->makeCurrent();
        navigator->start(QStringLiteral("/inbound"));
        // No user is signed in here: every approval asks a manager's PIN.
        VerificationCenter::instance().setVerifier(std::make_shared<test::AcceptingManagerPin>(QStringLiteral("mgr-stock")));
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        VerificationCenter::instance().dismissAll();
        VerificationCenter::instance().setVerifier(nullptr);
        closeScreenHost();
        if (bloc) {
            idle();
            bloc->close();
        }
        RequestInboundDetailViewModel::setHolderSource({});
        navigator.reset();
        S::load(QStringLiteral("en_US"));
    }

    void open(const test::Canvas& c, const char* id, const char* code, const char* language = "en_US") {
        canvas = c;
        S::load(QString::fromLatin1(language));
        bloc.reset();
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kDetailScreenHost), c.size)) << ui->errors().toStdString();
        QObject* host = ui->window()->contentItem()->childItems().value(0);
        ASSERT_NE(host, nullptr);
        host->setProperty("shownCode", QString::fromLatin1(code));
        host->setProperty("shownId", QString::fromLatin1(id));
        ASSERT_TRUE(ui->waitFor([&] { return bloc != nullptr; }));
        ASSERT_TRUE(ui->waitFor([&] { return vm() && vm()->loaded(); }, 10000));
        idle();
        ASSERT_TRUE(ui->settle());
    }
    RequestInboundDetailViewModel* vm() {
        QQuickItem* screen = ui->find(QStringLiteral("requestInboundDetailScreen"));
        return screen ? screen->findChild<RequestInboundDetailViewModel*>() : nullptr;
    }
    void idle() {
        ASSERT_TRUE(test::waitUntil([this] { return bloc->runningHandlers() == 0; }, 10000));
    }
    // The newest toast's number (0 without one); toasts are numbered as they come.
    int lastToastId() {
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? 0 : all.last().toMap().value(QStringLiteral("id")).toInt();
    }
    // After an action: its toast, the overlay gone, the holder done.
    QVariantMap lastToastAfter(int before) {
        EXPECT_TRUE(ui->waitFor([&] { return lastToastId() > before; }, 10000));
        EXPECT_TRUE(ui->waitFor([] { return !LoadingOverlay::instance().isVisible(); }));
        idle();
        EXPECT_TRUE(ui->settle());
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? QVariantMap{} : all.last().toMap();
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        QTest::qWait(320);  // the kit's tap throttle: a person's taps lie apart
        return ui->click(name);
    }
    bool tap(const char* name) { return tap(QString::fromLatin1(name)); }
    // Empties the actual-quantity field of a sheet row and types `text` into it.
    bool retype(int row, const QString& text) {
        const QString field = QStringLiteral("confirmLine_%1").arg(row);
        QQuickItem* line = ui->findVisible(field);
        if (!line) return false;
        QQuickItem* input = nullptr;
        for (QQuickItem* i : line->findChildren<QQuickItem*>(QStringLiteral("confirmLineActual")))
            if (i->isVisible()) input = i;
        if (!input) return false;
        QTest::qWait(320);
        ui->clickAt(input->mapToScene(QPointF(input->width() / 2, input->height() / 2)));
        if (!ui->waitFor([&] { return input->hasActiveFocus(); })) return false;
        QTest::keyClick(ui->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui->window(), Qt::Key_Backspace);
        ui->type(text);
        idle();
        return ui->waitForFrame();
    }
    QString actualText(int row) {
        QQuickItem* line = ui->findVisible(QStringLiteral("confirmLine_%1").arg(row));
        QQuickItem* input = line ? line->findChild<QQuickItem*>(QStringLiteral("confirmLineActual")) : nullptr;
        return input ? input->property("text").toString() : QStringLiteral("<none>");
    }
    bool rowOutlined(int row) {
        QQuickItem* line = ui->findVisible(QStringLiteral("confirmLine_%1").arg(row));
        return line && line->property("outlined").toBool();
    }
    ConfirmQuantitySheetModel* sheetModel() {
        QQuickItem* sheet = ui->findVisible(QStringLiteral("confirmQuantitySheet"));
        return sheet ? sheet->findChild<ConfirmQuantitySheetModel*>() : nullptr;
    }
    bool confirmEnabled() {
        QQuickItem* buttons = ui->findVisible(QStringLiteral("confirmQuantityButtons"));
        return buttons && !buttons->property("isDisableConfirm").toBool();
    }
    bool openSheet() {
        if (!tap("requestDetailConfirm")) return false;
        return ui->waitFor([&] { return sheetModel() && sheetModel()->count() > 0 && ui->findVisible(QStringLiteral("confirmLine_0")); }) &&
               ui->settle();
    }
    bool sheetClosed() {
        return ui->waitFor([&] { return ui->findVisible(QStringLiteral("confirmQuantitySheet")) == nullptr; });
    }
    double stockOf(const char* warehouse, const char* ingredient) {
        return service->state(QStringLiteral("tenant-demo"))["stock"][warehouse][ingredient]["qty"].get<double>();
    }
    int sent(const std::string& operation) {
        int n = 0;
        for (const auto& r : service->requests()) {
            const auto body = DetailScreenJson::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) ++n;
        }
        return n;
    }
    DetailStatus shownStatus() const { return bloc->state().transactionDetail->status.value(); }
    QString textOf(const char* name) {
        QQuickItem* i = ui->findVisible(QString::fromLatin1(name));
        return i ? i->property("text").toString() : QStringLiteral("<none>");
    }
    QString shot(const QString& what, const DetailLanguage& l) {
        ui->settle();
        return ui->screenshot(QStringLiteral("inventory-request-detail-%1-%2-%3").arg(what, QLatin1String(canvas.name), QLatin1String(l.tag)));
    }
    // A request from the main kitchen to the bar with two lines, both ends in place; its id.
    QString createTransfer() {
        json::OJson milk = {{"ingredientId", "ing-milk"}, {"measureUnitCode", "l"}, {"ratio", 1}, {"requestQuantity", 3}, {"unitCost", 1500}};
        json::OJson coffee = {{"ingredientId", "ing-coffee"}, {"measureUnitCode", "kg"}, {"ratio", 1}, {"requestQuantity", 2.5}, {"unitCost", 24000}};
        json::OJson request = {{"sourceId", "wh-main"},
                               {"destinationId", "wh-bar"},
                               {"code", "RTEDIT"},
                               {"transactionType", "transfer_from_warehouses_to_warehouses"},
                               {"execDate", "2026-05-02T07:30:00.000Z"}};
        request["ingredients"] = json::OJson::array({milk, coffee});
        const auto made = test::await(repository->createRequestTransaction(request));
        EXPECT_TRUE(made.value.value_or(false)) << made.failure.value_or(QString()).toStdString();
        return QStringLiteral("rt-new-1");
    }
    // Another terminal's approval of the request.
    void approveElsewhere(const char* id) {
        const auto done = test::await(repository->updateRequestTransactionStatus(QString::fromLatin1(id), DetailStatus::approved));
        ASSERT_TRUE(done.value.value_or(false));
    }

    std::shared_ptr<RequestInboundRepositoryImpl> repository;
    std::shared_ptr<RequestInboundDetailBloc> bloc;
    std::unique_ptr<InventoryNavigator> navigator;
    test::Canvas canvas = test::kDesktopCanvas;
};

TEST_F(DetailScreenTest, ApproveThenConfirmMovesTheStockAndTheListReloadsOnReturn) {
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        service->reset();
        // The list opens the detail; its own holder reads the same service.
        auto listBloc = std::make_shared<RequestInboundBloc>(repository);
        auto list = std::make_unique<InventoryInboundViewModel>(listBloc, nullptr);
        list->openRow(QStringLiteral("rt-4"));
        ASSERT_EQ(navigator->currentName(), QStringLiteral("/inbound/detail"));
        open(c, "rt-4", "RT0004");
        EXPECT_EQ(textOf("requestDetailStatusText"), S::current().requested());
        EXPECT_EQ(ui->findVisible(QStringLiteral("tableColumn_actual")), nullptr) << "no actual column while requested";
        EXPECT_EQ(ui->findVisible(QStringLiteral("requestDetailConfirm")), nullptr);

        int toasts = lastToastId();
        ASSERT_TRUE(tap("requestDetailApprove"));
        ASSERT_TRUE(test::managerApproves());
        QVariantMap toast = lastToastAfter(toasts);
        EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().invInboundApproveSuccess());
        EXPECT_EQ(toast.value(QStringLiteral("title")).toString(), S::current().notification());
        EXPECT_EQ(shownStatus(), DetailStatus::approved);
        EXPECT_TRUE(bloc->state().isModified);
        EXPECT_EQ(textOf("requestDetailStatusText"), S::current().approved());
        EXPECT_NE(ui->findVisible(QStringLiteral("tableColumn_actual")), nullptr);
        EXPECT_EQ(ui->findVisible(QStringLiteral("requestDetailApprove")), nullptr);

        // The sheet starts from the requested litre; 5 of the bar's 6 go.
        ASSERT_TRUE(openSheet());
        EXPECT_EQ(actualText(0), QStringLiteral("1"));
        EXPECT_TRUE(confirmEnabled());
        ASSERT_TRUE(retype(0, QStringLiteral("5")));
        EXPECT_EQ(bloc->state().ingredientActualQuantities.at(QStringLiteral("ing-milk")), 5.0);
        toasts = lastToastId();
        ASSERT_TRUE(tap("groupConfirm"));
        ASSERT_TRUE(test::managerApproves());
        toast = lastToastAfter(toasts);
        EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().invMessagesConfirmQuantitySuccess());
        EXPECT_TRUE(sheetClosed());
        EXPECT_EQ(shownStatus(), DetailStatus::confirmed);
        EXPECT_DOUBLE_EQ(stockOf("wh-bar", "ing-milk"), 1);
        EXPECT_EQ(ui->findVisible(QStringLiteral("requestDetailConfirm")), nullptr) << "nothing more to do";
        EXPECT_NE(ui->findVisible(QStringLiteral("tableColumn_actual")), nullptr) << "the actual column stays";

        // Back: the list reads its first page again.
        const int listReads = sent("GetRequestTransactions");
        ASSERT_TRUE(tap("tabletBack"));
        EXPECT_EQ(navigator->currentName(), QStringLiteral("/inbound"));
        ASSERT_TRUE(ui->waitFor([&] { return sent("GetRequestTransactions") > listReads; }, 5000));
        EXPECT_TRUE(test::waitUntil([&] { return listBloc->runningHandlers() == 0; }, 5000));
        EXPECT_EQ(listBloc->state().page, 1);
        list.reset();
        listBloc->close();
        closeScreenHost();
        navigator->start(QStringLiteral("/inbound"));
    }
}

TEST_F(DetailScreenTest, RejectASecondApprovalAndAnApprovalAnsweredFalse) {
    open(test::kDesktopCanvas, "rt-4", "RT0004");
    int toasts = lastToastId();
    ASSERT_TRUE(tap("requestDetailReject"));
    ASSERT_TRUE(test::managerApproves());
    QVariantMap toast = lastToastAfter(toasts);
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().invInboundRejectSuccess());
    EXPECT_EQ(shownStatus(), DetailStatus::rejected);
    EXPECT_EQ(ui->findVisible(QStringLiteral("requestDetailActions")), nullptr) << "a rejected request offers nothing";
    EXPECT_DOUBLE_EQ(stockOf("wh-bar", "ing-milk"), 6);

    // Approved on another terminal meanwhile: the second approval is refused.
    service->reset();
    open(test::kDesktopCanvas, "rt-4", "RT0004");
    approveElsewhere("rt-4");
    toasts = lastToastId();
    ASSERT_TRUE(tap("requestDetailApprove"));
    ASSERT_TRUE(test::managerApproves());
    toast = lastToastAfter(toasts);
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().invInboundApproveFailed());
    EXPECT_EQ(toast.value(QStringLiteral("title")).toString(), S::current().notification());
    EXPECT_EQ(toast.value(QStringLiteral("kind")).toString(), QStringLiteral("error"));
    EXPECT_EQ(shownStatus(), DetailStatus::requested) << "the screen keeps the request as it was";

    // An approval answered false reads nothing again.
    service->reset();
    open(test::kDesktopCanvas, "rt-4", "RT0004");
    const int reads = sent("GetRequestTransactionDetail");
    service->fault({{"operationName", "UpdateRequestTransactionStatus"},
                    {"kind", "answer"},
                    {"body", {{"data", {{"updateRequestTransactionStatus", false}, {"__typename", "Mutation"}}}}},
                    {"times", 1}});
    toasts = lastToastId();
    ASSERT_TRUE(tap("requestDetailApprove"));
    ASSERT_TRUE(test::managerApproves());
    toast = lastToastAfter(toasts);
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().invInboundApproveFailed());
    EXPECT_EQ(sent("GetRequestTransactionDetail"), reads);
    EXPECT_FALSE(bloc->state().isModified);
    EXPECT_NE(ui->findVisible(QStringLiteral("requestDetailApprove")), nullptr);
}

TEST_F(DetailScreenTest, OutOfAWarehouseTheSheetHoldsConfirmWithinTheStockAndReopensFromTheRequest) {
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        service->reset();
        createTransfer();
        approveElsewhere("rt-new-1");
        open(c, "rt-new-1", "RTEDIT");
        ASSERT_TRUE(openSheet());
        ASSERT_EQ(sheetModel()->count(), 2);
        EXPECT_EQ(actualText(0), QStringLiteral("3"));
        EXPECT_EQ(actualText(1), QStringLiteral("2.5"));
        EXPECT_TRUE(confirmEnabled());
        // Milk 24 l and coffee 12.5 kg in the main kitchen.
        struct Case {
            const char* what;
            int row;
            const char* typed;
            bool enabled;
        };
        const Case cases[] = {
            {"coffee above the stock", 1, "13", false},
            {"coffee back within", 1, "12.5", true},
            {"milk zero", 0, "0", false},
            {"milk cleared (counts as zero)", 0, "", false},
            {"only a point", 0, ".", false},
            {"milk at the stock", 0, "24", true},
            {"milk a hundredth above", 0, "24.01", false},
            {"milk half", 0, ".5", true},
        };
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what);
            ASSERT_TRUE(retype(k.row, QString::fromLatin1(k.typed)));
            EXPECT_EQ(confirmEnabled(), k.enabled);
            EXPECT_EQ(rowOutlined(k.row), !k.enabled);
        }
        // A cleared field sends 0, a typed 3 sends 3.
        ASSERT_TRUE(retype(0, QString()));
        EXPECT_EQ(bloc->state().ingredientActualQuantities.at(QStringLiteral("ing-milk")), 0.0);
        ASSERT_TRUE(retype(0, QStringLiteral("3")));
        EXPECT_EQ(bloc->state().ingredientActualQuantities.at(QStringLiteral("ing-milk")), 3.0);
        // Letters and a second point stay out of the field.
        ASSERT_TRUE(retype(0, QStringLiteral("1.2.x")));
        EXPECT_EQ(actualText(0), QStringLiteral("1.2"));
        EXPECT_EQ(bloc->state().ingredientActualQuantities.at(QStringLiteral("ing-milk")), 1.2);
        ASSERT_TRUE(retype(0, QStringLiteral("1.1234567")));
        EXPECT_EQ(bloc->state().ingredientActualQuantities.at(QStringLiteral("ing-milk")), 1.123457) << "6 decimals";
        EXPECT_TRUE(ui->findVisible(QStringLiteral("stock_inStock")) != nullptr) << "the stock shows under the line";

        // Cancel and reopen: every line from its requested quantity again.
        ASSERT_TRUE(tap("groupCancel"));
        ASSERT_TRUE(sheetClosed());
        ASSERT_TRUE(openSheet());
        EXPECT_EQ(actualText(0), QStringLiteral("3"));
        EXPECT_EQ(actualText(1), QStringLiteral("2.5"));
        EXPECT_EQ(bloc->state().ingredientActualQuantities,
                  (std::map<QString, double>{{QStringLiteral("ing-coffee"), 2.5}, {QStringLiteral("ing-milk"), 3.0}}));
        ASSERT_TRUE(tap("groupCancel"));
        ASSERT_TRUE(sheetClosed());
        EXPECT_EQ(sent("ConfirmQuantityRequestTransaction"), 0);
        EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-coffee"), 12.5);
    }
}

TEST_F(DetailScreenTest, FromAVendorAnyQuantityConfirmsAndAFailureKeepsTheSheet) {
    // RT0003: approved import of coffee and sugar from the roaster.
    open(test::kSmallCanvas, "rt-3", "RT0003");
    ASSERT_TRUE(openSheet());
    for (const char* typed : {"0", "", "999", "0.5"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(retype(0, QString::fromLatin1(typed)));
        EXPECT_TRUE(confirmEnabled());
        EXPECT_FALSE(rowOutlined(0)) << "nothing leaves a warehouse";
    }
    EXPECT_NE(ui->findVisible(QStringLiteral("stock_inStock")), nullptr) << "the receiving warehouse's stock shows";
    service->fault({{"operationName", "ConfirmQuantityRequestTransaction"}, {"kind", "errors"}, {"times", 1}});
    int toasts = lastToastId();
    ASSERT_TRUE(tap("groupConfirm"));
    ASSERT_TRUE(test::managerApproves());
    QVariantMap toast = lastToastAfter(toasts);
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().invMessagesConfirmQuantityFailed());
    EXPECT_NE(ui->findVisible(QStringLiteral("confirmQuantitySheet")), nullptr) << "the sheet stays open";
    EXPECT_EQ(actualText(0), QStringLiteral("0.5")) << "with what was entered";
    toasts = lastToastId();
    ASSERT_TRUE(tap("groupConfirm"));
    ASSERT_TRUE(test::managerApproves());
    toast = lastToastAfter(toasts);
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().invMessagesConfirmQuantitySuccess());
    EXPECT_TRUE(sheetClosed());
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-coffee"), 13);
    EXPECT_EQ(shownStatus(), DetailStatus::confirmed);
}

TEST_F(DetailScreenTest, ATableWiderThanThePhoneSaysItScrollsAndItsTotalIsReached) {
    // RT0003: approved, so the actual column shows too.
    open(test::kSmallCanvas, "rt-3", "RT0003");
    QQuickItem* table = ui->findVisible(QStringLiteral("requestDetailTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_NE(ui->findVisible(QStringLiteral("tableMoreRight")), nullptr) << "the cut edge says there is more";
    EXPECT_EQ(ui->findVisible(QStringLiteral("tableMoreLeft")), nullptr);
    // Scrolled to its end, the total column is in sight and the hint moves to the other edge.
    table->setProperty("contentX", table->property("contentWidth").toDouble() - table->width());
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_EQ(ui->findVisible(QStringLiteral("tableMoreRight")), nullptr);
    EXPECT_NE(ui->findVisible(QStringLiteral("tableMoreLeft")), nullptr);
    QQuickItem* total = ui->findVisible(QStringLiteral("tableColumn_total"));
    ASSERT_NE(total, nullptr);
    const QPointF end = total->mapToScene(QPointF(total->width(), 0));
    EXPECT_LE(end.x(), table->mapToScene(QPointF(table->width(), 0)).x() + 1);

    open(test::kDesktopCanvas, "rt-3", "RT0003");
    EXPECT_EQ(ui->findVisible(QStringLiteral("tableMoreRight")), nullptr) << "the whole table fits";
}

// One amount, one text: a request of half a dong (2,5 l of milk at 15 đ, 3750 cents) reads as the
// list's row reads it, in the shop currency's own decimals rounded half away from zero (38 đ), on
// its line, in its total value and in dollars alike.
TEST_F(DetailScreenTest, AnAmountReadsAsTheRequestListReadsIt) {
    struct AmountCase {
        Currency currency;
        const char16_t* shown;
    };
    const AmountCase cases[] = {{Currency::vnd, u"38\u00A0đ"}, {Currency::usd, u"$37.50"}};
    // The form sends a line's cost in currency units; the service keeps cents.
    json::OJson milk = {{"ingredientId", "ing-milk"}, {"measureUnitCode", "l"}, {"ratio", 1}, {"requestQuantity", 2.5}, {"unitCost", 15}};
    json::OJson request = {{"sourceId", "wh-main"},
                           {"destinationId", "wh-bar"},
                           {"code", "RTHALF"},
                           {"transactionType", "transfer_from_warehouses_to_warehouses"},
                           {"execDate", "2026-05-02T07:30:00.000Z"}};
    request["ingredients"] = json::OJson::array({milk});
    const auto made = test::await(repository->createRequestTransaction(request));
    ASSERT_TRUE(made.value.value_or(false)) << made.failure.value_or(QString()).toStdString();
    const auto page = test::await(repository->getRequestTransactions({.filter = requestCodeFilter(QStringLiteral("RTHALF"))}));
    ASSERT_TRUE(page.value.has_value());
    ASSERT_EQ(page.value->transactions.size(), 1u);
    const RequestTransactionModel listed = page.value->transactions.front();
    ASSERT_EQ(listed.totalAmount.value_or(0), 3750);
    const QString id = listed.id.value_or(QString());

    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.currency == Currency::vnd ? "dong" : "dollars");
        setShopContextProvider([c] { return ShopContext{.currency = c.currency}; });
        RequestInboundRowModel rows;
        rows.show({listed});
        const QString inList = rows.data(rows.index(0), RequestInboundRowModel::TotalTextRole).toString();
        EXPECT_EQ(inList, QString::fromUtf16(c.shown));
        for (const auto& canvas : test::kCanvases) {
            SCOPED_TRACE(canvas.name);
            open(canvas, id.toUtf8().constData(), "RTHALF");
            if (HasFatalFailure()) break;
            EXPECT_EQ(textOf("requestDetailSummary_total"), inList) << "the total value";
            QQuickItem* cell = ui->findVisible(QStringLiteral("tableCell_total_0"));
            QQuickItem* text = cell ? cell->findChild<QQuickItem*>(QStringLiteral("tableCellText")) : nullptr;
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->property("text").toString(), inList) << "the line's total";
            if (c.currency == Currency::vnd) {
                EXPECT_FALSE(shot(QStringLiteral("half-dong"), kDetailLanguages[0]).isEmpty());
            }
        }
    }
    setShopContextProvider({});
}

TEST_F(DetailScreenTest, TheEditIconNeedsBothEndsInPlaceAndARequestedRequestCannotBeConfirmed) {
    struct Case {
        const char* what;
        const char* id;
        const char* code;
        bool edit;
    };
    service->reset();
    createTransfer();
    const Case cases[] = {
        {"both ends in place", "rt-new-1", "RTEDIT", true},
        {"the source and the destination deleted", "rt-5", "RT0005", false},
        {"no destination (destruction): its flag is absent", "rt-4", "RT0004", false},
        {"approved", "rt-3", "RT0003", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        open(test::kDesktopCanvas, k.id, k.code);
        EXPECT_EQ(ui->findVisible(QStringLiteral("requestDetailEdit")) != nullptr, k.edit);
        EXPECT_EQ(textOf("requestDetailType").isEmpty(), false);
    }
    // The edit icon opens the form with the request; back unchanged, nothing is read again.
    open(test::kDesktopCanvas, "rt-new-1", "RTEDIT");
    const int reads = sent("GetRequestTransactionDetail");
    ASSERT_TRUE(tap("requestDetailEdit"));
    EXPECT_EQ(navigator->currentName(), QStringLiteral("/inbound/modify"));
    navigator->pop(false);
    idle();
    EXPECT_EQ(sent("GetRequestTransactionDetail"), reads);
    ASSERT_TRUE(tap("requestDetailEdit"));
    navigator->pop(true);
    ASSERT_TRUE(ui->waitFor([&] { return sent("GetRequestTransactionDetail") > reads; }));
    idle();
    EXPECT_TRUE(bloc->state().isModified);

    // The sheet's Confirm on a requested request: refused with its toast, nothing sent.
    ConfirmQuantitySheetModel sheet;
    sheet.setBloc(bloc.get());
    sheet.setToasts(root->toasts());
    const int toasts = lastToastId();
    sheet.confirm();
    const QVariantMap toast = lastToastAfter(toasts);
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().invMessagesConfirmQuantityFailed());
    EXPECT_EQ(sent("ConfirmQuantityRequestTransaction"), 0);
}

TEST_F(DetailScreenTest, PicturesOfEveryStatusAndTheSheetOnBothCanvases) {
    struct Shown {
        const char* what;
        const char* id;
        const char* code;
        const char* status;
    };
    for (const auto& c : test::kCanvases)
        for (const DetailLanguage& l : kDetailLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + l.code);
            service->reset();
            createTransfer();
            const Shown shown[] = {
                {"requested", "rt-new-1", "RTEDIT", "requested"},
                {"approved", "rt-3", "RT0003", "approved"},
                {"confirmed", "rt-1", "RT0001", "confirmed"},
                {"rejected", "rt-2", "RT0002", "rejected"},
            };
            for (const Shown& s : shown) {
                open(c, s.id, s.code, l.code);
                EXPECT_EQ(vm()->status(), QString::fromLatin1(s.status));
                EXPECT_FALSE(shot(QString::fromLatin1(s.what), l).isEmpty());
            }
            approveElsewhere("rt-new-1");
            open(c, "rt-new-1", "RTEDIT", l.code);
            ASSERT_TRUE(openSheet());
            ASSERT_TRUE(retype(1, QStringLiteral("13")));
            EXPECT_FALSE(shot(QStringLiteral("sheet"), l).isEmpty());
            ASSERT_TRUE(tap("groupCancel"));
            ASSERT_TRUE(sheetClosed());
        }
}

}  // namespace
}  // namespace pos::inventory
