// The audit detail on screen against the demo inventory service: the edit and balance rules of
// the detail as a table (status, a warehouse missing from the section's list or deleted, an id
// the service does not know), the lines with their saved figures, their units and the stock
// breakdown, a balance confirmed (the warehouse's stock becomes the counted quantities), refused
// or answered false, and the audit read again when the edit form closes; pictures before and
// after balancing on both canvases in English, Spanish and Vietnamese.
#include "../common/approving_manager.h"
#include "audit_languages.h"
#include "presentation/features/inventory/audit/audit_detail_cubit.h"
#include "presentation/features/inventory/audit/audit_detail_lines.h"
#include "presentation/features/inventory/audit/inventory_audit_detail_view_model.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"

#include "common/utils/number_format.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "generated/s.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/routes/route_args.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

namespace pos::inventory {
namespace {

using AuditJson = nlohmann::json;

constexpr const char* kAuditDetailHost = R"(
import QtQuick
import Pos.Features.Inventory
Item {
    property string shownId
    InventoryAuditDetailScreen { anchors.fill: parent; routeName: "/audit/detail"; auditId: parent.shownId }
}
)";

AuditJson auditItem(const char* ingredient, const char* unit, AuditJson inStock, AuditJson actual, AuditJson difference) {
    return {{"ingredientId", ingredient}, {"measureUnitCode", unit}, {"inStockQty", inStock}, {"actualQty", actual}, {"differenceQty", difference}};
}

AuditJson auditOf(const char* id, const char* status, const char* warehouse, AuditJson items, AuditJson balanceDate = nullptr) {
    return {{"id", id},
            {"name", std::string("Count ") + id},
            {"warehouseId", warehouse},
            {"status", status},
            {"balanceDate", balanceDate},
            {"createdAt", "2026-05-02T07:30:00.000Z"},
            {"inventoryAuditItems", items}};
}

class AuditDetailScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        test::DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        shared = std::shared_ptr<gql::Client>(std::move(client));
        repository = std::make_shared<AuditDetailRepositoryImpl>(*shared);
        section = std::make_shared<InventoryCubit>(std::make_shared<InventoryRepositoryImpl>(shared),
                                                   std::make_shared<IngredientRepositoryImpl>(shared));
        InventoryAuditDetailViewModel::setHolderSource([this] {
            cubit = std::make_shared<AuditDetailCubit>(repository);
            return cubit;
        });
        InventoryAuditDetailViewModel::setInventorySource([this] { return section; });
        navigator = std::make_unique<InventoryNavigator>([this] { return canvas.small; });
        navigator->makeCurrent();
        navigator->start(QStringLiteral("/audit"));
        // No user is signed in here: a balance asks a manager's PIN.
        VerificationCenter::instance().setVerifier(std::make_shared<test::AcceptingManagerPin>(QStringLiteral("mgr-stock")));
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        VerificationCenter::instance().dismissAll();
        VerificationCenter::instance().setVerifier(nullptr);
        closeScreenHost();
        if (cubit) cubit->close();
        if (section) section->close();
        InventoryAuditDetailViewModel::setHolderSource({});
        InventoryAuditDetailViewModel::setInventorySource({});
        navigator.reset();
        S::load(QStringLiteral("en_US"));
    }

    void loadWarehouses() {
        test::await(section->getAllWarehouses());
        ASSERT_FALSE(section->state().warehouses.empty());
    }
    // Opens the detail of `id` as the list does; waits until its first read has ended.
    void open(const test::Canvas& c, const char* id, const char* language = "en_US") {
        canvas = c;
        S::load(QString::fromLatin1(language));
        cubit.reset();
        InventoryNavigate::pushNamed(QStringLiteral("/audit/detail"), InventoryAuditDetailArgs{QString::fromLatin1(id)});
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kAuditDetailHost), c.size)) << ui->errors().toStdString();
        QObject* host = ui->window()->contentItem()->childItems().value(0);
        ASSERT_NE(host, nullptr);
        host->setProperty("shownId", QString::fromLatin1(id));
        ASSERT_TRUE(ui->waitFor([&] { return cubit != nullptr; }));
        ASSERT_TRUE(readDone());
        ASSERT_TRUE(ui->settle());
    }
    bool readDone() {
        return ui->waitFor(
            [&] {
                const auto s = cubit->state().status;
                return s == AuditDetailStatus::success || s == AuditDetailStatus::error;
            },
            10000);
    }
    InventoryAuditDetailViewModel* vm() {
        QQuickItem* screen = ui->find(QStringLiteral("inventoryAuditDetailScreen"));
        return screen ? screen->findChild<InventoryAuditDetailViewModel*>() : nullptr;
    }
    int lastToastId() {
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? 0 : all.last().toMap().value(QStringLiteral("id")).toInt();
    }
    QVariantMap lastToastAfter(int before) {
        EXPECT_TRUE(ui->waitFor([&] { return lastToastId() > before; }, 10000));
        EXPECT_TRUE(ui->waitFor([] { return !LoadingOverlay::instance().isVisible(); }));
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
    // Taps the middle of a line.
    bool tapLine(int row) {
        QQuickItem* line = ui->findVisible(QStringLiteral("auditLine_%1").arg(row));
        if (!line) return false;
        QTest::qWait(320);
        ui->clickAt(line->mapToScene(QPointF(line->width() / 2, line->height() / 2)));
        return ui->waitForFrame();
    }
    QQuickItem* inLine(int row, const char* name) {
        QQuickItem* line = ui->findVisible(QStringLiteral("auditLine_%1").arg(row));
        if (!line) return nullptr;
        for (QQuickItem* i : line->findChildren<QQuickItem*>(QString::fromLatin1(name)))
            if (i->isVisible()) return i;
        return nullptr;
    }
    QString lineText(int row, const char* name) {
        QQuickItem* i = inLine(row, name);
        return i ? i->property("text").toString() : QStringLiteral("<none>");
    }
    QString textOf(const char* name) {
        QQuickItem* i = ui->findVisible(QString::fromLatin1(name));
        return i ? i->property("text").toString() : QStringLiteral("<none>");
    }
    bool editShown() { return ui->findVisible(QStringLiteral("auditDetailEdit")) != nullptr; }
    bool balanceEnabled() {
        QQuickItem* b = ui->findVisible(QStringLiteral("auditDetailBalance"));
        return b && !b->property("disabled").toBool();
    }
    int sent(const std::string& operation) {
        int n = 0;
        for (const auto& r : service->requests()) {
            const auto body = AuditJson::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) ++n;
        }
        return n;
    }
    double stockOf(const char* warehouse, const char* ingredient) {
        return service->state(QStringLiteral("tenant-demo"))["stock"][warehouse][ingredient]["qty"].get<double>();
    }
    // Replaces the audits; the stock and ingredients are changed by the caller before.
    void seedAudits(AuditJson audits) { service->seed(QStringLiteral("tenant-demo"), {{"audits", std::move(audits)}}); }
    QString shot(const QString& what, const AuditLanguage& l) {
        ui->settle();
        return ui->screenshot(QStringLiteral("inventory-audit-detail-%1-%2-%3").arg(what, QLatin1String(canvas.name), QLatin1String(l.tag)));
    }
    // Confirms the open balance question after checking its texts.
    void confirmBalance() {
        ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }));
        DialogEntry* question = DialogCenter::instance().top();
        const S& s = S::current();
        EXPECT_EQ(question->title(), s.balanceAudit());
        EXPECT_EQ(question->message(), s.confirmBalanceAudit());
        EXPECT_EQ(question->confirmText(), s.confirm());
        EXPECT_EQ(question->backText(), s.cancel());
        question->confirm();
        // The balance overwrites the stock: a manager approves it with the PIN.
        ASSERT_TRUE(test::approveWithPin());
    }

    std::shared_ptr<gql::Client> shared;
    std::shared_ptr<AuditDetailRepositoryImpl> repository;
    std::shared_ptr<AuditDetailCubit> cubit;
    std::shared_ptr<InventoryCubit> section;
    std::unique_ptr<InventoryNavigator> navigator;
    test::Canvas canvas = test::kDesktopCanvas;
};

