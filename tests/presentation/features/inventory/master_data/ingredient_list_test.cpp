// The ingredients page's view models over the shared InventoryCubit and the demo inventory
// service: paging, the debounced server search, the summary, failure versus empty, deletes (the
// page before an emptied one), the form's checks and requests, and the label dialogue against the
// fake network printer.
#include "../../../common/printer/printer_store.h"
#include "common/core/service_locator.h"
#include "common/queue/queue_manager.h"
#include "data/models/inventory/ingredient_operations.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/master_data/ingredient/ingredient_card.h"
#include "presentation/features/inventory/master_data/ingredient/ingredient_form_view_model.h"
#include "presentation/features/inventory/master_data/ingredient/ingredient_label_dialog.h"
#include "presentation/features/inventory/master_data/ingredient/ingredient_list_view_model.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/printer_transcript.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

#include <algorithm>

namespace pos::inventory {
namespace {

using namespace std::chrono_literals;
using IngredientJson = nlohmann::json;

IngredientModel listIngredient(int n, std::optional<QString> sku = std::nullopt) {
    IngredientModel i;
    i.id = QStringLiteral("ing-%1").arg(n);
    i.name = QStringLiteral("Ingredient %1").arg(n);
    i.sku = std::move(sku);
    i.canDelete = true;
    i.active = true;
    return i;
}

UnitModel listUnit(const char* code, const char* name) {
    UnitModel u;
    u.code = QString::fromLatin1(code);
    u.name = QString::fromLatin1(name);
    return u;
}

// An ingredient as the service stores it: bought and counted in kilograms.
IngredientJson storedIngredient(int n, const std::string& name, bool canDelete = true) {
    const std::string id = "ing-" + std::to_string(n);
    return {{"id", id},
            {"name", name},
            {"sku", "ING-" + std::to_string(n)},
            {"purchaseMeasureCode", "kg"},
            {"active", true},
            {"canDelete", canDelete},
            {"recipeMeasures", {{{"id", "rm-" + std::to_string(n)}, {"measureUnitCode", "kg"}, {"ratio", 1}}}}};
}

IngredientJson storedSeries(int count) {
    IngredientJson out = IngredientJson::array();
    for (int n = 1; n <= count; ++n) out.push_back(storedIngredient(n, "Ingredient " + std::to_string(n)));
    return out;
}

IngredientJson storedUnit(const char* id, const char* code, const char* name) {
    return {{"id", id}, {"code", code}, {"name", name}, {"type", "default"}};
}

// The service's repository, counting the pages it has answered so that a test waits for the
// answer it is about.
class AnsweredIngredients final : public IngredientRepository {
public:
    explicit AnsweredIngredients(std::shared_ptr<gql::Client> client) : inner_(std::move(client)) {}
    QCoro::Task<IngredientPageOutcome> getIngredients(qint64 limit, qint64 start, std::optional<QString> filter) override {
        IngredientPageOutcome out = co_await inner_.getIngredients(limit, start, std::move(filter));
        ++pages;
        co_return out;
    }
    QCoro::Task<DuplicateOutcome> isDuplicateSku(QString sku) override {
        DuplicateOutcome out = co_await inner_.isDuplicateSku(std::move(sku));
        co_return out;
    }
    QCoro::Task<bool> createIngredient(const Input$CreateIngredientRequest& request) override {
        const bool out = co_await inner_.createIngredient(request);
        co_return out;
    }
    QCoro::Task<bool> updateIngredient(const Input$UpdateIngredientRequest& request) override {
        const bool out = co_await inner_.updateIngredient(request);
        co_return out;
    }
    QCoro::Task<bool> deleteIngredient(QString id) override {
        const bool out = co_await inner_.deleteIngredient(std::move(id));
        co_return out;
    }
    size_t pages = 0;

private:
    IngredientRepositoryImpl inner_;
};

class IngredientListTest : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        test::DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        // Two units of one code: the form offers the code once.
        service->seed(QStringLiteral("tenant-demo"),
                      {{"units", {storedUnit("unit-kg", "kg", "Kilogram"), storedUnit("unit-g", "g", "Gram"),
                                  storedUnit("unit-l", "l", "Litre"), storedUnit("unit-kg2", "kg", "Duplicate")}},
                       {"ingredients", IngredientJson::array()}});
        std::shared_ptr<gql::Client> shared = std::move(client);
        repo = std::make_shared<AnsweredIngredients>(shared);
        cubit = std::make_shared<InventoryCubit>(std::make_shared<InventoryRepositoryImpl>(shared), repo);
        test::await(cubit->getAllUnits());
        ASSERT_EQ(cubit->state().units.size(), 4u);
    }
    void TearDown() override {
        vm.reset();
        DialogCenter::instance().dismissAll();
        if (cubit) cubit->close();
    }
    void seedIngredients(const IngredientJson& rows) { service->seed(QStringLiteral("tenant-demo"), {{"ingredients", rows}}); }
    // The page once its first answer is shown.
    void open() {
        vm = std::make_unique<IngredientListViewModel>(cubit, repo, nullptr);
        vm->setToasts(&toasts);
        ASSERT_TRUE(answered(1));
    }
    // The variables of every page asked for so far.
    std::vector<nlohmann::json> pagesAsked() {
        std::vector<nlohmann::json> out;
        for (const auto& r : service->requests()) {
            const auto body = nlohmann::json::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == "GetIngredients")
                out.push_back(body.value("variables", nlohmann::json::object()));
        }
        return out;
    }
    // Waits until `count` pages were answered (and so are shown).
    bool answered(size_t count) {
        return test::waitUntil([&] { return repo->pages >= count; });
    }
    QStringList toastMessages() {
        QStringList out;
        for (const QVariant& t : toasts.toasts()) out << t.toMap().value(QStringLiteral("message")).toString();
        return out;
    }
    int countOf(const char* operation) {
        int n = 0;
        for (const auto& r : service->requests()) {
            const auto body = nlohmann::json::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) ++n;
        }
        return n;
    }

    std::shared_ptr<AnsweredIngredients> repo;
    std::shared_ptr<InventoryCubit> cubit;
    ToastCenter toasts{nullptr};
    std::unique_ptr<IngredientListViewModel> vm;
};

