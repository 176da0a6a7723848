// The in-and-out history repository against the demo inventory service: the variables as sent,
// the strict end of a page, and failures raised after they were logged.
#include "data/repositories/inventory/in_out/in_out_repository.h"

#include "common/core/json_library.h"
#include "data/models/inventory/graphql_call_shape.h"
#include "data/remote/inventory/demo_inventory.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using InOutRepoJson = nlohmann::json;
using InOutRepoOJson = nlohmann::ordered_json;
using test::await;

InOutRepoJson inOutLine(int n, const char* createdAt = "2026-03-01T08:00:00.000Z") {
    return {{"transactionId", "st-" + std::to_string(n)},
            {"code", "RT" + std::to_string(n)},
            {"transactionType", "import_from_vendors_to_warehouses"},
            {"sourceId", "vendor-dairy"},
            {"sourceName", nullptr},
            {"destinationName", "Main kitchen"},
            {"destinationId", "wh-main"},
            {"createdAt", createdAt},
            {"ingredientId", "ing-milk"},
            {"ingredientName", "Milk"},
            {"unitCost", 2500},
            {"actualQuantity", 2},
            {"requestQuantity", 2},
            {"total", 5000},
            {"purchaseMeasureCode", "l"},
            {"measureUnitCode", "l"},
            {"deletedDestination", false},
            {"deletedSource", false},
            {"requestTransactionId", nullptr},
            {"transferDate", nullptr},
            {"__typename", "TransactionItemDetail"}};
}

InOutRepoJson inOutPageBody(const InOutRepoJson& rows, qint64 total) {
    return {{"data",
             {{"getTransactionItemsDetail", {{"data", rows}, {"total", total}, {"__typename", "TransactionItemsDetail"}}},
              {"__typename", "Query"}}}};
}

class InvInOutRepositoryTest : public ::testing::Test {
protected:
    static void TearDownTestSuite() {
        delete service;
        delete backoffice;
        service = nullptr;
        backoffice = nullptr;
    }
    void SetUp() override {
        if (!service) {
            backoffice = new test::DemoBackoffice();
            service = new test::DemoInventory();
        }
        ASSERT_TRUE(backoffice->running());
        ASSERT_TRUE(service->running());
        service->reset();
        token = backoffice->token(QStringLiteral("user-manager"));
        InventoryClientOptions o;
        o.endpoint = service->endpoint();
        o.readAccessToken = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::as_const(token); };
        o.readTenantId = [] { return QStringLiteral("tenant-demo"); };
        client = std::make_unique<InventoryGraphQLClient>(std::move(o));
        repository = std::make_unique<InvInOutRepositoryImpl>(*client);
    }
    void answerOnce(const InOutRepoJson& body) {
        service->fault({{"operationName", "GetTransactions"}, {"kind", "answer"}, {"body", body}, {"times", 1}});
    }
    InOutRepoOJson lastVariables() {
        return InOutRepoOJson::parse(service->lastRequest().value("body", std::string("{}")))["variables"];
    }

    static inline test::DemoBackoffice* backoffice = nullptr;
    static inline test::DemoInventory* service = nullptr;
    std::optional<QString> token;
    std::unique_ptr<InventoryGraphQLClient> client;
    std::unique_ptr<InvInOutRepositoryImpl> repository;
};

TEST_F(InvInOutRepositoryTest, AFirstPageSendsOnlyItsPlaceAndReadsTheRows) {
    const auto page = await(repository->getTransactions({}));
    EXPECT_EQ(lastVariables().dump(), R"({"start":0,"limit":10,"sort":"createdAt:desc"})");
    EXPECT_EQ(page.total, 5);
    ASSERT_EQ(page.transactions.size(), 5u);
    // Five rows of five from the start: not yet the end (the test is strictly below).
    EXPECT_FALSE(page.hasReachMax);
    EXPECT_EQ(page.transactions[0].transactionType, QStringLiteral("transfer_from_warehouses_to_lost"));
    EXPECT_EQ(page.transactions[1].code, QStringLiteral("OrderNo-1042"));
    EXPECT_FALSE(page.transactions[1].destinationId.has_value());
    EXPECT_TRUE(page.transactions[1].createdAt.has_value());
    EXPECT_EQ(page.transactions.back().code, QStringLiteral("RT0001"));

    const auto after = await(repository->getTransactions({.limit = 10, .start = 10}));
    EXPECT_TRUE(after.transactions.empty());
    EXPECT_TRUE(after.hasReachMax);
}