TEST_F(AuditDetailScreenTest, EditAndBalanceFollowTheStatusAndTheListedWarehouse) {
    const AuditJson milk = AuditJson::array({auditItem("ing-milk", "l", 24, 20, -4)});
    seedAudits(AuditJson::array({
        auditOf("a-draft", "draft", "wh-main", milk),
        auditOf("a-success", "success", "wh-main", milk),
        auditOf("a-success-empty", "success", "wh-main", AuditJson::array()),
        auditOf("a-success-none", "success", "wh-main", nullptr),
        auditOf("a-balanced", "balance", "wh-main", milk, "2026-05-03T09:45:00.000Z"),
        auditOf("a-missing", "success", "wh-gone", milk),
        auditOf("a-deleted", "success", "wh-old", milk),
        auditOf("a-odd", "draft", "wh-main", milk),  // answered with a status of no kind (below)
    }));
    struct Case {
        const char* id;
        bool listLoaded;
        bool loaded;
        bool edit;
        bool balance;
        const char* status;  // the badge's title in English ("" without an audit)
        bool balanceDate;
    };
    const Case cases[] = {
        {"a-draft", true, true, true, false, "Draft", false},
        {"a-success", true, true, true, true, "Success", false},
        {"a-success-empty", true, true, true, true, "Success", false},
        {"a-success-none", true, true, true, true, "Success", false},
        {"a-balanced", true, true, false, false, "Balanced", true},
        {"a-missing", true, true, false, false, "Success", false},
        {"a-deleted", true, true, false, false, "Success", false},
        {"a-success", false, true, false, false, "Success", false},  // the section's list not read yet
        {"a-odd", true, true, true, false, "Draft", false},          // a status of no kind reads as a draft
        {"nobody", true, false, false, false, "", false},             // an id the service does not know
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.listLoaded ? "" : " (no list)"));
        section->reset();
        if (c.listLoaded) loadWarehouses();
        if (std::string(c.id) == "a-odd")
            service->fault({{"operationName", "GetInventoryAudit"}, {"kind", "set"}, {"set", {{"getInventoryAudit.status", "counting"}}}, {"times", 1}});
        open(test::kDesktopCanvas, c.id);
        EXPECT_EQ(vm()->loaded(), c.loaded);
        EXPECT_EQ(ui->findVisible(QStringLiteral("auditDetailHeader")) != nullptr, c.loaded) << "an empty body without audit";
        EXPECT_EQ(editShown(), c.edit);
        EXPECT_EQ(balanceEnabled(), c.balance);
        EXPECT_NE(ui->findVisible(QStringLiteral("auditDetailCancel")), nullptr) << "the bottom bar stays";
        if (c.loaded) {
            EXPECT_EQ(textOf("auditDetailStatus"), QString::fromLatin1(c.status));
            EXPECT_EQ(textOf("auditDetailName"), QStringLiteral("Count ") + QString::fromLatin1(c.id));
            EXPECT_TRUE(textOf("auditDetailCreatedAt").startsWith(QStringLiteral("Created at 05/02/2026, ")));
        }
        EXPECT_EQ(ui->findVisible(QStringLiteral("auditDetail_balanceDate")) != nullptr, c.balanceDate);
        // A disabled Balance asks nothing.
        if (c.loaded && !c.balance) {
            ASSERT_TRUE(tap("auditDetailBalance"));
            EXPECT_EQ(DialogCenter::instance().top(), nullptr);
        }
        closeScreenHost();
        navigator->pop();
    }
}

