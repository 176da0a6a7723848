// The ingredients page on screen, on both canvases in English, Spanish and Vietnamese: the list
// with its summary and cards, a card's SKU code sheet, the label dialogue and the form, tapped
// through the window and photographed once loading has ended.
#include "../../../common/printer/printer_store.h"
#include "data/models/inventory/ingredient_operations.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/master_data/ingredient/ingredient_form_view_model.h"
#include "presentation/features/inventory/master_data/ingredient/ingredient_label_dialog.h"
#include "presentation/features/inventory/master_data/ingredient/ingredient_list_view_model.h"
#include "presentation/features/inventory/master_data/master_data_test_support.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>

namespace pos::inventory {
namespace {

// An ingredient as the service stores it: bought in kilograms, counted in kilograms and grams.
nlohmann::json shownIngredient(int n, const char* name, const char* sku, double cost, bool active) {
    const std::string id = "ing-" + std::to_string(n);
    return {{"id", id},
            {"name", name},
            {"sku", sku ? nlohmann::json(sku) : nlohmann::json()},
            {"purchaseMeasureCode", "kg"},
            {"costPerUnit", cost},
            {"warningStock", n * 2.0},
            {"active", active},
            {"canDelete", n % 3 != 0},
            {"recipeMeasures", {{{"id", id + "-kg"}, {"measureUnitCode", "kg"}, {"ratio", 1}},
                                {{"id", id + "-g"}, {"measureUnitCode", "g"}, {"ratio", 1000}}}}};
}

nlohmann::json shownUnits() {
    return nlohmann::json::array({{{"id", "unit-kg"}, {"code", "kg"}, {"name", "Kilogram"}, {"type", "default"}},
                                  {{"id", "unit-g"}, {"code", "g"}, {"name", "Gram"}, {"type", "default"}},
                                  {{"id", "unit-l"}, {"code", "l"}, {"name", "Litre"}, {"type", "default"}}});
}

using master_data_test::Language;
constexpr const auto& kIngredientLanguages = master_data_test::kLanguages;

class IngredientScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        test::DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        seed();
        std::shared_ptr<gql::Client> shared = std::move(client);
        repo = std::make_shared<IngredientRepositoryImpl>(shared);
        cubit = std::make_shared<InventoryCubit>(std::make_shared<InventoryRepositoryImpl>(shared), repo);
        test::await(cubit->getAllUnits());
        ASSERT_EQ(cubit->state().units.size(), 3u);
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
        DialogCenter::instance().dismissAll();
        if (cubit) cubit->close();
        S::load(QStringLiteral("en_US"));
    }
    // The four ingredients of the pictures, whatever a test before deleted, and `more` after them.
    void seed(int more = 0) {
        nlohmann::json list = nlohmann::json::array(
            {shownIngredient(1, "Bột mì đa dụng", "FLOUR-0001", 25, true),
             shownIngredient(2, "Đường cát trắng tinh luyện loại một", "SUGAR-0002-EXTRA-LONG", 18.5, true),
             shownIngredient(3, "Sữa tươi", nullptr, 0, false), shownIngredient(4, "Cà phê hạt Robusta", "COFFEE-4", 120, true)});
        for (int i = 0; i < more; ++i) {
            const std::string sku = "EXTRA-" + std::to_string(i);
            list.push_back(shownIngredient(5 + i, "Bơ lạt", sku.c_str(), 10 + i, true));
        }
        service->seed(QStringLiteral("tenant-demo"), {{"units", shownUnits()}, {"ingredients", list}});
    }
    // `withToasts` places the root view's toasts over the screen, as the window has them.
    void open(const test::Canvas& c, const Language& l, int more = 0, bool withToasts = false) {
        seed(more);
        S::load(QString::fromLatin1(l.code));
        openScreenHost(c.small);
        vm = std::make_unique<IngredientListViewModel>(cubit, repo, new IngredientLabelDialog(printers, nullptr));
        ui->setContextObject(QStringLiteral("ingredientTestModel"), vm.get());
        const QString qml = withToasts ? QStringLiteral(
            "import QtQuick\nimport Pos.Features.Inventory\nimport Pos.Shell\nimport Pos.App\n"
            "Item { anchors.fill: parent\n"
            "InventoryIngredientScreen { anchors.fill: parent; model: ingredientTestModel }\n"
            "ToastOverlay {} }") : QStringLiteral(
            "import QtQuick\nimport Pos.Features.Inventory\nimport Pos.Shell\n"
            "InventoryIngredientScreen { anchors.fill: parent; model: ingredientTestModel }");
        ASSERT_TRUE(ui->loadString(qml, c.size)) << ui->errors().toStdString();
        vm->setToasts(root->toasts());
        ASSERT_TRUE(ui->waitFor([&] { return vm->cards().size() == 4 + more; }));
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

    // A drag from the right of a card towards its start, through the window.
    bool swipeCard(int index) {
        QQuickItem* card = ui->findVisible(QStringLiteral("ingredientCard_%1").arg(index));
        if (!card) return false;
        QTest::qWait(320);
        const QPoint from = card->mapToScene(QPointF(card->width() * 0.8, card->height() / 2)).toPoint();
        QTest::mousePress(ui->window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) QTest::mouseMove(ui->window(), from + QPoint(-220 * i / 12, 0), 16);
        QTest::mouseRelease(ui->window(), Qt::LeftButton, {}, from + QPoint(-220, 0), 16);
        QQuickItem* slide = nullptr;
        for (QQuickItem* k : card->findChildren<QQuickItem*>(QStringLiteral("ingredientSlide"))) slide = k;
        return slide && ui->waitFor([&] { return slide->property("isOpen").toBool(); });
    }
    // The visible item of that name among an item's own, at any depth of its visual tree.
    static QQuickItem* inside(QQuickItem* item, const QString& name) {
        for (QQuickItem* k : item->childItems()) {
            if (!k->isVisible()) continue;
            if (k->objectName() == name) return k;
            if (QQuickItem* found = inside(k, name)) return found;
        }
        return nullptr;
    }
    // A tap at the middle of the named item inside one card.
    bool tapInCard(int index, const char* name) {
        QQuickItem* card = ui->findVisible(QStringLiteral("ingredientCard_%1").arg(index));
        if (!card) return false;
        QQuickItem* target = inside(card, QString::fromLatin1(name));
        if (!target) return false;
        QTest::qWait(320);
        ui->clickAt(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)));
        return true;
    }

    std::shared_ptr<IngredientRepository> repo;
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
            // A card names its state in the screen's language.
            const QStringList states = test::visibleTexts(ui->find(QStringLiteral("ingredientList")), QStringLiteral("ingredientStatusText"));
            ASSERT_FALSE(states.isEmpty());
            EXPECT_EQ(states.first(), S::current().invWarehousesStatusActive());
            EXPECT_TRUE(states.contains(S::current().invWarehousesStatusInactive()));
            EXPECT_FALSE(shot(c, l, "list").isEmpty());

            ASSERT_TRUE(tap(QStringLiteral("chip_sku")));
            ASSERT_TRUE(sheetOpen("ingredientQrSheet"));
            QQuickItem* qr = ui->findVisible(QStringLiteral("ingredientQr"));
            ASSERT_NE(qr, nullptr);
            EXPECT_TRUE(qr->property("valid").toBool());
            EXPECT_EQ(qr->property("text").toString(), QStringLiteral("FLOUR-0001"));
            EXPECT_FALSE(shot(c, l, "qr").isEmpty());
            closeSheet("ingredientQrSheet");

            // The print dialogue: the card's button on desktop, a swipe on the card on small devices.
            if (c.small) {
                ASSERT_TRUE(swipeCard(0));
                ASSERT_TRUE(tapInCard(0, "slideAction_print"));
            } else {
                ASSERT_TRUE(tapInCard(0, "ingredientAction_print"));
            }
            ASSERT_TRUE(sheetOpen("ingredientLabelModeSheet"));
            QQuickItem* change = ui->findVisible(QStringLiteral("labelPrinterChange"));
            ASSERT_NE(change, nullptr) << "two printers: Change";
            EXPECT_GE(change->height(), 44);
            EXPECT_FALSE(shot(c, l, "print").isEmpty());
            ASSERT_TRUE(tap(QStringLiteral("labelPrinterChange")));
            ASSERT_TRUE(sheetOpen("ingredientPrinterSheet"));
            EXPECT_FALSE(shot(c, l, "printers").isEmpty());
            ASSERT_TRUE(tap(QStringLiteral("labelPrinter_1")));
            ASSERT_TRUE(ui->waitFor([&] { return vm->labels()->property("printerName").toString() == QStringLiteral("Kitchen labels"); }));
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

            // The purchase unit is chosen on its select sheet.
            ASSERT_TRUE(tap(QStringLiteral("ingredientPurchaseField")));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionRow_2")) != nullptr; }));
            EXPECT_FALSE(shot(c, l, "purchase").isEmpty());
            ASSERT_TRUE(tap(QStringLiteral("selectOptionRow_2")));
            ASSERT_TRUE(ui->waitFor([&] { return vm->formModel()->purchaseCode() == QStringLiteral("l"); }));
            QQuickItem* purchaseLabel = ui->findVisible(QStringLiteral("selectFieldLabel"));
            ASSERT_NE(purchaseLabel, nullptr);
            EXPECT_EQ(purchaseLabel->property("text").toString(), vm->formModel()->purchaseText());
            EXPECT_TRUE(vm->formModel()->purchaseText().startsWith(QStringLiteral("Litre")));

            // The save button lies whole inside the window, above the sheet's bottom edge.
            QQuickItem* save = ui->findVisible(QStringLiteral("ingredientSaveButton"));
            ASSERT_NE(save, nullptr);
            const QRectF saveBox = save->mapRectToScene(QRectF(0, 0, save->width(), save->height()));
            EXPECT_LE(saveBox.bottom(), c.size.height() - 8) << "the save button at the window's edge";
            closeSheet("ingredientFormSheet");
            ASSERT_TRUE(ui->waitFor([&] { return vm->formModel() == nullptr; })) << "closing the sheet reloads";
        }
    }
}

