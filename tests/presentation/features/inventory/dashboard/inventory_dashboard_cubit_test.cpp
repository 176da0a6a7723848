// The inventory dashboard holder: the period ranges at month ends and in January in two time
// zones, and against the demo inventory service the main load's six reads in flight together,
// its figures and failure texts, the comparison's counts and sums over every page, a range
// without requests, a period chosen twice, and a comparison overtaken by a later choice.
#include "common/core/date_time.h"
#include "common/core/json_library.h"
#include "common/utils/scoped_env.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "data/repositories/inventory/reports/inv_report_repository.h"
#include "fakes/fake_clock.h"
#include "presentation/features/inventory/dashboard/inventory_dashboard_cubit.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using DashboardJson = nlohmann::json;
using DashboardOJson = nlohmann::ordered_json;
using test::await;

QStringList dashboardIso(const std::array<DateTime, 2>& range) { return {range[0].toIso(), range[1].toIso()}; }

TEST(DashboardPeriodRanges, MonthEndsJanuaryAndTheSharedInstantInTwoZones) {
    const struct {
        const char* name;
        DashboardPeriod period;
        int y, mo, d, h, mi, ms;
        QStringList current;
        QStringList previous;
    } cases[] = {
        {"this month on 31 March", DashboardPeriod::thisMonth, 2026, 3, 31, 15, 30, 0,
         {"2026-03-01T00:00:00.000", "2026-03-31T15:30:00.000"}, {"2026-02-01T00:00:00.000", "2026-02-28T23:59:59.000"}},
        {"this month on 31 March of a leap year", DashboardPeriod::thisMonth, 2024, 3, 31, 8, 0, 0,
         {"2024-03-01T00:00:00.000", "2024-03-31T08:00:00.000"}, {"2024-02-01T00:00:00.000", "2024-02-29T23:59:59.000"}},
        {"this month on 15 January", DashboardPeriod::thisMonth, 2027, 1, 15, 9, 0, 0,
         {"2027-01-01T00:00:00.000", "2027-01-15T09:00:00.000"}, {"2026-12-01T00:00:00.000", "2026-12-15T23:59:59.000"}},
        {"last month on 15 January", DashboardPeriod::lastMonth, 2027, 1, 15, 9, 0, 0,
         {"2026-12-01T00:00:00.000", "2026-12-31T23:59:59.000"}, {"2026-11-01T00:00:00.000", "2026-11-30T23:59:59.000"}},
        {"last month on 31 March", DashboardPeriod::lastMonth, 2026, 3, 31, 23, 59, 0,
         {"2026-02-01T00:00:00.000", "2026-02-28T23:59:59.000"}, {"2026-01-01T00:00:00.000", "2026-01-31T23:59:59.000"}},
        {"last 7 days", DashboardPeriod::last7Days, 2026, 3, 31, 15, 30, 250,
         {"2026-03-24T15:30:00.250", "2026-03-31T15:30:00.250"}, {"2026-03-17T15:30:00.250", "2026-03-24T15:30:00.250"}},
    };
    for (const char* zoneName : {"Asia/Ho_Chi_Minh", "America/New_York"}) {
        test::ScopedLocalZone zone(zoneName);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(zoneName) + ": " + c.name);
            test::ScopedFakeClock clock(DateTime::local(c.y, c.mo, c.d, c.h, c.mi, 0, c.ms));
            const auto current = DashboardPeriodX::currentRange(c.period);
            const auto previous = DashboardPeriodX::previousRange(c.period);
            EXPECT_EQ(dashboardIso(current), c.current);
            EXPECT_EQ(dashboardIso(previous), c.previous);
            if (c.period == DashboardPeriod::last7Days) {
                EXPECT_EQ(previous[1], current[0]);  // one instant in both
            }
        }
    }
    EXPECT_EQ(DashboardPeriodX::daysInMonth(2026, 2), 28);
    EXPECT_EQ(DashboardPeriodX::daysInMonth(2027, 0), 31);  // December of 2026
    EXPECT_EQ(toString(DashboardPeriod::last7Days), QStringLiteral("DashboardPeriod.last7Days"));
}