TEST_F(AuditDetailScreenTest, LinesShowTheSavedFiguresTheirUnitsAndTheStockOfTheWarehouse) {
    // Milk 40 l with no lost figure known, coffee 2.456 kg, and salt counted in one unit only,
    // its defective and requested figures not known.
    AuditJson state = service->state(QStringLiteral("tenant-demo"));
    AuditJson ingredients = state["ingredients"];
    ingredients.push_back({{"id", "ing-salt"},
                           {"name", "Salt"},
                           {"sku", nullptr},
                           {"purchaseMeasureCode", "kg"},
                           {"active", true},
                           {"recipeMeasures", {{{"id", "rm-salt-kg"}, {"measureUnitCode", "kg"}, {"ratio", 1}}}}});
    AuditJson stock = state["stock"];
    stock["wh-main"]["ing-milk"] = {{"qty", 40}, {"measureUnitCode", "l"}};
    stock["wh-main"]["ing-coffee"] = {{"qty", 2.456}, {"measureUnitCode", "kg"}, {"lostQty", 0.5}, {"defectiveQty", 1.236}};
    stock["wh-main"]["ing-salt"] = {{"qty", 3}, {"measureUnitCode", "kg"}};
    service->seed(QStringLiteral("tenant-demo"), {{"ingredients", ingredients}, {"stock", stock}});
    // Figures the back end does not know come as null: the milk's lost, the salt's defective and
    // requested quantities.
    service->fault({{"operationName", "GetIngredientQuantityByWarehouseId"},
                    {"kind", "set"},
                    {"set",
                     {{"getIngredientQuantityByWarehouseId.[ingredientId=ing-milk].lostQty", nullptr},
                      {"getIngredientQuantityByWarehouseId.[ingredientId=ing-salt].defectiveQty", nullptr},
                      {"getIngredientQuantityByWarehouseId.[ingredientId=ing-salt].requestedQty", nullptr}}}});
    seedAudits(AuditJson::array({auditOf("a-lines", "success", "wh-main",
                                         AuditJson::array({auditItem("ing-milk", "l", 40, 38.5, -1.5),
                                                           auditItem("ing-coffee", "g", 2456, 2400, -56),
                                                           auditItem("ing-ghost", "kg", 2, 3, 1),
                                                           auditItem("ing-salt", "g", 3000, 2800, -200)}))}));
    loadWarehouses();
    open(test::kDesktopCanvas, "a-lines");
    ASSERT_EQ(vm()->lineModel()->count(), 4);

    // Each figure is a quantity written as a quantity (never a compact "2,46K"); the totals add
    // only lines of one unit, each unit on its own.
    struct LineCase {
        int row;
        const char* name;
        const char* subtitle;  // "<none>" when not shown
        const char *inStock, *actual, *difference;
        bool chevron;
    };
    const LineCase lines[] = {
        {0, "Milk", "MILK-1L | Litre", "40", "38.5", "-1.5", true},
        {1, "Coffee beans", "COF-1KG | Gram", "2456", "2400", "-56", true},
        {2, "", "<none>", "2", "3", "1", false},
        {3, "Salt", "Kilogram", "3000", "2800", "-200", true},  // one measure names the unit whatever the code
    };
    for (const LineCase& l : lines) {
        SCOPED_TRACE(l.row);
        EXPECT_EQ(lineText(l.row, "auditLineName"), QString::fromUtf8(l.name));
        EXPECT_EQ(lineText(l.row, "auditLineSubtitle"), QString::fromUtf8(l.subtitle));
        EXPECT_EQ(lineText(l.row, "auditFigure_inStock"), QString::fromLatin1(l.inStock));
        EXPECT_EQ(lineText(l.row, "auditFigure_actual"), QString::fromLatin1(l.actual));
        EXPECT_EQ(lineText(l.row, "auditFigure_difference"), QString::fromLatin1(l.difference));
        EXPECT_EQ(inLine(l.row, "auditLineChevron") != nullptr, l.chevron);
    }
    EXPECT_EQ(textOf("auditDetailTotal_actual"), QString::fromUtf8("38.5 l \u00B7 5200 g \u00B7 3 kg"));
    EXPECT_EQ(textOf("auditDetailTotal_difference"), QString::fromUtf8("-1.5 l \u00B7 -256 g \u00B7 1 kg"));

    // The breakdown opens under a line with a stock entry; the line without one ignores taps.
    struct PanelCase {
        int row;
        const char* inStock;
        const char* lost;
        const char* defective;
        const char* requested;
    };
    const PanelCase panels[] = {{0, "40", "--", "0", "0"}, {1, "2.46", "0.5", "1.24", "0"}, {3, "3", "0", "--", "--"}};
    for (const PanelCase& p : panels) {
        SCOPED_TRACE(p.row);
        ASSERT_TRUE(tapLine(p.row));
        ASSERT_NE(inLine(p.row, "auditLinePanel"), nullptr);
        EXPECT_EQ(lineText(p.row, "auditCell_inStock"), QString::fromLatin1(p.inStock));
        EXPECT_EQ(lineText(p.row, "auditCell_lost"), QString::fromLatin1(p.lost));
        EXPECT_EQ(lineText(p.row, "auditCell_defective"), QString::fromLatin1(p.defective));
        EXPECT_EQ(lineText(p.row, "auditCell_requested"), QString::fromLatin1(p.requested));
    }
    ASSERT_TRUE(tapLine(2));
    EXPECT_EQ(inLine(2, "auditLinePanel"), nullptr);
    EXPECT_EQ(vm()->lineModel()->isExpanded(2), false);
    shot(QStringLiteral("lines"), kAuditLanguages[0]);

    // Read again, the lines keep their flags; a second tap folds one.
    test::await(cubit->getInventoryAudit(QStringLiteral("a-lines")));
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_NE(inLine(0, "auditLinePanel"), nullptr);
    ASSERT_TRUE(tapLine(0));
    EXPECT_EQ(inLine(0, "auditLinePanel"), nullptr);
    EXPECT_NE(inLine(1, "auditLinePanel"), nullptr);
}