// The page's sheets are made when a person first opens each, not with the page, and an opened
// sheet is kept: opened again, it is the same sheet.
TEST_F(IngredientScreenTest, EachSheetIsMadeOnItsFirstOpeningAndKept) {
    open(test::kDesktopCanvas, kIngredientLanguages[0]);
    QQuickItem* screen = ui->find(QStringLiteral("inventoryIngredientScreen"));
    ASSERT_NE(screen, nullptr);
    const auto made = [&](const char* name) { return screen->findChildren<QObject*>(QString::fromLatin1(name)).size(); };
    for (const char* name : {"ingredientQrSheet", "ingredientFormSheet", "ingredientLabelModeSheet", "ingredientPrinterSheet"})
        EXPECT_EQ(made(name), 0) << name << " made with the page";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(tap(QStringLiteral("chip_sku")));
        ASSERT_TRUE(sheetOpen("ingredientQrSheet"));
        EXPECT_EQ(made("ingredientQrSheet"), 1);
        closeSheet("ingredientQrSheet");

        ASSERT_TRUE(tapInCard(0, "ingredientAction_print"));
        ASSERT_TRUE(sheetOpen("ingredientLabelModeSheet"));
        EXPECT_EQ(made("ingredientLabelModeSheet"), 1);
        EXPECT_EQ(made("ingredientPrinterSheet"), round == 0 ? 0 : 1) << "the printers are made when asked for";
        ASSERT_TRUE(tap(QStringLiteral("labelPrinterChange")));
        ASSERT_TRUE(sheetOpen("ingredientPrinterSheet"));
        EXPECT_EQ(made("ingredientPrinterSheet"), 1);
        closeSheet("ingredientPrinterSheet");
        closeSheet("ingredientLabelModeSheet");

        ASSERT_TRUE(tap(QStringLiteral("ingredientAddButton")));
        ASSERT_TRUE(sheetOpen("ingredientFormSheet"));
        EXPECT_EQ(made("ingredientFormSheet"), 1);
        closeSheet("ingredientFormSheet");
    }
}

