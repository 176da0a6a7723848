// The lost-goods holder against the demo inventory service: page 1, the page after the last
// (page 4 from 30 after page 3), page 1 replacing; the search and warehouse functions (an emptied
// search sent empty, a cleared warehouse sent as none, left out kept); a failed first or later
// page kept apart from an empty one; a late answer dropped; the warehouses; a warehouse's stock
// and the rows of the create sheet; bookings and the ratio of a make-up.
#include "presentation/features/inventory/lost_goods/lost_goods_cubit.h"

#include "common/core/json_library.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "data/repositories/inventory/lost_goods/lost_goods_repository.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <algorithm>
#include <cstdio>

namespace pos::inventory {
namespace {

using test::await;
using LostCubitJson = nlohmann::json;
using LostCubitOJson = nlohmann::ordered_json;

// Forwards to the real repository; a held page read fetches its answer at once but hands it back
// only when the test releases it.
class HeldLostGoodsRepository final : public LostGoodsRepository {
public:
    explicit HeldLostGoodsRepository(std::shared_ptr<LostGoodsRepository> inner) : inner_(std::move(inner)) {}
    void holdNext() {
        gate_ = std::make_shared<QPromise<void>>();
        gate_->start();
    }
    void release() {
        if (held_) held_->finish();
        held_.reset();
    }
    QCoro::Task<LostReportPageOutcome> getLostReports(LostReportsQuery query) override {
        const QFuture<void> gate = take();
        LostReportPageOutcome answer = co_await inner_->getLostReports(query);
        co_await gate;
        co_return answer;
    }
    QCoro::Task<gql::CallOutcome<bool>> createLostReport(LostReportModel report) override {
        return inner_->createLostReport(report);
    }
    QCoro::Task<std::optional<TransactionModel>> getLostReportById(QString id) override {
        return inner_->getLostReportById(id);
    }

private:
    QFuture<void> take() {
        if (!gate_) {
            QPromise<void> open;
            open.start();
            open.finish();
            return open.future();
        }
        held_ = std::exchange(gate_, nullptr);
        return held_->future();
    }
    std::shared_ptr<LostGoodsRepository> inner_;
    std::shared_ptr<QPromise<void>> gate_;
    std::shared_ptr<QPromise<void>> held_;
};

std::vector<QString> lostListIds(const LostGoodsState& state) {
    std::vector<QString> ids;
    for (const auto& r : state.lostReportsList) ids.push_back(r.id.value_or(QString()));
    return ids;
}

// `count` reports of milk lost in the main kitchen, newest first by number.
LostCubitJson seededLostReports(int count) {
    LostCubitJson all = LostCubitJson::array();
    for (int i = 1; i <= count; ++i) {
        char at[32];
        std::snprintf(at, sizeof at, "2026-04-%02dT%02d:00:00.000Z", 28 - i / 24, 23 - i % 24);
        all.push_back({{"id", "lost-s" + std::to_string(i)},
                       {"ingredientId", "ing-milk"},
                       {"warehouseId", "wh-main"},
                       {"qtyLost", 0.1},
                       {"status", "lost"},
                       {"createdByName", "Lan"},
                       {"measureUnitCode", "l"},
                       {"ratio", 1},
                       {"createdAt", at}});
    }
    return all;
}

class LostGoodsCubitTest : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        std::shared_ptr<gql::Client> shared = std::move(client);
        keepClient = shared;
        auto& wire = dynamic_cast<InventoryGraphQLClient&>(*shared);
        lostGoods = std::make_shared<HeldLostGoodsRepository>(std::make_shared<LostGoodsRepositoryImpl>(wire));
        cubit = std::make_shared<LostGoodsCubit>(std::make_shared<AuditDetailRepositoryImpl>(wire),
                                                 std::make_shared<InventoryRepositoryImpl>(shared), lostGoods);
    }
    void TearDown() override {
        if (cubit) cubit->close();
    }
    LostCubitOJson lastVariables() { return lastBody()["variables"]; }
    static LostCubitOJson pageVariables(qint64 start, LostCubitOJson extra = LostCubitOJson::object()) {
        LostCubitOJson v = {{"start", start}, {"limit", 10}, {"sort", "createdAt:desc"}};
        for (auto it = extra.begin(); it != extra.end(); ++it) v[it.key()] = it.value();
        return v;
    }
    QCoro::Task<> fetch(std::optional<int> page, std::optional<QString>* answered = nullptr) {
        LostReportsFetch f;
        f.page = page;
        if (answered) f.callback = [answered](std::optional<QString> why) { *answered = why.value_or(QStringLiteral("<none>")); };
        return cubit->fetchLostReports(std::move(f));
    }
    void failOnce(const char* operation) {
        service->fault({{"operationName", operation}, {"kind", "errors"}, {"message", "Boom"}, {"code", "INTERNAL"}, {"times", 1}});
    }
    double stockOf(const char* warehouse, const char* ingredient) {
        return service->state(QStringLiteral("tenant-demo"))["stock"][warehouse][ingredient]["qty"].get<double>();
    }