TEST_F(InvInOutRepositoryTest, FiltersAreSentOnlyWhenGivenAndNarrowTheRows) {
    const auto range = inOutDateRange({.toDate = DateTime::local(2026, 3, 5, 12)}, DateTime::local(2026, 6, 1));
    struct Case {
        const char* what;
        InOutTransactionsQuery query;
        InOutRepoOJson sent;  // beyond start, limit and sort, in this order
        qint64 total;
    };
    const Case cases[] = {
        {"an ingredient's name", {.ingredientName = QStringLiteral("milk")}, {{"ingredientName", "milk"}}, 3},
        {"an order's code", {.transactionCode = QStringLiteral("OrderNo")}, {{"transactionCode", "OrderNo"}}, 2},
        {"out of the main kitchen", {.fromId = QStringLiteral("wh-main")}, {{"fromId", "wh-main"}}, 4},
        {"into the bar", {.toId = QStringLiteral("wh-bar")}, {{"toId", "wh-bar"}}, 1},
        {"a type by its wire text",
         {.transactionType = TransactionTypeEnum::importFromVendorsToWarehouses},
         {{"transactionType", "import_from_vendors_to_warehouses"}},
         1},
        {"a return to vendors",
         {.transactionType = TransactionTypeEnum::transferFromWarehousesToVendors},
         {{"transactionType", "transfer_from_warehouses_to_vendors"}},
         0},
        {"up to the fifth of March, from the epoch",
         {.dateRange = range},
         {{"dateRange", {(*range)[0].toStdString(), "2026-03-05T12:00:00.000"}}},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto page = await(repository->getTransactions(c.query));
        InOutRepoOJson expected = {{"start", 0}, {"limit", 10}, {"sort", "createdAt:desc"}};
        for (auto it = c.sent.begin(); it != c.sent.end(); ++it) expected[it.key()] = it.value();
        EXPECT_EQ(lastVariables(), expected);
        EXPECT_EQ(page.total, c.total);
        EXPECT_EQ(qint64(page.transactions.size()), c.total);
    }
}

TEST_F(InvInOutRepositoryTest, APageEndsOnlyWhenEmptyOrPastTheTotal) {
    struct Case {
        const char* what;
        qint64 start;
        int rows;
        qint64 total;
        bool end;
    };
    const Case cases[] = {
        {"10 + 10 of 25", 10, 10, 25, false},
        {"20 + 5 of 25: exactly at the total", 20, 5, 25, false},
        {"30 + 0 of 25", 30, 0, 25, true},
        {"an empty history", 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InOutRepoJson rows = InOutRepoJson::array();
        for (int i = 0; i < c.rows; ++i) rows.push_back(inOutLine(i));
        answerOnce(inOutPageBody(rows, c.total));
        const auto page = await(repository->getTransactions({.limit = 10, .start = c.start}));
        EXPECT_EQ(page.transactions.size(), std::size_t(c.rows));
        EXPECT_EQ(page.total, c.total);
        EXPECT_EQ(page.hasReachMax, c.end);
    }
    // A row's whole numbers read as reals.
    answerOnce(inOutPageBody(InOutRepoJson::array({inOutLine(1)}), 1));
    const auto one = await(repository->getTransactions({}));
    ASSERT_EQ(one.transactions.size(), 1u);
    EXPECT_DOUBLE_EQ(*one.transactions[0].unitCost, 2500.0);
    EXPECT_FALSE(one.transactions[0].sourceName.has_value());
}

TEST_F(InvInOutRepositoryTest, FailuresAreLoggedAndRaised) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        InOutTransactionsQuery query;
        const char* error;
        bool sent;
    };
    const Case cases[] = {
        {"a GraphQL error",
         [this] {
             service->fault({{"operationName", "GetTransactions"},
                             {"kind", "errors"},
                             {"message", "Boom"},
                             {"code", "INTERNAL"},
                             {"times", 1}});
         },
         {},
         "Boom",
         true},
        {"a malformed date in a row",
         [this] { answerOnce(inOutPageBody(InOutRepoJson::array({inOutLine(1, "not a date")}), 1)); },
         {},
         "createdAt",
         true},
        {"a type without a wire text", [] {}, {.transactionType = TransactionTypeEnum::unknown}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        c.arrange();
        const auto before = service->requests().size();
        bool raised = false;
        try {
            (void)await(repository->getTransactions(c.query));
        } catch (const std::exception& error) {
            raised = true;
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
        EXPECT_TRUE(raised);
        EXPECT_EQ(service->requests().size(), before + (c.sent ? 1 : 0));
        EXPECT_TRUE(log.contains(QStringLiteral("Failed to load transactions: "))) << log.all().toStdString();
    }
}

}  // namespace
}  // namespace pos::inventory