// On the phone a list longer than the screen scrolls its last card, chips and all, clear of the
// floating "+" button.
TEST_F(IngredientScreenTest, OnThePhoneTheLastCardEndsAboveTheAddButton) {
    open(test::kSmallCanvas, kIngredientLanguages[2], 6);
    QQuickItem* list = ui->findVisible(QStringLiteral("ingredientList"));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->property("contentHeight").toReal(), list->height()) << "the list scrolls";
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    ASSERT_TRUE(ui->settle());
    QQuickItem* last = ui->findVisible(QStringLiteral("ingredientCard_9"));
    ASSERT_NE(last, nullptr);
    QQuickItem* fab = ui->findVisible(QStringLiteral("ingredientAddFab"));
    ASSERT_NE(fab, nullptr);
    const QRectF lastBox = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
    const QRectF fabBox = fab->mapRectToScene(QRectF(0, 0, fab->width(), fab->height()));
    EXPECT_LE(lastBox.bottom(), fabBox.top()) << "the last card under the + button";
    EXPECT_FALSE(shot(test::kSmallCanvas, kIngredientLanguages[2], "list-end").isEmpty());
}

// On the phone the toast that ends a label print lies whole inside the window once it has slid
// in, its title and message on as many lines as they need.
TEST_F(IngredientScreenTest, OnThePhoneTheLabelPrintsToastStaysInsideTheWindow) {
    open(test::kSmallCanvas, kIngredientLanguages[2], 0, true);
    ASSERT_TRUE(swipeCard(0));
    ASSERT_TRUE(tapInCard(0, "slideAction_print"));
    ASSERT_TRUE(sheetOpen("ingredientLabelModeSheet"));
    ASSERT_TRUE(tap(QStringLiteral("labelModeQr")));
    ASSERT_TRUE(ui->waitFor([&] { return root->toasts()->count() > 0; }, 5000));
    const QString name = QStringLiteral("toast_%1").arg(root->toasts()->toasts().last().toMap().value("id").toInt());
    // It comes in from the window's edge and slides only inwards, never shown in place first and
    // then thrown back out; within the slide's time it rests inside the window.
    std::vector<qreal> places;
    for (int i = 0; i < 14; ++i) {
        if (QQuickItem* t = ui->findVisible(name)) places.push_back(t->x());
        ui->waitForFrame();
        test::spin(40);
    }
    ASSERT_FALSE(places.empty());
    for (size_t i = 1; i < places.size(); ++i) EXPECT_LE(places[i], places[i - 1]) << "the toast moved back out at step " << i;
    ASSERT_TRUE(ui->waitFor([&] {
        QQuickItem* t = ui->findVisible(name);
        return t && t->x() == 0;
    })) << "the toast rests in place";
    ASSERT_TRUE(ui->settle());
    QQuickItem* toast = ui->findVisible(name);
    ASSERT_NE(toast, nullptr);
    const QRectF box = toast->mapRectToScene(QRectF(0, 0, toast->width(), toast->height()));
    EXPECT_GE(box.left(), 8.0);
    EXPECT_LE(box.right(), ui->window()->width() - 8.0);
    EXPECT_GE(box.top(), 0.0);
    for (QQuickItem* item : toast->findChildren<QQuickItem*>())
        if (item->isVisible() && item->property("truncated").toBool())
            ADD_FAILURE() << "cut: " << item->property("text").toString().toStdString();
    EXPECT_FALSE(shot(test::kSmallCanvas, kIngredientLanguages[2], "print-toast").isEmpty());
}

