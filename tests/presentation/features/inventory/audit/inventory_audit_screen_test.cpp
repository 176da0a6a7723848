// The audit list on screen against the demo inventory service's 25 audits: the first load's
// variables, the summary and each row's texts, colours and rules as tables, the debounced search
// on the fake clock, the status and warehouse filters through their sheets, page size 50 from
// page 3, balance and delete with their questions and toasts, a failed load with "Re-try", the
// small device's pull-down; pictures on both canvases in English, Spanish and Vietnamese.
#include "../common/approving_manager.h"
#include "audit_languages.h"
#include "presentation/features/inventory/audit/audit_cubit.h"
#include "presentation/features/inventory/audit/audit_row.h"
#include "presentation/features/inventory/audit/inventory_audit_view_model.h"
#include "presentation/features/inventory/common/inventory_cubit.h"

#include "common/core/json_library.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "fakes/fake_clock.h"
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

using AuditScreenJson = nlohmann::json;

constexpr const char* kAuditScreenHost = R"(
import QtQuick
import Pos.Features.Inventory
Item { InventoryAuditScreen { anchors.fill: parent; routeName: "/audit" } }
)";

class AuditScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    QString fixture() const override { return QStringLiteral("audit-list.json"); }
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        shared = std::move(client);
        auditRepository = std::make_shared<AuditRepositoryImpl>(*shared);
        inventory = std::make_shared<InventoryCubit>(std::make_shared<InventoryRepositoryImpl>(shared),
                                                     std::make_shared<IngredientRepositoryImpl>(shared));
        test::await(inventory->getAllWarehouses());
        InventoryAuditViewModel::setHolderSource(
            [this] {
                audits = std::make_shared<AuditCubit>(auditRepository);
                return audits;
            },
            [this] { return inventory; });
        // No user is signed in here: a balance asks a manager's PIN.
        VerificationCenter::instance().setVerifier(std::make_shared<test::AcceptingManagerPin>(QStringLiteral("mgr-stock")));
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        VerificationCenter::instance().dismissAll();
        VerificationCenter::instance().setVerifier(nullptr);
        closeScreenHost();
        InventoryAuditViewModel::setHolderSource({}, {});
        if (inventory) inventory->close();
        S::load(QStringLiteral("en_US"));
    }
    void open(const test::Canvas& c, const char* language = "en_US") {
        canvas = c;
        S::load(QString::fromLatin1(language));
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kAuditScreenHost), c.size)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return vm() && audits && audits->state().status != AuditStatus::initial && !vm()->loading(); }, 10000));
        ASSERT_TRUE(ui->settle());
    }
    InventoryAuditViewModel* vm() {
        QQuickItem* screen = ui ? ui->find(QStringLiteral("inventoryAuditScreen")) : nullptr;
        return screen ? screen->findChild<InventoryAuditViewModel*>() : nullptr;
    }
    void idle() {
        ASSERT_TRUE(ui->waitFor([&] { return !vm()->loading(); }, 10000));
        ASSERT_TRUE(ui->waitForFrame());
    }
    std::vector<AuditScreenJson> sentLoads() {
        std::vector<AuditScreenJson> out;
        for (const auto& r : service->requests()) {
            const auto body = AuditScreenJson::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == "GetAudits") out.push_back(body["variables"]);
        }
        return out;
    }
    AuditScreenJson lastLoad() {
        const auto all = sentLoads();
        return all.empty() ? AuditScreenJson() : all.back();
    }
    QVariantMap row(int i) { return vm()->rows().value(i).toMap(); }
    QString summaryValue(const char* key) {
        for (const QVariant& v : vm()->summary())
            if (v.toMap().value(QStringLiteral("key")).toString() == QLatin1String(key)) return v.toMap().value(QStringLiteral("value")).toString();
        return QStringLiteral("<none>");
    }
    // A person's taps lie apart (the kit's tap throttle), on the fake clock too when one runs.
    void gap() {
        QTest::qWait(320);
        if (fake) fake->advanceMs(400);
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        gap();
        return ui->click(name);
    }
    bool tap(const char* name) { return tap(QString::fromLatin1(name)); }
    // Opens a filter's sheet and taps its option `index`.
    bool pick(const char* filter, int index) {
        QQuickItem* field = ui->findVisible(QString::fromLatin1(filter));
        if (!field) return false;
        gap();
        ui->clickAt(field->mapToScene(QPointF(field->width() / 3, field->height() / 2)));
        const QString option = QStringLiteral("selectOptionRow_%1").arg(index);
        if (!ui->waitFor([&] { return ui->findVisible(option) != nullptr; })) return false;
        ui->settle();
        if (!tap(option)) return false;
        return ui->waitFor([&] { return ui->findVisible(option) == nullptr; });
    }
    QStringList sheetTitles() {
        QStringList out;
        for (int i = 0; QQuickItem* r = ui->findVisible(QStringLiteral("selectOptionRow_%1").arg(i)); ++i) {
            QQuickItem* title = nullptr;
            for (QQuickItem* k : r->findChildren<QQuickItem*>(QStringLiteral("selectOptionTitle"))) title = k;
            out << (title ? title->property("text").toString() : QString());
        }
        return out;
    }
    bool swipe(int index) {
        // A reload (a filter chosen just before) makes the rows anew: wait for the row to be there.
        QQuickItem* r = nullptr;
        const QString name = QStringLiteral("auditRow_%1").arg(index);
        if (!ui->waitFor([&] { return (r = ui->findVisible(name)) != nullptr; })) return false;
        QTest::qWait(320);
        const QPoint from = r->mapToScene(QPointF(r->width() * 0.8, r->height() / 2)).toPoint();
        QTest::mousePress(ui->window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) QTest::mouseMove(ui->window(), from + QPoint(-260 * i / 12, 0), 16);
        QTest::mouseRelease(ui->window(), Qt::LeftButton, {}, from + QPoint(-260, 0), 16);
        QQuickItem* slide = nullptr;
        for (QQuickItem* k : r->findChildren<QQuickItem*>(QStringLiteral("auditSlide"))) slide = k;
        return slide && ui->waitFor([&] { return slide->property("isOpen").toBool(); });
    }
    int lastToastId() {
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? 0 : all.last().toMap().value(QStringLiteral("id")).toInt();
    }
    QVariantMap toastAfter(int before) {
        EXPECT_TRUE(ui->waitFor([&] { return lastToastId() > before; }, 10000));
        EXPECT_TRUE(ui->waitFor([] { return !LoadingOverlay::instance().isVisible(); }));
        idle();
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? QVariantMap{} : all.last().toMap();
    }
    QString shot(const QString& what, const AuditLanguage& l) {
        QTest::qWait(500);  // the rows' fade-in
        ui->settle();
        return ui->screenshot(QStringLiteral("inventory-audit-%1-%2-%3").arg(what, QLatin1String(canvas.name), QLatin1String(l.tag)));
    }

    std::shared_ptr<gql::Client> shared;
    std::shared_ptr<AuditRepositoryImpl> auditRepository;
    std::shared_ptr<InventoryCubit> inventory;
    std::shared_ptr<AuditCubit> audits;
    test::Canvas canvas = test::kDesktopCanvas;
    test::FakeClock* fake = nullptr;
};