    std::shared_ptr<gql::Client> keepClient;
    std::shared_ptr<HeldLostGoodsRepository> lostGoods;
    std::shared_ptr<LostGoodsCubit> cubit;
};

TEST_F(LostGoodsCubitTest, PageOneThenThePageAfterTheLastAppendedAndPageOneReplacing) {
    service->seed(QStringLiteral("tenant-demo"), {{"lostReports", seededLostReports(35)}});
    EXPECT_EQ(cubit->state(), LostGoodsState{});
    std::optional<QString> answered;
    await(fetch(1, &answered));
    EXPECT_EQ(answered, QStringLiteral("<none>"));
    EXPECT_EQ(lastVariables(), pageVariables(0));
    EXPECT_EQ(cubit->state().lostReportsList.size(), 10u);
    EXPECT_EQ(cubit->state().lostReportsList.front().id, QStringLiteral("lost-s1"));
    EXPECT_EQ(cubit->state().total, 35);
    EXPECT_FALSE(cubit->state().hasReachMax);
    EXPECT_EQ(cubit->state().status, LostGoodsStatus::success);

    struct Case {
        qint64 start;
        std::size_t rows;
        int pageIndex;
        bool last;
    };
    const Case cases[] = {{10, 20, 2, false}, {20, 30, 3, false}, {30, 35, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageIndex);
        await(fetch(std::nullopt));
        EXPECT_EQ(lastVariables(), pageVariables(c.start));
        EXPECT_EQ(cubit->state().lostReportsList.size(), c.rows);
        EXPECT_EQ(cubit->state().pageIndex, c.pageIndex);
        EXPECT_EQ(cubit->state().hasReachMax, c.last);
    }
    EXPECT_EQ(cubit->state().lostReportsList.back().id, QStringLiteral("lost-s35"));
    await(fetch(1));
    EXPECT_EQ(cubit->state().lostReportsList.size(), 10u);
    EXPECT_EQ(cubit->state().pageIndex, 1);
}

