// The warehouses page's view models against the demo inventory service: the page and the stock
// figures read side by side (a pull to refresh ending after both), the search texts sent, the
// compact figures and the summary, the synchronisation, the delete rules, failures, and the form's
// checks and the records it saves.
#include "common/utils/money_format.h"
#include "data/models/inventory/stock_report_models.h"
#include "data/repositories/inventory/reports/inv_report_repository.h"
#include "presentation/features/inventory/common/card_list_model.h"
#include "presentation/features/inventory/master_data/master_data_common.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"
#include "presentation/features/inventory/master_data/master_data_test_support.h"
#include "presentation/features/inventory/master_data/warehouse/warehouse_card.h"
#include "presentation/features/inventory/master_data/warehouse/warehouse_form_view_model.h"
#include "presentation/features/inventory/master_data/warehouse/warehouse_list_view_model.h"

#include <QSignalSpy>

namespace pos::inventory {
namespace {

using WarehouseJson = nlohmann::json;

WarehouseJson storedWarehouse(const char* id, const char* name, const char* status, const char* code = nullptr) {
    return {{"id", id},
            {"name", name},
            {"code", code ? WarehouseJson(code) : WarehouseJson()},
            {"phoneNumber", "0281000100"},
            {"type", "store"},
            {"status", status},
            {"deletedAt", nullptr},
            {"location", nullptr}};
}

// The warehouses of the page's fixtures: one of each card state.
WarehouseJson storedWarehouses() {
    WarehouseJson alpha = storedWarehouse("wh-a", "Alpha store", "active", "A1");
    alpha["location"] = {{"country", {{"value", "VN"}, {"name", "Viet Nam"}}},
                         {"state", nullptr},
                         {"city", {{"value", "79"}, {"name", "Ho Chi Minh City"}}},
                         {"district", {{"value", "760"}, {"name", "District 1"}}},
                         {"ward", {{"value", "26734"}, {"name", "Ben Nghe"}}},
                         {"address", "12 Le Loi"},
                         {"postalCode", nullptr}};
    WarehouseJson gone = storedWarehouse("wh-d", "Deleted room", "active", "D9");
    gone["deletedAt"] = "2026-01-01T00:00:00.000Z";
    return WarehouseJson::array({alpha, storedWarehouse("wh-b", "Bravo kitchen", "inactive"),
                                 storedWarehouse("wh-s", "Shop counter", "SYNC", "SHOP1"), gone,
                                 storedWarehouse("wh-n", "", "active")});
}

WarehouseJson storedStock() {
    return {{"wh-a", {{"ing-1", {{"qty", 10}, {"measureUnitCode", "kg"}}}, {"ing-2", {{"qty", 5}, {"measureUnitCode", "kg"}}}}},
            {"wh-b", {{"ing-1", {{"qty", 0}, {"measureUnitCode", "kg"}}}}}};
}

WarehouseJson stockIngredients() {
    return WarehouseJson::array(
        {{{"id", "ing-1"}, {"name", "Flour"}, {"purchaseMeasureCode", "kg"}, {"costPerUnit", 2.5}, {"recipeMeasures", WarehouseJson::array()}},
         {{"id", "ing-2"}, {"name", "Coffee"}, {"purchaseMeasureCode", "kg"}, {"costPerUnit", 100}, {"recipeMeasures", WarehouseJson::array()}}});
}

// The service's warehouse repository, counting the pages it has answered.
class AnsweredWarehouses final : public WarehouseRepository {
public:
    explicit AnsweredWarehouses(std::shared_ptr<gql::Client> client) : inner_(std::move(client)) {}
    QCoro::Task<WarehousePageOutcome> getWarehouses(std::optional<QString> filter, qint64 limit, qint64 start) override {
        WarehousePageOutcome out = co_await inner_.getWarehouses(std::move(filter), limit, start);
        ++pages;
        co_return out;
    }
    QCoro::Task<bool> syncWarehouses() override {
        const bool out = co_await inner_.syncWarehouses();
        co_return out;
    }
    QCoro::Task<bool> createWarehouse(WarehouseModel w) override {
        const bool out = co_await inner_.createWarehouse(std::move(w));
        co_return out;
    }
    QCoro::Task<bool> updateWarehouse(WarehouseModel w) override {
        const bool out = co_await inner_.updateWarehouse(std::move(w));
        co_return out;
    }
    QCoro::Task<bool> deleteWarehouse(QString id) override {
        const bool out = co_await inner_.deleteWarehouse(std::move(id));
        co_return out;
    }
    size_t pages = 0;

private:
    WarehouseRepositoryImpl inner_;
};

class WarehouseListTest : public master_data_test::MasterDataTest {
protected:
    void SetUp() override {
        MasterDataTest::SetUp();
        if (HasFatalFailure()) return;
        service->seed(QStringLiteral("tenant-demo"),
                      {{"warehouses", storedWarehouses()}, {"stock", storedStock()}, {"ingredients", stockIngredients()}});
        repo = std::make_shared<AnsweredWarehouses>(shared);
        reports = std::make_shared<InvReportRepositoryImpl>(*shared);
    }
    void TearDown() override {
        vm.reset();
        MasterDataTest::TearDown();
    }
    void open() {
        vm = std::make_unique<WarehouseListViewModel>(repo, reports);
        vm->setToasts(&toasts);
        ASSERT_TRUE(settled());
    }
    // The load under way has answered, the page and the stock figures, and is shown.
    bool settled() { return test::waitUntil([&] { return !vm->loading() && !vm->figuresLoading(); }); }
    QStringList names() {
        QStringList out;
        for (const QVariant& c : vm->cards()) out << c.toMap().value(QStringLiteral("name")).toString();
        return out;
    }
    QVariantMap card(const QString& name) {
        for (const QVariant& c : vm->cards())
            if (c.toMap().value(QStringLiteral("name")).toString() == name) return c.toMap();
        return {};
    }
    QString summaryValue(int i) { return vm->summary().value(i).toMap().value(QStringLiteral("value")).toString(); }

