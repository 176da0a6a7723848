// The stock-request repository against the demo inventory service: page end flags, filters as
// sent, failures kept apart from empty answers, answer flags, the create check and date, the
// report lookup.
#include "data/repositories/inventory/inbound/request_inbound_repository.h"

#include "common/core/json_library.h"
#include "data/models/inventory/inventory_util.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using RepoJson = nlohmann::json;
using OJson = nlohmann::ordered_json;
using test::await;

RepoJson requestRow(int n, const char* type = "import_from_vendors_to_warehouses") {
    return {{"id", "rt-x" + std::to_string(n)},
            {"code", "RTX" + std::to_string(n)},
            {"execDate", "2026-01-01T00:00:00.000Z"},
            {"transactionType", type},
            {"totalAmount", 3},
            {"status", "requested"},
            {"sourceId", "vendor-dairy"},
            {"sourceName", nullptr},
            {"destinationId", "wh-main"},
            {"destinationName", nullptr},
            {"deletedDestination", nullptr},
            {"deletedSource", nullptr},
            {"__typename", "RequestTransaction"}};
}

RepoJson pageBody(const RepoJson& rows, qint64 total) {
    return {{"data",
             {{"getRequestTransactions", {{"data", rows}, {"total", total}, {"__typename", "GetRequestTransactionsResult"}}},
              {"__typename", "Query"}}}};
}

class RequestInboundRepositoryTest : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        repository = std::make_unique<RequestInboundRepositoryImpl>(*client);
    }

    void answerOnce(const char* operation, const RepoJson& body) {
        service->fault({{"operationName", operation}, {"kind", "answer"}, {"body", body}, {"times", 1}});
    }
    void failOnce(const char* operation) {
        service->fault(
            {{"operationName", operation}, {"kind", "errors"}, {"message", "Boom"}, {"code", "INTERNAL"}, {"times", 1}});
    }
    std::size_t requestCount() { return service->requests().size(); }

    std::unique_ptr<RequestInboundRepositoryImpl> repository;
};

