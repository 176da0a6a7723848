// The warehouses page on screen against the demo inventory service, on both canvases in English,
// Spanish and Vietnamese: the summary and the cards of every state, the form of an active warehouse
// and of a synced one, the locations a save sends, a swipe on a card of the small layout with the delete question answered by its buttons, tapped through the
// window and photographed once loading has ended.
#include "data/repositories/inventory/reports/inv_report_repository.h"
#include "presentation/features/inventory/master_data/master_data_test_support.h"
#include "presentation/features/inventory/master_data/warehouse/warehouse_form_view_model.h"
#include "presentation/features/inventory/master_data/warehouse/warehouse_list_view_model.h"

namespace pos::inventory {
namespace {

using master_data_test::kLanguages;
using master_data_test::Language;
using master_data_test::Place;
using master_data_test::placeJson;

nlohmann::json shownWarehouse(const char* id, const char* name, const char* status, const char* code, Place place) {
    return {{"id", id}, {"name", name}, {"code", code ? nlohmann::json(code) : nlohmann::json()}, {"phoneNumber", "028 3822 1234"},
            {"type", "store"}, {"status", status}, {"deletedAt", nullptr}, {"location", placeJson(place)}};
}

nlohmann::json shownWarehouses() {
    return nlohmann::json::array({shownWarehouse("wh-1", "Kho trung tâm Quận Một (bếp chính)", "active", "WH-CENTRAL-01", Place::Edited),
                                  shownWarehouse("wh-2", "Bar", "inactive", "WH02", Place::SameDistrict),
                                  shownWarehouse("wh-3", "Airport kiosk", "sync", "SHOP02", Place::OtherDistrict),
                                  shownWarehouse("wh-4", "", "active", nullptr, Place::OtherCity)});
}

class WarehouseScreenTest : public master_data_test::MasterDataScreenTest<WarehouseListViewModel> {
protected:
    WarehouseScreenTest()
        : MasterDataScreenTest({"warehouse", "InventoryWarehouseScreen", "inventoryWarehouseScreen", "warehouses"}) {}
    void SetUp() override {
        MasterDataScreenTest::SetUp();
        if (HasFatalFailure()) return;
        repo = std::make_shared<WarehouseRepositoryImpl>(shared);
        reports = std::make_shared<InvReportRepositoryImpl>(*shared);
    }
    void seed() {
        const nlohmann::json stock = {{"wh-1", {{"ing-1", {{"qty", 1500}, {"measureUnitCode", "kg"}}}, {"ing-2", {{"qty", 3}, {"measureUnitCode", "kg"}}}}}};
        const nlohmann::json ingredients = nlohmann::json::array(
            {{{"id", "ing-1"}, {"name", "Flour"}, {"purchaseMeasureCode", "kg"}, {"costPerUnit", 25000}, {"recipeMeasures", nlohmann::json::array()}},
             {{"id", "ing-2"}, {"name", "Salt"}, {"purchaseMeasureCode", "kg"}, {"costPerUnit", 8000}, {"recipeMeasures", nlohmann::json::array()}}});
        service->seed(QStringLiteral("tenant-demo"), {{"warehouses", shownWarehouses()}, {"stock", stock}, {"ingredients", ingredients}});
    }
    void open(const test::Canvas& c, const Language& l) {
        seed();
        showPage(c, l, [this] { return std::make_unique<WarehouseListViewModel>(repo, reports); });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui->waitFor([&] { return !vm->loading() && !vm->figuresLoading() && vm->cards().size() == 4; }));
        ASSERT_TRUE(ui->settle());
    }
    void closeSheet() {
        MasterDataScreenTest::closeSheet();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui->waitFor([&] { return !vm->loading() && !vm->figuresLoading(); }));
    }
    bool tapCard(int index, double x) {
        QQuickItem* card = shownCard(index);
        return card && tapIn(card, x, card->height() / 2);
    }

    std::shared_ptr<WarehouseRepository> repo;
    std::shared_ptr<InvReportRepository> reports;
};

