// The report repository against the demo inventory service: the variables each read sends (and
// leaves out), the rows as the demo computes them with their unit maps in the back end's order,
// the filter lists, the rebuild's flag, and the raised errors with their fixed prefixes.
#include "data/repositories/inventory/reports/inv_report_repository.h"

#include "common/core/json_library.h"
#include "data/remote/inventory/demo_inventory.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using ReportJson = nlohmann::json;
using OJson = nlohmann::ordered_json;
using test::await;

std::vector<std::string> reportVariableKeys(const OJson& o) {
    std::vector<std::string> out;
    for (auto it = o.begin(); it != o.end(); ++it) out.push_back(it.key());
    return out;
}

class InvReportRepositoryTest : public ::testing::Test {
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
        repository = std::make_unique<InvReportRepositoryImpl>(*client);
    }

    OJson lastVariables() {
        return OJson::parse(service->lastRequest().value("body", std::string("{}"))).value("variables", OJson::object());
    }
    void failOnce(const char* operation) {
        service->fault(
            {{"operationName", operation}, {"kind", "errors"}, {"message", "Boom"}, {"code", "INTERNAL"}, {"times", 1}});
    }
    void answerOnce(const char* operation, const ReportJson& body) {
        service->fault({{"operationName", operation}, {"kind", "answer"}, {"body", body}, {"times", 1}});
    }
    template <class T>
    QString raisedBy(QCoro::Task<T> task) {
        try {
            await(std::move(task));
        } catch (const std::exception& error) {
            return reportErrorText(error);
        }
        return {};
    }

    static inline test::DemoBackoffice* backoffice = nullptr;
    static inline test::DemoInventory* service = nullptr;
    std::optional<QString> token;
    std::unique_ptr<InventoryGraphQLClient> client;
    std::unique_ptr<InvReportRepositoryImpl> repository;
};

TEST_F(InvReportRepositoryTest, IngredientStockSendsOnlyTheGivenFiltersAndKeepsUnitOrder) {
    IngredientStockQuery query;
    query.limit = 20;
    query.start = 0;
    query.dateRange = std::vector<QString>{QStringLiteral("2026-03-01T00:00:00.000Z"), QStringLiteral("2026-03-31T23:59:59.999Z")};
    query.warehouseId = QStringLiteral("wh-main");
    query.isActive = true;
    const auto page = await(repository->getIngredientStock(query));
    EXPECT_EQ(reportVariableKeys(lastVariables()),
              (std::vector<std::string>{"start", "limit", "dateRange", "warehouseId", "isActive"}));
    ASSERT_GT(page.total, 20);  // the generated series fills the warehouse
    EXPECT_EQ(page.data.size(), 20u);
    const IngredientStockModel* sugar = nullptr;
    const IngredientStockModel* coffee = nullptr;
    for (const auto& row : page.data) {
        if (row.ingredientId == QStringLiteral("ing-sugar")) sugar = &row;
        if (row.ingredientId == QStringLiteral("ing-coffee")) coffee = &row;
    }
    ASSERT_TRUE(sugar && coffee);
    EXPECT_EQ(sugar->measureUnits->dump(), R"({"kg":"Kilogram","g":"Gram","box":"Box"})");
    EXPECT_EQ(sugar->inStockEnd->dump(), R"({"kg":8,"g":8000,"box":1.6})");
    EXPECT_DOUBLE_EQ(*sugar->amountEnd, 24000);  // cents
    // Coffee's quantities come as texts and read as numbers in its first unit.
    EXPECT_DOUBLE_EQ(StockQuantityExt::quantity(coffee->inStockEnd, QStringLiteral("kg")), 12.5);

    const auto third = await(repository->getIngredientStock({.limit = 20, .start = 40}));
    EXPECT_EQ(lastVariables().dump(), R"({"start":40,"limit":20})");
    EXPECT_EQ(third.data.size(), 20u);
    EXPECT_GE(third.total, page.total);  // every warehouse holds at least the main kitchen's
}

TEST_F(InvReportRepositoryTest, FilterListsGiveIdAndNameInOrder) {
    const auto warehouses = await(repository->getWarehousesInStockReport());
    ASSERT_GE(warehouses.size(), 2u);
    EXPECT_EQ(warehouses[0].id, QStringLiteral("wh-main"));
    EXPECT_EQ(warehouses[0].name, QStringLiteral("Main kitchen"));
    EXPECT_FALSE(warehouses[0].code.has_value());
    const auto ingredients = await(repository->getIngredientsInStockReport());
    ASSERT_FALSE(ingredients.empty());
    EXPECT_EQ(ingredients[0].id, QStringLiteral("ing-milk"));
    EXPECT_FALSE(ingredients[0].active);
    EXPECT_FALSE(ingredients[0].sku.has_value());
}