// Hands every request to the real client and notes when it went out and when it came back.
class DashboardRecordingClient final : public gql::Client {
public:
    explicit DashboardRecordingClient(std::shared_ptr<gql::Client> inner) : inner_(std::move(inner)) {}
    QCoro::Task<gql::Response> execute(gql::Request request) override {
        const auto inner = inner_;
        const auto book = book_;
        const QString name = request.document ? request.document->operationName : QString();
        book->sent << name;
        ++book->inFlight;
        gql::Response response = co_await inner->execute(std::move(request));
        --book->inFlight;
        book->answered << name;
        co_return response;
    }
    struct Book {
        QStringList sent;
        QStringList answered;
        int inFlight = 0;
    };
    const Book& book() const { return *book_; }

private:
    std::shared_ptr<gql::Client> inner_;
    std::shared_ptr<Book> book_ = std::make_shared<Book>();
};

class InventoryDashboardCubitTest : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        recording = std::make_shared<DashboardRecordingClient>(client);
        reports = std::make_shared<InvReportRepositoryImpl>(*recording);
        requests = std::make_shared<RequestInboundRepositoryImpl>(*recording);
        cubit = std::make_shared<InventoryDashboardCubit>(std::make_shared<IngredientRepositoryImpl>(recording), reports, requests);
        watch = cubit->listen([this](const InventoryDashboardState& s) { states.push_back(s); });
    }
    void TearDown() override {
        watch = {};
        if (cubit) cubit->close();
    }

    // A stock request executed at `execDate` (UTC) amounting to `cents`.
    static DashboardJson request(int n, const QString& execDate, int cents, const char* type = "import_from_vendors_to_warehouses") {
        const std::string id = "rt-dash-" + std::to_string(n);
        return {{"id", id},
                {"code", "DB" + std::to_string(1000 + n)},
                {"execDate", execDate.toStdString()},
                {"createdAt", execDate.toStdString()},
                {"transactionType", type},
                {"status", "requested"},
                {"sourceId", "vendor-roaster"},
                {"destinationId", "wh-main"},
                {"ingredients",
                 {{{"id", id + "-l"}, {"ingredientId", "ing-sugar"}, {"measureUnitCode", "kg"}, {"ratio", 1}, {"requestQuantity", 1},
                   {"unitCost", cents}, {"isPercentageDiscount", false}, {"discountAmount", 0}}}}};
    }
    // 120 in April (1 to 120 hundred cents), 8 in early March (1000 cents each), one on 25 March.
    void seedRequests() {
        DashboardJson list = DashboardJson::array();
        const QDateTime april(QDate(2026, 4, 2), QTime(0, 0), Qt::UTC);
        for (int i = 0; i < 120; ++i)
            list.push_back(request(i, april.addSecs(qint64(i) * 7200).toString(Qt::ISODateWithMs), (i + 1) * 100));
        for (int i = 0; i < 8; ++i)
            list.push_back(request(200 + i, QStringLiteral("2026-03-%1T05:00:00.000Z").arg(3 + i, 2, 10, QLatin1Char('0')), 1000));
        list.push_back(request(300, QStringLiteral("2026-03-25T05:00:00.000Z"), 555));
        service->seed(QStringLiteral("tenant-demo"), {{"requestTransactions", list}});
    }
    std::vector<DashboardOJson> sent(const char* operation) {
        std::vector<DashboardOJson> out;
        for (const auto& r : service->requests()) {
            const DashboardOJson body = DashboardOJson::parse(r.value("body", std::string("{}")));
            if (body.value("operationName", std::string()) == operation) out.push_back(body.value("variables", DashboardOJson::object()));
        }
        return out;
    }
    // The (start, limit) pairs of the request reads with that filter.
    std::vector<std::pair<qint64, qint64>> pagesOf(const QString& filter) {
        std::vector<std::pair<qint64, qint64>> out;
        for (const auto& v : sent("GetRequestTransactions"))
            if (v.value("filter", std::string()) == filter.toStdString()) {
                EXPECT_EQ(v.value("sort", std::string()), "createdAt:desc");
                out.emplace_back(v.value("start", qint64(-1)), v.value("limit", qint64(-1)));
            }
        return out;
    }
    bool comparisonDone() {
        return test::waitUntil([&] { return !cubit->state().isComparativeLoading && recording->book().inFlight == 0; }, 15000);
    }
    void failOnce(const char* operation) {
        service->fault({{"operationName", operation}, {"kind", "errors"}, {"message", "Boom"}, {"code", "INTERNAL"}, {"times", 1}});
    }

    std::shared_ptr<DashboardRecordingClient> recording;
    std::shared_ptr<InvReportRepository> reports;
    std::shared_ptr<RequestInboundRepository> requests;
    std::shared_ptr<InventoryDashboardCubit> cubit;
    Subscription watch;
    std::vector<InventoryDashboardState> states;
};