TEST_F(IngredientListTest, PagesPageSizesAndTheSummary) {
    seedIngredients(storedSeries(57));
    open();
    auto asked = pagesAsked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (nlohmann::json{{"start", 0}, {"limit", 10}})) << "no filter without a search";
    EXPECT_EQ(vm->summary(), QStringLiteral("10 / 57 ingredients"));
    EXPECT_EQ(vm->cards().size(), 10);

    vm->setPage(6);
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(pagesAsked().back().value("start", -1), 50);
    EXPECT_EQ(vm->summary(), QStringLiteral("7 / 57 ingredients"));

    // A new page size from page 3 goes back to page 1.
    vm->setPageSize(20);
    ASSERT_TRUE(answered(3));
    vm->setPage(3);
    ASSERT_TRUE(answered(4));
    EXPECT_EQ(pagesAsked().back().value("start", -1), 40);
    vm->setPageSize(50);
    ASSERT_TRUE(answered(5));
    EXPECT_EQ(pagesAsked().back(), (nlohmann::json{{"start", 0}, {"limit", 50}}));
    EXPECT_EQ(vm->page(), 1);

    seedIngredients(storedSeries(7));
    vm->refresh();
    ASSERT_TRUE(answered(6));
    EXPECT_EQ(vm->summary(), QStringLiteral("7 ingredients"));
}

TEST_F(IngredientListTest, TheSearchSettlesTrimmedOnPageOneAndClearsItsFilter) {
    IngredientJson rows = storedSeries(30);
    rows[4]["name"] = "Flour";
    seedIngredients(rows);
    open();
    vm->setPage(3);
    ASSERT_TRUE(answered(2));
    vm->setSearchText(QStringLiteral("  flo"));
    vm->setSearchText(QStringLiteral("  flour  "));
    EXPECT_TRUE(vm->searchPending());
    EXPECT_EQ(IngredientListViewModel::kSearchDelayMs, 300);
    EXPECT_EQ(pagesAsked().size(), 2u) << "nothing is asked before the quiet time";
    vm->flushSearch();
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(pagesAsked().size(), 3u) << "one request for the settled text";
    EXPECT_EQ(pagesAsked().back(), (nlohmann::json{{"start", 0}, {"limit", 10}, {"filter", "flour"}}));
    EXPECT_EQ(vm->cards().size(), 1);

    vm->setSearchText(QStringLiteral("zzz"));
    vm->flushSearch();
    ASSERT_TRUE(answered(4));
    EXPECT_EQ(vm->emptyText(), QStringLiteral("No ingredients found"));

    vm->setSearchText(QString());
    vm->flushSearch();
    ASSERT_TRUE(answered(5));
    EXPECT_FALSE(pagesAsked().back().contains("filter"));
    EXPECT_EQ(vm->cards().size(), 10);
}

