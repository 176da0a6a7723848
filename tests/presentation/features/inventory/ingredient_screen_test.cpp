// The ingredients page on screen, on both canvases in English, Spanish and Vietnamese: the list
// with its summary and cards, a card's SKU code sheet, the label dialogue and the form, tapped
// through the window and photographed once loading has ended.
#include "../../common/printer/printer_store.h"
#include "data/models/inventory/ingredient_operations.h"
#include "data/repositories/inventory/master_data_repositories.h"
#include "generated/s.h"
#include "presentation/features/inventory/blocs/inventory_cubit.h"
#include "presentation/features/inventory/screens/ingredient/ingredient_form_view_model.h"
#include "presentation/features/inventory/screens/ingredient/ingredient_label_dialog.h"
#include "presentation/features/inventory/screens/ingredient/ingredient_list_view_model.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>

namespace pos::inventory {
namespace {

class ShownIngredients final : public IngredientRepository {
public:
    std::vector<IngredientModel> rows;
    QCoro::Task<IngredientPageOutcome> getIngredients(qint64 limit, qint64 start, std::optional<QString>) override {
        IngredientListModel page;
        page.total = qint64(rows.size());
        for (qint64 k = start; k < qint64(rows.size()) && k < start + limit; ++k) page.data.push_back(rows[size_t(k)]);
        co_return IngredientPageOutcome{page, {}};
    }
    QCoro::Task<DuplicateOutcome> isDuplicateSku(QString) override { co_return DuplicateOutcome{false, {}}; }
    QCoro::Task<bool> createIngredient(const Input$CreateIngredientRequest&) override { co_return true; }
    QCoro::Task<bool> updateIngredient(const Input$UpdateIngredientRequest&) override { co_return true; }
    QCoro::Task<bool> deleteIngredient(QString) override { co_return true; }
};

class ShownUnits final : public InventoryRepository {
public:
    QCoro::Task<ListOutcome<VendorModel>> getAllVendors() override {
        co_return ListOutcome<VendorModel>{std::vector<VendorModel>{}, {}};
    }
    QCoro::Task<ListOutcome<WarehouseModel>> getAllWarehouses() override {
        co_return ListOutcome<WarehouseModel>{std::vector<WarehouseModel>{}, {}};
    }
    QCoro::Task<ListOutcome<UnitModel>> getAllUnits() override {
        std::vector<UnitModel> units(3);
        units[0].code = QStringLiteral("kg");
        units[0].name = QStringLiteral("Kilogram");
        units[1].code = QStringLiteral("g");
        units[1].name = QStringLiteral("Gram");
        units[2].code = QStringLiteral("l");
        units[2].name = QStringLiteral("Litre");
        co_return ListOutcome<UnitModel>{units, {}};
    }
};

IngredientModel shownIngredient(int n, const char* name, const char* sku, double cost, bool active) {
    IngredientModel i;
    i.id = QStringLiteral("ing-%1").arg(n);
    i.name = QString::fromUtf8(name);
    if (sku) i.sku = QString::fromUtf8(sku);
    i.active = active;
    i.canDelete = n % 3 != 0;
    i.costPerUnit = cost;
    i.warningStock = n * 2.0;
    UnitModel kg;
    kg.code = QStringLiteral("kg");
    kg.name = QStringLiteral("Kilogram");
    i.purchaseMeasureCode = QStringLiteral("kg");
    i.purchaseMeasureUnit = kg;
    IngredientRecipeMeasureModel m0, m1;
    m0.measureUnitCode = QStringLiteral("kg");
    m0.ratio = 1;
    m0.measureUnit = kg;
    UnitModel g;
    g.code = QStringLiteral("g");
    g.name = QStringLiteral("Gram");
    m1.measureUnitCode = QStringLiteral("g");
    m1.ratio = 1000;
    m1.measureUnit = g;
    i.recipeMeasures = std::vector<IngredientRecipeMeasureModel>{m0, m1};
    return i;
}

struct Language {
    const char* code;
    const char* tag;
};
const Language kIngredientLanguages[] = {{"en_US", "en"}, {"es_ES", "es"}, {"vi_VN", "vi"}};

class IngredientScreenTest : public ::testing::Test, protected test::ScreenHost {
protected:
    void SetUp() override {
        repo->rows = {shownIngredient(1, "Bột mì đa dụng", "FLOUR-0001", 25, true),
                      shownIngredient(2, "Đường cát trắng tinh luyện loại một", "SUGAR-0002-EXTRA-LONG", 18.5, true),
                      shownIngredient(3, "Sữa tươi", nullptr, 0, false),
                      shownIngredient(4, "Cà phê hạt Robusta", "COFFEE-4", 120, true)};
        cubit = std::make_shared<InventoryCubit>(std::make_shared<ShownUnits>(), repo);
        test::await(cubit->getAllUnits());
        POSPrinterDevice a = POSPrinterDevice::create();
        a.id = QStringLiteral("front");
        a.name = QStringLiteral("Front counter");
        a.ip = QStringLiteral("192.168.1.40");
        POSPrinterDevice b = POSPrinterDevice::create();
        b.id = QStringLiteral("kitchen");
        b.name = QStringLiteral("Kitchen labels");
        b.ip = QStringLiteral("192.168.1.41");
        printers->printers = {a, b};
    }
    void TearDown() override {
        closeScreenHost();
        vm.reset();
        cubit->close();
        S::load(QStringLiteral("en_US"));
    }
    void open(const test::Canvas& c, const Language& l) {
        S::load(QString::fromLatin1(l.code));
        openScreenHost(c.small);
        vm = std::make_unique<IngredientListViewModel>(cubit, repo, new IngredientLabelDialog(printers, nullptr));
        ui->setContextObject(QStringLiteral("ingredientTestModel"), vm.get());
        const QString qml = QStringLiteral(
            "import QtQuick\nimport Pos.Features.Inventory\nimport Pos.Shell\n"
            "InventoryIngredientScreen { anchors.fill: parent; model: ingredientTestModel }");
        ASSERT_TRUE(ui->loadString(qml, c.size)) << ui->errors().toStdString();
        vm->setToasts(root->toasts());
        ASSERT_TRUE(ui->waitFor([&] { return vm->cards().size() == 4; }));
        ASSERT_TRUE(ui->settle());
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        QTest::qWait(320);  // the kit's tap throttle: a person's taps lie apart
        return ui->click(name);
    }
    QString shot(const test::Canvas& c, const Language& l, const char* what) {
        ui->settle();
        return ui->screenshot(QStringLiteral("inventory-ingredients-%1-%2-%3")
                                  .arg(QLatin1String(what), QLatin1String(c.name), QLatin1String(l.tag)));
    }
    // Closes an open sheet as a tap beside it does.
    void closeSheet(const char* name) {
        QQuickItem* screen = ui->find(QStringLiteral("inventoryIngredientScreen"));
        ASSERT_NE(screen, nullptr);
        for (QObject* o : screen->findChildren<QObject*>(QString::fromLatin1(name)))
            if (o->property("opened").toBool()) QMetaObject::invokeMethod(o, "close");
        ASSERT_TRUE(ui->waitFor([&] {
            for (QObject* o : screen->findChildren<QObject*>(QString::fromLatin1(name)))
                if (o->property("visible").toBool()) return false;
            return true;
        }));
    }
    bool sheetOpen(const char* name) {
        return ui->waitFor([&] {
            QQuickItem* screen = ui->find(QStringLiteral("inventoryIngredientScreen"));
            if (!screen) return false;
            for (QObject* o : screen->findChildren<QObject*>(QString::fromLatin1(name)))
                if (o->property("opened").toBool()) return true;
            return false;
        });
    }