TEST_F(InventoryDashboardCubitTest, TheSixMainReadsAreInFlightTogether) {
    for (const char* op : {"GetIngredients", "GetIngredientStock", "GetSummaryWarningStock", "GetWarningStock",
                           "GetRequestTransactions", "GetWarehouseStockValues"})
        service->fault({{"operationName", op}, {"kind", "delay"}, {"delayMs", 2500}, {"times", 1}});
    auto load = cubit->loadData();
    // Every one of them reaches the service before any answer comes back.
    ASSERT_TRUE(test::waitUntil([&] { return service->requests().size() >= 6 || !recording->book().answered.isEmpty(); }, 10000));
    EXPECT_TRUE(recording->book().answered.isEmpty()) << recording->book().answered.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(service->requests().size(), 6u);
    EXPECT_TRUE(cubit->state().isLoading);
    await(std::move(load));
    EXPECT_FALSE(cubit->state().isLoading);
    ASSERT_TRUE(comparisonDone());
}

TEST_F(InventoryDashboardCubitTest, AStartLoadsTheFiguresThenComparesEveryRequestOfBothRanges) {
    test::ScopedLocalZone zone("Asia/Ho_Chi_Minh");
    test::ScopedFakeClock clock(DateTime::local(2026, 4, 20, 10, 0));
    seedRequests();
    await(cubit->loadData());
    ASSERT_TRUE(comparisonDone());
    const auto& s = cubit->state();
    EXPECT_FALSE(s.error.has_value());
    // The main figures.
    const DashboardJson demo = service->state(QStringLiteral("tenant-demo"));
    EXPECT_EQ(s.totalSkus, qint64(demo["ingredients"].size()));
    ASSERT_EQ(s.warehouseStockTotals.size(), 2u);  // the deleted old store room holds nothing
    EXPECT_EQ(s.warehouseStockTotals[0].id, QStringLiteral("wh-main"));
    EXPECT_EQ(s.warehouseStockTotals[1].name, QStringLiteral("Bar"));
    double sum = 0;
    for (const auto& w : s.warehouseStockTotals) sum += w.value;
    EXPECT_DOUBLE_EQ(s.totalStockValue, sum);
    EXPECT_DOUBLE_EQ(s.warehouseStockTotals[1].value, 6 * 15.0);  // six litres of milk at 15
    EXPECT_EQ(s.recentTransactions.size(), 10u);
    EXPECT_EQ(s.recentTransactions.front().code, QStringLiteral("DB1119"));  // created last
    EXPECT_FALSE(s.ingredientStock.empty());
    ASSERT_TRUE(s.warningStockSummary.has_value());
    EXPECT_LE(s.alerts.size(), 5u);
    // Only what is low or gone is an alert.
    EXPECT_EQ(sent("GetWarningStock").front().dump(), R"({"start":0,"limit":5,"status":["warning_stock","out_of_stock"]})");
    for (const auto& a : s.alerts) EXPECT_NE(a.status, WarningStockStatusEnum::inStock);
    EXPECT_EQ(sent("GetIngredients").front().dump(), R"({"start":0,"limit":100})");
    EXPECT_EQ(sent("GetWarehouseStockValues").front().dump(), R"({"onlyGetActive":false})");

    // The comparison: every one of the 120 requests is counted and summed, page after page.
    EXPECT_EQ(s.selectedPeriod, DashboardPeriod::thisMonth);
    EXPECT_EQ(s.currentPeriodTxCount, 120);
    EXPECT_DOUBLE_EQ(s.currentPeriodInbound, 100.0 * 120 * 121 / 2);
    EXPECT_EQ(s.previousPeriodTxCount, 8);  // 25 March is after the 20th
    EXPECT_DOUBLE_EQ(s.previousPeriodInbound, 8000.0);
    const QString current = dashboardExecDateFilter(DashboardPeriodX::currentRange(DashboardPeriod::thisMonth));
    EXPECT_EQ(current, QStringLiteral("execDate>=%1&execDate<=%2")
                           .arg(DateTime::utcOf(2026, 3, 31, 17).msecsSinceEpoch() / 1000)
                           .arg(DateTime::utcOf(2026, 4, 20, 3).msecsSinceEpoch() / 1000));
    using Pages = std::vector<std::pair<qint64, qint64>>;
    EXPECT_EQ(pagesOf(current), (Pages{{0, 1}, {0, 50}, {50, 50}, {100, 20}}));
    EXPECT_EQ(pagesOf(dashboardExecDateFilter(DashboardPeriodX::previousRange(DashboardPeriod::thisMonth))),
              (Pages{{0, 1}, {0, 8}}));
    EXPECT_EQ(sent("GetTopIngredientsByTransactions").back().dump(),
              R"({"limit":10,"dateRange":["2026-04-01T00:00:00.000","2026-04-20T10:00:00.000"]})");
    EXPECT_FALSE(s.isTopIngredientsLoading);

    // The states of a start, in order.
    ASSERT_EQ(states.size(), 4u);  // after the first one
    EXPECT_TRUE(states[0].isLoading);
    EXPECT_FALSE(states[1].isLoading);
    EXPECT_EQ(states[1].currentPeriodTxCount, 0);
    EXPECT_TRUE(states[2].isComparativeLoading && states[2].isTopIngredientsLoading);
    EXPECT_EQ(states[3], s);
}

