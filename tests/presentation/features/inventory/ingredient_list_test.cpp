// The ingredients page's view models over the shared InventoryCubit and a scripted ingredient
// repository: paging, the debounced server search, the summary, failure versus empty, deletes
// (the page before an emptied one), the form's checks and requests, and the label dialogue
// against the fake network printer.
#include "../../common/printer/printer_store.h"
#include "common/core/service_locator.h"
#include "common/queue/queue_manager.h"
#include "data/models/inventory/ingredient_operations.h"
#include "data/repositories/inventory/master_data_repositories.h"
#include "fakes/fake_network_printer.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/features/inventory/blocs/inventory_cubit.h"
#include "presentation/features/inventory/blocs/master_data_detail_cubits.h"
#include "presentation/features/inventory/screens/ingredient/ingredient_card.h"
#include "presentation/features/inventory/screens/ingredient/ingredient_form_view_model.h"
#include "presentation/features/inventory/screens/ingredient/ingredient_label_dialog.h"
#include "presentation/features/inventory/screens/ingredient/ingredient_list_view_model.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/printer_transcript.h"

#include <gtest/gtest.h>
#include <QCoroSignal>
#include <QSignalSpy>
#include <QTimer>

namespace pos::inventory {
namespace {

using namespace std::chrono_literals;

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

struct PageCall {
    qint64 limit;
    qint64 start;
    std::optional<QString> filter;
};

class ScriptedIngredients final : public IngredientRepository {
public:
    std::vector<IngredientModel> rows;
    std::vector<PageCall> pages;
    std::vector<json::OJson> creates;
    std::vector<json::OJson> updates;
    std::vector<QString> deletes;
    std::vector<QString> skuChecks;
    bool failPages = false;
    bool failDuplicateCheck = false;
    bool refuseSaves = false;
    QStringList usedSkus;

    QCoro::Task<IngredientPageOutcome> getIngredients(qint64 limit, qint64 start, std::optional<QString> filter) override {
        pages.push_back({limit, start, filter});
        IngredientPageOutcome out;
        if (failPages) {
            out.failure = QStringLiteral("the inventory service is down");
            co_return out;
        }
        std::vector<IngredientModel> matching;
        for (const IngredientModel& i : rows)
            if (!filter || i.name.value_or(QString()).contains(*filter, Qt::CaseInsensitive)) matching.push_back(i);
        IngredientListModel page;
        page.total = qint64(matching.size());
        for (qint64 k = start; k < qint64(matching.size()) && k < start + limit; ++k) page.data.push_back(matching[size_t(k)]);
        out.value = page;
        co_return out;
    }
    QCoro::Task<DuplicateOutcome> isDuplicateSku(QString sku) override {
        skuChecks.push_back(sku);
        // The answer comes on a later turn of the event loop, as the service's does.
        QTimer turn;
        turn.setSingleShot(true);
        turn.start(0);
        co_await qCoro(&turn, &QTimer::timeout);
        DuplicateOutcome out;
        if (failDuplicateCheck) {
            out.failure = QStringLiteral("no answer");
            co_return out;
        }
        out.value = usedSkus.contains(sku);
        co_return out;
    }
    QCoro::Task<bool> createIngredient(const Input$CreateIngredientRequest& request) override {
        creates.push_back(request.toJson());
        co_return !refuseSaves;
    }
    QCoro::Task<bool> updateIngredient(const Input$UpdateIngredientRequest& request) override {
        updates.push_back(request.toJson());
        co_return !refuseSaves;
    }
    QCoro::Task<bool> deleteIngredient(QString id) override {
        deletes.push_back(id);
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            if (it->id == id) {
                if (!it->canDelete.value_or(false)) co_return false;
                rows.erase(it);
                co_return true;
            }
        }
        co_return false;
    }
};

class ScriptedInventory final : public InventoryRepository {
public:
    std::vector<UnitModel> units;
    QCoro::Task<ListOutcome<VendorModel>> getAllVendors() override {
        co_return ListOutcome<VendorModel>{std::vector<VendorModel>{}, {}};
    }
    QCoro::Task<ListOutcome<WarehouseModel>> getAllWarehouses() override {
        co_return ListOutcome<WarehouseModel>{std::vector<WarehouseModel>{}, {}};
    }
    QCoro::Task<ListOutcome<UnitModel>> getAllUnits() override { co_return ListOutcome<UnitModel>{units, {}}; }
};

class IngredientListTest : public ::testing::Test {
protected:
    void SetUp() override {
        S::load(QStringLiteral("en_US"));
        inventory->units = {listUnit("kg", "Kilogram"), listUnit("g", "Gram"), listUnit("l", "Litre"),
                            listUnit("kg", "Duplicate")};
        cubit = std::make_shared<InventoryCubit>(inventory, repo);
        test::await(cubit->getAllUnits());
    }
    void TearDown() override {
        vm.reset();
        DialogCenter::instance().dismissAll();
        cubit->close();
    }
    // The page after every answer so far.
    void open() {
        vm = std::make_unique<IngredientListViewModel>(cubit, repo, nullptr);
        vm->setToasts(&toasts);
        settle();
    }
    void settle() { test::spin(30); }
    const PageCall& lastPage() { return repo->pages.back(); }
    QStringList toastMessages() {
        QStringList out;
        for (const QVariant& t : toasts.toasts()) out << t.toMap().value(QStringLiteral("message")).toString();
        return out;
    }