// On the phone a card slid open keeps its name in sight beside print and delete: a long name is
// elided where the actions start, never covered by them.
TEST_F(IngredientScreenTest, OnThePhoneAnOpenCardKeepsItsNameBesideItsActions) {
    open(test::kSmallCanvas, kIngredientLanguages[2]);
    QQuickItem* sugar = nullptr;
    int index = -1;
    for (int i = 0; i < 4 && !sugar; ++i) {
        QQuickItem* card = ui->findVisible(QStringLiteral("ingredientCard_%1").arg(i));
        QQuickItem* name = card ? inside(card, QStringLiteral("ingredientName")) : nullptr;
        if (name && name->property("text").toString().startsWith(QStringLiteral("Đường"))) {
            sugar = card;
            index = i;
        }
    }
    ASSERT_NE(sugar, nullptr);
    ASSERT_TRUE(swipeCard(index));
    ASSERT_TRUE(ui->settle());
    QQuickItem* pane = inside(sugar, QStringLiteral("slideActions"));
    QQuickItem* name = inside(sugar, QStringLiteral("ingredientName"));
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(name, nullptr);
    const double paneLeft = pane->mapToScene(QPointF(0, 0)).x();
    EXPECT_LE(name->mapToScene(QPointF(name->width(), 0)).x(), paneLeft + 0.5) << "the actions cover no part of the name";
    EXPECT_TRUE(name->property("truncated").toBool()) << "the long name is elided beside the actions";
    // Enough of it to read: 96 px at least (the status goes below rather than leave less).
    EXPECT_GE(name->width(), std::min(96.0, name->property("implicitWidth").toDouble()) - 0.5);
    EXPECT_FALSE(shot(test::kSmallCanvas, kIngredientLanguages[2], "card-open").isEmpty());
}