TEST_F(InventoryDashboardCubitTest, ARangeWithoutRequestsIsNotReadTwiceAndTheChosenPeriodReadsNothing) {
    test::ScopedLocalZone zone("America/New_York");
    test::ScopedFakeClock clock(DateTime::local(2026, 4, 20, 10, 0));
    seedRequests();
    await(cubit->loadData());
    ASSERT_TRUE(comparisonDone());

    // The period on show: nothing read, nothing emitted.
    const size_t reads = service->requests().size();
    const size_t emitted = states.size();
    cubit->setPeriod(DashboardPeriod::thisMonth);
    test::spin(100);
    EXPECT_EQ(service->requests().size(), reads);
    EXPECT_EQ(states.size(), emitted);

    // Last month: March against a February without requests.
    cubit->setPeriod(DashboardPeriod::lastMonth);
    EXPECT_EQ(cubit->state().selectedPeriod, DashboardPeriod::lastMonth);
    EXPECT_TRUE(cubit->state().isComparativeLoading);
    ASSERT_TRUE(comparisonDone());
    const auto& s = cubit->state();
    EXPECT_EQ(s.currentPeriodTxCount, 9);
    EXPECT_DOUBLE_EQ(s.currentPeriodInbound, 8555.0);
    EXPECT_EQ(s.previousPeriodTxCount, 0);
    EXPECT_DOUBLE_EQ(s.previousPeriodInbound, 0.0);
    using Pages = std::vector<std::pair<qint64, qint64>>;
    EXPECT_EQ(pagesOf(dashboardExecDateFilter(DashboardPeriodX::previousRange(DashboardPeriod::lastMonth))), (Pages{{0, 1}}));
    EXPECT_EQ(pagesOf(dashboardExecDateFilter(DashboardPeriodX::currentRange(DashboardPeriod::lastMonth))),
              (Pages{{0, 1}, {0, 9}}));
    EXPECT_EQ(sent("GetTopIngredientsByTransactions").back().dump(),
              R"({"limit":10,"dateRange":["2026-03-01T00:00:00.000","2026-03-31T23:59:59.000"]})");
}

