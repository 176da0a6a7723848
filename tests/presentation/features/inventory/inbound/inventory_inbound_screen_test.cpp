// The stock request list on screen, over a fake repository and the fake clock: the first load,
// the row gates and status colours, the filters and the search pause, delete with its question,
// a report that cannot be looked up, paging, back from the detail; pictures on both canvases in
// English, Spanish and Vietnamese.
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/inbound/inventory_inbound_view_model.h"
#include "presentation/features/inventory/inbound/request_inbound_bloc.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"

#include "fake_request_inbound_repository.h"
#include "fakes/fake_clock.h"
#include "generated/s.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/pull_refresh/pull_refresh_controller.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

namespace pos::inventory {
namespace {

using pos::test::FakeRequestInboundRepository;
using pos::test::requestRows;
using RowStatus = RequestTransactionStatusEnum;

// The rows of the gate cases, in this order.
std::vector<RequestTransactionModel> gateRows() {
    auto rows = requestRows(1, 6);
    rows[1].deletedSource.reset();          // requested, source unknown
    rows[2].deletedDestination = true;      // requested, destination deleted
    rows[3].status = RowStatus::approved;
    rows[4].status = RowStatus::confirmed;
    rows[5].status = RowStatus::rejected;
    return rows;
}

// The list with the dialogs above it, as the main window stacks them.
constexpr const char* kInboundHost = R"(
import QtQuick
import Pos.Features.Inventory
Item {
    InventoryInboundScreen { anchors.fill: parent; routeName: "/inbound" }
    Loader { anchors.fill: parent; source: "qrc:/qt/qml/Pos/Shared/widgets/dialogs/DialogOverlay.qml" }
}
)";

class InboundScreenTest : public ::testing::Test, protected pos::test::ScreenHost {
protected:
    void SetUp() override {
        clock->driveWaits();
        // The section's parties, for the vendor-or-warehouse filter.
        sectionHolder = std::make_shared<InventoryCubit>(nullptr, nullptr);
        InventoryInboundViewModel::setInventorySource([this] { return sectionHolder; });
        VendorModel vendor;
        vendor.id = QStringLiteral("v-fresh");
        vendor.name = QStringLiteral("Fresh Farm Supplies");
        WarehouseModel central;
        central.id = QStringLiteral("w-central");
        central.name = QStringLiteral("Central warehouse");
        WarehouseModel bar;
        bar.id = QStringLiteral("w-bar");
        bar.name = QStringLiteral("Bar");
        sectionHolder->emitState(sectionHolder->state().copyWith(
            {.warehouses = std::vector<WarehouseModel>{central, bar}, .vendors = std::vector<VendorModel>{vendor}}));
        InventoryInboundViewModel::setHolderSource([this] {
            bloc = std::make_shared<RequestInboundBloc>(repo);
            return bloc;
        });
        navigator = std::make_unique<InventoryNavigator>([this] { return small; });
        navigator->makeCurrent();
        navigator->start(QStringLiteral("/dashboard"));
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        closeScreenHost();
        InventoryInboundViewModel::setHolderSource({});
        navigator.reset();
        InventoryInboundViewModel::setInventorySource({});
        sectionHolder->close();
        S::load(QStringLiteral("en_US"));
    }
    void open(const pos::test::Canvas& c, const char* language = "en_US") {
        small = c.small;
        S::load(QString::fromLatin1(language));
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kInboundHost), c.size)) << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return bloc != nullptr; }));
        settleLoads();
    }
    // The load window passes and the rows are drawn.
    void settleLoads() {
        test::spin(20);
        clock->advanceMs(500);
        ASSERT_TRUE(ui->waitFor([&] { return bloc->runningHandlers() == 0; }));
        ASSERT_TRUE(ui->waitForFrame());
    }
    InventoryInboundViewModel* vm() {
        QQuickItem* screen = ui->find(QStringLiteral("inventoryInboundScreen"));
        return screen ? screen->findChild<InventoryInboundViewModel*>() : nullptr;
    }
    QQuickItem* row(const QString& code) { return ui->findVisible(QStringLiteral("inboundRow_") + code); }
    // An item named `name` inside `parent`.
    static QQuickItem* inside(QQuickItem* parent, const QString& name) {
        for (QQuickItem* child : parent->childItems()) {
            if (child->objectName() == name && child->isVisible()) return child;
            if (QQuickItem* found = inside(child, name)) return found;
        }
        return nullptr;
    }
    bool tapItem(QQuickItem* item) {
        if (!item) return false;
        QTest::qWait(320);  // the kit's tap throttle
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return true;
    }
    bool tap(const char* name) { return tapItem(ui->findVisible(QString::fromLatin1(name))); }
    QString fieldText(const char* field, const char* label) {
        QQuickItem* f = ui->findVisible(QString::fromLatin1(field));
        QQuickItem* l = f ? inside(f, QString::fromLatin1(label)) : nullptr;
        return l ? l->property("text").toString() : QStringLiteral("<none>");
    }
    // The titles of the open option sheet's rows, in order.
    QStringList optionTitles() {
        QStringList out;
        for (int i = 0;; ++i) {
            QQuickItem* r = ui->findVisible(QStringLiteral("selectOptionRow_%1").arg(i));
            if (!r) return out;
            QQuickItem* t = inside(r, QStringLiteral("selectOptionTitle"));
            out << (t ? t->property("text").toString() : QString());
        }
    }
    bool openActions(const QString& requestId) {
        QQuickItem* screen = ui->find(QStringLiteral("inventoryInboundScreen"));
        screen->setProperty("openRowId", requestId);
        QTest::qWait(250);  // the pane slides open
        return true;
    }

    pos::test::ScopedFakeClock clock;
    std::shared_ptr<FakeRequestInboundRepository> repo = std::make_shared<FakeRequestInboundRepository>();
    std::shared_ptr<RequestInboundBloc> bloc;
    std::unique_ptr<InventoryNavigator> navigator;
    std::shared_ptr<InventoryCubit> sectionHolder;
    bool small = false;
};

