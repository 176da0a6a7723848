// The two stock report holders against the demo inventory service's computed reports: the
// opening loads, filters and pages (each back to page 1), the unit choice and its reset, failed
// loads that keep their rows, the rebuild, late answers dropped, and a picked range that covers
// its last day in two time zones.
#include "common/core/date_time.h"
#include "common/core/json_library.h"
#include "common/utils/scoped_env.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/reports/inv_report_repository.h"
#include "fakes/fake_clock.h"
#include "presentation/features/inventory/reports/ingredient_stock_cubit.h"
#include "presentation/features/inventory/reports/warning_stock_cubit.h"
#include "support/async_test.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using ReportBody = nlohmann::json;
using OJson = nlohmann::ordered_json;
using test::await;

// Forwards to the real repository; a held report read fetches its answer at once but hands it
// back only when the test releases it, after a newer read has answered.
class HeldReportRepository final : public InvReportRepository {
public:
    explicit HeldReportRepository(std::shared_ptr<InvReportRepository> inner) : inner_(std::move(inner)) {}
    void holdNext() {
        gate_ = std::make_shared<QPromise<void>>();
        gate_->start();
    }
    void release() {
        if (held_) held_->finish();
        held_.reset();
    }

    QCoro::Task<IngredientStockListModel> getIngredientStock(IngredientStockQuery query) override {
        const QFuture<void> gate = take();
        IngredientStockListModel answer = co_await inner_->getIngredientStock(query);
        co_await gate;
        co_return answer;
    }
    QCoro::Task<std::vector<IngredientModel>> getIngredientsInStockReport() override {
        return inner_->getIngredientsInStockReport();
    }
    QCoro::Task<std::vector<WarehouseModel>> getWarehousesInStockReport() override {
        return inner_->getWarehousesInStockReport();
    }
    QCoro::Task<bool> updateRecreateStockReport(QString id) override { return inner_->updateRecreateStockReport(id); }
    QCoro::Task<WarningStockListModel> getWarningStock(WarningStockQuery query) override {
        const QFuture<void> gate = take();
        WarningStockListModel answer = co_await inner_->getWarningStock(query);
        co_await gate;
        co_return answer;
    }
    QCoro::Task<WarningStockSummaryModel> getSummaryWarningStock(std::optional<QString> warehouseId) override {
        return inner_->getSummaryWarningStock(warehouseId);
    }
    QCoro::Task<std::vector<WarehouseStockValueModel>> getWarehouseStockValues() override {
        return inner_->getWarehouseStockValues();
    }
    QCoro::Task<std::vector<IngredientTransactionStatModel>> getTopIngredientsByTransactions(std::vector<QString> dateRange,
                                                                                             qint64 limit) override {
        return inner_->getTopIngredientsByTransactions(std::move(dateRange), limit);
    }

private:
    // The held read's gate, or one already open.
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
    std::shared_ptr<InvReportRepository> inner_;
    std::shared_ptr<QPromise<void>> gate_;
    std::shared_ptr<QPromise<void>> held_;
};

class StockReportCubits : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        repository = std::make_shared<HeldReportRepository>(std::make_shared<InvReportRepositoryImpl>(*client));
        stock = std::make_shared<IngredientStockCubit>(repository);
        warning = std::make_shared<WarningStockCubit>(repository);
    }
    void TearDown() override {
        if (stock) stock->close();
        if (warning) warning->close();
    }

    // The variables of every request of `operation` since the last reset, in order.
    std::vector<OJson> sent(const char* operation) {
        std::vector<OJson> out;
        for (const auto& r : service->requests()) {
            const OJson body = OJson::parse(r.value("body", std::string("{}")));
            if (body.value("operationName", std::string()) == operation)
                out.push_back(body.value("variables", OJson::object()));
        }
        return out;
    }
    OJson lastSent(const char* operation) {
        const auto all = sent(operation);
        return all.empty() ? OJson() : all.back();
    }
    void failOnce(const char* operation, int times = 1) {
        service->fault(
            {{"operationName", operation}, {"kind", "errors"}, {"message", "Boom"}, {"code", "INTERNAL"}, {"times", times}});
    }
    void answerOnce(const char* operation, const ReportBody& body) {
        service->fault({{"operationName", operation}, {"kind", "answer"}, {"body", body}, {"times", 1}});
    }
    const IngredientStockModel* stockRow(const char* id) {
        for (const auto& row : stock->state().ingredientStocks)
            if (row.ingredientId == QLatin1String(id)) return &row;
        return nullptr;
    }

    std::shared_ptr<HeldReportRepository> repository;
    std::shared_ptr<IngredientStockCubit> stock;
    std::shared_ptr<WarningStockCubit> warning;
};