    std::shared_ptr<ScriptedIngredients> repo = std::make_shared<ScriptedIngredients>();
    std::shared_ptr<ScriptedInventory> inventory = std::make_shared<ScriptedInventory>();
    std::shared_ptr<InventoryCubit> cubit;
    ToastCenter toasts{nullptr};
    std::unique_ptr<IngredientListViewModel> vm;
};

TEST_F(IngredientListTest, PagesPageSizesAndTheSummary) {
    for (int n = 1; n <= 57; ++n) repo->rows.push_back(listIngredient(n));
    open();
    ASSERT_EQ(repo->pages.size(), 1u);
    EXPECT_EQ(lastPage().limit, 10);
    EXPECT_EQ(lastPage().start, 0);
    EXPECT_FALSE(lastPage().filter.has_value());
    EXPECT_EQ(vm->summary(), QStringLiteral("10 / 57 ingredients"));
    EXPECT_EQ(vm->cards().size(), 10);

    vm->setPage(6);
    settle();
    EXPECT_EQ(lastPage().start, 50);
    EXPECT_EQ(vm->summary(), QStringLiteral("7 / 57 ingredients"));

    vm->setPageSize(20);
    vm->setPage(3);
    vm->setPageSize(50);
    settle();
    EXPECT_EQ(lastPage().start, 0);
    EXPECT_EQ(lastPage().limit, 50);
    EXPECT_EQ(vm->page(), 1);

    repo->rows.resize(7);
    vm->refresh();
    settle();
    EXPECT_EQ(vm->summary(), QStringLiteral("7 ingredients"));
}

TEST_F(IngredientListTest, TheSearchSettlesTrimmedOnPageOneAndClearsItsFilter) {
    for (int n = 1; n <= 30; ++n) repo->rows.push_back(listIngredient(n));
    repo->rows[4].name = QStringLiteral("Flour");
    open();
    vm->setPage(3);
    settle();
    const size_t before = repo->pages.size();
    vm->setSearchText(QStringLiteral("  flo"));
    vm->setSearchText(QStringLiteral("  flour  "));
    EXPECT_TRUE(vm->searchPending());
    EXPECT_EQ(repo->pages.size(), before) << "nothing is asked before the quiet time";
    EXPECT_EQ(IngredientListViewModel::kSearchDelayMs, 300);
    vm->flushSearch();
    settle();
    ASSERT_EQ(repo->pages.size(), before + 1) << "one request for the settled text";
    EXPECT_EQ(lastPage().filter, QStringLiteral("flour"));
    EXPECT_EQ(lastPage().start, 0);
    EXPECT_EQ(vm->cards().size(), 1);

    vm->setSearchText(QStringLiteral("zzz"));
    vm->flushSearch();
    settle();
    EXPECT_EQ(vm->emptyText(), QStringLiteral("No ingredients found"));

    vm->setSearchText(QString());
    vm->flushSearch();
    settle();
    EXPECT_FALSE(lastPage().filter.has_value());
    EXPECT_EQ(vm->cards().size(), 10);
}

TEST_F(IngredientListTest, AFailedLoadShowsTheErrorAndATrulyEmptyListSaysSo) {
    repo->failPages = true;
    open();
    EXPECT_TRUE(vm->failed());
    EXPECT_EQ(vm->emptyText(), QStringLiteral("Error"));
    repo->failPages = false;
    vm->load();
    settle();
    EXPECT_FALSE(vm->failed());
    EXPECT_EQ(vm->emptyText(), QStringLiteral("No ingredients yet"));
    EXPECT_TRUE(vm->summary().isEmpty());
}

TEST_F(IngredientListTest, DeletesReloadAndAnEmptiedPageFallsBackToThePageBefore) {
    for (int n = 1; n <= 51; ++n) repo->rows.push_back(listIngredient(n));
    repo->rows[3].canDelete = false;
    open();
    vm->setPage(6);
    settle();
    ASSERT_EQ(vm->cards().size(), 1);
    EXPECT_TRUE(test::await(vm->deleteIngredient(QStringLiteral("ing-51"))));
    settle();
    EXPECT_EQ(vm->page(), 5);
    EXPECT_EQ(lastPage().start, 40);
    EXPECT_EQ(vm->cards().size(), 10);

    const size_t before = repo->pages.size();
    EXPECT_FALSE(test::await(vm->deleteIngredient(QStringLiteral("ing-4"))));
    settle();
    EXPECT_EQ(repo->pages.size(), before) << "a refused delete does not reload";
    EXPECT_EQ(toastMessages(), QStringList{QStringLiteral("Failed to delete ingredient")});
}

TEST_F(IngredientListTest, TheDeleteAsksFirstAndAClosedFormSheetStillReloads) {
    repo->rows = {listIngredient(1), listIngredient(2)};
    open();
    vm->remove(0);
    settle();
    ASSERT_NE(DialogCenter::instance().top(), nullptr);
    EXPECT_EQ(DialogCenter::instance().top()->title(), QStringLiteral("Delete Ingredient"));
    EXPECT_EQ(DialogCenter::instance().top()->message(), QStringLiteral("Are you sure you want to delete this ingredient?"));
    DialogCenter::instance().top()->back();
    settle();
    EXPECT_TRUE(repo->deletes.empty());
    vm->remove(0);
    settle();
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return vm->cards().size() == 1; }));
    EXPECT_EQ(repo->deletes, std::vector<QString>{QStringLiteral("ing-1")});

    const size_t before = repo->pages.size();
    vm->openForm(-1);
    ASSERT_NE(vm->formModel(), nullptr);
    EXPECT_FALSE(vm->formModel()->isEdit());
    vm->formClosed();
    settle();
    EXPECT_EQ(repo->pages.size(), before + 1);
    EXPECT_TRUE(repo->creates.empty());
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
    ASSERT_EQ(repo->creates.size(), 1u);
    const json::OJson& sent = repo->creates[0];
    EXPECT_EQ(sent.value("name", ""), "Flour");
    EXPECT_EQ(sent.value("purchaseMeasureCode", ""), "kg");
    EXPECT_EQ(sent.value("active", false), true);
    EXPECT_FALSE(sent.contains("costPerUnit"));
    EXPECT_FALSE(sent.contains("warningStock"));
    EXPECT_FALSE(sent.contains("sku"));
    ASSERT_EQ(sent["recipeMeasures"].size(), 1u);
    EXPECT_EQ(sent["recipeMeasures"][0].value("measureUnitCode", ""), "kg");
    EXPECT_EQ(sent["recipeMeasures"][0].value("ratio", 0.0), 1.0);
    EXPECT_TRUE(repo->skuChecks.empty());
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
    repo->usedSkus = {QStringLiteral("USED-1")};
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
    }
    EXPECT_TRUE(repo->creates.empty());
}