TEST_F(IngredientListTest, AFailedLoadShowsTheErrorAndATrulyEmptyListSaysSo) {
    service->fault({{"operationName", "GetIngredients"}, {"kind", "errors"}, {"times", 1}});
    open();
    EXPECT_TRUE(vm->failed());
    EXPECT_EQ(vm->emptyText(), QStringLiteral("Error"));
    EXPECT_FALSE(vm->loading());
    vm->load();
    EXPECT_TRUE(vm->loading()) << "Re-try shows that it asks again";
    ASSERT_TRUE(answered(2));
    EXPECT_TRUE(test::waitUntil([&] { return !vm->loading(); }));
    EXPECT_FALSE(vm->failed());
    EXPECT_EQ(vm->emptyText(), QStringLiteral("No ingredients yet"));
    EXPECT_TRUE(vm->summary().isEmpty());
}

TEST_F(IngredientListTest, DeletesReloadAndAnEmptiedPageFallsBackToThePageBefore) {
    IngredientJson rows = storedSeries(51);
    rows[3]["canDelete"] = false;
    seedIngredients(rows);
    open();
    vm->setPage(6);
    ASSERT_TRUE(answered(2));
    ASSERT_EQ(vm->cards().size(), 1);
    EXPECT_TRUE(test::await(vm->deleteIngredient(QStringLiteral("ing-51"))));
    // Page 6 comes back empty, then page 5 is read.
    ASSERT_TRUE(answered(4));
    EXPECT_EQ(vm->page(), 5);
    EXPECT_EQ(pagesAsked()[2].value("start", -1), 50);
    EXPECT_EQ(pagesAsked()[3].value("start", -1), 40);
    EXPECT_EQ(vm->cards().size(), 10);

    EXPECT_FALSE(test::await(vm->deleteIngredient(QStringLiteral("ing-4"))));
    EXPECT_EQ(toastMessages(), QStringList{QStringLiteral("Failed to delete ingredient")});
    // The next page read is the refresh's own: the refused delete read none.
    vm->refresh();
    ASSERT_TRUE(answered(5));
    EXPECT_EQ(pagesAsked().size(), 5u) << "a refused delete does not reload";
    EXPECT_EQ(service->state(QStringLiteral("tenant-demo"))["ingredients"].size(), 50u);
}