TEST_F(RequestInboundRepositoryTest, APageEndsWhenStartAndRowsReachTheTotalOrNoRowCame) {
    struct Case {
        const char* what;
        qint64 start;
        int rows;
        qint64 total;
        bool end;
    };
    const Case cases[] = {
        {"20 + 5 of 25", 20, 5, 25, true},
        {"20 + 5 of 26", 20, 5, 26, false},
        {"no row of 26", 20, 0, 26, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RepoJson rows = RepoJson::array();
        for (int i = 0; i < c.rows; ++i) rows.push_back(requestRow(i));
        answerOnce("GetRequestTransactions", pageBody(rows, c.total));
        const auto page = await(repository->getRequestTransactions({.limit = 5, .start = c.start}));
        ASSERT_FALSE(page.failed()) << page.failure->toStdString();
        EXPECT_EQ(page.value->transactions.size(), std::size_t(c.rows));
        EXPECT_EQ(page.value->total, c.total);
        EXPECT_EQ(page.value->hasReachMax, c.end);
    }
}

TEST_F(RequestInboundRepositoryTest, APageListingMoreRowsThanItsTotalOrItsSizeIsAFailedPage) {
    struct Case {
        const char* what;
        int rows;
        qint64 total;
    };
    const Case cases[] = {{"5 rows of a total of 3", 5, 3}, {"6 rows of a page of 5", 6, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RepoJson rows = RepoJson::array();
        for (int i = 0; i < c.rows; ++i) rows.push_back(requestRow(i));
        answerOnce("GetRequestTransactions", pageBody(rows, c.total));
        const auto page = await(repository->getRequestTransactions({.limit = 5}));
        EXPECT_TRUE(page.failed());
        EXPECT_FALSE(page.value.has_value()) << "not an empty page, nor a page of the rows";
    }
}

TEST_F(RequestInboundRepositoryTest, FiltersAreSentOnlyWhenGivenAndAsWireTexts) {
    const auto all = await(repository->getRequestTransactions({.limit = 10}));
    ASSERT_FALSE(all.failed());
    EXPECT_EQ(keysOf(lastBody()["variables"]), (std::vector<std::string>{"start", "limit", "sort"}));
    EXPECT_EQ(lastBody()["variables"]["sort"], "createdAt:desc");
    ASSERT_EQ(all.value->transactions.size(), 5u);
    EXPECT_TRUE(all.value->hasReachMax);
    const auto& newest = all.value->transactions[0];
    EXPECT_EQ(newest.id, QStringLiteral("rt-5"));
    EXPECT_EQ(newest.status, RequestTransactionStatusEnum::requested);
    EXPECT_FALSE(newest.ingredients.has_value());

    struct Case {
        const char* what;
        RequestTransactionsQuery query;
        OJson sent;  // the filter variables
        std::vector<QString> ids;
    };
    const Case cases[] = {
        {"status", {.status = RequestTransactionStatusEnum::requested}, {{"status", "requested"}}, {"rt-5", "rt-4"}},
        {"type",
         {.type = TransactionTypeEnum::importFromVendorsToWarehouses},
         {{"type", "import_from_vendors_to_warehouses"}},
         {"rt-3", "rt-1"}},
        {"vendor or warehouse", {.objectId = QStringLiteral("wh-bar")}, {{"objectId", "wh-bar"}}, {"rt-4", "rt-2"}},
        {"code search", {.filter = requestCodeFilter(QStringLiteral("  rt0003 "))}, {{"filter", "rt0003"}}, {"rt-3"}},
        // A typed range is a code search, not a clause: nothing matches.
        {"typed clause",
         {.filter = requestCodeFilter(QStringLiteral("execDate>=0&execDate<=9999999999"))},
         {{"filter", "execDate0execDate9999999999"}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto page = await(repository->getRequestTransactions(c.query));
        ASSERT_FALSE(page.failed()) << page.failure->toStdString();
        OJson expected = {{"start", 0}, {"limit", 10}, {"sort", "createdAt:desc"}};
        for (auto it = c.sent.begin(); it != c.sent.end(); ++it) expected[it.key()] = it.value();
        EXPECT_EQ(lastBody()["variables"], expected);
        std::vector<QString> ids;
        for (const auto& row : page.value->transactions) ids.push_back(row.id.value_or(QString()));
        EXPECT_EQ(ids, c.ids);
    }
    EXPECT_EQ(requestCodeFilter(QStringLiteral(" <=> ")), std::nullopt);
}

TEST_F(RequestInboundRepositoryTest, AFailedPageIsAFailureAndNotAnEmptyPage) {
    // An empty answer: a value, at its end.
    answerOnce("GetRequestTransactions", pageBody(RepoJson::array(), 0));
    const auto empty = await(repository->getRequestTransactions({}));
    ASSERT_FALSE(empty.failed());
    EXPECT_TRUE(empty.value->transactions.empty());
    EXPECT_TRUE(empty.value->hasReachMax);

    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* failure;
    };
    const Case cases[] = {
        {"a GraphQL error", [this] { failOnce("GetRequestTransactions"); }, "Boom"},
        {"no data",
         [this] {
             answerOnce("GetRequestTransactions", {{"data", nullptr}});
         },
         "No data available"},
        {"one row of an unknown kind",
         [this] {
             answerOnce("GetRequestTransactions", pageBody(RepoJson::array({requestRow(1), requestRow(2, "gift")}), 2));
         },
         "`gift` is not one of the supported values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        c.arrange();
        const auto page = await(repository->getRequestTransactions({}));
        ASSERT_TRUE(page.failed());
        EXPECT_FALSE(page.value.has_value());
        EXPECT_TRUE(page.failure->contains(QString::fromLatin1(c.failure))) << page.failure->toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Failed to load stock requests: "))) << log.all().toStdString();
    }

    // `unknown` has no wire text: the call fails before anything is sent.
    const auto before = requestCount();
    const auto unknown = await(repository->getRequestTransactions({.type = TransactionTypeEnum::unknown}));
    EXPECT_TRUE(unknown.failed());
    EXPECT_EQ(requestCount(), before);
}

TEST_F(RequestInboundRepositoryTest, TheDetailIsReadOrRaised) {
    const auto detail = await(repository->getRequestTransactionDetail(QStringLiteral("rt-3")));
    EXPECT_EQ(detail.code, QStringLiteral("RT0003"));
    EXPECT_EQ(detail.status, RequestTransactionStatusEnum::approved);
    EXPECT_EQ(detail.transactionType, TransactionTypeEnum::importFromVendorsToWarehouses);
    ASSERT_TRUE(detail.ingredients && detail.ingredients->size() == 2u);
    EXPECT_EQ((*detail.ingredients)[0].ingredientName, QStringLiteral("Coffee beans"));
    EXPECT_TRUE(detail.execDate && detail.execDate->endsWith(QLatin1Char('Z')));
    // The real amount is kept (not truncated).
    EXPECT_DOUBLE_EQ(*detail.totalAmount, 10800000.0 + 550000.0);

    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* error;
    };
    const Case cases[] = {
        {"no such request", [] {}, "NOT_FOUND"},
        {"no data",
         [this] {
             answerOnce("GetRequestTransactionDetail", {{"data", nullptr}});
         },
         "No data available"},
        {"an unknown status",
         [this] {
             answerOnce("GetRequestTransactionDetail", {{"data",
                                                         {{"getRequestTransaction",
                                                           {{"id", "rt-z"},
                                                            {"execDate", "2026-01-01T00:00:00Z"},
                                                            {"sourceId", "s"},
                                                            {"transactionType", "import_from_vendors_to_warehouses"},
                                                            {"totalAmount", 1},
                                                            {"status", "archived"},
                                                            {"__typename", "R"}}},
                                                          {"__typename", "Query"}}}});
         },
         "`archived` is not one of the supported values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        c.arrange();
        try {
            (void)await(repository->getRequestTransactionDetail(QStringLiteral("rt-none")));
            ADD_FAILURE() << "no error raised";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
        EXPECT_EQ(log.count(LogLevel::Error), 1) << log.all().toStdString();
    }
}

TEST_F(RequestInboundRepositoryTest, CreateChecksItsFieldsAndSendsTheDateAsTransferDate) {
    {
        test::LogCapture log;
        const auto before = requestCount();
        const OJson incomplete = {{"sourceId", ""},
                                  {"transactionType", "import_from_vendors_to_warehouses"},
                                  {"execDate", "2026-05-01T03:00:00.000Z"},
                                  {"ingredients", OJson::array()}};
        const auto refused = await(repository->createRequestTransaction(incomplete));
        EXPECT_FALSE(*refused.value);
        EXPECT_EQ(requestCount(), before);
        EXPECT_TRUE(log.contains(QStringLiteral("Create request transaction missing fields: sourceId, destinationId")))
            << log.all().toStdString();
    }
    // A local execution date goes out in UTC.
    const DateTime exec = DateTime::local(2026, 5, 1, 10, 15);
    const OJson map = {{"sourceId", "vendor-dairy"},
                       {"destinationId", "wh-main"},
                       {"transactionType", "import_from_vendors_to_warehouses"},
                       {"code", "IMP-202605011015"},
                       {"execDate", exec.toIso().toStdString()},
                       {"ingredients", OJson::array({{{"ingredientId", "ing-milk"},
                                                      {"measureUnitCode", "l"},
                                                      {"ratio", 1},
                                                      {"requestQuantity", 10},
                                                      {"unitCost", 15}}})}};
    const auto created = await(repository->createRequestTransaction(map));
    ASSERT_FALSE(created.failed()) << created.failure->toStdString();
    EXPECT_TRUE(*created.value);
    const auto sent = lastBody()["variables"]["request"];
    EXPECT_EQ(sent["transferDate"], exec.toUtc().toIso().toStdString());
    EXPECT_FALSE(sent.contains("execDate"));
    const auto list = await(repository->getRequestTransactions({.limit = 1}));
    ASSERT_EQ(list.value->transactions.size(), 1u);
    EXPECT_EQ(list.value->transactions[0].code, QStringLiteral("IMP-202605011015"));
    EXPECT_EQ(list.value->transactions[0].execDate->epochMicros(), exec.epochMicros());

    // A value of the wrong kind fails inside the call: false, logged, nothing sent.
    test::LogCapture log;
    const auto before = requestCount();
    OJson wrongKind = map;
    wrongKind["sourceId"] = 7;
    const auto misfit = await(repository->createRequestTransaction(wrongKind));
    EXPECT_FALSE(*misfit.value);
    EXPECT_TRUE(misfit.failed());
    OJson badDate = map;
    badDate["execDate"] = "soon";
    EXPECT_FALSE(*await(repository->createRequestTransaction(badDate)).value);
    EXPECT_EQ(requestCount(), before);
    EXPECT_EQ(log.count(LogLevel::Error), 2) << log.all().toStdString();
}

TEST_F(RequestInboundRepositoryTest, FlagsAreTrueOnlyForATrueAnswer) {
    const OJson line = {
        {"id", "rtl-5"},  {"ingredientId", "ing-milk"},    {"measureUnitCode", "l"}, {"ratio", 1}, {"requestQuantity", 2},
        {"unitCost", 15}, {"isPercentageDiscount", false}, {"discountAmount", 0}};
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<QCoro::Task<gql::CallOutcome<bool>>()> call;
        bool value;
        bool failed;
        const char* logged;  // an error entry, or none
    };
    auto* repo = repository.get();
    const Case cases[] = {
        {"update: true", [] {},
         [repo, line] {
             return repo->updateRequestTransaction({{"id", "rt-4"}, {"ingredients", OJson::array({line})}});
         },
         true, false, nullptr},
        {"update: an unknown request answers false", [] {},
         [repo] {
             return repo->updateRequestTransaction({{"id", "rt-none"}, {"ingredients", OJson::array()}});
         },
         false, false, nullptr},
        {"update: a GraphQL error", [this] { failOnce("UpdateRequestTransaction"); },
         [repo] {
             return repo->updateRequestTransaction({{"id", "rt-4"}, {"ingredients", OJson::array()}});
         },
         false, true, "Update request transaction failed: "},
        {"update: a map that is no input", [] {},
         [repo] {
             return repo->updateRequestTransaction({{"ingredients", OJson::array()}});
         },
         false, true, "Update request transaction failed: "},
        {"status: approved", [] {},
         [repo] { return repo->updateRequestTransactionStatus(QStringLiteral("rt-4"), RequestTransactionStatusEnum::approved); },
         true, false, nullptr},
        {"status: a GraphQL error", [this] { failOnce("UpdateRequestTransactionStatus"); },
         [repo] { return repo->updateRequestTransactionStatus(QStringLiteral("rt-4"), RequestTransactionStatusEnum::rejected); },
         false, true, "Update status failed: "},
        {"status: a misfit answer",
         [this] {
             answerOnce("UpdateRequestTransactionStatus",
                        {{"data", {{"updateRequestTransactionStatus", "yes"}, {"__typename", "Mutation"}}}});
         },
         [repo] { return repo->updateRequestTransactionStatus(QStringLiteral("rt-4"), RequestTransactionStatusEnum::rejected); },
         false, true, "Update status failed: "},
        {"confirm: a GraphQL error", [this] { failOnce("ConfirmQuantityRequestTransaction"); },
         [repo] {
             return repo->confirmQuantityRequestTransaction({{"id", "rt-3"}, {"ingredients", OJson::array()}});
         },
         false, true, "Confirm quantity failed: "},
        {"delete: an unknown request answers false", [] {},
         [repo] { return repo->deleteRequestTransaction(QStringLiteral("rt-none")); }, false, false, nullptr},
        {"delete: a GraphQL error", [this] { failOnce("DeleteRequestTransaction"); },
         [repo] { return repo->deleteRequestTransaction(QStringLiteral("rt-5")); }, false, true,
         "Delete request transaction failed: "},
        {"delete: true", [] {}, [repo] { return repo->deleteRequestTransaction(QStringLiteral("rt-5")); }, true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        c.arrange();
        const auto outcome = await(c.call());
        ASSERT_TRUE(outcome.value.has_value());
        EXPECT_EQ(*outcome.value, c.value);
        EXPECT_EQ(outcome.failed(), c.failed);
        if (c.logged) {
            EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged))) << log.all().toStdString();
        } else {
            EXPECT_EQ(log.count(LogLevel::Error), 0) << log.all().toStdString();
        }
    }
    // The status went out as its wire text.
    EXPECT_EQ(await(repository->getRequestTransactionDetail(QStringLiteral("rt-4"))).status,
              RequestTransactionStatusEnum::approved);
}

TEST_F(RequestInboundRepositoryTest, TheReportLookupGivesTheAddressOrWhyNot) {
    const QString type = QStringLiteral("request_transaction_items");
    {
        test::LogCapture log;
        const auto found = await(repository->getReportPath(QStringLiteral("rt-1"), type));
        ASSERT_TRUE(found.url.has_value());
        EXPECT_FALSE(found.error.has_value());
        EXPECT_TRUE(found.url->endsWith(QStringLiteral("/RT0001.csv"))) << found.url->toStdString();
        EXPECT_EQ(lastBody()["variables"], (OJson{{"type", "request_transaction_items"}, {"requestTransactionId", "rt-1"}}));
        // A null path: no file, nothing logged.
        const auto none = await(repository->getReportPath(QStringLiteral("rt-none"), type));
        EXPECT_EQ(none, ReportResult::noFile());
        EXPECT_EQ(log.count(LogLevel::Error), 0);
    }
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* error;
    };
    const Case cases[] = {
        {"a GraphQL error", [this] { failOnce("GetReport"); }, "error"},
        {"no data",
         [this] {
             answerOnce("GetReport", {{"data", nullptr}});
         },
         "error"},
        {"a path that is no text",
         [this] {
             answerOnce(
                 "GetReport",
                 {{"data", {{"getReport", {{"path", 5}, {"status", "ok"}, {"__typename", "R"}}}, {"__typename", "Query"}}}});
         },
         "path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        c.arrange();
        const auto report = await(repository->getReportPath(QStringLiteral("rt-1"), type));
        EXPECT_FALSE(report.url.has_value());
        ASSERT_TRUE(report.error.has_value());
        EXPECT_TRUE(report.error->contains(QString::fromLatin1(c.error))) << report.error->toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("Get report path failed: "))) << log.all().toStdString();
    }
}