TEST_F(AuditScreenTest, TheFirstPageItsSummaryAndEveryRowsTextsAndRules) {
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        service->reset();
        open(c);
        ASSERT_EQ(vm()->region(), QStringLiteral("list"));
        EXPECT_EQ(lastLoad(), AuditScreenJson({{"start", 0}, {"limit", 10}, {"sort", "createdAt:desc"}})) << "page 1 of 10, newest first, no filter";
        EXPECT_EQ(summaryValue("all"), QStringLiteral("25"));
        EXPECT_EQ(summaryValue("draft"), QStringLiteral("4"));
        EXPECT_EQ(summaryValue("success"), QStringLiteral("4"));
        EXPECT_EQ(summaryValue("balance"), QStringLiteral("2"));
        EXPECT_NE(ui->findVisible(QStringLiteral("auditSummary_draft")), nullptr) << "the summary bar shows above the rows";
        EXPECT_NE(ui->findVisible(c.small ? QStringLiteral("auditPagerSmall") : QStringLiteral("auditPager")), nullptr);
        EXPECT_NE(ui->findVisible(QStringLiteral("auditAddFab")), nullptr);
        EXPECT_EQ(ui->findVisible(QStringLiteral("auditAddButton")) != nullptr, !c.small);

        struct Row {
            const char* what;
            const char* name;
            const char* warehouse;  // "" without a chip
            bool struck;
            const char* items;
            const char* difference;
            bool zero;
            bool balanced;
            bool edit, balance, remove;
        };
        const Row rows[] = {
            {"draft", "Morning count", "Main kitchen", false, "3 ingredients", "Difference: 1.25 kg", false, false, true, false, true},
            {"success, all active", "Bar spot check", "Bar", false, "3 ingredients", "Difference: 0 kg", true, false, true, true, true},
            {"success, one inactive", "Bar shelf recount", "Bar", false, "3 ingredients", "Difference: 1 kg", false, false, true, false, true},
            {"success without items", "Empty sheet", "Main kitchen", false, "0 ingredients", "Difference: 0", true, false, true, false, true},
            {"balanced", "Month end May", "Main kitchen", false, "2 ingredients", "Difference: 3 kg", false, true, false, false, false},
            {"warehouse deleted in the list", "Old room clear-out", "Old store room", true, "1 ingredient", "Difference: -1 kg", false, false, false, false, true},
            {"deleted only in the audit's own copy", "Closed depot final count", "Closed depot", true, "2 ingredients", "Difference: 1 kg", false, false, true, true, true},
            {"no warehouse at all, no item list", "Unassigned sheet", "", false, "0 ingredients", "Difference: 0", true, false, true, false, true},
            {"a long name kept, a long warehouse cut", "Quarterly full stock count of the main kitchen and pastry corner",
             "Walk-in cold room, north win…", false, "1 ingredient", "Difference: -2.5 kg", false, false, true, false, true},
        };
        for (int i = 0; i < int(std::size(rows)); ++i) {
            const Row& r = rows[i];
            SCOPED_TRACE(r.what);
            const QVariantMap card = row(i);
            EXPECT_EQ(card.value("name").toString(), QString::fromUtf8(r.name));
            EXPECT_EQ(card.value("warehouseShown").toBool(), QByteArray(r.warehouse).size() > 0);
            EXPECT_EQ(card.value("warehouseText").toString(), QString::fromUtf8(r.warehouse));
            EXPECT_EQ(card.value("warehouseDeleted").toBool(), r.struck);
            EXPECT_EQ(card.value("itemsText").toString(), QString::fromLatin1(r.items));
            EXPECT_EQ(card.value("differenceText").toString(), QString::fromLatin1(r.difference))
                << card.value("differenceText").toString().toStdString();
            EXPECT_EQ(card.value("differenceZero").toBool(), r.zero);
            EXPECT_EQ(card.value("balanceText").toString().isEmpty(), !r.balanced);
            EXPECT_EQ(card.value("canModify").toBool(), r.edit);
            EXPECT_EQ(card.value("canBalance").toBool(), r.balance);
            EXPECT_EQ(card.value("canDelete").toBool(), r.remove);
        }
        // Through the window: the long name is cut by the width only, the deleted warehouse struck.
        QQuickItem* longRow = ui->findVisible(QStringLiteral("auditRow_8"));
        if (!longRow) {
            ui->find(QStringLiteral("auditList"))->setProperty("contentY", 600);
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("auditRow_8")) != nullptr; }));
            longRow = ui->findVisible(QStringLiteral("auditRow_8"));
        }
        QQuickItem* name = nullptr;
        for (QQuickItem* k : longRow->findChildren<QQuickItem*>(QStringLiteral("auditName"))) name = k;
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->property("text").toString(), QString::fromUtf8(rows[8].name));
        if (c.small) {
            EXPECT_TRUE(name->property("truncated").toBool()) << "the narrow row cuts it with an ellipsis";
        }
    }
}