TEST_F(AuditDetailScreenTest, ABalanceConfirmedSetsTheStockToTheCountedQuantities) {
    for (const auto& c : test::kCanvases) {
        for (const AuditLanguage& l : kAuditLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + l.tag);
            service->reset();
            section->reset();
            loadWarehouses();
            // Bar spot check: the bar holds 6 l of milk, 5 were counted.
            open(c, "audit-2", l.code);
            ASSERT_TRUE(balanceEnabled());
            EXPECT_TRUE(editShown());
            shot(QStringLiteral("before"), l);
            const int toasts = lastToastId();
            ASSERT_TRUE(tap("auditDetailBalance"));
            confirmBalance();
            const QVariantMap toast = lastToastAfter(toasts);
            EXPECT_EQ(toast.value(QStringLiteral("kind")).toString(), QStringLiteral("success"));
            EXPECT_EQ(toast.value(QStringLiteral("title")).toString(), S::current().success());
            EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().balanceSuccessfully());
            EXPECT_EQ(DialogCenter::instance().top(), nullptr) << "the question closed with the answer";
            EXPECT_DOUBLE_EQ(stockOf("wh-bar", "ing-milk"), 5);
            ASSERT_TRUE(ui->waitFor([&] { return textOf("auditDetailStatus") == S::current().balanced(); }, 10000));
            EXPECT_FALSE(editShown());
            EXPECT_FALSE(balanceEnabled());
            EXPECT_NE(ui->findVisible(QStringLiteral("auditDetail_balanceDate")), nullptr);
            shot(QStringLiteral("after"), l);
            closeScreenHost();
            navigator->pop();
        }
    }
}