TEST_F(InvReportRepositoryTest, WarningStockSendsStatusesInOrderAndATrimmedName) {
    const struct {
        WarningStockQuery query;
        const char* variables;
    } cases[] = {
        {{.limit = 20, .start = 0}, R"({"start":0,"limit":20})"},
        {{.limit = 10,
          .start = 20,
          .warehouseId = QStringLiteral("wh-main"),
          .status = {WarningStockStatusEnum::outOfStock, WarningStockStatusEnum::inStock},
          .ingredientName = QStringLiteral("  coffee ")},
         R"({"start":20,"limit":10,"warehouseId":"wh-main","status":["out_of_stock","in_stock"],"ingredientName":"coffee"})"},
        {{.limit = 20, .start = 0, .ingredientName = QStringLiteral("   ")}, R"({"start":0,"limit":20})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variables);
        await(repository->getWarningStock(c.query));
        EXPECT_EQ(lastVariables().dump(), c.variables);
    }
    const auto coffee = await(repository->getWarningStock({.limit = 20, .start = 0, .ingredientName = QStringLiteral("coffee")}));
    ASSERT_EQ(coffee.data.size(), 1u);
    EXPECT_EQ(coffee.total, 1);
    EXPECT_EQ(coffee.data[0].status, WarningStockStatusEnum::inStock);
    EXPECT_EQ(coffee.data[0].measureUnits.dump(), R"({"kg":"Kilogram","g":"Gram"})");

    const auto counts = await(repository->getSummaryWarningStock(QStringLiteral("wh-main")));
    EXPECT_EQ(lastVariables().dump(), R"({"warehouseId":"wh-main"})");
    EXPECT_GT(counts.amountInStock, 0);
    await(repository->getSummaryWarningStock(std::nullopt));
    EXPECT_EQ(lastVariables().dump(), "{}");
}

TEST_F(InvReportRepositoryTest, AStatusOutsideTheListReadsUnknown) {
    answerOnce("GetWarningStock",
               {{"data",
                 {{"getWarningStock",
                   {{"data",
                     {{{"ingredientId", "i1"},
                       {"ingredientName", "Odd"},
                       {"status", "IN_STOCK"},
                       {"inStock", {{"kg", "1"}}},
                       {"measureUnits", {{"kg", "Kilogram"}}},
                       {"warningStock", ReportJson::object()},
                       {"__typename", "WarningStock"}}}},
                    {"total", 1},
                    {"__typename", "WarningStockResult"}}},
                  {"__typename", "Query"}}}});
    const auto page = await(repository->getWarningStock({}));
    ASSERT_EQ(page.data.size(), 1u);
    EXPECT_EQ(page.data[0].status, WarningStockStatusEnum::unknown);
    EXPECT_EQ(page.data[0].inStock.dump(), R"({"kg":"1"})");
    EXPECT_EQ(page.data[0].warningStock, OJson::object());
    // A map that is no object does not read: raised like any reply that does not fit.
    answerOnce("GetWarningStock", {{"data", {{"getWarningStock", {{"data", {{{"ingredientId", "i1"}, {"ingredientName", "Odd"},
                                   {"status", "in_stock"}, {"inStock", {1, 2}}, {"measureUnits", ReportJson::object()},
                                   {"warningStock", ReportJson::object()}, {"__typename", "WarningStock"}}}},
                                   {"total", 1}, {"__typename", "WarningStockResult"}}}, {"__typename", "Query"}}}});
    EXPECT_TRUE(raisedBy(repository->getWarningStock({})).startsWith(QLatin1String("Exception: Failed to fetch warning stock: ")));
}

TEST_F(InvReportRepositoryTest, RecreateAnswersTheBackEndsFlag) {
    EXPECT_TRUE(await(repository->updateRecreateStockReport(QStringLiteral("ing-sugar"))));
    EXPECT_EQ(lastVariables().dump(), R"({"request":{"id":"ing-sugar"}})");
    EXPECT_FALSE(await(repository->updateRecreateStockReport(QStringLiteral("ing-none"))));
    answerOnce("UpdateRecreateStockReport", {{"data", nullptr}});
    EXPECT_FALSE(await(repository->updateRecreateStockReport(QStringLiteral("ing-sugar"))));
}

TEST_F(InvReportRepositoryTest, FailuresRaiseWithTheirPrefixes) {
    const struct {
        const char* operation;
        const char* prefix;
    } cases[] = {
        {"GetIngredientStock", "Exception: Failed to fetch ingredient stock: "},
        {"GetIngredientsInStockReport", "Exception: Failed to fetch ingredients: "},
        {"GetWarehousesInStockReport", "Exception: Failed to fetch warehouses: "},
        {"UpdateRecreateStockReport", "Exception: Failed to recreate stock report: "},
        {"GetWarningStock", "Exception: Failed to fetch warning stock: "},
        {"GetSummaryWarningStock", "Exception: Failed to fetch summary warning stock: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        failOnce(c.operation);
        const std::string op = c.operation;
        QString text;
        if (op == "GetIngredientStock") text = raisedBy(repository->getIngredientStock({}));
        if (op == "GetIngredientsInStockReport") text = raisedBy(repository->getIngredientsInStockReport());
        if (op == "GetWarehousesInStockReport") text = raisedBy(repository->getWarehousesInStockReport());
        if (op == "UpdateRecreateStockReport") text = raisedBy(repository->updateRecreateStockReport(QStringLiteral("ing-milk")));
        if (op == "GetWarningStock") text = raisedBy(repository->getWarningStock({}));
        if (op == "GetSummaryWarningStock") text = raisedBy(repository->getSummaryWarningStock(std::nullopt));
        EXPECT_TRUE(text.startsWith(QLatin1String(c.prefix))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("Boom"))) << text.toStdString();
    }
    // A reply without the total does not read: raised with the prefix as well.
    answerOnce("GetWarningStock", {{"data", {{"getWarningStock", {{"data", ReportJson::array()}}}}}});
    EXPECT_TRUE(raisedBy(repository->getWarningStock({})).startsWith(QLatin1String("Exception: Failed to fetch warning stock: ")));
}

TEST_F(InvReportRepositoryTest, TopIngredientsSendTheHandWrittenDocumentAndReadTheRowsInOrder) {
    const std::vector<QString> range{QStringLiteral("2026-01-01T00:00:00.000"), QStringLiteral("2026-12-31T23:59:59.000")};
    const auto rows = await(repository->getTopIngredientsByTransactions(range, 10));
    const OJson body = OJson::parse(service->lastRequest().value("body", std::string("{}")));
    EXPECT_EQ(body.value("operationName", std::string()), "GetTopIngredientsByTransactions");
    EXPECT_EQ(body["variables"].dump(), R"({"limit":10,"dateRange":["2026-01-01T00:00:00.000","2026-12-31T23:59:59.000"]})");
    // The selection asks for __typename on the rows and on the root.
    const QString query = QString::fromStdString(body.value("query", std::string()));
    EXPECT_EQ(query.count(QStringLiteral("__typename")), 2) << query.toStdString();
    ASSERT_FALSE(rows.empty());
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].transactionCount, rows[i].transactionCount);
    EXPECT_FALSE(rows.front().ingredientId.isEmpty());
}