TEST_F(StockReportCubits, IngredientStockOpensOnTheLastSevenDaysWithItsLists) {
    test::ScopedLocalZone zone("Asia/Ho_Chi_Minh");
    test::ScopedFakeClock clock(DateTime::local(2026, 12, 14, 9, 5, 3, 120));
    await(stock->loadInitialData());
    const auto& s = stock->state();
    ASSERT_TRUE(s.hasDateRange());
    EXPECT_EQ(*s.selectedDateRange, (std::vector<QString>{QStringLiteral("2026-12-07T09:05:03.120"),
                                                          QStringLiteral("2026-12-14T09:05:03.120")}));
    EXPECT_EQ(StockReportRange::displayText(s.selectedDateRange), QStringLiteral("07/12/2026 \u2013 14/12/2026"));
    EXPECT_EQ(s.status, IngredientStockStatus::success);
    EXPECT_EQ(s.currentPage, 1);
    EXPECT_EQ(s.pageSize, 20);
    EXPECT_FALSE(s.warehouses.empty());
    EXPECT_FALSE(s.ingredients.empty());
    EXPECT_EQ(lastSent("GetIngredientStock").dump(),
              R"({"start":0,"limit":20,"dateRange":["2026-12-07T09:05:03.120","2026-12-14T09:05:03.120"],"isActive":true})");
    // Each row shows its first unit.
    const auto* sugar = stockRow("ing-sugar");
    ASSERT_NE(sugar, nullptr);
    EXPECT_EQ(s.selectedMeasureUnits.value(QStringLiteral("ing-sugar")), QStringLiteral("kg"));
}