TEST_F(AuditDetailScreenTest, ARefusedOrFalseBalanceSaysBalanceFailedAndCancelSendsNothing) {
    loadWarehouses();
    open(test::kSmallCanvas, "audit-2");
    // Cancel on the question: nothing is sent.
    ASSERT_TRUE(tap("auditDetailBalance"));
    ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->back();
    EXPECT_EQ(sent("UpdateBalanceAudit"), 0);

    struct Case {
        const char* what;
        AuditJson fault;
    };
    const Case cases[] = {
        {"refused", {{"operationName", "UpdateBalanceAudit"}, {"kind", "errors"}, {"times", 1}}},
        {"answered false",
         {{"operationName", "UpdateBalanceAudit"},
          {"kind", "answer"},
          {"body", {{"data", {{"updateBalanceAudit", false}, {"__typename", "Mutation"}}}}},
          {"times", 1}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        service->fault(k.fault);
        const int reads = sent("GetInventoryAudit");
        const int toasts = lastToastId();
        ASSERT_TRUE(tap("auditDetailBalance"));
        confirmBalance();
        const QVariantMap toast = lastToastAfter(toasts);
        EXPECT_EQ(toast.value(QStringLiteral("kind")).toString(), QStringLiteral("error"));
        EXPECT_EQ(toast.value(QStringLiteral("title")).toString(), S::current().error());
        EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().balanceFailed());
        EXPECT_FALSE(LoadingOverlay::instance().isVisible());
        EXPECT_EQ(DialogCenter::instance().top(), nullptr);
        EXPECT_EQ(sent("GetInventoryAudit"), reads) << "nothing read again";
        EXPECT_EQ(textOf("auditDetailStatus"), S::current().success());
        EXPECT_TRUE(balanceEnabled());
        EXPECT_DOUBLE_EQ(stockOf("wh-bar", "ing-milk"), 6);
    }
}

TEST_F(AuditDetailScreenTest, TheAuditIsReadAgainWhenTheEditFormClosesAndCancelLeaves) {
    loadWarehouses();
    open(test::kDesktopCanvas, "audit-2");
    int round = 0;
    for (const QVariant& result : {QVariant(), QVariant(true)}) {
        SCOPED_TRACE(result.toString().toStdString());
        const int reads = sent("GetInventoryAudit");
        ASSERT_TRUE(tap("auditDetailEdit"));
        ASSERT_EQ(navigator->currentName(), QStringLiteral("/audit/modify"));
        const auto* args = routeArg<InventoryAuditModifyArgs>(*navigator->topArguments());
        ASSERT_NE(args, nullptr);
        EXPECT_EQ(args->id, QStringLiteral("audit-2"));
        // Renamed meanwhile: the detail shows the name read again.
        const std::string renamed = "Bar recount " + std::to_string(++round);
        auto audits = service->state(QStringLiteral("tenant-demo"))["audits"];
        audits[1]["name"] = renamed;
        seedAudits(audits);
        navigator->pop(result);
        ASSERT_TRUE(ui->waitFor([&] { return sent("GetInventoryAudit") > reads; }));
        ASSERT_TRUE(ui->waitFor([&] { return textOf("auditDetailName") == QString::fromStdString(renamed); }, 10000));
    }
    ASSERT_TRUE(tap("auditDetailCancel"));
    EXPECT_EQ(navigator->currentName(), QStringLiteral("/audit"));
}

}  // namespace
}  // namespace pos::inventory