TEST_F(InvReportRepositoryTest, TopIngredientsReadLenientlyAndNeverRaise) {
    const ReportJson rows = ReportJson::array({{{"ingredientId", "ing-a"}, {"ingredientName", "A"}, {"transactionCount", 3.9},
                                                {"totalQty", 4}, {"medianQty", 1.5}},
                                               {{"ingredientId", "ing-b"}, {"ingredientName", nullptr}}});
    const struct {
        const char* name;
        ReportJson answer;  // null: a GraphQL error
        size_t rows;
        const char* logged;  // "" for nothing at error level
    } cases[] = {
        {"rows", {{"data", {{"getTopIngredientsByTransactions", rows}}}}, 2, ""},
        {"no root field", {{"data", ReportJson::object()}}, 0, ""},
        {"null root field", {{"data", {{"getTopIngredientsByTransactions", nullptr}}}}, 0, ""},
        {"root field no list", {{"data", {{"getTopIngredientsByTransactions", {{"ingredientId", "x"}}}}}}, 0,
         "getTopIngredientsByTransactions exception: "},
        {"count as text", {{"data", {{"getTopIngredientsByTransactions", {{{"transactionCount", "3"}}}}}}}, 0,
         "getTopIngredientsByTransactions exception: "},
        {"no data", {{"data", nullptr}}, 0, "getTopIngredientsByTransactions error: "},
        {"graphql error", nullptr, 0, "getTopIngredientsByTransactions error: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        if (c.answer.is_null())
            failOnce("GetTopIngredientsByTransactions");
        else
            answerOnce("GetTopIngredientsByTransactions", c.answer);
        std::vector<IngredientTransactionStatModel> got;
        ASSERT_NO_THROW(got = await(repository->getTopIngredientsByTransactions({QStringLiteral("a"), QStringLiteral("b")}, 10)));
        EXPECT_EQ(got.size(), c.rows);
        if (*c.logged) {
            EXPECT_TRUE(log.contains(QLatin1String(c.logged))) << log.all().toStdString();
        } else {
            EXPECT_EQ(log.count(LogLevel::Error), 0) << log.all().toStdString();
        }
    }
    answerOnce("GetTopIngredientsByTransactions", {{"data", {{"getTopIngredientsByTransactions", rows}}}});
    const auto got = await(repository->getTopIngredientsByTransactions({QStringLiteral("a"), QStringLiteral("b")}, 10));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (IngredientTransactionStatModel{QStringLiteral("ing-a"), QStringLiteral("A"), 3, 4.0, 1.5}));
    EXPECT_EQ(got[1], (IngredientTransactionStatModel{QStringLiteral("ing-b"), QString(), 0, 0.0, 0.0}));
}

}  // namespace
}  // namespace pos::inventory