TEST_F(InboundScreenTest, RowsShowTheirGatesAndStatusColoursOnBothCanvases) {
    for (const auto& c : pos::test::kCanvases) {
        SCOPED_TRACE(c.name);
        repo->pages.push_back(FakeRequestInboundRepository::page(gateRows(), true));
        open(c);
        ASSERT_FALSE(repo->queries.empty());
        EXPECT_EQ(repo->queries.back().start, 0);
        struct Gate {
            const char* code;
            bool canEdit;
            bool canDelete;
            const char* colour;
        };
        const Gate gates[] = {
            {"RQ-0001", true, true, "#fc8f5a"},   {"RQ-0002", false, true, "#fc8f5a"},
            {"RQ-0003", false, true, "#fc8f5a"},  {"RQ-0004", false, false, "#005baa"},
            {"RQ-0005", false, false, "#13ce66"}, {"RQ-0006", false, false, "#f16063"},
        };
        for (const Gate& g : gates) {
            QQuickItem* r = row(QString::fromLatin1(g.code));
            ASSERT_NE(r, nullptr) << g.code;
            EXPECT_EQ(r->property("canEdit").toBool(), g.canEdit) << g.code;
            EXPECT_EQ(r->property("canDelete").toBool(), g.canDelete) << g.code;
            auto* status = r->findChild<QQuickItem*>(QStringLiteral("rowStatus"));
            ASSERT_NE(status, nullptr) << g.code;
            EXPECT_EQ(status->property("color").value<QColor>().name(), QString::fromLatin1(g.colour)) << g.code;
        }
        // A dimmed action does nothing; the report action of an approved row still works.
        repo->reports.push_back(ReportResult::noFile());
        openActions(QStringLiteral("rt-4"));
        QQuickItem* approved = row(QStringLiteral("RQ-0004"));
        ASSERT_TRUE(tapItem(inside(approved, QStringLiteral("rowAction_delete"))));
        EXPECT_EQ(DialogCenter::instance().top(), nullptr);
        openActions(QStringLiteral("rt-4"));
        ASSERT_TRUE(tapItem(inside(approved, QStringLiteral("rowAction_report"))));
        ASSERT_TRUE(ui->waitFor([&] { return root->toasts()->count() > 0; }));
        EXPECT_EQ(repo->reportLookups.back().first, QStringLiteral("rt-4"));
        const QVariantMap toast = root->toasts()->toasts().last().toMap();
        EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().tryDownloadReportLater());
        EXPECT_FALSE(LoadingOverlay::instance().isVisible());
        for (const char* language : {"en_US", "es_ES", "vi_VN"}) {
            S::load(QString::fromLatin1(language));
            repo->pages.push_back(FakeRequestInboundRepository::page(gateRows(), true));
            open(c, language);
            // Every row's code, status and total are read whole, "Đã xác nhận" on the phone too.
            for (const Gate& g : gates) {
                QQuickItem* r = row(QString::fromLatin1(g.code));
                ASSERT_NE(r, nullptr) << g.code;
                for (const char* part : {"rowCode", "rowStatus", "rowTotal"}) {
                    QQuickItem* text = inside(r, QString::fromLatin1(part));
                    ASSERT_NE(text, nullptr) << g.code << " " << part;
                    EXPECT_FALSE(text->property("truncated").toBool())
                        << language << " " << g.code << " " << part << ": " << text->property("text").toString().toStdString();
                }
            }
            EXPECT_FALSE(ui->screenshot(QStringLiteral("inventory_inbound_list_%1_%2").arg(QString::fromLatin1(c.name), QString::fromLatin1(language))).isEmpty());
        }
    }
}