TEST_F(LostGoodsCubitTest, TheSearchAndTheWarehouseAreChangedOrClearedByTheirFunctionsAndKeptWithoutThem) {
    struct Case {
        const char* what;
        std::function<std::optional<QString>()> filter;
        std::function<std::optional<QString>()> warehouse;
        LostCubitOJson sent;  // beside start, limit and sort
        std::vector<QString> ids;
    };
    const Case cases[] = {
        {"a name", [] { return std::optional(QStringLiteral("coffee")); }, {}, {{"filter", "coffee"}}, {"lost-2"}},
        {"left out: kept", {}, {}, {{"filter", "coffee"}}, {"lost-2"}},
        {"an emptied search: sent empty", [] { return std::optional(QString()); }, {}, {{"filter", ""}}, {"lost-1", "lost-2"}},
        {"a warehouse", {}, [] { return std::optional(QStringLiteral("wh-main")); }, {{"filter", ""}, {"warehouseId", "wh-main"}}, {"lost-1"}},
        {"the search again, the warehouse kept", [] { return std::optional(QStringLiteral("sugar")); }, {},
         {{"filter", "sugar"}, {"warehouseId", "wh-main"}}, {"lost-1"}},
        {"the warehouse cleared: every warehouse", {}, [] { return std::optional<QString>(); }, {{"filter", "sugar"}}, {"lost-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LostReportsFetch f;
        f.page = 1;
        f.filterStringFn = c.filter;
        f.warehouseIdFn = c.warehouse;
        await(cubit->fetchLostReports(std::move(f)));
        EXPECT_EQ(lastVariables(), pageVariables(0, c.sent));
        EXPECT_EQ(lostListIds(cubit->state()), c.ids);
    }
    EXPECT_EQ(cubit->state().filterString, QStringLiteral("sugar"));
    EXPECT_FALSE(cubit->state().warehouseIdFilter.has_value());
}

TEST_F(LostGoodsCubitTest, AFailedPageIsAFailureThatKeepsTheRowsAndIsAskedForAgain) {
    // The first page.
    failOnce("GetLostReports");
    std::optional<QString> answered;
    await(fetch(1, &answered));
    ASSERT_TRUE(answered.has_value());
    EXPECT_NE(*answered, QStringLiteral("<none>"));
    EXPECT_EQ(cubit->state().status, LostGoodsStatus::failure);
    EXPECT_TRUE(cubit->state().errorMessage.has_value());
    EXPECT_TRUE(cubit->state().lostReportsList.empty());
    EXPECT_FALSE(cubit->state().hasReachMax) << "a failure is not the end of the list";
    await(fetch(1, &answered));
    EXPECT_EQ(answered, QStringLiteral("<none>"));
    EXPECT_EQ(lostListIds(cubit->state()), (std::vector<QString>{"lost-1", "lost-2"}));
    EXPECT_EQ(cubit->state().status, LostGoodsStatus::success);
    EXPECT_FALSE(cubit->state().errorMessage.has_value());

    // A later page.
    service->seed(QStringLiteral("tenant-demo"), {{"lostReports", seededLostReports(15)}});
    await(fetch(1));
    failOnce("GetLostReports");
    await(fetch(std::nullopt, &answered));
    EXPECT_NE(answered, QStringLiteral("<none>"));
    EXPECT_EQ(cubit->state().lostReportsList.size(), 10u) << "the rows on show stay";
    EXPECT_EQ(cubit->state().pageIndex, 1);
    EXPECT_EQ(cubit->state().total, 15);
    EXPECT_FALSE(cubit->state().hasReachMax);
    await(fetch(std::nullopt, &answered));
    EXPECT_EQ(lastVariables(), pageVariables(10)) << "the same page asked for again";
    EXPECT_EQ(cubit->state().lostReportsList.size(), 15u);
    EXPECT_TRUE(cubit->state().hasReachMax);
}

TEST_F(LostGoodsCubitTest, AnAnswerThatArrivesAfterANewerLoadStartedIsDropped) {
    lostGoods->holdNext();
    LostReportsFetch older;
    older.page = 1;
    older.filterStringFn = [] { return std::optional(QStringLiteral("coffee")); };
    bool olderAnswered = false;
    older.callback = [&olderAnswered](std::optional<QString>) { olderAnswered = true; };
    QCoro::Task<> slow = cubit->fetchLostReports(std::move(older));
    ASSERT_TRUE(test::waitUntil([&] { return service->requests().size() >= 1; }));
    LostReportsFetch newer;
    newer.page = 1;
    newer.filterStringFn = [] { return std::optional(QStringLiteral("sugar")); };
    await(cubit->fetchLostReports(std::move(newer)));
    lostGoods->release();
    await(std::move(slow));
    EXPECT_EQ(lostListIds(cubit->state()), (std::vector<QString>{"lost-1"}));
    EXPECT_EQ(cubit->state().filterString, QStringLiteral("sugar"));
    EXPECT_FALSE(olderAnswered) << "a dropped answer reaches nobody";
}

TEST_F(LostGoodsCubitTest, EveryWarehouseDeletedOnesIncludedAndNoneWhenTheyCannotBeRead) {
    EXPECT_FALSE(cubit->state().warehouses.has_value());
    await(cubit->onGetWarehouseList());
    ASSERT_TRUE(cubit->state().warehouses.has_value());
    std::vector<QString> ids;
    for (const auto& w : *cubit->state().warehouses) ids.push_back(w.id.value_or(QString()));
    EXPECT_EQ(ids, (std::vector<QString>{"wh-main", "wh-bar", "wh-old"}));
    failOnce("GetWarehouses");
    await(cubit->onGetWarehouseList());
    ASSERT_TRUE(cubit->state().warehouses.has_value());
    EXPECT_TRUE(cubit->state().warehouses->empty());
}

TEST_F(LostGoodsCubitTest, AWarehousesStockEmptiesTheRowsAndTheRowsAreEditedByIngredient) {
    auto stock = await(cubit->getIngredientQuantityByWarehouseId(QStringLiteral("wh-main")));
    ASSERT_GE(stock.size(), 3u);
    EXPECT_EQ(cubit->state().ingredientQuantities, stock);
    const auto milk = std::find_if(stock.begin(), stock.end(), [](const auto& q) { return q.ingredientId == QStringLiteral("ing-milk"); });
    const auto sugar = std::find_if(stock.begin(), stock.end(), [](const auto& q) { return q.ingredientId == QStringLiteral("ing-sugar"); });
    ASSERT_TRUE(milk != stock.end() && sugar != stock.end());
    cubit->addSelectedIngredientQuantity(*milk);
    cubit->addSelectedIngredientQuantity(*sugar);
    ASSERT_EQ(cubit->state().selectedIngredientQuantities.size(), 2u);
    const auto& first = cubit->state().selectedIngredientQuantities[0];
    EXPECT_EQ(first.ingredientId, QStringLiteral("ing-milk"));
    EXPECT_EQ(first.measureUnitCode, QStringLiteral("l"));
    EXPECT_EQ(first.inStockQty, 24);
    EXPECT_FALSE(first.actualQty.has_value());

    auto counted = first.copyWith({.actualQty = 2.5, .measureUnitCode = QStringLiteral("ml")});
    cubit->updateSelectedIngredientQuantity(counted);
    EXPECT_EQ(cubit->state().selectedIngredientQuantities[0], counted);
    const auto before = cubit->state();
    IngredientItemModifierDataProps stranger;
    stranger.ingredientId = QStringLiteral("ing-none");
    cubit->updateSelectedIngredientQuantity(stranger);
    EXPECT_EQ(cubit->state(), before) << "a row of no listed ingredient changes nothing";
    cubit->removeSelectedIngredientQuantity(QStringLiteral("ing-milk"));
    ASSERT_EQ(cubit->state().selectedIngredientQuantities.size(), 1u);
    EXPECT_EQ(cubit->state().selectedIngredientQuantities[0].ingredientId, QStringLiteral("ing-sugar"));

    // Another warehouse: its stock, no rows.
    stock = await(cubit->getIngredientQuantityByWarehouseId(QStringLiteral("wh-bar")));
    EXPECT_EQ(stock.size(), 1u);
    EXPECT_TRUE(cubit->state().selectedIngredientQuantities.empty());
    cubit->addSelectedIngredientQuantity(stock.front());
    cubit->clearSelectedIngredientQuantities();
    EXPECT_TRUE(cubit->state().selectedIngredientQuantities.empty());
    EXPECT_EQ(cubit->state().ingredientQuantities.size(), 1u) << "the stock stays";

    // A read that fails: both lists empty.
    cubit->addSelectedIngredientQuantity(stock.front());
    failOnce("GetIngredientQuantityByWarehouseId");
    stock = await(cubit->getIngredientQuantityByWarehouseId(QStringLiteral("wh-bar")));
    EXPECT_TRUE(stock.empty());
    EXPECT_TRUE(cubit->state().ingredientQuantities.empty());
    EXPECT_TRUE(cubit->state().selectedIngredientQuantities.empty());
}

TEST_F(LostGoodsCubitTest, BookingsSendTheirStatusAndRatioAndAMakeUpTakesTheReportsRatio) {
    // Half a box of 5 kg (a fifth of a box makes a kilogram).
    EXPECT_TRUE(await(cubit->onCreateLostReport(QStringLiteral("ing-sugar"), QStringLiteral("box"), QStringLiteral("wh-main"), 0.5, 0.2)));
    EXPECT_EQ(lastVariables()["request"],
              (LostCubitOJson{{"ingredientId", "ing-sugar"}, {"warehouseId", "wh-main"}, {"qtyLost", 0.5}, {"status", "lost"},
                              {"measureUnitCode", "box"}, {"ratio", 0.2}}));
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), 5.5);
    EXPECT_TRUE(await(cubit->onCreateLostReport(QStringLiteral("ing-sugar"), QStringLiteral("box"), QStringLiteral("wh-main"), 0.5, 0.2,
                                                QStringLiteral("make_up"))));
    EXPECT_EQ(lastVariables()["request"]["status"], "make_up");
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), 8);
    // Refused by the back end: not booked, nothing moved, and the service's reason comes along
    // where it gave one.
    struct Refusal {
        const char* what;
        const char* fault;  // the answer's fault, or none: the service's own refusal
        double qty;
        const char* status;
        std::optional<QString> reason;
    };
    const Refusal refusals[] = {
        {"a loss above the stock", nullptr, 9, "lost", QStringLiteral("Main kitchen holds 8 of Sugar, not 9")},
        {"a make-up above the loss", nullptr, 40, "make_up", QStringLiteral("Only 5 of Sugar is lost in Main kitchen, not 40")},
        {"a refusal without words", "redirect", 1, "lost", std::nullopt},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.what);
        if (c.fault) service->fault({{"operationName", "CreateLostReport"}, {"kind", c.fault}, {"times", 1}});
        const LostBooking refused = await(cubit->onCreateLostReport(QStringLiteral("ing-sugar"), QStringLiteral("kg"),
                                                                    QStringLiteral("wh-main"), c.qty, 1, QString::fromLatin1(c.status)));
        EXPECT_FALSE(refused);
        EXPECT_EQ(refused.refusal, c.reason);
        EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), 8);
    }

    struct Case {
        const char* what;
        LostReportModel report;
        double ratio;
    };
    LostReportModel own;
    own.ratio = 5;
    LostReportModel byMeasure;
    byMeasure.ingredientId = QStringLiteral("ing-sugar");
    byMeasure.warehouseId = QStringLiteral("wh-main");
    byMeasure.measureUnitCode = QStringLiteral("box");
    LostReportModel noMeasure = byMeasure;
    noMeasure.measureUnitCode = QStringLiteral("cup");
    const Case cases[] = {
        {"the report's own", own, 5},
        {"none: the recipe measure of its unit", byMeasure, 0.2},
        {"no measure of its unit: 1", noMeasure, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(await(cubit->makeUpRatioOf(c.report)), c.ratio);
    }
}

TEST(LostRowRatio, IsTheRatioOfTheRowsUnitAmongItsRecipeMeasuresElseOne) {
    const auto measure = [](const char* code, std::optional<double> ratio) {
        lost_report::IngredientRecipeMeasureDetailModel m;
        m.measureUnitCode = QString::fromLatin1(code);
        m.ratio = ratio;
        return m;
    };
    struct Case {
        const char* unit;
        double ratio;
    };
    const Case cases[] = {{"box", 2.5}, {"kg", 1}, {"g", 0.001}, {"bag", 1} /* no such measure */, {"tin", 1} /* no ratio */, {"", 1}};
    IngredientItemModifierDataProps row;
    row.recipeMeasures = {measure("kg", 1), measure("g", 0.001), measure("box", 2.5), measure("tin", std::nullopt), measure("box", 4)};
    for (const Case& c : cases) {
        row.measureUnitCode = QString::fromLatin1(c.unit);
        EXPECT_DOUBLE_EQ(lostRowRatio(row), c.ratio) << c.unit;
    }
}

}  // namespace
}  // namespace pos::inventory