TEST_F(IngredientListTest, TheDeleteAsksFirstAndAClosedFormSheetStillReloads) {
    seedIngredients(IngredientJson::array({storedIngredient(1, "Salt"), storedIngredient(2, "Pepper")}));
    open();
    vm->remove(0);
    ASSERT_TRUE(test::waitUntil([&] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->title(), QStringLiteral("Delete Ingredient"));
    EXPECT_EQ(DialogCenter::instance().top()->message(), QStringLiteral("Are you sure you want to delete this ingredient?"));
    DialogCenter::instance().top()->back();
    ASSERT_TRUE(test::waitUntil([&] { return DialogCenter::instance().top() == nullptr; }));
    EXPECT_EQ(countOf("DeleteIngredient"), 0);
    vm->remove(0);
    ASSERT_TRUE(test::waitUntil([&] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return vm->cards().size() == 1; }));
    ASSERT_EQ(countOf("DeleteIngredient"), 1);
    EXPECT_EQ(vm->cards()[0].toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Pepper"));

    const size_t before = repo->pages;
    vm->openForm(-1);
    ASSERT_NE(vm->formModel(), nullptr);
    EXPECT_FALSE(vm->formModel()->isEdit());
    vm->formClosed();
    ASSERT_TRUE(answered(before + 1));
    EXPECT_EQ(countOf("CreateIngredient"), 0);
}

TEST(IngredientCardTest, ChipsInTheirOrderWithUnitPricesAndCutTexts) {
    S::load(QStringLiteral("en_US"));
    IngredientModel i = listIngredient(1, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    i.purchaseMeasureUnit = listUnit("kg", "Kilogram");
    i.warningStock = 4.6;
    i.costPerUnit = 120;
    IngredientRecipeMeasureModel kg, g, zero;
    kg.ratio = 1;
    kg.measureUnit = listUnit("kg", "Kilogram");
    g.ratio = 1000;
    g.measureUnit = listUnit("g", "Gram");
    zero.ratio = 0;
    zero.measureUnit = listUnit("x", "Box");
    i.recipeMeasures = std::vector<IngredientRecipeMeasureModel>{kg, g, zero};
    i.canDelete = false;
    const QVariantMap card = IngredientCard::of(i);
    QStringList kinds, texts;
    for (const QVariant& c : card.value(QStringLiteral("chips")).toList()) {
        kinds << c.toMap().value(QStringLiteral("kind")).toString();
        texts << c.toMap().value(QStringLiteral("text")).toString();
    }
    EXPECT_EQ(kinds, (QStringList{"sku", "measure", "warning", "measures", "cost", "unitPrice", "unitPrice"}));
    EXPECT_EQ(texts[0], QStringLiteral("ABCDEFGHIJKLMNOP") + QChar(0x2026));
    EXPECT_EQ(texts[2], QStringLiteral("5"));
    EXPECT_EQ(texts[3], QStringLiteral("3"));
    EXPECT_EQ(card.value(QStringLiteral("sku")).toString(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_FALSE(card.value(QStringLiteral("canDelete")).toBool());

    IngredientModel bare;
    const QVariantMap none = IngredientCard::of(bare);
    EXPECT_EQ(none.value(QStringLiteral("name")).toString(), QStringLiteral("—"));
    EXPECT_TRUE(none.value(QStringLiteral("chips")).toList().isEmpty());
    EXPECT_FALSE(none.value(QStringLiteral("active")).toBool());
}

// ---- The form -------------------------------------------------------------------------------

class IngredientFormTest : public IngredientListTest {
protected:
    std::unique_ptr<IngredientFormViewModel> form(std::optional<IngredientModel> ingredient = std::nullopt) {
        auto f = std::make_unique<IngredientFormViewModel>(std::move(ingredient), cubit->state().units,
                                                           std::make_shared<IngredientDetailCubit>(repo));
        f->setToasts(&toasts);
        return f;
    }
    static bool saveAndWait(IngredientFormViewModel& f) {
        f.save();
        return test::waitUntil([&] { return !f.saving(); });
    }
    // The "request" of the last call of `operation` the service received.
    nlohmann::ordered_json lastSent(const char* operation) {
        nlohmann::ordered_json out;
        for (const auto& r : service->requests()) {
            const auto body = nlohmann::ordered_json::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation)
                out = body["variables"]["request"];
        }
        return out;
    }
};

TEST_F(IngredientFormTest, AMinimalIngredientSendsNoCostWarningOrSku) {
    auto f = form();
    EXPECT_EQ(f->unitOptions().size(), 3) << "one unit per code";
    f->setName(QStringLiteral("  Flour "));
    f->choosePurchaseUnit(QStringLiteral("kg"));
    ASSERT_EQ(f->rows().size(), 1);
    const QVariantMap row0 = f->rows()[0].toMap();
    EXPECT_FALSE(row0.value(QStringLiteral("unitEnabled")).toBool());
    EXPECT_FALSE(row0.value(QStringLiteral("ratioEnabled")).toBool());
    EXPECT_FALSE(row0.value(QStringLiteral("removable")).toBool());
    QSignalSpy closed(f.get(), &IngredientFormViewModel::closeRequested);
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(countOf("CreateIngredient"), 1);
    const nlohmann::ordered_json sent = lastSent("CreateIngredient");
    std::vector<std::string> keys = keysOf(sent);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"active", "name", "purchaseMeasureCode", "recipeMeasures"}))
        << "no cost, warning or SKU keys";
    EXPECT_EQ(sent.value("name", ""), "Flour");
    EXPECT_EQ(sent.value("purchaseMeasureCode", ""), "kg");
    EXPECT_EQ(sent.value("active", false), true);
    ASSERT_EQ(sent["recipeMeasures"].size(), 1u);
    EXPECT_EQ(sent["recipeMeasures"][0].value("measureUnitCode", ""), "kg");
    EXPECT_EQ(sent["recipeMeasures"][0].value("ratio", 0.0), 1.0);
    EXPECT_EQ(countOf("GetDuplicateSku"), 0);
    const auto stored = service->state(QStringLiteral("tenant-demo"))["ingredients"];
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].value("name", ""), "Flour");
}