TEST_F(InboundScreenTest, FiltersAndTheSearchPauseReloadPageOne) {
    for (const auto& c : pos::test::kCanvases) {
        SCOPED_TRACE(c.name);
        for (const char* language : {"en_US", "es_ES", "vi_VN"}) {
            repo->queries.clear();
            open(c, language);
            ASSERT_TRUE(tap("typeFilter"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionRow_2")); }));
            EXPECT_EQ(optionTitles(), (QStringList{title(TransactionTypeEnum::importFromVendorsToWarehouses, S::current()),
                                                   title(TransactionTypeEnum::transferFromWarehousesToVendors, S::current()),
                                                   title(TransactionTypeEnum::transferFromWarehousesToWarehouses, S::current())}));
            EXPECT_FALSE(ui->screenshot(QStringLiteral("inventory_inbound_type_sheet_%1_%2").arg(QString::fromLatin1(c.name), QString::fromLatin1(language))).isEmpty());
            ASSERT_TRUE(tap("selectOptionRow_1"));
            ASSERT_TRUE(ui->waitFor([&] { return !ui->findVisible(QStringLiteral("inventorySelectSheet")); }));
            ASSERT_TRUE(tap("statusFilter"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionRow_3")); }));
            ASSERT_TRUE(tap("selectOptionRow_1"));
            ASSERT_TRUE(ui->waitFor([&] { return !ui->findVisible(QStringLiteral("inventorySelectSheet")); }));
            settleLoads();
            ASSERT_FALSE(repo->queries.empty());
            EXPECT_EQ(repo->queries.back().type, TransactionTypeEnum::transferFromWarehousesToVendors);
            EXPECT_EQ(repo->queries.back().status, RowStatus::approved);
            EXPECT_EQ(repo->queries.back().start, 0);
            EXPECT_EQ(fieldText("typeFilter", "selectFieldLabel"), title(TransactionTypeEnum::transferFromWarehousesToVendors, S::current()));
            EXPECT_EQ(fieldText("statusFilter", "selectFieldLabel"), title(RowStatus::approved, S::current()));

            // The vendor-or-warehouse picker lists the section's parties; a warehouse chosen
            // filters on its id and shows its name.
            ASSERT_TRUE(tap("partyFilter"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("pickerCard_2")); }));
            ASSERT_TRUE(tap("pickerCard_1"));
            ASSERT_TRUE(ui->waitFor([&] { return !ui->findVisible(QStringLiteral("inventoryPickerSheet")); }));
            settleLoads();
            EXPECT_EQ(repo->queries.back().objectId, QStringLiteral("w-central"));
            EXPECT_EQ(repo->queries.back().start, 0);
            EXPECT_EQ(fieldText("partyFilter", "partyFieldLabel"), QStringLiteral("Central warehouse"));
            EXPECT_FALSE(ui->screenshot(QStringLiteral("inventory_inbound_filters_%1_%2").arg(QString::fromLatin1(c.name), QString::fromLatin1(language))).isEmpty());

            // Each clear mark clears only its own filter and opens nothing.
            ASSERT_TRUE(tapItem(inside(ui->findVisible(QStringLiteral("statusFilter")), QStringLiteral("selectFieldClearTapArea"))));
            settleLoads();
            EXPECT_FALSE(ui->findVisible(QStringLiteral("inventorySelectSheet")));
            EXPECT_FALSE(repo->queries.back().status.has_value());
            EXPECT_EQ(repo->queries.back().type, TransactionTypeEnum::transferFromWarehousesToVendors);
            EXPECT_EQ(repo->queries.back().objectId, QStringLiteral("w-central"));
            EXPECT_EQ(fieldText("statusFilter", "selectFieldLabel"), S::current().selectTransactionStatus());
            ASSERT_TRUE(tapItem(inside(ui->findVisible(QStringLiteral("partyFilter")), QStringLiteral("partyFieldClearTapArea"))));
            settleLoads();
            EXPECT_FALSE(ui->findVisible(QStringLiteral("inventoryPickerSheet")));
            EXPECT_FALSE(repo->queries.back().objectId.has_value());
            EXPECT_EQ(repo->queries.back().type, TransactionTypeEnum::transferFromWarehousesToVendors);

            // The search waits 300 ms of quiet, then the holder's window.
            const size_t before = repo->queries.size();
            vm()->search(QStringLiteral("  RQ-7 "));
            clock->advanceMs(299);
            vm()->search(QStringLiteral("  RQ-12 "));
            clock->advanceMs(299);
            EXPECT_EQ(repo->queries.size(), before);
            clock->advanceMs(1);
            settleLoads();
            ASSERT_EQ(repo->queries.size(), before + 1);
            EXPECT_EQ(repo->queries.back().filter, QStringLiteral("RQ-12"));
            vm()->search(QString());
            clock->advanceMs(300);
            settleLoads();
            EXPECT_EQ(repo->queries.back().filter, QString()) << "an emptied search sends an empty filter";
        }
    }
}

TEST_F(InboundScreenTest, DeleteAsksFirstAndTheOnlyRowOfPageTwoGoneReloadsPageOne) {
    for (const auto& c : pos::test::kCanvases) {
        SCOPED_TRACE(c.name);
        for (const char* language : {"en_US", "es_ES", "vi_VN"}) {
            repo->queries.clear();
            repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(1, 10), false));
            open(c, language);
            repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(11, 1), true));
            vm()->pullUp();
            settleLoads();
            ASSERT_EQ(bloc->state().page, 2);
            ASSERT_EQ(bloc->state().requestTransactions.size(), 11u);

            vm()->deleteRow(QStringLiteral("rt-11"));
            ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
            DialogEntry* question = DialogCenter::instance().top();
            EXPECT_EQ(question->title(), S::current().deleteRequestInbound());
            EXPECT_EQ(question->message(), S::current().confirmDeleteRequestInbound());
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("groupConfirm")) != nullptr; }));
            EXPECT_FALSE(ui->screenshotAsItIs(QStringLiteral("inventory_inbound_delete_%1_%2").arg(QString::fromLatin1(c.name), QString::fromLatin1(language))).isEmpty());
            ASSERT_TRUE(tap("groupConfirm"));
            ASSERT_TRUE(ui->waitFor([&] { return !repo->deleted.empty() && repo->deleted.back() == QStringLiteral("rt-11"); }));
            repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(1, 10), true));
            settleLoads();
            EXPECT_EQ(repo->queries.back().start, 0);
            EXPECT_EQ(bloc->state().page, 1);
            EXPECT_EQ(bloc->state().requestTransactions.size(), 10u);
            EXPECT_FALSE(LoadingOverlay::instance().isVisible());
            EXPECT_EQ(root->toasts()->toasts().last().toMap().value(QStringLiteral("message")).toString(),
                      S::current().deleteSuccessfully());
        }
    }
}