TEST_F(InventoryDashboardCubitTest, AComparisonOvertakenByALaterChoiceIsDropped) {
    test::ScopedLocalZone zone("Asia/Ho_Chi_Minh");
    test::ScopedFakeClock clock(DateTime::local(2026, 4, 20, 10, 0));
    seedRequests();
    await(cubit->loadData());
    ASSERT_TRUE(comparisonDone());
    // The last seven days' two counts answer late; last month is chosen meanwhile.
    service->fault({{"operationName", "GetRequestTransactions"}, {"kind", "delay"}, {"delayMs", 1500}, {"times", 2}});
    const size_t reads = service->requests().size();
    cubit->setPeriod(DashboardPeriod::last7Days);
    ASSERT_TRUE(test::waitUntil([&] { return service->requests().size() >= reads + 2; }));
    const size_t before = states.size();
    cubit->setPeriod(DashboardPeriod::lastMonth);
    ASSERT_TRUE(test::waitUntil([&] { return cubit->state().currentPeriodTxCount == 9; }, 10000));
    // Both loads end; the older one's figures never show.
    ASSERT_TRUE(comparisonDone());
    test::spin(200);
    ASSERT_TRUE(comparisonDone());
    EXPECT_EQ(cubit->state().selectedPeriod, DashboardPeriod::lastMonth);
    EXPECT_EQ(cubit->state().currentPeriodTxCount, 9);
    EXPECT_EQ(cubit->state().previousPeriodTxCount, 0);
    for (size_t i = before; i < states.size(); ++i) EXPECT_EQ(states[i].selectedPeriod, DashboardPeriod::lastMonth) << i;
    EXPECT_EQ(sent("GetTopIngredientsByTransactions").size(), 3u);  // the start's, and one each
}

TEST_F(InventoryDashboardCubitTest, AFailedReportReadFailsTheMainLoadWithItsText) {
    const struct {
        const char* operation;
        const char* text;
    } cases[] = {
        {"GetWarehouseStockValues", "Exception: Failed to fetch warehouse stock values: GraphQL error: Boom (INTERNAL)"},
        {"GetIngredientStock", "Exception: Failed to fetch ingredient stock: GraphQL error: Boom (INTERNAL)"},
        {"GetSummaryWarningStock", "Exception: Failed to fetch summary warning stock: GraphQL error: Boom (INTERNAL)"},
        {"GetWarningStock", "Exception: Failed to fetch warning stock: GraphQL error: Boom (INTERNAL)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        service->reset();
        auto holder = std::make_shared<InventoryDashboardCubit>(std::make_shared<IngredientRepositoryImpl>(recording), reports, requests);
        failOnce(c.operation);
        await(holder->loadData());
        test::spin(50);
        const auto& s = holder->state();
        EXPECT_FALSE(s.isLoading);
        EXPECT_EQ(s.error.value_or(QString()), QLatin1String(c.text));
        // Nothing of the failed load is kept, and no comparison follows.
        EXPECT_EQ(s.totalSkus, 0);
        EXPECT_TRUE(s.warehouseStockTotals.empty());
        EXPECT_TRUE(s.recentTransactions.empty());
        EXPECT_FALSE(s.isComparativeLoading);
        EXPECT_TRUE(sent("GetTopIngredientsByTransactions").empty());
        holder->close();
    }
    // The ingredient count and the latest requests never fail the load: they are left as they were.
    service->reset();
    failOnce("GetIngredients");
    failOnce("GetRequestTransactions");
    await(cubit->loadData());
    EXPECT_FALSE(cubit->state().error.has_value());
    EXPECT_EQ(cubit->state().totalSkus, 0);
    EXPECT_TRUE(cubit->state().recentTransactions.empty());
    EXPECT_EQ(cubit->state().warehouseStockTotals.size(), 2u);
    ASSERT_TRUE(comparisonDone());
}

}  // namespace
}  // namespace pos::inventory