TEST_F(IngredientFormTest, TheChecksRefuseTheSaveWithTheirMessages) {
    struct Case {
        const char* name;
        std::function<void(IngredientFormViewModel&)> fill;
        QString nameError, purchaseError, skuError, rowErrors;
    };
    const auto valid = [](IngredientFormViewModel& f) {
        f.setName(QStringLiteral("Milk"));
        f.choosePurchaseUnit(QStringLiteral("l"));
    };
    const QString ratio = QStringLiteral("Ratio must be greater than 0");
    const std::vector<Case> cases{
        {"nothing typed", [](IngredientFormViewModel&) {}, "Name is required", "Purchase measure unit is required", "", ""},
        {"a ratio of 0",
         [&](IngredientFormViewModel& f) {
             valid(f);
             f.addRecipeMeasure();
             f.chooseRowUnit(1, QStringLiteral("g"));
             f.setRowRatio(1, QStringLiteral("0"));
         },
         "", "", "", ratio},
        {"a ratio of letters",
         [&](IngredientFormViewModel& f) {
             valid(f);
             f.addRecipeMeasure();
             f.chooseRowUnit(1, QStringLiteral("g"));
             f.setRowRatio(1, QStringLiteral("abc"));
         },
         "", "", "", ratio},
        {"an empty new row",
         [&](IngredientFormViewModel& f) {
             valid(f);
             f.addRecipeMeasure();
         },
         "", "", "", QStringLiteral("Measure unit is required|") + ratio},
        {"a SKU of 26 characters",
         [&](IngredientFormViewModel& f) {
             valid(f);
             f.setSku(QString(26, QLatin1Char('A')));
         },
         "", "", "SKU must be 25 characters or less", ""},
        {"a SKU in use",
         [&](IngredientFormViewModel& f) {
             valid(f);
             f.setSku(QStringLiteral("USED-1"));
         },
         "", "", "SKU already exists", ""},
    };
    IngredientJson used = storedIngredient(1, "Yeast");
    used["sku"] = "USED-1";
    seedIngredients(IngredientJson::array({used}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = form();
        c.fill(*f);
        ASSERT_TRUE(saveAndWait(*f));
        EXPECT_EQ(f->nameError(), c.nameError);
        EXPECT_EQ(f->purchaseError(), c.purchaseError);
        EXPECT_EQ(f->skuError(), c.skuError);
        QStringList rowErrors;
        for (const QVariant& r : f->rows()) {
            const QVariantMap m = r.toMap();
            for (const char* key : {"unitError", "ratioError"})
                if (!m.value(QString::fromLatin1(key)).toString().isEmpty())
                    rowErrors << m.value(QString::fromLatin1(key)).toString();
        }
        EXPECT_EQ(rowErrors.join(QLatin1Char('|')), c.rowErrors);
        // What was said of the SKU goes once another is typed.
        f->setSku(f->sku() + QLatin1Char('X'));
        EXPECT_TRUE(f->skuError().isEmpty());
    }
    EXPECT_EQ(countOf("CreateIngredient"), 0);
}

TEST_F(IngredientFormTest, AFailedDuplicateCheckBlocksAndAFailedSaveKeepsTheInput) {
    auto f = form();
    f->setName(QStringLiteral("Milk"));
    f->choosePurchaseUnit(QStringLiteral("l"));
    f->setSku(QStringLiteral("MILK-1"));
    service->fault({{"operationName", "GetDuplicateSku"}, {"kind", "errors"}, {"times", 1}});
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_EQ(countOf("CreateIngredient"), 0);
    EXPECT_EQ(toastMessages(), QStringList{duplicateCheckFailedText()});

    service->fault({{"operationName", "CreateIngredient"}, {"kind", "errors"}, {"times", 1}});
    QSignalSpy closed(f.get(), &IngredientFormViewModel::closeRequested);
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_EQ(countOf("CreateIngredient"), 1);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(f->name(), QStringLiteral("Milk"));
    EXPECT_EQ(f->sku(), QStringLiteral("MILK-1"));
    EXPECT_TRUE(toastMessages().contains(QStringLiteral("Failed to save ingredient")));

    // A second tap while a save runs starts nothing more.
    f->save();
    EXPECT_TRUE(f->saving()) << "locked while the SKU is checked";
    f->save();
    ASSERT_TRUE(test::waitUntil([&] { return !f->saving(); }));
    EXPECT_EQ(countOf("CreateIngredient"), 2);
    EXPECT_EQ(countOf("GetDuplicateSku"), 3);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(service->state(QStringLiteral("tenant-demo"))["ingredients"].size(), 1u) << "one ingredient made";
}

TEST_F(IngredientFormTest, APurchaseUnitALaterRowUsesLeavesBothRowsWithIt) {
    auto f = form();
    f->setName(QStringLiteral("Sugar"));
    f->choosePurchaseUnit(QStringLiteral("kg"));
    f->addRecipeMeasure();
    QStringList offered;
    for (const QVariant& o : f->rows()[1].toMap().value(QStringLiteral("options")).toList())
        offered << o.toMap().value(QStringLiteral("value")).toString();
    EXPECT_EQ(offered, (QStringList{"g", "l"})) << "row 0's unit is not offered again";
    f->chooseRowUnit(1, QStringLiteral("g"));
    f->setRowRatio(1, QStringLiteral("1000"));
    f->choosePurchaseUnit(QStringLiteral("g"));
    EXPECT_EQ(f->rows()[0].toMap().value(QStringLiteral("code")).toString(), QStringLiteral("g"));
    EXPECT_EQ(f->rows()[1].toMap().value(QStringLiteral("code")).toString(), QStringLiteral("g"));
    EXPECT_EQ(f->rows()[0].toMap().value(QStringLiteral("ratio")).toString(), QStringLiteral("1"));
}

TEST_F(IngredientFormTest, AnEditKeepsMeasuresOfUnknownUnitsAndLockedOnesUnchanged) {
    IngredientJson sugar = storedIngredient(9, "Sugar");
    sugar["sku"] = "SUGAR-009";
    sugar["costPerUnit"] = 12;
    sugar["recipeMeasures"] = {{{"id", "rm-9-kg"}, {"measureUnitCode", "kg"}, {"ratio", 1}},
                               {{"id", "rm-9-g"}, {"measureUnitCode", "g"}, {"ratio", 1000}},
                               {{"id", "rm-9-tbsp"}, {"measureUnitCode", "tbsp"}, {"ratio", 66.5}}};
    // The tablespoon was made after this terminal read its units: the form does not offer it.
    auto units = service->state(QStringLiteral("tenant-demo"))["units"];
    units.push_back(storedUnit("unit-tbsp", "tbsp", "Tablespoon"));
    service->seed(QStringLiteral("tenant-demo"), {{"units", units}, {"ingredients", IngredientJson::array({sugar})}});
    open();
    ASSERT_EQ(cubit->state().ingredients.size(), 1u);
    IngredientModel read = cubit->state().ingredients[0];
    ASSERT_TRUE(read.recipeMeasures && read.recipeMeasures->size() == 3u);
    // The gram measure is one the back office locked (the list's documents do not carry it).
    (*read.recipeMeasures)[1].canEdit = false;

    auto f = form(read);
    EXPECT_TRUE(f->isEdit());
    EXPECT_EQ(f->cost(), QStringLiteral("12.0"));
    ASSERT_EQ(f->rows().size(), 3);
    const QVariantMap lockedRow = f->rows()[1].toMap();
    EXPECT_EQ(lockedRow.value(QStringLiteral("ratio")).toString(), QStringLiteral("1000.0"));
    EXPECT_FALSE(lockedRow.value(QStringLiteral("unitEnabled")).toBool());
    EXPECT_FALSE(lockedRow.value(QStringLiteral("ratioEnabled")).toBool());
    EXPECT_FALSE(lockedRow.value(QStringLiteral("removable")).toBool());
    const QVariantMap unknownRow = f->rows()[2].toMap();
    EXPECT_FALSE(unknownRow.value(QStringLiteral("known")).toBool());
    EXPECT_EQ(unknownRow.value(QStringLiteral("unitText")).toString(), QStringLiteral("tbsp"));
    EXPECT_FALSE(unknownRow.value(QStringLiteral("removable")).toBool());

    f->setCost(QString());
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_EQ(countOf("GetDuplicateSku"), 0) << "an edit never checks the SKU";
    ASSERT_EQ(countOf("UpdateIngredient"), 1);
    const nlohmann::ordered_json sent = lastSent("UpdateIngredient");
    EXPECT_EQ(sent.value("id", ""), "ing-9");
    EXPECT_FALSE(sent.contains("costPerUnit"));
    ASSERT_EQ(sent["recipeMeasures"].size(), 3u);
    EXPECT_EQ(sent["recipeMeasures"][1].value("ratio", 0.0), 1000.0);
    EXPECT_EQ(sent["recipeMeasures"][2].value("measureUnitCode", ""), "tbsp");
    EXPECT_EQ(sent["recipeMeasures"][2].value("ratio", 0.0), 66.5);

    // Read back: all three measures kept, the cost gone.
    vm->refresh();
    ASSERT_TRUE(answered(2));
    const IngredientModel back = cubit->state().ingredients.at(0);
    EXPECT_FALSE(back.costPerUnit.has_value());
    ASSERT_TRUE(back.recipeMeasures && back.recipeMeasures->size() == 3u);
    EXPECT_EQ((*back.recipeMeasures)[2].measureUnitCode, QStringLiteral("tbsp"));
    EXPECT_DOUBLE_EQ((*back.recipeMeasures)[2].ratio.value_or(0), 66.5);
}

// ---- Labels ---------------------------------------------------------------------------------

class IngredientLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        S::load(QStringLiteral("en_US"));
        PrinterDeviceBloc::Options options;
        options.closePause = 100ms;
        options.writeTimeout = 1000ms;
        options.connectAttempts = 1;
        options.retryBase = 10ms;
        bloc = std::make_shared<PrinterDeviceBloc>(store, nullptr, nullptr, queue, options);
        dialog = std::make_unique<IngredientLabelDialog>(store, bloc);
        dialog->setToasts(&toasts);
    }
    void TearDown() override {
        dialog.reset();
        queue.disposeAll();
        test::waitUntil([&] { return queue.queueIds().empty(); }, 15000);
    }
    POSPrinterDevice labelPrinter(const char* id, const test::FakeNetworkPrinter& at) {
        POSPrinterDevice d = POSPrinterDevice::create();
        d.id = QString::fromLatin1(id);
        d.name = QString::fromLatin1(id);
        d.ip = at.address();
        d.port = at.port();
        return d;
    }
    // Starts the dialogue and prints in `mode`; answers the toasts' messages.
    QStringList run(std::vector<IngredientModel> ingredients, const QString& mode) {
        // The spy ends with this call; a connection to a local would outlive it and write into a
        // later call's stack at the next question.
        QSignalSpy modeRequested(dialog.get(), &IngredientLabelDialog::modeRequested);
        dialog->start(std::move(ingredients));
        const bool asked = modeRequested.count() > 0;
        if (asked) {
            QSignalSpy printed(dialog.get(), &IngredientLabelDialog::printed);
            dialog->print(mode);
            test::waitUntil([&] { return printed.count() > 0; }, 15000);
        }
        QStringList out;
        for (const QVariant& t : toasts.toasts()) {
            out << t.toMap().value(QStringLiteral("message")).toString();
            toasts.dismiss(t.toMap().value(QStringLiteral("id")).toInt());
        }
        return out;
    }

    std::shared_ptr<test::PrinterStore> store = std::make_shared<test::PrinterStore>();
    QueueManager queue;
    std::shared_ptr<PrinterDeviceBloc> bloc;
    ToastCenter toasts{nullptr};
    std::unique_ptr<IngredientLabelDialog> dialog;
};