    std::shared_ptr<ShownIngredients> repo = std::make_shared<ShownIngredients>();
    std::shared_ptr<InventoryCubit> cubit;
    std::shared_ptr<test::PrinterStore> printers = std::make_shared<test::PrinterStore>();
    std::unique_ptr<IngredientListViewModel> vm;
};

TEST_F(IngredientScreenTest, TheListACardsQrSheetTheLabelDialogueAndTheForm) {
    for (const test::Canvas& c : test::kCanvases) {
        for (const Language& l : kIngredientLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + l.tag);
            open(c, l);
            QQuickItem* summary = ui->findVisible(QStringLiteral("ingredientSummary"));
            ASSERT_NE(summary, nullptr);
            EXPECT_TRUE(summary->property("text").toString().startsWith(QStringLiteral("4 ")));
            EXPECT_FALSE(shot(c, l, "list").isEmpty());

            ASSERT_TRUE(tap(QStringLiteral("chip_sku")));
            ASSERT_TRUE(sheetOpen("ingredientQrSheet"));
            QQuickItem* qr = ui->findVisible(QStringLiteral("ingredientQr"));
            ASSERT_NE(qr, nullptr);
            EXPECT_TRUE(qr->property("valid").toBool());
            EXPECT_EQ(qr->property("text").toString(), QStringLiteral("FLOUR-0001"));
            EXPECT_FALSE(shot(c, l, "qr").isEmpty());
            closeSheet("ingredientQrSheet");

            vm->printLabels(0);
            ASSERT_TRUE(sheetOpen("ingredientLabelModeSheet"));
            EXPECT_NE(ui->findVisible(QStringLiteral("labelPrinterChange")), nullptr) << "two printers: Change";
            EXPECT_FALSE(shot(c, l, "print").isEmpty());
            closeSheet("ingredientLabelModeSheet");

            // A tap on the card beside its chips (its icon badge) opens the form.
            QQuickItem* card = ui->findVisible(QStringLiteral("ingredientCard_1"));
            ASSERT_NE(card, nullptr);
            QTest::qWait(320);
            ui->clickAt(card->mapToScene(QPointF(30, card->height() / 2)));
            ASSERT_TRUE(sheetOpen("ingredientFormSheet"));
            ASSERT_NE(vm->formModel(), nullptr);
            EXPECT_TRUE(vm->formModel()->isEdit());
            EXPECT_NE(ui->findVisible(QStringLiteral("ingredientMeasureRow_1")), nullptr);
            EXPECT_FALSE(shot(c, l, "form").isEmpty());
            closeSheet("ingredientFormSheet");
            ASSERT_TRUE(ui->waitFor([&] { return vm->formModel() == nullptr; })) << "closing the sheet reloads";
        }
    }
}

}  // namespace
}  // namespace pos::inventory
