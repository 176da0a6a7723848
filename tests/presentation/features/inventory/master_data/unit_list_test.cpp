// The units page's view models against the demo inventory service: the Default and Manual tabs
// (a unit without type on Manual), the search on the device that the tabs keep, the code badges
// and conversion lines, the empty and failed states, the edit and delete rules of default and
// manual units, and the form's checks, its duplicate-code test and the records it saves.
#include "data/models/inventory/master_data.h"
#include "presentation/features/inventory/common/card_list_model.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"
#include "presentation/features/inventory/master_data/master_data_test_support.h"
#include "presentation/features/inventory/master_data/unit/unit_card.h"
#include "presentation/features/inventory/master_data/unit/unit_form_view_model.h"
#include "presentation/features/inventory/master_data/unit/unit_list_view_model.h"

#include <QSignalSpy>
#include <functional>

namespace pos::inventory {
namespace {

class UnitListTest : public master_data_test::MasterDataTest {
protected:
    QString fixture() const override { return QStringLiteral("master-data.json"); }
    void SetUp() override {
        MasterDataTest::SetUp();
        if (HasFatalFailure()) return;
        repo = std::make_shared<UnitRepositoryImpl>(shared);
    }
    void TearDown() override {
        vm.reset();
        MasterDataTest::TearDown();
    }
    void open() {
        const size_t before = asked("GetUnits").size();
        vm = std::make_unique<UnitListViewModel>(cubit, repo);
        vm->setToasts(&toasts);
        ASSERT_TRUE(test::waitUntil([&] { return asked("GetUnits").size() == before + 1 && !vm->cards().isEmpty(); }));
    }
    QStringList column(const char* key) {
        QStringList out;
        for (const QVariant& c : vm->cards()) out << c.toMap().value(QString::fromLatin1(key)).toString();
        return out;
    }
    void search(const QString& typed) {
        vm->setSearchText(typed);
        ASSERT_TRUE(vm->searchPending());
        vm->flushSearch();
    }
    int indexOf(const QString& name) { return int(column("name").indexOf(name)); }

