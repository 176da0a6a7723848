// The units page on screen against the demo inventory service, on both canvases in English,
// Spanish and Vietnamese: the Default and Manual tabs tapped through the window, the cards of
// every state, the edit form of a manual unit (its code fixed) and the create form with a code in
// use, a default card that does nothing on a tap, a kept unit whose delete is inert or that does
// not slide, and a swipe that deletes, photographed once loading has ended.
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/master_data_repositories.h"
#include "generated/s.h"
#include "presentation/features/inventory/blocs/inventory_cubit.h"
#include "presentation/features/inventory/screens/unit/unit_form_view_model.h"
#include "presentation/features/inventory/screens/unit/unit_list_view_model.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>

namespace pos::inventory {
namespace {

struct UnitLanguage {
    const char* code;
    const char* tag;
};
const UnitLanguage kUnitLanguages[] = {{"en_US", "en"}, {"es_ES", "es"}, {"vi_VN", "vi"}};

class UnitScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    QString fixture() const override { return QStringLiteral("master-data.json"); }
    void SetUp() override {
        test::DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        shared = std::move(client);
        repo = std::make_shared<UnitRepositoryImpl>(shared);
        cubit = std::make_shared<InventoryCubit>(std::make_shared<InventoryRepositoryImpl>(shared),
                                                 std::make_shared<IngredientRepositoryImpl>(shared));
    }
    void TearDown() override {
        // The cards' fade-in ends before the window goes: an animation left running would be
        // stepped on objects already gone.
        if (ui) QTest::qWait(500);
        closeScreenHost();
        vm.reset();
        DialogCenter::instance().dismissAll();
        if (cubit) cubit->close();
        S::load(QStringLiteral("en_US"));
    }
    void open(const test::Canvas& c, const UnitLanguage& l) {
        service->reset();
        S::load(QString::fromLatin1(l.code));
        openScreenHost(c.small);
        vm = std::make_unique<UnitListViewModel>(cubit, repo);
        ui->setContextObject(QStringLiteral("unitTestModel"), vm.get());
        const QString qml = QStringLiteral(
            "import QtQuick\nimport Pos.Features.Inventory\n"
            "InventoryUnitScreen { anchors.fill: parent; model: unitTestModel }");
        ASSERT_TRUE(ui->loadString(qml, c.size)) << ui->errors().toStdString();
        vm->setToasts(root->toasts());
        ASSERT_TRUE(ui->waitFor([&] { return vm->cards().size() == 2; }));
        ASSERT_TRUE(ui->settle());
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        QTest::qWait(320);  // the kit's tap throttle: a person's taps lie apart
        return ui->click(name);
    }
    QString shot(const test::Canvas& c, const UnitLanguage& l, const char* what) {
        ui->settle();
        QTest::qWait(400);  // the cards' fade-in
        return ui->screenshot(
            QStringLiteral("inventory-units-%1-%2-%3").arg(QLatin1String(what), QLatin1String(c.name), QLatin1String(l.tag)));
    }
    QObject* openSheet() {
        QQuickItem* screen = ui->find(QStringLiteral("inventoryUnitScreen"));
        if (!screen) return nullptr;
        for (QObject* o : screen->findChildren<QObject*>(QStringLiteral("unitFormSheet")))
            if (o->property("opened").toBool()) return o;
        return nullptr;
    }
    bool sheetOpen() {
        return ui->waitFor([&] { return openSheet() != nullptr; });
    }
    void closeSheet() {
        QObject* sheet = openSheet();
        ASSERT_NE(sheet, nullptr);
        QMetaObject::invokeMethod(sheet, "close");
        ASSERT_TRUE(ui->waitFor([&] { return vm->formModel() == nullptr; })) << "closing the sheet reloads";
    }
    static QQuickItem* inside(QQuickItem* item, const QString& name) {
        for (QQuickItem* k : item->childItems()) {
            if (!k->isVisible()) continue;
            if (k->objectName() == name) return k;
            if (QQuickItem* found = inside(k, name)) return found;
        }
        return nullptr;
    }
    QQuickItem* shownCard(int index) {
        const QString name = QStringLiteral("unitCard_%1").arg(index);
        if (!ui->waitFor([&] {
                QQuickItem* card = ui->findVisible(name);
                return card && card->opacity() > 0.99;
            }))
            return nullptr;
        return ui->findVisible(name);
    }
    bool tapIn(QQuickItem* item, double x, double y) {
        if (!item) return false;
        QTest::qWait(320);
        ui->clickAt(item->mapToScene(QPointF(x, y)));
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
        QQuickItem* slide = inside(card, QStringLiteral("unitSlide"));
        return slide && ui->waitFor([&] { return slide->property("isOpen").toBool(); });
    }
    int indexOf(const QString& name) {
        for (int i = 0; i < vm->cards().size(); ++i)
            if (vm->cards()[i].toMap().value(QStringLiteral("name")).toString() == name) return i;
        return -1;
    }