TEST_F(IngredientLabelTest, RunsAnswerByToastAndSendOnePictureALabel) {
    test::FakeNetworkPrinter first, second;
    EXPECT_EQ(run({listIngredient(1, QStringLiteral("SKU-1"))}, QStringLiteral("qr")),
              QStringList{QStringLiteral("No label printer connected")});

    store->printers = {labelPrinter("Front", first), labelPrinter("Back", second)};
    EXPECT_EQ(run({listIngredient(1, QStringLiteral("   "))}, QStringLiteral("qr")),
              QStringList{QStringLiteral("Ingredient SKU is required to print label")});
    EXPECT_TRUE(first.connections().empty());

    EXPECT_EQ(run({listIngredient(1, QStringLiteral("SKU-1"))}, QStringLiteral("qr")),
              QStringList{QStringLiteral("Label printed successfully")});
    ASSERT_TRUE(first.waitForClosed(1));
    EXPECT_EQ(test::decodeEscpos(first.connections()[0].bytes).cuts, 1);

    // The printer chosen last is chosen again while the page lives.
    dialog->start({listIngredient(2, QStringLiteral("SKU-2"))});
    dialog->choosePrinter(1);
    EXPECT_EQ(dialog->lastPrinterId(), QStringLiteral("Back"));
    EXPECT_EQ(run({listIngredient(1, QStringLiteral("SKU-1")), listIngredient(2, QStringLiteral("SKU-2")),
                   listIngredient(3, QStringLiteral("SKU-3"))},
                  QStringLiteral("barcode")),
              QStringList{QStringLiteral("3 labels printed successfully")});
    EXPECT_EQ(dialog->printerName(), QStringLiteral("Back"));
    ASSERT_TRUE(second.waitForClosed(1));
    EXPECT_EQ(test::decodeEscpos(second.connections()[0].bytes).cuts, 1);
    EXPECT_TRUE(dialog->canChangePrinter());

    // A SKU beyond ASCII: the barcode tag fails and names the printer, the QR label prints.
    EXPECT_EQ(run({listIngredient(4, QStringLiteral("ĐƯỜNG"))}, QStringLiteral("barcode")),
              QStringList{QStringLiteral("Failed to print label on Back")});
    EXPECT_EQ(run({listIngredient(4, QStringLiteral("ĐƯỜNG"))}, QStringLiteral("qr")),
              QStringList{QStringLiteral("Label printed successfully")});

    // A closed port.
    second.refuse();
    EXPECT_EQ(run({listIngredient(1, QStringLiteral("SKU-1"))}, QStringLiteral("qr")),
              QStringList{QStringLiteral("Failed to print label on Back")});

    // The remembered printer removed: the first is chosen.
    store->printers = {labelPrinter("Front", first)};
    dialog->start({listIngredient(1, QStringLiteral("SKU-1"))});
    EXPECT_EQ(dialog->printerName(), QStringLiteral("Front"));
    EXPECT_FALSE(dialog->canChangePrinter());
}

