// The warehouses page on screen against the demo inventory service, on both canvases in English,
// Spanish and Vietnamese: the summary and the cards of every state, the form of an active and of a
// synced warehouse, a swipe on a card of the small layout, tapped through the window and
// photographed once loading has ended.
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/inv_report_repository.h"
#include "data/repositories/inventory/master_data_repositories.h"
#include "generated/s.h"
#include "presentation/features/inventory/screens/warehouse/warehouse_form_view_model.h"
#include "presentation/features/inventory/screens/warehouse/warehouse_list_view_model.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>

namespace pos::inventory {
namespace {

nlohmann::json shownWarehouse(const char* id, const char* name, const char* status, const char* code) {
    return {{"id", id}, {"name", name}, {"code", code ? nlohmann::json(code) : nlohmann::json()}, {"phoneNumber", "028 3822 1234"},
            {"type", "store"}, {"status", status}, {"deletedAt", nullptr}, {"location", nullptr}};
}

nlohmann::json shownWarehouses() {
    nlohmann::json main = shownWarehouse("wh-1", "Kho trung tâm Quận Một (bếp chính)", "active", "WH-CENTRAL-01");
    main["location"] = {{"country", {{"value", "VN"}, {"name", "Việt Nam"}}}, {"state", nullptr},
                        {"city", {{"value", "79"}, {"name", "TP. Hồ Chí Minh"}}}, {"district", {{"value", "760"}, {"name", "Quận 1"}}},
                        {"ward", {{"value", "26734"}, {"name", "Phường Bến Nghé"}}}, {"address", "12 Lê Lợi"}, {"postalCode", nullptr}};
    return nlohmann::json::array({main, shownWarehouse("wh-2", "Bar", "inactive", "WH02"),
                                  shownWarehouse("wh-3", "Airport kiosk", "sync", "SHOP02"), shownWarehouse("wh-4", "", "active", nullptr)});
}

struct WarehouseLanguage {
    const char* code;
    const char* tag;
};
const WarehouseLanguage kWarehouseLanguages[] = {{"en_US", "en"}, {"es_ES", "es"}, {"vi_VN", "vi"}};

class WarehouseScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        test::DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        shared = std::move(client);
        repo = std::make_shared<WarehouseRepositoryImpl>(shared);
        reports = std::make_shared<InvReportRepositoryImpl>(*shared);
    }
    void TearDown() override {
        closeScreenHost();
        vm.reset();
        DialogCenter::instance().dismissAll();
        S::load(QStringLiteral("en_US"));
    }
    void seed() {
        const nlohmann::json stock = {{"wh-1", {{"ing-1", {{"qty", 1500}, {"measureUnitCode", "kg"}}}, {"ing-2", {{"qty", 3}, {"measureUnitCode", "kg"}}}}}};
        const nlohmann::json ingredients = nlohmann::json::array(
            {{{"id", "ing-1"}, {"name", "Flour"}, {"purchaseMeasureCode", "kg"}, {"costPerUnit", 25000}, {"recipeMeasures", nlohmann::json::array()}},
             {{"id", "ing-2"}, {"name", "Salt"}, {"purchaseMeasureCode", "kg"}, {"costPerUnit", 8000}, {"recipeMeasures", nlohmann::json::array()}}});
        service->seed(QStringLiteral("tenant-demo"), {{"warehouses", shownWarehouses()}, {"stock", stock}, {"ingredients", ingredients}});
    }
    void open(const test::Canvas& c, const WarehouseLanguage& l) {
        seed();
        S::load(QString::fromLatin1(l.code));
        openScreenHost(c.small);
        vm = std::make_unique<WarehouseListViewModel>(repo, reports);
        ui->setContextObject(QStringLiteral("warehouseTestModel"), vm.get());
        const QString qml = QStringLiteral(
            "import QtQuick\nimport Pos.Features.Inventory\n"
            "InventoryWarehouseScreen { anchors.fill: parent; model: warehouseTestModel }");
        ASSERT_TRUE(ui->loadString(qml, c.size)) << ui->errors().toStdString();
        vm->setToasts(root->toasts());
        ASSERT_TRUE(ui->waitFor([&] { return !vm->loading() && vm->cards().size() == 4; }));
        ASSERT_TRUE(ui->settle());
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        QTest::qWait(320);
        return ui->click(name);
    }
    QString shot(const test::Canvas& c, const WarehouseLanguage& l, const char* what) {
        ui->settle();
        QTest::qWait(250);  // the cards' fade-in
        return ui->screenshot(QStringLiteral("inventory-warehouses-%1-%2-%3")
                                  .arg(QLatin1String(what), QLatin1String(c.name), QLatin1String(l.tag)));
    }
    bool sheetOpen() {
        return ui->waitFor([&] {
            QQuickItem* screen = ui->find(QStringLiteral("inventoryWarehouseScreen"));
            if (!screen) return false;
            for (QObject* o : screen->findChildren<QObject*>(QStringLiteral("warehouseFormSheet")))
                if (o->property("opened").toBool()) return true;
            return false;
        });
    }
    void closeSheet() {
        QQuickItem* screen = ui->find(QStringLiteral("inventoryWarehouseScreen"));
        ASSERT_NE(screen, nullptr);
        for (QObject* o : screen->findChildren<QObject*>(QStringLiteral("warehouseFormSheet")))
            if (o->property("opened").toBool()) QMetaObject::invokeMethod(o, "close");
        ASSERT_TRUE(ui->waitFor([&] { return vm->formModel() == nullptr; })) << "closing the sheet reloads";
        ASSERT_TRUE(ui->waitFor([&] { return !vm->loading(); }));
    }
    static QQuickItem* inside(QQuickItem* item, const QString& name) {
        for (QQuickItem* k : item->childItems()) {
            if (!k->isVisible()) continue;
            if (k->objectName() == name) return k;
            if (QQuickItem* found = inside(k, name)) return found;
        }
        return nullptr;
    }
    // A card once it has faded in.
    QQuickItem* shownCard(int index) {
        const QString name = QStringLiteral("warehouseCard_%1").arg(index);
        if (!ui->waitFor([&] {
                QQuickItem* card = ui->findVisible(name);
                return card && card->opacity() > 0.99;
            }))
            return nullptr;
        return ui->findVisible(name);
    }
    bool tapCard(int index, double x) {
        QQuickItem* card = shownCard(index);
        if (!card) return false;
        QTest::qWait(320);
        ui->clickAt(card->mapToScene(QPointF(x, card->height() / 2)));
        return true;
    }
    bool swipeCard(int index) {
        QQuickItem* card = shownCard(index);
        if (!card) return false;
        QTest::qWait(320);
        const QPoint from = card->mapToScene(QPointF(card->width() * 0.8, card->height() / 2)).toPoint();
        QTest::mousePress(ui->window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) QTest::mouseMove(ui->window(), from + QPoint(-220 * i / 12, 0), 16);
        QTest::mouseRelease(ui->window(), Qt::LeftButton, {}, from + QPoint(-220, 0), 16);
        QQuickItem* slide = inside(card, QStringLiteral("warehouseSlide"));
        return slide && ui->waitFor([&] { return slide->property("isOpen").toBool(); });
    }
    int indexOf(const QString& name) {
        for (int i = 0; i < vm->cards().size(); ++i)
            if (vm->cards()[i].toMap().value(QStringLiteral("name")).toString() == name) return i;
        return -1;
    }