TEST_F(InboundScreenTest, BackFromTheDetailReloadsPageOneAndAFailedPageOffersRetry) {
    for (const auto& c : pos::test::kCanvases) {
        SCOPED_TRACE(c.name);
        repo->queries.clear();
        repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(1, 10), false));
        open(c);
        vm()->openRow(QStringLiteral("rt-3"));
        ASSERT_EQ(navigator->currentName(), QStringLiteral("/inbound/detail"));
        const size_t before = repo->queries.size();
        navigator->pop(true);
        settleLoads();
        ASSERT_EQ(repo->queries.size(), before + 1);
        EXPECT_EQ(repo->queries.back().start, 0);

        repo->pages.push_back(FakeRequestInboundRepository::failedPage(QStringLiteral("offline")));
        vm()->pullUp();
        settleLoads();
        EXPECT_EQ(vm()->refresher()->footerStatus(), QStringLiteral("failed")) << "never no more data";
        repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(11, 3), true));
        vm()->pullUp();
        settleLoads();
        EXPECT_EQ(repo->queries.back().start, 10) << "the failed page is asked for again";
        EXPECT_EQ(vm()->refresher()->footerStatus(), QStringLiteral("noMore"));
        vm()->pullDown();
        settleLoads();
        EXPECT_EQ(vm()->refresher()->headerStatus(), QStringLiteral("completed"));
        EXPECT_NE(vm()->refresher()->footerStatus(), QStringLiteral("noMore")) << "page 1 offers more again";
    }
}