// A swipe on a card of the small layout and its delete action: the question, then the delete at
// the service and the list without it.
TEST_F(IngredientScreenTest, ASwipedCardsDeleteAsksAndRemovesIt) {
    const test::Canvas& phone = test::kSmallCanvas;
    open(phone, kIngredientLanguages[0]);
    ASSERT_TRUE(swipeCard(0));
    EXPECT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("slideAction_delete")) != nullptr; }));
    ASSERT_TRUE(tapInCard(0, "slideAction_delete"));
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->title(), QStringLiteral("Delete Ingredient"));
    EXPECT_FALSE(ui->screenshot(QStringLiteral("inventory-ingredients-delete-phone-en")).isEmpty());
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(ui->waitFor([&] { return vm->cards().size() == 3; }));
    EXPECT_EQ(service->state(QStringLiteral("tenant-demo"))["ingredients"].size(), 3u);
    EXPECT_EQ(vm->cards()[0].toMap().value(QStringLiteral("name")).toString(),
              QStringLiteral("Đường cát trắng tinh luyện loại một"));

    // The milk can be deleted no more and has no SKU: its card has nothing to slide to.
    QQuickItem* milk = ui->findVisible(QStringLiteral("ingredientCard_1"));
    ASSERT_NE(milk, nullptr);
    EXPECT_EQ(inside(milk, QStringLiteral("slideAction_delete")), nullptr);
    EXPECT_EQ(inside(milk, QStringLiteral("slideAction_print")), nullptr);

    // Leaving the screen while the deleted card's row still slides shut: what the list let go of
    // goes with the screen, and nothing of it runs on afterwards.
    closeScreenHost();
    test::spin(300);
}

}  // namespace
}  // namespace pos::inventory