TEST(AuditRowRules, DifferenceTotalsAndChipTexts) {
    S::load(QStringLiteral("en_US"));
    struct Case {
        std::vector<std::optional<double>> differences;
        const char* total;
    };
    const Case cases[] = {
        {{1.5, -0.25, std::nullopt}, "1.25"}, {{2, -2}, "0"}, {{3}, "3"}, {{-2.5}, "-2.5"},
        {{}, "0"},                            {{0.004}, "0"}, {{1.005, 0.001}, "1.01"}, {{-0.001}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        AuditModel a;
        std::vector<AuditItemModel> items;
        for (auto d : c.differences) items.push_back(AuditItemModel{.differenceQty = d});
        a.inventoryAuditItems = items;
        EXPECT_EQ(auditDifferenceTotal(a), QString::fromLatin1(c.total));
    }
    // Lines of different units are summed per unit, in the language's decimals.
    AuditModel twoUnits;
    twoUnits.inventoryAuditItems = std::vector{AuditItemModel{.differenceQty = -500, .measureUnitCode = QStringLiteral("ml")},
                                               AuditItemModel{.differenceQty = -0.5, .measureUnitCode = QStringLiteral("kg")},
                                               AuditItemModel{.differenceQty = 100, .measureUnitCode = QStringLiteral("ml")}};
    EXPECT_EQ(auditDifferenceTotal(twoUnits), QString::fromUtf8("-400 ml \u00B7 -0.5 kg"));
    EXPECT_FALSE(auditDifferenceIsZero(twoUnits));
    S::load(QStringLiteral("vi_VN"));
    EXPECT_EQ(auditDifferenceTotal(twoUnits), QString::fromUtf8("-400 ml \u00B7 -0,5 kg"));
    S::load(QStringLiteral("en_US"));
    EXPECT_EQ(auditChipText(QString(28, QLatin1Char('a'))), QString(28, QLatin1Char('a')));
    EXPECT_EQ(auditChipText(QString(29, QLatin1Char('a'))), QString(28, QLatin1Char('a')) + QStringLiteral("…"));
    // With no warehouse list, the audit's own copy names the warehouse and nothing else is barred.
    AuditModel own;
    own.status = StatusAuditEnum::success;
    own.warehouseId = QStringLiteral("wh-old");
    own.warehouse = WarehouseModel{};
    own.warehouse->name = QStringLiteral("Old store room");
    own.inventoryAuditItems = std::vector{AuditItemModel{.active = true}};
    EXPECT_EQ(auditRowWarehouse(own, {})->name, QStringLiteral("Old store room"));
    EXPECT_TRUE(auditCanModify(own, {}));
    EXPECT_TRUE(auditCanBalance(own, {}));
    own.status.reset();
    EXPECT_TRUE(auditCanDelete(own)) << "an audit without a status may go";
    EXPECT_FALSE(auditCanBalance(own, {}));
}

TEST_F(AuditScreenTest, OnADesktopTheRowsButtonOpensItsActionsWithoutASwipe) {
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        open(c);
        // The rows are drawn once the list's first page is in.
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("auditRow_0")) != nullptr; }));
        QQuickItem* first = ui->findVisible(QStringLiteral("auditRow_0"));
        QQuickItem* button = nullptr;
        for (QQuickItem* k : first->findChildren<QQuickItem*>(QStringLiteral("slideOpenButton")))
            if (k->isVisible()) button = k;
        if (c.small) {
            EXPECT_EQ(button, nullptr) << "a phone swipes";
            continue;
        }
        ASSERT_NE(button, nullptr);
        EXPECT_GE(button->width(), 44);
        EXPECT_GE(button->height(), 44);
        gap();
        ui->clickAt(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
        QQuickItem* slide = nullptr;
        for (QQuickItem* k : first->findChildren<QQuickItem*>(QStringLiteral("auditSlide"))) slide = k;
        ASSERT_NE(slide, nullptr);
        EXPECT_TRUE(ui->waitFor([&] { return slide->property("isOpen").toBool(); }));
        EXPECT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("slideAction_balance")) != nullptr; }));
    }
}