TEST_F(IngredientFormTest, AFailedDuplicateCheckBlocksAndAFailedSaveKeepsTheInput) {
    auto f = form();
    f->setName(QStringLiteral("Milk"));
    f->choosePurchaseUnit(QStringLiteral("l"));
    f->setSku(QStringLiteral("MILK-1"));
    repo->failDuplicateCheck = true;
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_TRUE(repo->creates.empty());
    EXPECT_EQ(toastMessages(), QStringList{duplicateCheckFailedText()});

    repo->failDuplicateCheck = false;
    repo->refuseSaves = true;
    QSignalSpy closed(f.get(), &IngredientFormViewModel::closeRequested);
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_EQ(repo->creates.size(), 1u);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(f->name(), QStringLiteral("Milk"));
    EXPECT_EQ(f->sku(), QStringLiteral("MILK-1"));
    EXPECT_TRUE(toastMessages().contains(QStringLiteral("Failed to save ingredient")));

    // A second tap while a save runs starts nothing more.
    repo->refuseSaves = false;
    f->save();
    EXPECT_TRUE(f->saving()) << "locked while the SKU is checked";
    f->save();
    ASSERT_TRUE(test::waitUntil([&] { return !f->saving(); }));
    EXPECT_EQ(repo->creates.size(), 2u);
    EXPECT_EQ(repo->skuChecks.size(), 3u);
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
    IngredientModel i = listIngredient(9, QStringLiteral("SUGAR-009"));
    i.name = QStringLiteral("Sugar");
    i.purchaseMeasureCode = QStringLiteral("kg");
    i.costPerUnit = 12;
    IngredientRecipeMeasureModel kg, locked, unknown;
    kg.measureUnitCode = QStringLiteral("kg");
    kg.ratio = 1;
    locked.measureUnitCode = QStringLiteral("g");
    locked.ratio = 1000;
    locked.canEdit = false;
    unknown.measureUnitCode = QStringLiteral("tbsp");
    unknown.ratio = 66.5;
    i.recipeMeasures = std::vector<IngredientRecipeMeasureModel>{kg, locked, unknown};
    auto f = form(i);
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
    EXPECT_TRUE(repo->skuChecks.empty()) << "an edit never checks the SKU";
    ASSERT_EQ(repo->updates.size(), 1u);
    const json::OJson& sent = repo->updates[0];
    EXPECT_EQ(sent.value("id", ""), "ing-9");
    EXPECT_FALSE(sent.contains("costPerUnit"));
    ASSERT_EQ(sent["recipeMeasures"].size(), 3u);
    EXPECT_EQ(sent["recipeMeasures"][1].value("ratio", 0.0), 1000.0);
    EXPECT_EQ(sent["recipeMeasures"][2].value("measureUnitCode", ""), "tbsp");
    EXPECT_EQ(sent["recipeMeasures"][2].value("ratio", 0.0), 66.5);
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
        bool asked = false;
        QObject::connect(dialog.get(), &IngredientLabelDialog::modeRequested, dialog.get(), [&] { asked = true; });
        dialog->start(std::move(ingredients));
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