    std::shared_ptr<gql::Client> shared;
    std::shared_ptr<UnitRepository> repo;
    std::shared_ptr<InventoryCubit> cubit;
    std::unique_ptr<UnitListViewModel> vm;
};

TEST_F(UnitScreenTest, TheTabsTheCardsAndTheForms) {
    for (const test::Canvas& c : test::kCanvases) {
        for (const UnitLanguage& l : kUnitLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + l.tag);
            open(c, l);
            EXPECT_EQ(ui->findVisible(QStringLiteral("unitAddButton")) != nullptr, !c.small);
            EXPECT_EQ(ui->findVisible(QStringLiteral("unitAddFab")) != nullptr, c.small);
            // Default units: no buttons, and a tap opens nothing.
            QQuickItem* kg = shownCard(0);
            ASSERT_NE(kg, nullptr);
            EXPECT_EQ(inside(kg, QStringLiteral("unitEdit")), nullptr);
            EXPECT_EQ(inside(kg, QStringLiteral("unitBadgeText"))->property("text").toString(), QStringLiteral("KG"));
            EXPECT_FALSE(shot(c, l, "default").isEmpty());
            ASSERT_TRUE(tapIn(kg, kg->width() / 2, kg->height() / 2));
            QTest::qWait(200);
            EXPECT_EQ(vm->formModel(), nullptr);
            EXPECT_EQ(openSheet(), nullptr);

            // The Manual tab, tapped.
            ASSERT_TRUE(tap(QStringLiteral("unitTabManual")));
            ASSERT_TRUE(ui->waitFor([&] { return !vm->defaultTab(); }));
            const int tin = indexOf(QStringLiteral("Tin"));
            QQuickItem* kept = shownCard(tin);
            ASSERT_NE(kept, nullptr);
            if (!c.small) {
                QQuickItem* remove = inside(kept, QStringLiteral("unitDelete"));
                ASSERT_NE(remove, nullptr) << "a kept unit shows its delete, grey";
                ASSERT_TRUE(tapIn(remove, remove->width() / 2, remove->height() / 2));
                QTest::qWait(200);
                EXPECT_EQ(DialogCenter::instance().top(), nullptr) << "and it does nothing";
                EXPECT_EQ(vm->formModel(), nullptr) << "not even the edit under it";
            } else {
                EXPECT_EQ(inside(kept, QStringLiteral("unitSlide"))->property("paneWidth").toDouble(), 0.0) << "nothing to slide";
            }
            EXPECT_FALSE(shot(c, l, "manual").isEmpty());

            // A manual unit's form: the code fixed.
            ASSERT_TRUE(tapIn(kept, 30, kept->height() / 2));
            ASSERT_TRUE(sheetOpen());
            ASSERT_NE(vm->formModel(), nullptr);
            EXPECT_TRUE(vm->formModel()->isEdit());
            ASSERT_TRUE(ui->settle());
            QQuickItem* code = ui->findVisible(QStringLiteral("unitCodeField"));
            ASSERT_NE(code, nullptr);
            EXPECT_FALSE(code->isEnabled());
            QQuickItem* name = ui->findVisible(QStringLiteral("unitNameField"));
            ASSERT_NE(name, nullptr);
            const QPointF namePlace = name->mapToScene(QPointF(0, 0)), codePlace = code->mapToScene(QPointF(0, 0));
            if (c.small)
                EXPECT_GT(codePlace.y(), namePlace.y()) << "name above code";
            else
                EXPECT_GT(codePlace.x(), namePlace.x()) << "name and code side by side";
            EXPECT_FALSE(shot(c, l, "edit").isEmpty());
            closeSheet();

            // Create with a code in use.
            ASSERT_TRUE(tap(c.small ? QStringLiteral("unitAddFab") : QStringLiteral("unitAddButton")));
            ASSERT_TRUE(sheetOpen());
            EXPECT_FALSE(vm->formModel()->isEdit());
            EXPECT_TRUE(ui->findVisible(QStringLiteral("unitCodeField"))->isEnabled());
            vm->formModel()->setName(QStringLiteral("Kilo"));
            vm->formModel()->setCode(QStringLiteral("kg"));
            ASSERT_TRUE(tap(QStringLiteral("unitSaveButton")));
            ASSERT_TRUE(ui->waitFor([&] { return !vm->formModel()->codeError().isEmpty(); }));
            EXPECT_NE(ui->findVisible(QStringLiteral("unitCodeFieldError")), nullptr);
            EXPECT_FALSE(shot(c, l, "create").isEmpty());
            closeSheet();
        }
    }
}

TEST_F(UnitScreenTest, ASwipeDeletesAManualUnit) {
    open(test::kSmallCanvas, kUnitLanguages[0]);
    ASSERT_TRUE(tap(QStringLiteral("unitTabManual")));
    ASSERT_TRUE(ui->waitFor([&] { return !vm->defaultTab(); }));
    const int crate = indexOf(QStringLiteral("Crate"));
    ASSERT_TRUE(swipeCard(crate));
    QQuickItem* action = inside(ui->findVisible(QStringLiteral("unitCard_%1").arg(crate)), QStringLiteral("slideAction_delete"));
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(tapIn(action, action->width() / 2, action->height() / 2));
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(ui->waitFor([&] { return indexOf(QStringLiteral("Crate")) == -1; }));
}

}  // namespace
}  // namespace pos::inventory
