// The units page on screen against the demo inventory service, on both canvases in English,
// Spanish and Vietnamese: the Default and Manual tabs tapped through the window, the cards of
// every state, the edit form of a manual unit (its code fixed) and the create form with a code in
// use, a default card that does nothing on a tap, a kept unit whose delete is inert or that does
// not slide, and a swipe whose delete question is answered by its buttons, photographed once
// loading has ended.
#include "presentation/features/inventory/master_data/master_data_test_support.h"
#include "presentation/features/inventory/master_data/unit/unit_form_view_model.h"
#include "presentation/features/inventory/master_data/unit/unit_list_view_model.h"

namespace pos::inventory {
namespace {

using master_data_test::kLanguages;
using master_data_test::Language;

class UnitScreenTest : public master_data_test::MasterDataScreenTest<UnitListViewModel> {
protected:
    UnitScreenTest() : MasterDataScreenTest({"unit", "InventoryUnitScreen", "inventoryUnitScreen", "units"}) {}
    QString fixture() const override { return QStringLiteral("master-data.json"); }
    void SetUp() override {
        MasterDataScreenTest::SetUp();
        if (HasFatalFailure()) return;
        repo = std::make_shared<UnitRepositoryImpl>(shared);
    }
    void open(const test::Canvas& c, const Language& l) {
        service->reset();
        showPage(c, l, [this] { return std::make_unique<UnitListViewModel>(cubit, repo); });
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui->waitFor([&] { return vm->cards().size() == 2; }));
        ASSERT_TRUE(ui->settle());
    }

    std::shared_ptr<UnitRepository> repo;
};

TEST_F(UnitScreenTest, TheTabsTheCardsAndTheForms) {
    for (const test::Canvas& c : test::kCanvases) {
        for (const Language& l : kLanguages) {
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
    open(test::kSmallCanvas, kLanguages[0]);
    ASSERT_TRUE(tap(QStringLiteral("unitTabManual")));
    ASSERT_TRUE(ui->waitFor([&] { return !vm->defaultTab(); }));
    const int crate = indexOf(QStringLiteral("Crate"));
    ASSERT_TRUE(swipeCard(crate));
    QQuickItem* action = inside(ui->findVisible(QStringLiteral("unitCard_%1").arg(crate)), QStringLiteral("slideAction_delete"));
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(tapIn(action, action->width() / 2, action->height() / 2));
    answerDelete(test::kSmallCanvas, kLanguages[0], "delete", "groupConfirm");
    ASSERT_TRUE(ui->waitFor([&] { return indexOf(QStringLiteral("Crate")) == -1; }));
}

TEST_F(UnitScreenTest, TheDesktopDeleteButtonAsks) {
    open(test::kDesktopCanvas, kLanguages[0]);
    ASSERT_TRUE(tap(QStringLiteral("unitTabManual")));
    ASSERT_TRUE(ui->waitFor([&] { return !vm->defaultTab(); }));
    QQuickItem* card = shownCard(indexOf(QStringLiteral("Crate")));
    ASSERT_NE(card, nullptr);
    QQuickItem* remove = inside(card, QStringLiteral("unitDelete"));
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(tapIn(remove, remove->width() / 2, remove->height() / 2));
    answerDelete(test::kDesktopCanvas, kLanguages[0], "delete", "groupCancel");
    EXPECT_TRUE(asked("DeleteUnit").empty());
    EXPECT_GE(indexOf(QStringLiteral("Crate")), 0);
}

}  // namespace
}  // namespace pos::inventory