TEST_F(WarehouseScreenTest, TheListItsCardsAndTheForms) {
    for (const test::Canvas& c : test::kCanvases) {
        for (const Language& l : kLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + l.tag);
            open(c, l);
            EXPECT_NE(ui->findVisible(QStringLiteral("warehouseSummary")), nullptr);
            EXPECT_EQ(ui->findVisible(QStringLiteral("warehouseSyncButton")) != nullptr, !c.small) << "Sync only on desktop";
            EXPECT_EQ(ui->findVisible(QStringLiteral("warehousePager")) != nullptr, !c.small);
            EXPECT_NE(ui->findVisible(QStringLiteral("warehouseSyncTag")), nullptr);
            EXPECT_NE(ui->findVisible(QStringLiteral("warehousePill_stock")), nullptr);
            EXPECT_FALSE(shot(c, l, "list").isEmpty());

            // An active warehouse's form.
            const int main = indexOf(QStringLiteral("Kho trung tâm Quận Một (bếp chính)"));
            ASSERT_GE(main, 0);
            ASSERT_TRUE(tapCard(main, 30));
            ASSERT_TRUE(sheetOpen());
            ASSERT_NE(vm->formModel(), nullptr);
            EXPECT_TRUE(vm->formModel()->isEdit());
            EXPECT_NE(ui->findVisible(QStringLiteral("warehouseStatusActive")), nullptr);
            QQuickItem* save = ui->findVisible(QStringLiteral("warehouseSaveButton"));
            ASSERT_NE(save, nullptr);
            const QRectF box = save->mapRectToScene(QRectF(0, 0, save->width(), save->height()));
            EXPECT_LE(box.bottom(), c.size.height() - 8);
            EXPECT_FALSE(shot(c, l, "form").isEmpty());
            closeSheet();

            // A synced warehouse: read-only, no status and no button.
            const int sync = indexOf(QStringLiteral("Airport kiosk"));
            ASSERT_TRUE(tapCard(sync, 30));
            ASSERT_TRUE(sheetOpen());
            EXPECT_TRUE(vm->formModel()->readOnly());
            EXPECT_EQ(ui->findVisible(QStringLiteral("warehouseSaveButton")), nullptr);
            EXPECT_EQ(ui->findVisible(QStringLiteral("warehouseStatusActive")), nullptr);
            EXPECT_FALSE(shot(c, l, "synced").isEmpty());
            closeSheet();

            // Create: the add button (desktop) or the floating one.
            ASSERT_TRUE(tap(c.small ? QStringLiteral("warehouseAddFab") : QStringLiteral("warehouseAddButton")));
            ASSERT_TRUE(sheetOpen());
            EXPECT_FALSE(vm->formModel()->isEdit());
            ASSERT_TRUE(tap(QStringLiteral("warehouseSaveButton")));
            ASSERT_TRUE(ui->waitFor([&] { return !vm->formModel()->nameError().isEmpty(); }));
            EXPECT_NE(ui->findVisible(QStringLiteral("warehouseNameFieldError")), nullptr);
            EXPECT_FALSE(shot(c, l, "create").isEmpty());
            closeSheet();
        }
    }
}

TEST_F(WarehouseScreenTest, ASwipeAsksAndASyncedCardDoesNotSlide) {
    open(test::kSmallCanvas, kLanguages[0]);
    const int bar = indexOf(QStringLiteral("Bar"));
    auto tapDelete = [&] {
        ASSERT_TRUE(swipeCard(bar));
        QQuickItem* action = inside(ui->findVisible(QStringLiteral("warehouseCard_%1").arg(bar)), QStringLiteral("slideAction_delete"));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(tapIn(action, action->width() / 2, action->height() / 2));
    };
    // Cancel keeps the warehouse; Delete removes it.
    tapDelete();
    answerDelete(test::kSmallCanvas, kLanguages[0], "delete", "groupCancel");
    EXPECT_TRUE(asked("DeleteWarehouse").empty());
    EXPECT_EQ(indexOf(QStringLiteral("Bar")), bar);
    tapDelete();
    answerDelete(test::kSmallCanvas, kLanguages[0], "delete", "groupConfirm");
    ASSERT_TRUE(ui->waitFor([&] { return !vm->loading() && !vm->figuresLoading() && vm->cards().size() == 3; }));
    EXPECT_EQ(indexOf(QStringLiteral("Bar")), -1);

    // A synced warehouse has nothing to slide to.
    const int sync = indexOf(QStringLiteral("Airport kiosk"));
    ASSERT_GE(sync, 0);
    QQuickItem* synced = shownCard(sync);
    ASSERT_NE(synced, nullptr);
    QQuickItem* slide = inside(synced, QStringLiteral("warehouseSlide"));
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->property("paneWidth").toDouble(), 0.0);
}

TEST_F(WarehouseScreenTest, TheDesktopDeleteButtonAsks) {
    open(test::kDesktopCanvas, kLanguages[0]);
    QQuickItem* card = shownCard(indexOf(QStringLiteral("Bar")));
    ASSERT_NE(card, nullptr);
    QQuickItem* remove = inside(card, QStringLiteral("warehouseDelete"));
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(tapIn(remove, remove->width() / 2, remove->height() / 2));
    answerDelete(test::kDesktopCanvas, kLanguages[0], "delete", "groupCancel");
    EXPECT_TRUE(asked("DeleteWarehouse").empty());
}

TEST_F(WarehouseScreenTest, ASaveSendsTheLocationOfTheAddressLine) {
    checkTheLocationsSent(
        [this] {
            open(test::kDesktopCanvas, kLanguages[0]);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(tapCard(indexOf(QStringLiteral("Kho trung tâm Quận Một (bếp chính)")), 30));
        },
        [this] {
            open(test::kDesktopCanvas, kLanguages[0]);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(tap(QStringLiteral("warehouseAddButton")));
        },
        "UpdateWarehouse", "CreateWarehouse");
}

}  // namespace
}  // namespace pos::inventory