constexpr const char* kTypePanelHost = R"(
import QtQuick
import Pos.Features.Inventory
Rectangle {
    color: "white"
    Column {
        x: 16; y: 16; width: parent.width - 32; spacing: 16
        DescribeTransTypeWidget { objectName: "panelDestroy"; width: parent.width; showLabel: true
            transactionType: "transfer_from_warehouses_to_destruction"; sourceName: "Central warehouse"; isSourceDeleted: true }
        DescribeTransTypeWidget { width: parent.width; transactionType: "import_from_vendors_to_warehouses"
            sourceName: "Fresh Farm Supplies Company"; destinationName: "Downtown store" }
        DescribeTransTypeWidget { width: parent.width; transactionType: "transfer_from_lost_to_destruction"
            sourceName: "ignored"; destinationName: "ignored" }
        DescribeTransTypeWidget { width: parent.width; transactionType: "transfer_from_warehouses_to_order"; orderId: "1042"
            sourceName: "Kitchen" }
        DescribeTransTypeWidget { width: parent.width; transactionType: "something_else"; sourceName: "A"; destinationName: "B" }
        TransferTypeHintWidget { objectName: "typeLegend"; width: parent.width }
    }
}
)";

TEST_F(InboundScreenTest, TheTypePanelAndItsLegendOnBothCanvases) {
    for (const auto& c : pos::test::kCanvases) {
        for (const char* language : {"en_US", "es_ES", "vi_VN"}) {
            S::load(QString::fromLatin1(language));
            openScreenHost(c.small);
            ASSERT_TRUE(ui->loadString(QString::fromLatin1(kTypePanelHost), c.size)) << ui->errors().toStdString();
            QQuickItem* panel = ui->find(QStringLiteral("panelDestroy"));
            ASSERT_NE(panel, nullptr);
            QQuickItem* strike = inside(panel, QStringLiteral("transStrike"));
            ASSERT_NE(strike, nullptr) << "the deleted source is struck through";
            EXPECT_EQ(strike->property("color").value<QColor>().name(), QStringLiteral("#ff9800"));
            QQuickItem* legend = ui->find(QStringLiteral("typeLegend"));
            ASSERT_NE(legend, nullptr);
            EXPECT_NE(inside(legend, QStringLiteral("legend_order")), nullptr);
            EXPECT_FALSE(ui->screenshot(QStringLiteral("inventory_type_panel_%1_%2").arg(QString::fromLatin1(c.name), QString::fromLatin1(language))).isEmpty());
        }
    }
}

}  // namespace
}  // namespace pos::inventory