TEST(IngredientLabelTexts, PrinterNamesConnectionsAndLabelData) {
    S::load(QStringLiteral("en_US"));
    POSPrinterDevice p = POSPrinterDevice::create();
    p.name = QStringLiteral("  ");
    p.modelName = std::nullopt;
    p.connectionName = std::nullopt;
    p.ip = QStringLiteral("10.0.0.7");
    EXPECT_EQ(IngredientLabels::printerDisplayName(p), QStringLiteral("Printers"));
    p.modelName = QStringLiteral(" TM-T82 ");
    EXPECT_EQ(IngredientLabels::printerDisplayName(p), QStringLiteral("TM-T82"));
    EXPECT_TRUE(IngredientLabels::printerConnectionLabel(p).startsWith(QStringLiteral("tcp \u2022 ")));

    IngredientModel i = listIngredient(1, QStringLiteral(" SKU-1 "));
    i.purchaseMeasureCode = QStringLiteral("kg");
    EXPECT_EQ(IngredientLabels::toLabelData(i).sku, QStringLiteral("SKU-1"));
    EXPECT_EQ(IngredientLabels::toLabelData(i).measure, QStringLiteral("kg"));
    i.purchaseMeasureUnit = listUnit("kg", "Kilogram");
    EXPECT_EQ(IngredientLabels::toLabelData(i).measure, QStringLiteral("Kilogram"));
}

}  // namespace
}  // namespace pos::inventory