// An audit slid open keeps its name in sight: the face narrows beside edit, balance and delete,
// and the name, elided where it must be, lies between the row's start and the actions; on both
// canvases.
TEST_F(AuditScreenTest, AnOpenRowKeepsItsNameInSightBesideItsActions) {
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        open(c);
        ASSERT_TRUE(swipe(0));
        ASSERT_TRUE(ui->settle());
        QQuickItem* r = ui->findVisible(QStringLiteral("auditRow_0"));
        ASSERT_NE(r, nullptr);
        QQuickItem *slide = nullptr, *pane = nullptr, *name = nullptr;
        for (QQuickItem* k : r->findChildren<QQuickItem*>(QStringLiteral("auditSlide"))) slide = k;
        ASSERT_NE(slide, nullptr);
        for (QQuickItem* k : slide->findChildren<QQuickItem*>(QStringLiteral("slideActions"))) pane = k;
        for (QQuickItem* k : r->findChildren<QQuickItem*>(QStringLiteral("auditName"))) name = k;
        ASSERT_NE(pane, nullptr);
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(pane->isVisible());
        EXPECT_FALSE(name->property("text").toString().isEmpty());
        const double paneLeft = pane->mapToScene(QPointF(0, 0)).x();
        EXPECT_GE(name->mapToScene(QPointF(0, 0)).x(), slide->mapToScene(QPointF(0, 0)).x());
        EXPECT_LE(name->mapToScene(QPointF(name->width(), 0)).x(), paneLeft + 0.5) << "the actions cover no part of the name";
        // Enough of it to read: 96 px at least (the status goes below rather than leave less).
        EXPECT_GE(name->width(), std::min(96.0, name->property("implicitWidth").toDouble()) - 0.5);
        EXPECT_FALSE(shot(QStringLiteral("row-open"), kAuditLanguages[0]).isEmpty());
    }
}