TEST_F(RequestInboundRepositoryTest, TheLookupsAreReadWholePageAfterPage) {
    // 3 ingredients of the fixture and 300 of the series: four pages of at most 100.
    const auto before = requestCount();
    const auto ingredients = await(repository->getAllIngredients());
    ASSERT_FALSE(ingredients.failed()) << ingredients.failure->toStdString();
    EXPECT_EQ(ingredients.value->size(), 303u);
    EXPECT_EQ(requestCount() - before, 4u);
    EXPECT_EQ(lastBody()["variables"], (OJson{{"start", 300}, {"limit", 100}}));
    EXPECT_EQ(ingredients.value->front().id, QStringLiteral("ing-milk"));
    EXPECT_EQ(ingredients.value->back().id, QStringLiteral("ing-gen-300"));
    EXPECT_EQ(ingredients.value->front().purchaseMeasureCode, QStringLiteral("l"));

    // 3 rows of the fixture and 150 of the series in the main kitchen: two pages, the second short.
    const auto at = requestCount();
    const auto stock = await(repository->getIngredientQuantityByWarehouseId(QStringLiteral("wh-main")));
    ASSERT_FALSE(stock.failed()) << stock.failure->toStdString();
    EXPECT_EQ(stock.value->size(), 153u);
    EXPECT_EQ(requestCount() - at, 2u);
    EXPECT_EQ(lastBody()["variables"], (OJson{{"start", 100}, {"limit", 100}, {"warehouseId", "wh-main"}}));
    EXPECT_FALSE(lastBody()["variables"].contains("onlyGetInStockItem"));
    const auto& milk = stock.value->front();
    EXPECT_EQ(milk.ingredientId, QStringLiteral("ing-milk"));
    EXPECT_EQ(milk.inStockQty, 24.0);
    EXPECT_EQ(milk.ratio, 1.0);
    ASSERT_TRUE(milk.ingredient.has_value());
    EXPECT_EQ(milk.ingredient->name, QStringLiteral("Milk"));
    EXPECT_FALSE(milk.warehouseId.has_value());

    // Every row of the stock joins with the catalogue.
    const auto joined = InventoryUtil::mapIngredientQuantities(*ingredients.value, {}, *stock.value, true);
    EXPECT_EQ(joined.size(), 303u);
    EXPECT_EQ(joined.find(QStringLiteral("ing-gen-150"))->inStockQty, stock.value->back().inStockQty.value_or(-1));

    // A warehouse without stock: one short page, empty and not failed.
    const auto none = await(repository->getIngredientQuantityByWarehouseId(QStringLiteral("wh-nowhere")));
    ASSERT_FALSE(none.failed());
    EXPECT_TRUE(none.value->empty());

    const auto warehouses = await(repository->getAllWarehouses());
    ASSERT_FALSE(warehouses.failed()) << warehouses.failure->toStdString();
    ASSERT_FALSE(warehouses.value->empty());
    EXPECT_EQ(warehouses.value->front().id, QStringLiteral("wh-main"));
    const auto vendors = await(repository->getAllVendors());
    ASSERT_FALSE(vendors.failed()) << vendors.failure->toStdString();
    ASSERT_FALSE(vendors.value->empty());
    EXPECT_EQ(vendors.value->front().id, QStringLiteral("vendor-dairy"));
}