TEST_F(StockReportCubits, IngredientStockFiltersAndPagesGoBackToPageOne) {
    await(stock->filterByWarehouse(QStringLiteral("wh-main")));
    ASSERT_GT(stock->state().total, 40);  // the generated series fills the main kitchen
    EXPECT_FALSE(stock->state().hasReachedMax);
    await(stock->loadPage(3));
    EXPECT_EQ(lastSent("GetIngredientStock").dump(), R"({"start":40,"limit":20,"warehouseId":"wh-main","isActive":true})");
    EXPECT_EQ(stock->state().currentPage, 3);

    const auto before = sent("GetIngredientStock").size();
    await(stock->loadPage(0));
    EXPECT_EQ(sent("GetIngredientStock").size(), before);
    EXPECT_EQ(stock->state().currentPage, 3);

    const struct {
        const char* step;
        std::function<QCoro::Task<>()> run;
        const char* variables;
    } steps[] = {
        {"ingredient", [this] { return stock->filterByIngredient(QStringLiteral("ing-sugar")); },
         R"({"start":0,"limit":20,"warehouseId":"wh-main","ingredientId":"ing-sugar","isActive":true})"},
        {"all ingredients", [this] { return stock->filterByIngredient(std::nullopt); },
         R"({"start":0,"limit":20,"warehouseId":"wh-main","isActive":true})"},
        {"page size", [this] { return stock->changePageSize(50); },
         R"({"start":0,"limit":50,"warehouseId":"wh-main","isActive":true})"},
        // The report has no warehouse-type variable: the type is kept, the request unchanged.
        {"warehouse type", [this] { return stock->filterByWarehouseType(WarehouseTypesEnum::cold); },
         R"({"start":0,"limit":50,"warehouseId":"wh-main","isActive":true})"},
        {"all warehouses", [this] { return stock->filterByWarehouse(std::nullopt); }, R"({"start":0,"limit":50,"isActive":true})"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        await(stock->loadPage(2));
        await(step.run());
        EXPECT_EQ(stock->state().currentPage, 1);
        EXPECT_EQ(lastSent("GetIngredientStock").dump(), step.variables);
    }
    EXPECT_EQ(stock->state().selectedWarehouseType, WarehouseTypesEnum::cold);
    await(stock->filterByWarehouseType(std::nullopt));
    EXPECT_FALSE(stock->state().selectedWarehouseType.has_value());
}

TEST_F(StockReportCubits, AChosenUnitLastsUntilTheNextLoad) {
    await(stock->filterByIngredient(QStringLiteral("ing-sugar")));
    stock->updateMeasureUnit(QStringLiteral("ing-sugar"), QStringLiteral("box"));
    EXPECT_EQ(stock->state().selectedMeasureUnits.value(QStringLiteral("ing-sugar")), QStringLiteral("box"));
    await(stock->refreshData());
    EXPECT_EQ(stock->state().selectedMeasureUnits.value(QStringLiteral("ing-sugar")), QStringLiteral("kg"));

    // Rows without an id or without units get no entry; an empty report holds every row.
    answerOnce("GetIngredientStock",
               {{"data",
                 {{"getIngredientStock",
                   {{"data",
                     {{{"ingredientId", "i-nounits"}, {"ingredientName", "No units"}, {"inStock", ReportBody::object()},
                       {"inStockBegin", ReportBody::object()}, {"inStockImport", ReportBody::object()},
                       {"inStockLost", ReportBody::object()}, {"inStockExport", ReportBody::object()},
                       {"inStockEnd", ReportBody::object()},
                       {"amountBegin", 0}, {"amountImport", 0}, {"amountLost", 0}, {"amountExport", 0}, {"amountEnd", 0},
                       {"measureUnits", ReportBody::object()}, {"__typename", "IngredientStock"}}}},
                    {"total", 1},
                    {"__typename", "IngredientStockResult"}}},
                  {"__typename", "Query"}}}});
    await(stock->refreshData());
    ASSERT_EQ(stock->state().ingredientStocks.size(), 1u);
    EXPECT_EQ(stock->state().ingredientStocks[0].measureUnits, OJson::object());
    EXPECT_TRUE(stock->state().selectedMeasureUnits.isEmpty());
    EXPECT_TRUE(stock->state().hasReachedMax);

    await(stock->filterByIngredient(QStringLiteral("ing-unknown")));
    EXPECT_EQ(stock->state().status, IngredientStockStatus::success);
    EXPECT_TRUE(stock->state().ingredientStocks.empty());
    EXPECT_EQ(stock->state().total, 0);
    EXPECT_TRUE(stock->state().hasReachedMax);
}

TEST_F(StockReportCubits, FailedLoadsKeepTheirRowsAndFailedListsStayEmpty) {
    failOnce("GetWarehousesInStockReport");
    failOnce("GetIngredientsInStockReport");
    await(stock->loadInitialData());
    EXPECT_TRUE(stock->state().warehouses.empty());
    EXPECT_TRUE(stock->state().ingredients.empty());
    EXPECT_EQ(stock->state().status, IngredientStockStatus::success);
    const auto rows = stock->state().ingredientStocks;
    ASSERT_FALSE(rows.empty());

    failOnce("GetIngredientStock");
    await(stock->filterByWarehouse(QStringLiteral("wh-main")));
    const auto& s = stock->state();
    EXPECT_EQ(s.status, IngredientStockStatus::failure);
    ASSERT_TRUE(s.errorMessage.has_value());
    EXPECT_TRUE(s.errorMessage->startsWith(QLatin1String("Exception: Failed to fetch ingredient stock: ")))
        << s.errorMessage->toStdString();
    EXPECT_EQ(s.ingredientStocks, rows);
    EXPECT_EQ(s.selectedWarehouseId, QStringLiteral("wh-main"));

    await(stock->refreshData());
    EXPECT_EQ(stock->state().status, IngredientStockStatus::success);
    EXPECT_FALSE(stock->state().errorMessage.has_value());
}

TEST_F(StockReportCubits, RecreateReloadsPageOneOnlyWhenTheBackEndRebuilt) {
    await(stock->filterByWarehouse(QStringLiteral("wh-main")));
    await(stock->loadPage(2));
    const auto before = stock->state();
    const auto loadsBefore = sent("GetIngredientStock").size();

    EXPECT_FALSE(await(stock->recreateStockReport(QStringLiteral("ing-none"))));  // the back end answers false
    failOnce("UpdateRecreateStockReport");
    EXPECT_FALSE(await(stock->recreateStockReport(QStringLiteral("ing-sugar"))));  // an error
    EXPECT_EQ(stock->state(), before);
    EXPECT_EQ(sent("GetIngredientStock").size(), loadsBefore);

    EXPECT_TRUE(await(stock->recreateStockReport(QStringLiteral("ing-sugar"))));
    EXPECT_EQ(lastSent("UpdateRecreateStockReport").dump(), R"({"request":{"id":"ing-sugar"}})");
    EXPECT_EQ(stock->state().currentPage, 1);
    EXPECT_EQ(lastSent("GetIngredientStock").dump(), R"({"start":0,"limit":20,"warehouseId":"wh-main","isActive":true})");
}

TEST_F(StockReportCubits, AnOlderAnswerArrivingLateIsDropped) {
    repository->holdNext();
    QCoro::Task<> older = stock->filterByWarehouse(QStringLiteral("wh-main"));
    await(stock->filterByWarehouse(QStringLiteral("wh-bar")));
    const auto newer = stock->state();
    repository->release();
    await(std::move(older));
    EXPECT_EQ(stock->state(), newer);
    EXPECT_EQ(stock->state().selectedWarehouseId, QStringLiteral("wh-bar"));

    repository->holdNext();
    QCoro::Task<> olderList = warning->filterByStatuses({WarningStockStatusEnum::outOfStock});
    await(warning->filterByStatuses({}));
    const auto newerList = warning->state();
    repository->release();
    await(std::move(olderList));
    EXPECT_EQ(warning->state().warningStocks, newerList.warningStocks);
    EXPECT_EQ(warning->state().status, WarningStockStatus::success);
}

TEST_F(StockReportCubits, APickedRangeCoversItsLastDayInEveryZone) {
    const struct {
        const char* zone;
        const char* from;
        const char* to;
    } zones[] = {
        {"Asia/Ho_Chi_Minh", "2026-02-28T17:00:00.000Z", "2026-03-06T16:59:59.999Z"},
        {"America/New_York", "2026-03-01T05:00:00.000Z", "2026-03-07T04:59:59.999Z"},
    };
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        test::ScopedLocalZone zone(z.zone);
        const auto range = StockReportRange::pickedDays(QDate(2026, 3, 1), QDate(2026, 3, 6));
        EXPECT_EQ(range, (std::vector<QString>{QString::fromLatin1(z.from), QString::fromLatin1(z.to)}));
        EXPECT_EQ(StockReportRange::displayText(range), QStringLiteral("01/03/2026 \u2013 06/03/2026"));
        const auto days = StockReportRange::localDays(range);
        ASSERT_TRUE(days.has_value());
        EXPECT_EQ(days->first, QDate(2026, 3, 1));
        EXPECT_EQ(days->second, QDate(2026, 3, 6));

        // The 500 g of coffee sent to an order on 6 March (10:00 UTC) are inside the range.
        await(stock->filterByIngredient(QStringLiteral("ing-coffee")));
        await(stock->filterByDateRange(range));
        EXPECT_EQ(lastSent("GetIngredientStock")["dateRange"].dump(),
                  std::string("[\"") + z.from + "\",\"" + z.to + "\"]");
        const auto* coffee = stockRow("ing-coffee");
        ASSERT_NE(coffee, nullptr);
        EXPECT_DOUBLE_EQ(StockQuantityExt::quantity(coffee->inStockExport, QStringLiteral("g")), 500);
    }
}