TEST_F(AuditScreenTest, SearchFiltersAndPageSize) {
    test::ScopedFakeClock clock(DateTime::local(2026, 6, 1, 9, 0));
    clock->driveWaits();
    fake = &*clock;
    open(test::kDesktopCanvas);
    const size_t first = sentLoads().size();

    // Three letters typed quickly: one load, 500 ms after the last.
    for (const char* typed : {"B", "Ba", "Bar"}) {
        vm()->setSearchText(QString::fromLatin1(typed));
        clock->advanceMs(200);
    }
    EXPECT_EQ(sentLoads().size(), first);
    clock->advanceMs(299);
    EXPECT_EQ(sentLoads().size(), first) << "the pause starts again with each letter";
    clock->advanceMs(1);
    idle();
    ASSERT_EQ(sentLoads().size(), first + 1);
    EXPECT_EQ(lastLoad().value("filter", std::string()), "Bar");
    ASSERT_FALSE(vm()->rows().isEmpty());
    for (const QVariant& r : vm()->rows())
        EXPECT_TRUE(r.toMap().value("name").toString().contains(QStringLiteral("bar"), Qt::CaseInsensitive));
    vm()->setSearchText(QString());
    clock->advanceMs(500);
    idle();
    EXPECT_TRUE(lastLoad().contains("filter") && lastLoad()["filter"] == "") << "an emptied field sends an empty filter";

    // Status, then warehouse; then the status cleared by its mark keeps the warehouse.
    ASSERT_TRUE(pick("auditStatusFilter", 1));
    idle();
    EXPECT_EQ(lastLoad().value("status", std::string()), "success");
    EXPECT_EQ(lastLoad().value("start", -1), 0);
    QQuickItem* warehouseField = ui->findVisible(QStringLiteral("auditWarehouseFilter"));
    gap();
    ui->clickAt(warehouseField->mapToScene(QPointF(warehouseField->width() / 3, warehouseField->height() / 2)));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionRow_0")) != nullptr; }));
    ui->settle();
    EXPECT_EQ(sheetTitles(), (QStringList{"Main kitchen", "Bar", "Old store room", "Walk-in cold room, north wings"}))
        << "deleted warehouses are offered too";
    ASSERT_TRUE(tap("selectOptionRow_1"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionRow_1")) == nullptr; }));
    idle();
    EXPECT_EQ(lastLoad().value("status", std::string()), "success");
    EXPECT_EQ(lastLoad().value("warehouseId", std::string()), "wh-bar");
    EXPECT_EQ(vm()->statusValue().toString(), QStringLiteral("success"));
    QQuickItem* statusField = ui->findVisible(QStringLiteral("auditStatusFilter"));
    QQuickItem* clear = nullptr;
    for (QQuickItem* k : statusField->findChildren<QQuickItem*>(QStringLiteral("selectFieldClearTapArea"))) clear = k;
    ASSERT_NE(clear, nullptr);
    gap();
    ui->clickAt(clear->mapToScene(QPointF(clear->width() / 2, clear->height() / 2)));
    idle();
    EXPECT_FALSE(lastLoad().contains("status"));
    EXPECT_EQ(lastLoad().value("warehouseId", std::string()), "wh-bar");
    EXPECT_FALSE(vm()->statusValue().isValid());

    // Page size 50 from page 3: page 1 with up to 50 rows.
    vm()->chooseWarehouse(QVariant());
    idle();
    vm()->setPage(3);
    idle();
    EXPECT_EQ(lastLoad().value("start", -1), 20);
    EXPECT_EQ(vm()->rows().size(), 5);
    vm()->setPageSize(50);
    idle();
    EXPECT_EQ(lastLoad().value("start", -1), 0);
    EXPECT_EQ(lastLoad().value("limit", -1), 50);
    EXPECT_EQ(vm()->page(), 1);
    EXPECT_EQ(vm()->rows().size(), 25);
    fake = nullptr;

    // No warehouse list yet: the warehouse select offers nothing.
    InventoryAuditViewModel bare(std::make_shared<AuditCubit>(auditRepository), nullptr);
    EXPECT_TRUE(bare.warehouseOptions().isEmpty());
}

TEST_F(AuditScreenTest, BalanceAndDeleteAskThenToastAndReloadWithTheFilters) {
    open(test::kSmallCanvas);
    vm()->chooseStatus(QStringLiteral("success"));
    idle();
    ASSERT_EQ(row(0).value("name").toString(), QStringLiteral("Bar spot check"));

    // Balance: the question, the overlay, the toast, page 1 again with the status kept.
    ASSERT_TRUE(swipe(0));
    const size_t loads = sentLoads().size();
    ASSERT_TRUE(tap("slideAction_balance"));
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->title(), S::current().balanceAudit());
    EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().confirmBalanceAudit());
    int toasts = lastToastId();
    // The balance overwrites the stock: a manager approves it with the PIN after the question.
    ASSERT_TRUE(test::managerApproves());
    QVariantMap toast = toastAfter(toasts);
    EXPECT_EQ(toast.value("message").toString(), S::current().balanceSuccessfully());
    EXPECT_EQ(toast.value("title").toString(), S::current().success());
    ASSERT_TRUE(ui->waitFor([&] { return sentLoads().size() > loads; }));
    idle();
    EXPECT_EQ(lastLoad().value("status", std::string()), "success");
    EXPECT_NE(row(0).value("name").toString(), QStringLiteral("Bar spot check")) << "balanced, it left the success list";

    // A row whose rule forbids the action: the pane closes, nothing is asked.
    ASSERT_EQ(row(1).value("name").toString(), QStringLiteral("Empty sheet"));
    QTest::qWait(400);  // the new rows fade in
    ASSERT_TRUE(swipe(1));  // no items
    ASSERT_TRUE(tap("slideAction_balance"));
    QTest::qWait(200);
    EXPECT_EQ(DialogCenter::instance().top(), nullptr);

    // Cancel asks nothing more; a delete the server refuses shows its failure and reloads nothing.
    ASSERT_TRUE(swipe(0));
    ASSERT_TRUE(tap("slideAction_delete"));
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->title(), S::current().deleteAudit());
    DialogCenter::instance().top()->back();
    QTest::qWait(100);
    service->fault({{"operationName", "DeleteInventoryAudit"},
                    {"kind", "answer"},
                    {"body", {{"data", {{"deleteInventoryAudit", false}, {"__typename", "Mutation"}}}}},
                    {"times", 1}});
    const auto shown = vm()->rows();
    const size_t before = sentLoads().size();
    ASSERT_TRUE(swipe(0));
    ASSERT_TRUE(tap("slideAction_delete"));
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    toasts = lastToastId();
    DialogCenter::instance().top()->confirm();
    toast = toastAfter(toasts);
    EXPECT_EQ(toast.value("message").toString(), S::current().deleteFailed());
    EXPECT_EQ(toast.value("title").toString(), S::current().error());
    EXPECT_EQ(sentLoads().size(), before);
    EXPECT_EQ(vm()->rows(), shown);

    // A pull-down ends its mark even when the reload finds nothing.
    service->seed(QStringLiteral("tenant-demo"), {{"audits", AuditScreenJson::array()}});
    vm()->refresh();
    EXPECT_TRUE(vm()->refreshing());
    ASSERT_TRUE(ui->waitFor([&] { return !vm()->refreshing(); }, 10000));
    EXPECT_EQ(vm()->region(), QStringLiteral("empty"));
    EXPECT_EQ(ui->findVisible(QStringLiteral("auditSummary")), nullptr);
    EXPECT_EQ(ui->findVisible(QStringLiteral("auditPagerSmall")), nullptr);
}