    std::shared_ptr<AnsweredWarehouses> repo;
    std::shared_ptr<InvReportRepository> reports;
    std::unique_ptr<WarehouseListViewModel> vm;
};

TEST_F(WarehouseListTest, OpeningReadsThePageAndTheStockSideBySide) {
    service->fault({{"operationName", "GetWarehousesPaginated"}, {"kind", "delay"}, {"delayMs", 400}, {"times", 1}});
    vm = std::make_unique<WarehouseListViewModel>(repo, reports);
    EXPECT_TRUE(vm->loading());
    ASSERT_TRUE(test::waitUntil([&] { return !asked("GetWarehouseStockValues").empty(); }));
    EXPECT_EQ(repo->pages, 0u) << "the stock figures are asked for while the page is still on its way";
    ASSERT_TRUE(settled());
    const auto pages = asked("GetWarehousesPaginated");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (nlohmann::json{{"start", 0}, {"limit", 10}, {"sort", "name:asc"}}));
    EXPECT_EQ(asked("GetWarehouseStockValues")[0], (nlohmann::json{{"onlyGetActive", false}}));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("—"), QStringLiteral("Alpha store"), QStringLiteral("Bravo kitchen"),
                                    QStringLiteral("Shop counter")}))
        << "sorted by name, the deleted one left out";

    // Cards: the stock pills, the address, the synced one grey and not deletable.
    const QVariantMap alpha = card(QStringLiteral("Alpha store"));
    EXPECT_TRUE(alpha.value(QStringLiteral("hasStock")).toBool());
    EXPECT_EQ(alpha.value(QStringLiteral("stockText")).toString(), QStringLiteral("2 stock"));
    EXPECT_EQ(alpha.value(QStringLiteral("address")).toString(),
              QStringLiteral("12 Le Loi, Ben Nghe, District 1, Ho Chi Minh City, Viet Nam"));
    EXPECT_EQ(alpha.value(QStringLiteral("code")).toString(), QStringLiteral("A1"));
    const QVariantMap shop = card(QStringLiteral("Shop counter"));
    EXPECT_TRUE(shop.value(QStringLiteral("isSync")).toBool()) << "SYNC in capitals is synced";
    EXPECT_FALSE(shop.value(QStringLiteral("canDelete")).toBool());
    EXPECT_FALSE(card(QStringLiteral("Bravo kitchen")).value(QStringLiteral("isSync")).toBool());

    // The summary: the total, "Active" of the page only (exactly "active"), the sums of all figures.
    ASSERT_EQ(vm->summary().size(), 4);
    EXPECT_EQ(summaryValue(0), QStringLiteral("4"));
    EXPECT_EQ(summaryValue(1), QStringLiteral("2"));
    EXPECT_EQ(summaryValue(2), QStringLiteral("2"));
    EXPECT_EQ(summaryValue(3), formatCurrency(525, CurrencyFormat{.isCent = false}));

    // A pull to refresh ends with the stock figures' answer, not before.
    service->fault({{"operationName", "GetWarehouseStockValues"}, {"kind", "delay"}, {"delayMs", 300}, {"times", 1}});
    WarehouseJson more = storedStock();
    more["wh-b"]["ing-1"]["qty"] = 4;
    service->seed(QStringLiteral("tenant-demo"), {{"stock", more}});
    vm->refresh();
    EXPECT_TRUE(vm->refreshing());
    ASSERT_TRUE(test::waitUntil([&] { return !vm->refreshing(); }));
    EXPECT_EQ(summaryValue(2), QStringLiteral("3")) << "the refresh ended after the stock figures came";
}