TEST_F(StockReportCubits, WarningStockCountsFollowTheWarehouseOnly) {
    EXPECT_FALSE(warning->state().summaryData.has_value());
    await(warning->loadInitialData());
    const auto& s = warning->state();
    EXPECT_EQ(s.status, WarningStockStatus::success);
    ASSERT_TRUE(s.summaryData.has_value());
    EXPECT_EQ(s.summaryData->amountInStock + s.summaryData->amountWarningStock + s.summaryData->amountOutOfStock, s.total);
    EXPECT_FALSE(s.warehouses.empty());
    EXPECT_EQ(lastSent("GetWarningStock").dump(), R"({"start":0,"limit":20})");

    const auto counts = sent("GetSummaryWarningStock").size();
    await(warning->filterByStatuses({WarningStockStatusEnum::outOfStock, WarningStockStatusEnum::inStock}));
    EXPECT_EQ(lastSent("GetWarningStock").dump(), R"({"start":0,"limit":20,"status":["out_of_stock","in_stock"]})");
    await(warning->filterByIngredientName(QStringLiteral("  milk ")));
    EXPECT_EQ(warning->state().ingredientNameFilter, QStringLiteral("milk"));
    EXPECT_EQ(lastSent("GetWarningStock").dump(),
              R"({"start":0,"limit":20,"status":["out_of_stock","in_stock"],"ingredientName":"milk"})");
    await(warning->filterByIngredientName(QStringLiteral("   ")));
    EXPECT_FALSE(warning->state().ingredientNameFilter.has_value());
    await(warning->filterByStatuses({}));
    EXPECT_EQ(sent("GetSummaryWarningStock").size(), counts);  // neither filter reads the counts

    await(warning->filterByWarehouse(QStringLiteral("wh-main")));
    EXPECT_EQ(sent("GetSummaryWarningStock").size(), counts + 1);
    EXPECT_EQ(lastSent("GetSummaryWarningStock").dump(), R"({"warehouseId":"wh-main"})");
    await(warning->changePageSize(10));
    EXPECT_EQ(sent("GetSummaryWarningStock").size(), counts + 2);
    await(warning->loadPage(3));
    EXPECT_EQ(lastSent("GetWarningStock").dump(), R"({"start":20,"limit":10,"warehouseId":"wh-main"})");
    EXPECT_EQ(warning->state().currentPage, 3);
    await(warning->refreshData());
    EXPECT_EQ(warning->state().currentPage, 1);

    failOnce("GetSummaryWarningStock");
    await(warning->filterByWarehouse(std::nullopt));
    EXPECT_EQ(warning->state().summaryData, WarningStockSummaryModel::zero());
    EXPECT_EQ(warning->state().status, WarningStockStatus::success);
}