TEST_F(AuditScreenTest, AFailedLoadShowsItsErrorWithRetryAndNoDataOnlyWhenEmpty) {
    service->fault({{"operationName", "GetAudits"}, {"kind", "errors"}, {"message", "Boom"}, {"times", 1}});
    open(test::kDesktopCanvas);
    EXPECT_EQ(vm()->region(), QStringLiteral("error"));
    EXPECT_NE(ui->findVisible(QStringLiteral("auditRetry")), nullptr);
    ASSERT_TRUE(tap("auditRetry"));
    idle();
    EXPECT_EQ(vm()->region(), QStringLiteral("list"));
    service->seed(QStringLiteral("tenant-demo"), {{"audits", AuditScreenJson::array()}});
    vm()->retry();
    idle();
    EXPECT_EQ(vm()->region(), QStringLiteral("empty"));
    EXPECT_EQ(ui->findVisible(QStringLiteral("auditRetry")), nullptr);
    QQuickItem* message = ui->findVisible(QStringLiteral("auditMessageText"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("text").toString(), S::current().noData());
}

TEST_F(AuditScreenTest, PicturesOfTheListTheRowActionsAndTheFilters) {
    for (const auto& c : test::kCanvases)
        for (const AuditLanguage& l : kAuditLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + l.code);
            service->reset();
            open(c, l.code);
            EXPECT_FALSE(shot(QStringLiteral("list"), l).isEmpty());
            ASSERT_TRUE(swipe(1));
            EXPECT_FALSE(shot(QStringLiteral("actions"), l).isEmpty());
            QQuickItem* field = ui->findVisible(QStringLiteral("auditWarehouseFilter"));
            QTest::qWait(320);
            ui->clickAt(field->mapToScene(QPointF(field->width() / 3, field->height() / 2)));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionRow_0")) != nullptr; }));
            EXPECT_FALSE(shot(QStringLiteral("filter"), l).isEmpty());
            ASSERT_TRUE(tap("selectOptionRow_2"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionRow_2")) == nullptr; }));
            idle();
            EXPECT_FALSE(shot(QStringLiteral("filtered"), l).isEmpty());
        }
}

}  // namespace
}  // namespace pos::inventory