TEST_F(WarehouseListTest, ThePageIsShownBeforeTheStockFiguresComeAndTheyFillItIn) {
    service->fault({{"operationName", "GetWarehouseStockValues"}, {"kind", "delay"}, {"delayMs", 400}, {"times", 1}});
    vm = std::make_unique<WarehouseListViewModel>(repo, reports);
    ASSERT_TRUE(test::waitUntil([&] { return !vm->loading(); }));
    ASSERT_TRUE(vm->figuresLoading()) << "the page answered first";
    EXPECT_EQ(vm->cardCount(), 4);
    EXPECT_EQ(names().size(), 4);
    EXPECT_FALSE(card(QStringLiteral("Alpha store")).value(QStringLiteral("hasStock")).toBool()) << "no pills before the figures";
    ASSERT_EQ(vm->summary().size(), 4);
    EXPECT_EQ(summaryValue(0), QStringLiteral("4"));
    EXPECT_EQ(summaryValue(1), QStringLiteral("2"));
    EXPECT_TRUE(summaryValue(2).isEmpty()) << "no sum before the figures";
    EXPECT_TRUE(summaryValue(3).isEmpty());

    // The figures fill in the cards already made: the list keeps its rows (no reset) and reads
    // them again.
    QAbstractItemModel* model = vm->cardModel();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy refills(model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(settled());
    EXPECT_EQ(card(QStringLiteral("Alpha store")).value(QStringLiteral("stockText")).toString(), QStringLiteral("2 stock"));
    EXPECT_EQ(summaryValue(2), QStringLiteral("2"));
    EXPECT_EQ(summaryValue(3), formatCurrency(525, CurrencyFormat{.isCent = false}));
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(refills.count(), 1);
    EXPECT_EQ(refills[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(refills[0][1].toModelIndex().row(), 3);
    const int alphaRow = int(names().indexOf(QStringLiteral("Alpha store")));
    const QVariantMap alpha = model->data(model->index(alphaRow, 0), MasterDataCardModel::CardRole).toMap();
    EXPECT_EQ(alpha.value(QStringLiteral("stockText")).toString(), QStringLiteral("2 stock")) << "the row reads the figures";
}

TEST_F(WarehouseListTest, AShopWithThousandsOfWarehousesSumsTheFiguresOfEachOnce) {
    // 1,200 more warehouses, each holding one kilo of flour (2.50 a kilo): their figures are
    // indexed and summed away from the page.
    WarehouseJson warehouses = storedWarehouses();
    WarehouseJson stock = storedStock();
    for (int i = 0; i < 1200; ++i) {
        const std::string id = "wh-many-" + std::to_string(i);
        warehouses.push_back(storedWarehouse(id.c_str(), ("Many " + std::to_string(i)).c_str(), "active"));
        stock[id] = {{"ing-1", {{"qty", 1}, {"measureUnitCode", "kg"}}}};
    }
    service->seed(QStringLiteral("tenant-demo"), {{"warehouses", warehouses}, {"stock", stock}});
    open();
    EXPECT_EQ(vm->cardCount(), 10);
    EXPECT_EQ(summaryValue(0), QStringLiteral("1204"));
    // Alpha's two ingredients in stock (Bravo's flour is out) and one for each of the many.
    EXPECT_DOUBLE_EQ(vm->totalStockQty(), 1202);
    EXPECT_DOUBLE_EQ(vm->totalStockValue(), 525 + 1200 * 2.5);
    EXPECT_EQ(summaryValue(2), MasterDataText::compactNumber(1202));
    EXPECT_EQ(summaryValue(3), formatCurrency(525 + 1200 * 2.5, CurrencyFormat{.isCent = false}));
}

TEST_F(WarehouseListTest, SearchTextsAreSentLowerCasedAsTypedAndGoBackToPageOne) {
    WarehouseJson many = storedWarehouses();
    for (int n = 10; n < 40; ++n) many.push_back(storedWarehouse(("wh-x" + std::to_string(n)).c_str(), ("Extra " + std::to_string(n)).c_str(), "active"));
    service->seed(QStringLiteral("tenant-demo"), {{"warehouses", many}});
    open();
    vm->setPage(3);
    ASSERT_TRUE(settled());
    EXPECT_EQ(asked("GetWarehousesPaginated").back().value("start", -1), 20);
    struct Case {
        const char* typed;
        const char* sent;
        int cards;
    };
    const Case cases[] = {{"MAIN", "main", 0}, {"ALPHA", "alpha", 1}, {"   ", "   ", 10}, {"extra 1 ", "extra 1 ", 10}, {"Extra 1", "extra 1", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        vm->setSearchText(QString::fromLatin1(c.typed));
        EXPECT_TRUE(vm->searchPending());
        vm->flushSearch();
        ASSERT_TRUE(settled());
        const auto last = asked("GetWarehousesPaginated").back();
        EXPECT_EQ(last.value("filter", std::string("<none>")), c.sent);
        EXPECT_EQ(last.value("start", -1), 0);
        EXPECT_EQ(vm->page(), 1);
        EXPECT_EQ(vm->cards().size(), c.cards);
        if (c.cards == 0) {
            EXPECT_EQ(vm->emptyText(), QStringLiteral("No warehouses found"));
            EXPECT_EQ(vm->emptyHint(), QStringLiteral("Search by name or code"));
            EXPECT_TRUE(vm->summary().isEmpty()) << "no summary over an empty page";
        }
    }
    EXPECT_EQ(WarehouseListViewModel::kSearchDelayMs, 300);

    // Page size from page 3: page 1 with the new size.
    vm->setSearchText(QString());
    vm->flushSearch();
    ASSERT_TRUE(settled());
    vm->setPage(3);
    ASSERT_TRUE(settled());
    vm->setPageSize(20);
    ASSERT_TRUE(settled());
    EXPECT_EQ(asked("GetWarehousesPaginated").back(), (nlohmann::json{{"start", 0}, {"limit", 20}, {"sort", "name:asc"}}));
}

TEST(WarehouseFigures, CompactNumbersOfTheSummaryAndTheCards) {
    const std::pair<double, const char*> numbers[] = {{999, "999"},        {2.5, "2.5"},      {2.0, "2"},
                                                      {1000, "1.0K"},      {999999, "1000.0K"}, {1250000, "1.3M"},
                                                      {1050, "1.1K"},      {0, "0"}};
    for (const auto& [x, text] : numbers) EXPECT_EQ(MasterDataText::compactNumber(x), QString::fromLatin1(text)) << x;
    EXPECT_EQ(MasterDataText::compactStock(12), QStringLiteral("12 stock"));
    EXPECT_EQ(MasterDataText::compactStock(1500), QStringLiteral("1.5K stock"));
    EXPECT_EQ(MasterDataText::compactStock(2000000), QStringLiteral("2.0M stock"));
}

TEST_F(WarehouseListTest, BigFiguresReadCompactInTheSummaryAndFailedFiguresLeaveNoPills) {
    const nlohmann::json rows = nlohmann::json::array(
        {{{"warehouseId", "wh-a"}, {"warehouseName", "Alpha store"}, {"warehouseStatus", "active"}, {"totalStockValue", 10},
          {"totalIngredientCount", 1250000}, {"__typename", "GetWarehouseStockValuesResult"}},
         {{"warehouseId", "wh-b"}, {"warehouseName", "Bravo kitchen"}, {"warehouseStatus", "inactive"}, {"totalStockValue", 5},
          {"totalIngredientCount", 1500}, {"__typename", "GetWarehouseStockValuesResult"}}});
    service->fault({{"operationName", "GetWarehouseStockValues"},
                    {"kind", "answer"},
                    {"body", {{"data", {{"getWarehouseStockValues", rows}, {"__typename", "Query"}}}}},
                    {"times", 1}});
    open();
    EXPECT_EQ(summaryValue(2), QStringLiteral("1.3M"));
    EXPECT_EQ(card(QStringLiteral("Bravo kitchen")).value(QStringLiteral("stockText")).toString(), QStringLiteral("1.5K stock"));
    EXPECT_FALSE(card(QStringLiteral("Shop counter")).value(QStringLiteral("hasStock")).toBool()) << "no figures for it";

    service->fault({{"operationName", "GetWarehouseStockValues"}, {"kind", "errors"}, {"times", 1}});
    vm->load();
    ASSERT_TRUE(settled()) << "a failed stock read ends the loading";
    EXPECT_FALSE(vm->failed());
    EXPECT_EQ(vm->cards().size(), 4);
    for (const QVariant& c : vm->cards()) EXPECT_FALSE(c.toMap().value(QStringLiteral("hasStock")).toBool());
    EXPECT_EQ(summaryValue(2), QStringLiteral("0"));

    // A failed page: the error with "Re-try", not the empty texts.
    service->fault({{"operationName", "GetWarehousesPaginated"}, {"kind", "errors"}, {"times", 1}});
    vm->load();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(vm->failed());
    EXPECT_EQ(vm->emptyText(), QStringLiteral("Error"));
    EXPECT_TRUE(vm->emptyHint().isEmpty());
    vm->load();
    ASSERT_TRUE(settled());
    EXPECT_FALSE(vm->failed());

    // A truly empty list.
    service->seed(QStringLiteral("tenant-demo"), {{"warehouses", WarehouseJson::array()}});
    vm->load();
    ASSERT_TRUE(settled());
    EXPECT_EQ(vm->emptyText(), QStringLiteral("No warehouses yet"));
    EXPECT_EQ(vm->emptyHint(), QStringLiteral("Add Warehouse"));
}

TEST_F(WarehouseListTest, ALoadAnsweringAfterANewerOneIsDropped) {
    open();
    service->fault({{"operationName", "GetWarehousesPaginated"}, {"kind", "delay"}, {"delayMs", 500}, {"times", 1}});
    vm->load();
    ASSERT_TRUE(test::waitUntil([&] { return asked("GetWarehousesPaginated").size() == 2; }));
    vm->setSearchText(QStringLiteral("bravo"));
    vm->flushSearch();
    ASSERT_TRUE(test::waitUntil([&] { return repo->pages == 3; }, 5000));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Bravo kitchen")});
}

TEST_F(WarehouseListTest, SyncOutcomes) {
    open();
    const size_t before = asked("GetWarehousesPaginated").size();
    EXPECT_TRUE(test::await(vm->runSync()));
    ASSERT_TRUE(settled());
    EXPECT_EQ(toastMessages(), QStringList{QStringLiteral("Warehouses synced successfully")});
    EXPECT_EQ(asked("GetWarehousesPaginated").size(), before + 1) << "a sync reloads the page";
    EXPECT_TRUE(card(QStringLiteral("Airport kiosk")).value(QStringLiteral("isSync")).toBool());
    EXPECT_EQ(vm->page(), 1);

    // An error and an answer of false alike are failures: their toast, no reload.
    const WarehouseJson refusals[] = {
        {{"operationName", "SyncWarehouse"}, {"kind", "errors"}, {"times", 1}},
        {{"operationName", "SyncWarehouse"}, {"kind", "answer"}, {"body", {{"data", {{"syncWarehouse", false}, {"__typename", "Query"}}}}}, {"times", 1}},
    };
    for (const WarehouseJson& refusal : refusals) {
        SCOPED_TRACE(refusal.dump());
        service->fault(refusal);
        EXPECT_FALSE(test::await(vm->runSync()));
        EXPECT_EQ(toastMessages().back(), QStringLiteral("Failed to sync warehouses"));
        EXPECT_EQ(asked("GetWarehousesPaginated").size(), before + 1) << "a failed sync does not reload";
    }
}

TEST_F(WarehouseListTest, DeleteRules) {
    open();
    // A synced warehouse: refused before any question.
    const int shop = int(names().indexOf(QStringLiteral("Shop counter")));
    vm->remove(shop);
    EXPECT_EQ(DialogCenter::instance().top(), nullptr);
    EXPECT_EQ(toastMessages(), QStringList{QStringLiteral("Synced warehouses cannot be deleted")});

    // "Cancel" deletes nothing; "Delete" deletes and reloads.
    const int bravo = int(names().indexOf(QStringLiteral("Bravo kitchen")));
    vm->remove(bravo);
    ASSERT_TRUE(test::waitUntil([&] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->title(), QStringLiteral("Delete Warehouse"));
    EXPECT_EQ(DialogCenter::instance().top()->message(), QStringLiteral("Are you sure you want to delete this warehouse?"));
    DialogCenter::instance().top()->back();
    ASSERT_TRUE(test::waitUntil([&] { return DialogCenter::instance().top() == nullptr; }));
    EXPECT_TRUE(asked("DeleteWarehouse").empty());
    vm->remove(bravo);
    ASSERT_TRUE(test::waitUntil([&] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return vm->cards().size() == 3; }));
    EXPECT_FALSE(names().contains(QStringLiteral("Bravo kitchen")));

    // A refused delete (an error, or an answer of false): its toast, no reload.
    const size_t before = asked("GetWarehousesPaginated").size();
    const WarehouseJson refusals[] = {
        {{"operationName", "DeleteWarehouse"}, {"kind", "errors"}, {"times", 1}},
        {{"operationName", "DeleteWarehouse"}, {"kind", "answer"}, {"body", {{"data", {{"deleteWarehouse", false}, {"__typename", "Mutation"}}}}}, {"times", 1}},
    };
    for (const WarehouseJson& refusal : refusals) {
        SCOPED_TRACE(refusal.dump());
        service->fault(refusal);
        EXPECT_FALSE(test::await(vm->deleteWarehouse(QStringLiteral("wh-a"))));
        EXPECT_EQ(toastMessages().back(), QStringLiteral("Failed to delete warehouse"));
    }
    EXPECT_EQ(asked("GetWarehousesPaginated").size(), before) << "a refused delete does not reload";
    vm->load();
    ASSERT_TRUE(settled());
    EXPECT_EQ(asked("GetWarehousesPaginated").size(), before + 1);

    // The last warehouse of page 2 deleted: page 1 is read.
    vm->setPageSize(2);
    ASSERT_TRUE(settled());
    vm->setPage(2);
    ASSERT_TRUE(settled());
    ASSERT_EQ(vm->cards().size(), 1);
    const QString last = vm->warehouses()[0].id.value_or(QString());
    EXPECT_TRUE(test::await(vm->deleteWarehouse(last)));
    ASSERT_TRUE(test::waitUntil([&] { return vm->page() == 1 && !vm->loading(); }));
    EXPECT_EQ(vm->cards().size(), 2);
}

// ---- The form -------------------------------------------------------------------------------

class WarehouseFormTest : public WarehouseListTest {
protected:
    std::unique_ptr<WarehouseFormViewModel> form(std::optional<WarehouseModel> w = std::nullopt) {
        return formOn<WarehouseFormViewModel, WarehouseDetailCubit>(std::move(w), repo);
    }
    WarehouseModel shown(const QString& name) {
        for (const WarehouseModel& w : vm->warehouses())
            if (w.name == name) return w;
        return {};
    }
};

TEST_F(WarehouseFormTest, TheChecksAsATable) {
    checkPartyFormChecks<WarehouseFormViewModel>([this] { return form(); }, "CreateWarehouse");
    const QString c = QStringLiteral("Code must be 25 characters or less");

    // A stored code longer than 25 blocks the save until shortened; 25 goes.
    WarehouseModel stored;
    stored.id = QStringLiteral("wh-a");
    stored.name = QStringLiteral("Alpha store");
    stored.phoneNumber = QStringLiteral("1");
    stored.status = QStringLiteral("active");
    stored.code = QString(30, QLatin1Char('L'));
    auto f = form(stored);
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_EQ(f->codeError(), c);
    f->setCode(QString(25, QLatin1Char('L')));
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_TRUE(f->codeError().isEmpty());
    EXPECT_EQ(lastSent("UpdateWarehouse").value("code", ""), std::string(25, 'L'));
}

TEST_F(WarehouseFormTest, ANewWarehouseIsActiveAndABlankCodeIsNone) {
    auto f = form();
    EXPECT_FALSE(f->isEdit());
    EXPECT_EQ(f->title(), QStringLiteral("Create Warehouse"));
    EXPECT_EQ(f->status(), QStringLiteral("active"));
    f->setName(QStringLiteral("  Cold room "));
    f->setCode(QStringLiteral("   "));
    f->setPhone(QStringLiteral(" 0900 "));
    f->setAddress(QStringLiteral(" 3 Hai Ba Trung "));
    QSignalSpy closed(f.get(), &WarehouseFormViewModel::closeRequested);
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_EQ(closed.count(), 1);
    const nlohmann::json sent = lastSent("CreateWarehouse");
    EXPECT_EQ(sent.value("name", ""), "Cold room");
    EXPECT_TRUE(!sent.contains("code") || sent["code"].is_null()) << "a blank code is none";
    EXPECT_EQ(sent.value("phoneNumber", ""), "0900");
    EXPECT_EQ(sent.value("status", ""), "active");
    EXPECT_EQ(sent["location"].value("address", ""), "3 Hai Ba Trung");
    bool made = false;
    const nlohmann::json stored = service->state(QStringLiteral("tenant-demo"));
    for (const auto& w : stored["warehouses"])
        if (w.value("name", "") == "Cold room") made = w.value("status", "") == "active";
    EXPECT_TRUE(made);
}

TEST_F(WarehouseFormTest, AnEditKeepsItsLocationTypeAndAnUnknownStatus) {
    open();
    const WarehouseModel alpha = shown(QStringLiteral("Alpha store"));
    ASSERT_TRUE(alpha.id.has_value());

    // A changed address line: the stored ward, district and city stay.
    auto f = form(alpha);
    EXPECT_TRUE(f->isEdit());
    EXPECT_EQ(f->title(), QStringLiteral("Edit Warehouse"));
    EXPECT_EQ(f->address(), QStringLiteral("12 Le Loi"));
    EXPECT_EQ(f->toSave().type, QStringLiteral("store")) << "the stored type goes with the record";
    f->setAddress(QStringLiteral("14 Le Loi"));
    ASSERT_TRUE(saveAndWait(*f));
    nlohmann::json sent = lastSent("UpdateWarehouse");
    EXPECT_EQ(sent["location"].value("address", ""), "14 Le Loi");
    EXPECT_EQ(sent["location"]["ward"].value("name", ""), "Ben Nghe");
    EXPECT_EQ(sent["location"]["district"].value("name", ""), "District 1");
    EXPECT_EQ(sent["location"]["city"].value("value", ""), "79");

    // A cleared address: the stored location as it was.
    auto g = form(alpha);
    g->setAddress(QString());
    ASSERT_TRUE(saveAndWait(*g));
    sent = lastSent("UpdateWarehouse");
    EXPECT_EQ(sent["location"].value("address", ""), "12 Le Loi");
    EXPECT_EQ(sent["location"]["ward"].value("value", ""), "26734");

    // A status that is neither stays until one is chosen.
    WarehouseModel odd = alpha;
    odd.status = QStringLiteral("archived");
    auto h = form(odd);
    EXPECT_EQ(h->status(), QStringLiteral("archived"));
    EXPECT_EQ(h->toSave().status, QStringLiteral("archived"));
    h->setStatus(QStringLiteral("inactive"));
    EXPECT_EQ(h->toSave().status, QStringLiteral("inactive"));

    // A synced warehouse only shows.
    auto s = form(shown(QStringLiteral("Shop counter")));
    EXPECT_TRUE(s->readOnly());
    const size_t updates = asked("UpdateWarehouse").size();
    s->save();
    EXPECT_FALSE(s->saving());
    EXPECT_EQ(asked("UpdateWarehouse").size(), updates);
}

TEST_F(WarehouseFormTest, AFailedSaveKeepsTheInputAndTellsSo) {
    auto f = form();
    f->setName(QStringLiteral("Cold room"));
    f->setPhone(QStringLiteral("0900"));
    service->fault({{"operationName", "CreateWarehouse"}, {"kind", "errors"}, {"times", 1}});
    QSignalSpy closed(f.get(), &WarehouseFormViewModel::closeRequested);
    ASSERT_TRUE(saveAndWait(*f));
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(f->name(), QStringLiteral("Cold room"));
    EXPECT_EQ(toastMessages(), QStringList{QStringLiteral("Failed to save warehouse")});
    // A second tap while saving starts nothing more.
    f->save();
    EXPECT_TRUE(f->saving());
    f->save();
    ASSERT_TRUE(test::waitUntil([&] { return !f->saving(); }));
    EXPECT_EQ(asked("CreateWarehouse").size(), 2u);
    EXPECT_EQ(closed.count(), 1);
}

}  // namespace
}  // namespace pos::inventory