TEST_F(StockReportCubits, WarningStockFailuresAndUnits) {
    failOnce("GetWarehousesInStockReport");
    failOnce("GetWarningStock");
    await(warning->loadInitialData());
    EXPECT_TRUE(warning->state().warehouses.empty());
    EXPECT_EQ(warning->state().status, WarningStockStatus::failure);
    EXPECT_TRUE(warning->state().errorMessage->startsWith(QLatin1String("Exception: Failed to fetch warning stock: ")));
    EXPECT_TRUE(warning->state().summaryData.has_value());

    await(warning->refreshData());
    ASSERT_EQ(warning->state().status, WarningStockStatus::success);
    const auto rows = warning->state().warningStocks;
    ASSERT_FALSE(rows.empty());
    const QString id = rows.front().ingredientId;
    const QString first = QString::fromStdString(rows.front().measureUnits.begin().key());
    EXPECT_EQ(warning->state().selectedMeasureUnits.value(id), first);
    warning->updateMeasureUnit(id, QStringLiteral("g"));
    EXPECT_EQ(warning->state().selectedMeasureUnits.value(id), QStringLiteral("g"));

    failOnce("GetWarningStock");
    await(warning->filterByStatuses({WarningStockStatusEnum::warningStock}));
    EXPECT_EQ(warning->state().status, WarningStockStatus::failure);
    EXPECT_EQ(warning->state().warningStocks, rows);
    EXPECT_EQ(warning->state().selectedMeasureUnits.value(id), QStringLiteral("g"));
    await(warning->filterByStatuses({}));
    EXPECT_EQ(warning->state().selectedMeasureUnits.value(id), first);  // the choice is forgotten
}

}  // namespace
}  // namespace pos::inventory