    std::shared_ptr<UnitRepository> repo;
    std::unique_ptr<UnitListViewModel> vm;
};

TEST_F(UnitListTest, TheListsModelRowsAreTheCardsOfTheTabAndTheQuery) {
    open();
    QAbstractItemModel* model = vm->cardModel();
    const auto rows = [&] {
        QStringList out;
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->data(model->index(row, 0), MasterDataCardModel::CardRole).toMap().value(QStringLiteral("name")).toString();
        return out;
    };
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    struct Step {
        const char* what;
        std::function<void()> take;
        int resets;  // since the start
    };
    const Step steps[] = {
        {"the Default tab", [] {}, 0},
        {"the Manual tab", [&] { vm->selectTab(false); }, 1},
        {"the Manual tab again", [&] { vm->selectTab(false); }, 1},
        {"a query", [&] { search(QStringLiteral("KG")); }, 2},
        {"back to Default with the query", [&] { vm->selectTab(true); }, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.take();
        EXPECT_EQ(resets.count(), step.resets) << "one reset for each change, none for the tab shown";
        EXPECT_EQ(model->rowCount(), vm->cardCount());
        EXPECT_EQ(rows(), column("name"));
    }
    EXPECT_EQ(model->data(model->index(model->rowCount(), 0), MasterDataCardModel::CardRole), QVariant()) << "no row past the last";
}

TEST_F(UnitListTest, TheTabsTheSearchAndTheCodeBadges) {
    open();
    EXPECT_TRUE(vm->defaultTab()) << "the Default tab first";
    EXPECT_EQ(column("name"), (QStringList{QStringLiteral("Kilogram"), QStringLiteral("Litre")}));
    EXPECT_EQ(column("badge"), (QStringList{QStringLiteral("KG"), QStringLiteral("LITR")}));
    EXPECT_EQ(column("typeText"), (QStringList{QStringLiteral("Default"), QStringLiteral("Default")}));
    for (const QVariant& c : vm->cards()) {
        EXPECT_FALSE(c.toMap().value(QStringLiteral("editable")).toBool());
        EXPECT_FALSE(c.toMap().value(QStringLiteral("canDelete")).toBool());
    }

    vm->selectTab(false);
    EXPECT_EQ(column("name"), (QStringList{QStringLiteral("gram"), QStringLiteral("—"), QStringLiteral("Crate"), QStringLiteral("Tin"),
                                           QStringLiteral("Half bag")}))
        << "in the order they came; a unit without type is a manual one";
    EXPECT_EQ(column("badge"), (QStringList{QStringLiteral("GRAM"), QStringLiteral("?"), QStringLiteral("CRAT"), QStringLiteral("TIN"),
                                            QStringLiteral("KG5")}));
    EXPECT_EQ(column("typeText")[2], QStringLiteral("Manual"));
    EXPECT_EQ(column("code"), (QStringList{QString(), QString(), QStringLiteral("crate"), QStringLiteral("tin"), QStringLiteral("kg5")}));
    EXPECT_EQ(column("canDelete"), (QStringList{QStringLiteral("true"), QStringLiteral("true"), QStringLiteral("true"),
                                                QStringLiteral("false"), QStringLiteral("true")}))
        << "a unit in use by an ingredient cannot be deleted";
    EXPECT_EQ(column("editable"), QStringList(5, QStringLiteral("true")));

    // The query stays when the tab changes; nothing is loaded for it.
    const size_t loads = asked("GetUnits").size();
    search(QStringLiteral("KG"));
    EXPECT_EQ(vm->query(), QStringLiteral("kg"));
    EXPECT_EQ(column("name"), QStringList{QStringLiteral("Half bag")}) << "the manual units whose name or code holds kg";
    vm->selectTab(true);
    EXPECT_EQ(column("name"), QStringList{QStringLiteral("Kilogram")});
    EXPECT_EQ(vm->query(), QStringLiteral("kg"));
    search(QStringLiteral("zzz"));
    EXPECT_TRUE(vm->cards().isEmpty());
    EXPECT_EQ(vm->emptyText(), QStringLiteral("No units found"));
    EXPECT_EQ(asked("GetUnits").size(), loads);
    EXPECT_EQ(UnitListViewModel::kSearchDelayMs, 300);

    // The tab shown does not react.
    QSignalSpy redraws(vm.get(), &UnitListViewModel::changed);
    vm->selectTab(true);
    EXPECT_EQ(redraws.count(), 0);
}

TEST_F(UnitListTest, EmptyFoundAndFailed) {
    // Only default units: the Manual tab has none to show, the list is not empty.
    service->seed(QStringLiteral("tenant-demo"), {{"units", nlohmann::json::array({{{"id", "unit-kg"}, {"name", "Kilogram"}, {"code", "kg"}, {"type", "default"}}})}});
    open();
    vm->selectTab(false);
    EXPECT_TRUE(vm->cards().isEmpty());
    EXPECT_EQ(vm->emptyText(), QStringLiteral("No units found"));

    service->fault({{"operationName", "GetUnits"}, {"kind", "errors"}, {"times", 1}});
    vm->load();
    ASSERT_TRUE(test::waitUntil([&] { return vm->failed(); }));
    EXPECT_EQ(vm->emptyText(), QStringLiteral("Error"));

    service->fault({{"operationName", "GetUnits"}, {"kind", "delay"}, {"delayMs", 300}, {"times", 1}});
    service->seed(QStringLiteral("tenant-demo"), {{"units", nlohmann::json::array()}});
    vm->refresh();
    EXPECT_TRUE(vm->refreshing());
    ASSERT_TRUE(test::waitUntil([&] { return !vm->refreshing(); }));
    EXPECT_FALSE(vm->failed());
    EXPECT_EQ(vm->emptyText(), QStringLiteral("No units yet"));
}

TEST(UnitCardText, FactorsBadgesAndWhatAUnitAllows) {
    struct Case {
        const char* what;
        UnitModel unit;
        const char* badge;
        const char* factor;
        bool editable;
        bool canDelete;
    };
    const auto unit = [](std::optional<QString> name, std::optional<QString> code, std::optional<TypeUnitEnum> type,
                         std::optional<double> factor, std::optional<bool> canDelete) {
        UnitModel u;
        u.id = QStringLiteral("u");
        u.name = std::move(name);
        u.code = std::move(code);
        u.type = type;
        u.conversionFactor = factor;
        u.canDelete = canDelete;
        return u;
    };
    const Case cases[] = {
        {"a default kg", unit(QStringLiteral("Kilogram"), QStringLiteral("kg"), TypeUnitEnum::defaultValue, 1000, true), "KG", "×1000", false, false},
        {"a manual litre", unit(QStringLiteral("Litre"), QStringLiteral("litre"), TypeUnitEnum::createManual, 2.5, true), "LITR", "×2.50", true, true},
        {"no code, named gram", unit(QStringLiteral("gram"), std::nullopt, TypeUnitEnum::createManual, 0, false), "GRAM", "", true, false},
        {"neither name nor code", unit(std::nullopt, QString(), std::nullopt, std::nullopt, std::nullopt), "?", "", true, false},
        {"a negative factor", unit(QStringLiteral("Odd"), QStringLiteral("odd"), TypeUnitEnum::createManual, -3, std::nullopt), "ODD", "", true, false},
        {"a small factor", unit(QStringLiteral("Pinch"), QStringLiteral("pinch"), std::nullopt, 0.125, true), "PINC", "×0.13", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QVariantMap card = UnitCard::of(c.unit);
        EXPECT_EQ(card.value(QStringLiteral("badge")).toString(), QString::fromUtf8(c.badge));
        EXPECT_EQ(card.value(QStringLiteral("factorText")).toString(), QString::fromUtf8(c.factor));
        EXPECT_EQ(card.value(QStringLiteral("editable")).toBool(), c.editable);
        EXPECT_EQ(card.value(QStringLiteral("canDelete")).toBool(), c.canDelete);
    }
}

TEST_F(UnitListTest, DeleteAndEditRules) {
    open();
    // A default unit: no form, no question.
    vm->openForm(0);
    EXPECT_EQ(vm->formModel(), nullptr);
    vm->remove(0);
    EXPECT_EQ(DialogCenter::instance().top(), nullptr);

    vm->selectTab(false);
    // A manual unit the back end keeps: editable, not deletable.
    const int tin = indexOf(QStringLiteral("Tin"));
    vm->remove(tin);
    EXPECT_EQ(DialogCenter::instance().top(), nullptr);
    vm->openForm(tin);
    ASSERT_NE(vm->formModel(), nullptr);
    EXPECT_TRUE(vm->formModel()->isEdit());
    vm->formClosed();

    // "Cancel" deletes nothing; "Delete" deletes and reloads.
    vm->remove(indexOf(QStringLiteral("Crate")));
    ASSERT_TRUE(test::waitUntil([&] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->title(), QStringLiteral("Delete Unit"));
    EXPECT_EQ(DialogCenter::instance().top()->message(), QStringLiteral("Are you sure you want to delete this unit?"));
    DialogCenter::instance().top()->back();
    ASSERT_TRUE(test::waitUntil([&] { return DialogCenter::instance().top() == nullptr; }));
    EXPECT_TRUE(asked("DeleteUnit").empty());
    vm->remove(indexOf(QStringLiteral("Crate")));
    ASSERT_TRUE(test::waitUntil([&] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return indexOf(QStringLiteral("Crate")) == -1; }));
    EXPECT_EQ(asked("DeleteUnit").back().value("id", ""), "unit-crate");

    // A refused delete: its toast, the card stays, no reload.
    service->fault({{"operationName", "DeleteUnit"}, {"kind", "errors"}, {"times", 1}});
    const size_t loads = asked("GetUnits").size();
    EXPECT_FALSE(test::await(vm->deleteUnit(QStringLiteral("unit-gram"))));
    EXPECT_EQ(toastMessages(), QStringList{QStringLiteral("Failed to delete unit")});
    EXPECT_EQ(asked("GetUnits").size(), loads);
    EXPECT_GE(indexOf(QStringLiteral("gram")), 0);
}

// ---- The form -------------------------------------------------------------------------------

class UnitFormTest : public UnitListTest {
protected:
    std::unique_ptr<UnitFormViewModel> form(std::optional<UnitModel> u = std::nullopt) {
        return formOn<UnitFormViewModel, UnitDetailCubit>(std::move(u), repo);
    }
};

TEST_F(UnitFormTest, TheChecksAsATable) {
    struct Case {
        const char* what;
        QString name, code;
        QString nameError, codeError;
    };
    const QString n = QStringLiteral("Name is required"), c = QStringLiteral("Code is required");
    const std::vector<Case> cases{
        {"both blank", {}, {}, n, c},
        {"spaces only", QStringLiteral("   "), QStringLiteral("  "), n, c},
        {"no code", QStringLiteral("Sack"), {}, {}, c},
        {"no name", {}, QStringLiteral("sack"), n, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto f = form();
        f->setName(k.name);
        f->setCode(k.code);
        f->save();
        EXPECT_FALSE(f->saving());
        EXPECT_EQ(f->nameError(), k.nameError);
        EXPECT_EQ(f->codeError(), k.codeError);
    }
    EXPECT_TRUE(asked("GetDuplicateCode").empty()) << "no code test for fields that fail";
    EXPECT_TRUE(asked("CreateUnit").empty());
}

TEST_F(UnitFormTest, ACodeInUseIsRefusedAndTheFormIsLockedFromTheFirstTap) {
    auto f = form();
    EXPECT_EQ(f->title(), QStringLiteral("Create Unit"));
    f->setName(QStringLiteral(" Sack "));
    f->setCode(QStringLiteral(" KG "));
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_EQ(f->codeError(), QStringLiteral("Code already exists"));
    EXPECT_EQ(asked("GetDuplicateCode").back().value("id", ""), "KG") << "tested trimmed";
    EXPECT_TRUE(asked("CreateUnit").empty());

    // Another code: the message goes before the new test; a double tap makes one unit.
    service->fault({{"operationName", "GetDuplicateCode"}, {"kind", "delay"}, {"delayMs", 300}, {"times", 1}});
    f->setCode(QStringLiteral(" sack "));
    QSignalSpy closed(f.get(), &UnitFormViewModel::closeRequested);
    f->save();
    EXPECT_TRUE(f->saving()) << "locked while the code is tested";
    EXPECT_TRUE(f->codeError().isEmpty());
    f->save();
    ASSERT_TRUE(test::waitUntil([&] { return !f->saving(); }));
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(asked("CreateUnit").size(), 1u);
    const nlohmann::json sent = lastSent("CreateUnit");
    EXPECT_EQ(sent.value("name", ""), "Sack");
    EXPECT_EQ(sent.value("code", ""), "sack");
    EXPECT_EQ(sent.size(), 2u) << "name and code only";

    // A code test that could not be made blocks the save.
    auto g = form();
    g->setName(QStringLiteral("Bucket"));
    g->setCode(QStringLiteral("bucket"));
    service->fault({{"operationName", "GetDuplicateCode"}, {"kind", "errors"}, {"times", 1}});
    ASSERT_TRUE(saveAndWait(*g));
    EXPECT_EQ(toastMessages(), QStringList{duplicateCheckFailedText()});
    EXPECT_EQ(asked("CreateUnit").size(), 1u);
}

TEST_F(UnitFormTest, AnEditKeepsItsCodeAndAFailedSaveKeepsTheInput) {
    UnitModel tin;
    tin.id = QStringLiteral("unit-tin");
    tin.name = QStringLiteral("Tin");
    tin.code = QStringLiteral("tin");
    tin.type = TypeUnitEnum::createManual;
    auto f = form(tin);
    EXPECT_TRUE(f->isEdit());
    EXPECT_EQ(f->title(), QStringLiteral("Edit Unit"));
    f->setCode(QStringLiteral("can"));
    EXPECT_EQ(f->code(), QStringLiteral("tin")) << "the code is fixed in edit mode";
    f->setName(QStringLiteral(" Tin can "));
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_TRUE(asked("GetDuplicateCode").empty()) << "no code test when editing";
    const nlohmann::json sent = lastSent("UpdateUnit");
    EXPECT_EQ(sent.value("id", ""), "unit-tin");
    EXPECT_EQ(sent.value("name", ""), "Tin can");
    EXPECT_EQ(sent.value("code", ""), "tin");

    // A unit handed in without an id creates one.
    UnitModel noId;
    noId.name = QStringLiteral("Pallet");
    noId.code = QStringLiteral("pallet");
    EXPECT_FALSE(form(noId)->isEdit());

    service->fault({{"operationName", "UpdateUnit"}, {"kind", "errors"}, {"times", 1}});
    auto g = form(tin);
    g->setName(QStringLiteral("Big tin"));
    QSignalSpy closed(g.get(), &UnitFormViewModel::closeRequested);
    ASSERT_TRUE(saveAndWait(*g));
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(g->name(), QStringLiteral("Big tin"));
    EXPECT_EQ(toastMessages(), QStringList{QStringLiteral("Failed to save unit")});
}

}  // namespace
}  // namespace pos::inventory