    std::shared_ptr<gql::Client> shared;
    std::shared_ptr<WarehouseRepository> repo;
    std::shared_ptr<InvReportRepository> reports;
    std::unique_ptr<WarehouseListViewModel> vm;
};

TEST_F(WarehouseScreenTest, TheListItsCardsAndTheForms) {
    for (const test::Canvas& c : test::kCanvases) {
        for (const WarehouseLanguage& l : kWarehouseLanguages) {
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

TEST_F(WarehouseScreenTest, ASwipeDeletesAndASyncedCardDoesNotSlide) {
    open(test::kSmallCanvas, kWarehouseLanguages[0]);
    const int bar = indexOf(QStringLiteral("Bar"));
    ASSERT_TRUE(swipeCard(bar));
    QQuickItem* card = ui->findVisible(QStringLiteral("warehouseCard_%1").arg(bar));
    QQuickItem* action = inside(card, QStringLiteral("slideAction_delete"));
    ASSERT_NE(action, nullptr);
    QTest::qWait(320);
    ui->clickAt(action->mapToScene(QPointF(action->width() / 2, action->height() / 2)));
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_FALSE(ui->screenshot(QStringLiteral("inventory-warehouses-delete-small-en")).isEmpty());
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(ui->waitFor([&] { return !vm->loading() && vm->cards().size() == 3; }));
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

}  // namespace
}  // namespace pos::inventory