TEST_F(RequestInboundRepositoryTest, ALookupThatFailsIsAFailureNotAShortList) {
    // The catalogue failing on its second page gives no partial catalogue.
    answerOnce("GetIngredients",
               {{"data",
                 {{"getIngredients",
                   {{"data", RepoJson::array(
                                 {{{"id", "x"}, {"name", "X"}, {"purchaseMeasureCode", "kg"}, {"__typename", "Ingredient"}}})},
                    {"total", 2},
                    {"__typename", "GetIngredientsResult"}}},
                  {"__typename", "Query"}}}});
    {
        test::LogCapture log;
        service->fault({{"operationName", "GetIngredients"}, {"kind", "errors"}, {"message", "Boom"}, {"times", 1}});
        const auto partial = await(repository->getAllIngredients());
        EXPECT_TRUE(partial.failed());
        EXPECT_FALSE(partial.value.has_value());
        EXPECT_EQ(log.count(LogLevel::Error) + log.count(LogLevel::Warning), 0) << log.all().toStdString();
    }
    failOnce("GetIngredientQuantityByWarehouseId");
    EXPECT_TRUE(await(repository->getIngredientQuantityByWarehouseId(QStringLiteral("wh-main"))).failed());
    failOnce("GetWarehouses");
    EXPECT_TRUE(await(repository->getAllWarehouses()).failed());
    failOnce("GetVendors");
    const auto vendors = await(repository->getAllVendors());
    EXPECT_TRUE(vendors.failed());
    EXPECT_FALSE(vendors.value.has_value());
    // A row that does not read fails the whole list, logged.
    {
        test::LogCapture log;
        answerOnce("GetIngredientQuantityByWarehouseId",
                   {{"data",
                     {{"getIngredientQuantityByWarehouseId", RepoJson::array({{{"inStockQty", "many"},
                                                                               {"lostQty", 0},
                                                                               {"defectiveQty", 0},
                                                                               {"requestedQty", 0},
                                                                               {"ingredientId", "a"},
                                                                               {"measureUnitCode", "kg"},
                                                                               {"ratio", 1},
                                                                               {"__typename", "Row"}}})},
                      {"__typename", "Query"}}}});
        EXPECT_TRUE(await(repository->getIngredientQuantityByWarehouseId(QStringLiteral("wh-main"))).failed());
        EXPECT_EQ(log.count(LogLevel::Error), 1) << log.all().toStdString();
    }
}

TEST_F(RequestInboundRepositoryTest, AStockReadThatRepeatsItsRowsEnds) {
    // A back end that ignores the start answers the same full page every time.
    RepoJson rows = RepoJson::array();
    for (int i = 0; i < 100; ++i) {
        rows.push_back({{"inStockQty", 1},
                        {"lostQty", 0},
                        {"defectiveQty", 0},
                        {"requestedQty", 0},
                        {"ingredientId", "same-" + std::to_string(i)},
                        {"measureUnitCode", "kg"},
                        {"ratio", 1},
                        {"__typename", "Row"}});
    }
    service->fault({{"operationName", "GetIngredientQuantityByWarehouseId"},
                    {"kind", "answer"},
                    {"body", {{"data", {{"getIngredientQuantityByWarehouseId", rows}, {"__typename", "Query"}}}}},
                    {"times", 5}});
    const auto before = requestCount();
    const auto stock = await(repository->getIngredientQuantityByWarehouseId(QStringLiteral("wh-main")));
    ASSERT_FALSE(stock.failed());
    EXPECT_EQ(requestCount() - before, 2u);
    EXPECT_EQ(stock.value->size(), 100u);  // the repeated page is not taken
}

}  // namespace
}  // namespace pos::inventory
