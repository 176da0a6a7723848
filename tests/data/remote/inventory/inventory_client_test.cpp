// The inventory GraphQL client and the audit operations on the wire, against the demo inventory
// service (tokens from the demo back office).
#include "data/repositories/inventory/audit/audit_operations.h"
#include "data/models/inventory/graphql_call_shape.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "demo_inventory.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/graphql_fault_proxy.h"

#include <gtest/gtest.h>
#include <QCoroFuture>
#include <QElapsedTimer>
#include <QPromise>

namespace pos::inventory {
namespace {

using gql::CallShape;
using nlohmann::json;
using test::await;

class InventoryWire : public ::testing::Test {
protected:
    static void TearDownTestSuite() {
        delete service;
        delete backoffice;
        service = nullptr;
        backoffice = nullptr;
    }
    void SetUp() override {
        // Started by the first test, not the suite's set-up: a service that cannot start then
        // fails that test, where gtest would report a failed suite set-up as skipped tests.
        if (!service) {
            backoffice = new test::DemoBackoffice();
            service = new test::DemoInventory();
        }
        ASSERT_TRUE(backoffice->running());
        ASSERT_TRUE(service->running());
        service->reset();
        token = backoffice->token(QStringLiteral("user-manager"));
        tenant = QStringLiteral("tenant-demo");
        makeClient(5000);
    }
    void makeClient(int timeoutMs) {
        InventoryClientOptions o;
        o.endpoint = service->endpoint();
        o.readAccessToken = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::as_const(token); };
        o.readTenantId = [this] { return tenant; };
        o.timeoutMs = timeoutMs;
        o.requestLog = [this](const QString& entry) { log << entry; };
        client = std::make_unique<InventoryGraphQLClient>(std::move(o));
    }
    gql::Result<Query$GetAudits> firstPage(Variables$Query$GetAudits::Args args = {
                                               .paging = {.start = 0, .limit = 20, .sort = QStringLiteral("createdAt:desc")}}) {
        return await(query$GetAudits(*client, Options$Query$GetAudits(Variables$Query$GetAudits(args))));
    }
    // The headers and the body of the last request the service saw.
    json lastHeaders() { return service->lastRequest().value("headers", json::object()); }
    nlohmann::ordered_json lastBody() {
        return nlohmann::ordered_json::parse(service->lastRequest().value("body", std::string("{}")));
    }

    static inline test::DemoBackoffice* backoffice = nullptr;
    static inline test::DemoInventory* service = nullptr;
    std::optional<QString> token;
    QString tenant;
    QStringList log;
    std::unique_ptr<InventoryGraphQLClient> client;
};

std::vector<std::string> keysOf(const nlohmann::ordered_json& o) {
    std::vector<std::string> out;
    for (auto it = o.begin(); it != o.end(); ++it) out.push_back(it.key());
    return out;
}

TEST_F(InventoryWire, FirstPageSendsOnlyTheGivenVariablesInDeclarationOrderAndReadsThePage) {
    const auto result = firstPage();
    ASSERT_FALSE(result.hasException()) << result.exception()->toString().toStdString();
    const auto body = lastBody();
    EXPECT_EQ(keysOf(body), (std::vector<std::string>{"operationName", "variables", "query"}));
    EXPECT_EQ(body["operationName"], "GetAudits");
    EXPECT_EQ(keysOf(body["variables"]), (std::vector<std::string>{"start", "limit", "sort"}));
    EXPECT_EQ(body["query"].get<std::string>(), document$Query$GetAudits().text.toStdString());

    const auto page = result.parsedData();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getAudits.total, 3);
    ASSERT_EQ(page->getAudits.data.size(), 3u);
    // Newest first: the draft without items in a deleted warehouse, then the finished one.
    const auto& draft = page->getAudits.data[0];
    EXPECT_EQ(draft.id, "audit-3");
    EXPECT_FALSE(draft.inventoryAuditItems.has_value());
    ASSERT_TRUE(draft.warehouse && draft.warehouse->deletedAt);
    EXPECT_TRUE(draft.warehouse->deletedAt->isUtc());
    const auto& finished = page->getAudits.data[1];
    ASSERT_TRUE(finished.inventoryAuditItems.has_value());
    EXPECT_DOUBLE_EQ((*finished.inventoryAuditItems)[0].differenceQty, -1.0);
    EXPECT_FALSE(finished.balanceDate.has_value());
    EXPECT_FALSE(finished.warehouse->deletedAt.has_value());
    // Written back: every field in selection order, no value as null, date-times with "Z".
    const auto written = finished.toJson();
    EXPECT_EQ(keysOf(written), (std::vector<std::string>{"id", "name", "warehouseId", "status", "balanceDate", "createdAt",
                                                         "warehouse", "inventoryAuditItems", "__typename"}));
    EXPECT_TRUE(written["balanceDate"].is_null());
    EXPECT_EQ(written["createdAt"], "2026-04-10T09:30:00.000Z");
    EXPECT_TRUE(written["warehouse"]["deletedAt"].is_null());
    EXPECT_EQ(Query$GetAudits$getAudits$data::fromJson(written), finished);
}

TEST_F(InventoryWire, FiltersAddOnlyTheirOwnKeys) {
    struct Case {
        const char* what;
        Variables$Query$GetAudits::Args args;
        std::vector<std::string> keys;
        qint64 total;
    };
    const QString sort = QStringLiteral("createdAt:desc");
    const Case cases[] = {
        {"status",
         {.paging = {.start = 0, .limit = 20, .sort = sort}, .status = QStringLiteral("success")},
         {"start", "limit", "sort", "status"},
         1},
        {"warehouse",
         {.paging = {.start = 0, .limit = 20, .sort = sort}, .warehouseId = QStringLiteral("wh-main")},
         {"start", "limit", "sort", "warehouseId"},
         1},
        {"search",
         {.paging = {.start = 0, .limit = 20, .sort = sort, .filter = QStringLiteral("bar")}},
         {"start", "limit", "sort", "filter"},
         1},
        {"start and limit only", {.paging = {.start = 2, .limit = 20}}, {"start", "limit"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = firstPage(c.args);
        ASSERT_FALSE(result.hasException()) << result.exception()->toString().toStdString();
        EXPECT_EQ(keysOf(lastBody()["variables"]), c.keys);
        EXPECT_EQ(result.parsedData()->getAudits.total, c.total);
    }
}

TEST_F(InventoryWire, HeadersCarryTheTokenAndTheUsersTenant) {
    firstPage();
    auto h = lastHeaders();
    EXPECT_EQ(h.value("authorization", ""), "Bearer " + token->toStdString());
    EXPECT_EQ(h.value("x-tenant-id", ""), "tenant-demo");
    EXPECT_EQ(h.value("content-type", ""), "application/json");
    EXPECT_EQ(h.value("accept", ""), "*/*");

    token.reset();
    const auto refused = firstPage();
    h = lastHeaders();
    EXPECT_FALSE(h.contains("authorization"));
    EXPECT_EQ(h.value("x-tenant-id", ""), "tenant-demo");
    ASSERT_TRUE(refused.hasException());
    EXPECT_EQ(refused.exception()->code(), QStringLiteral("UNAUTHENTICATED"));
    EXPECT_EQ(refused.data(), nullptr);
}

QString webToken(const QByteArray& payload, int parts = 3) {
    QStringList p{QStringLiteral("eyJhbGciOiJIUzI1NiJ9"),
                  QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)),
                  QStringLiteral("c2lnbmF0dXJl"), QStringLiteral("ZXh0cmE")};
    return p.mid(0, parts).join(QLatin1Char('.'));
}

TEST_F(InventoryWire, ATokensTenantClaimWinsAndAnyOtherTokenKeepsTheUsersTenant) {
    struct Case {
        const char* what;
        QString token;
        std::string tenant;
    };
    const Case cases[] = {
        {"claim", webToken(R"({"tenantId":"tenant-claim","sub":"u"})"), "tenant-claim"},
        {"two parts", webToken(R"({"tenantId":"tenant-claim"})", 2), "tenant-demo"},
        {"four parts", webToken(R"({"tenantId":"tenant-claim"})", 4), "tenant-demo"},
        {"numeric claim", webToken(R"({"tenantId":42})"), "tenant-demo"},
        {"empty claim", webToken(R"({"tenantId":""})"), "tenant-demo"},
        {"payload not JSON", webToken("tenant"), "tenant-demo"},
        {"demo token (no claim)", backoffice->token(QStringLiteral("user-manager")), "tenant-demo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        token = c.token;
        firstPage();
        const auto h = lastHeaders();
        EXPECT_EQ(h.value("x-tenant-id", ""), c.tenant);
        EXPECT_EQ(h.value("authorization", ""), "Bearer " + c.token.toStdString());
    }
}

TEST_F(InventoryWire, SignInAsASecondTenantUserSendsTheNewTenantAndAMismatchIsRefused) {
    ASSERT_FALSE(firstPage().hasException());
    // Sign-out, then sign-in as the second tenant's manager: the same client follows.
    token.reset();
    tenant.clear();
    token = backoffice->token(QStringLiteral("user-second-manager"), QStringLiteral("shop-nyc"));
    tenant = QStringLiteral("tenant-second");
    const auto second = firstPage();
    ASSERT_FALSE(second.hasException()) << second.exception()->toString().toStdString();
    EXPECT_EQ(lastHeaders().value("x-tenant-id", ""), "tenant-second");
    ASSERT_EQ(second.parsedData()->getAudits.data.size(), 1u);
    EXPECT_EQ(second.parsedData()->getAudits.data[0].id, "audit-s1");

    // The demo manager's token with the second tenant: refused by the service.
    token = backoffice->token(QStringLiteral("user-manager"));
    const auto mismatch = firstPage();
    ASSERT_TRUE(mismatch.hasException());
    EXPECT_EQ(mismatch.exception()->code(), QStringLiteral("FORBIDDEN"));
}

TEST_F(InventoryWire, FailedRepliesCarryTheFailureAndNoData) {
    struct Case {
        const char* what;
        json fault;
        gql::OperationFailure::Kind kind;
        int status;
    };
    using Kind = gql::OperationFailure::Kind;
    const Case cases[] = {
        {"errors", {{"kind", "errors"}, {"code", "INTERNAL"}}, Kind::graphql, 200},
        {"data with errors", {{"kind", "dataWithErrors"}}, Kind::graphql, 200},
        {"empty object", {{"kind", "empty"}}, Kind::server, 200},
        {"redirect", {{"kind", "redirect"}}, Kind::server, 302},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        json fault = c.fault;
        fault["operationName"] = "GetAudits";
        fault["times"] = 1;
        service->fault(fault);
        const auto result = firstPage();
        ASSERT_TRUE(result.hasException());
        EXPECT_EQ(result.exception()->kind, c.kind);
        EXPECT_EQ(result.exception()->httpStatus, c.status);
        EXPECT_EQ(result.data(), nullptr);
        EXPECT_EQ(result.parsedData(), nullptr);
        // A page that failed is a failure, not an empty page.
        const auto outcome =
            gql::settle<qint64>(CallShape::page, result, [](const Query$GetAudits& r) { return r.getAudits.total; });
        EXPECT_TRUE(outcome.failed());
        EXPECT_FALSE(outcome.value.has_value());
    }
}

TEST_F(InventoryWire, SilencePastTheLimitEndsInATimeout) {
    service->fault({{"operationName", "GetAudits"}, {"kind", "delay"}, {"delayMs", 7000}, {"times", 1}});
    QElapsedTimer t;
    t.start();
    const auto result = firstPage();
    const auto elapsed = t.elapsed();
    ASSERT_TRUE(result.hasException());
    EXPECT_EQ(result.exception()->kind, gql::OperationFailure::Kind::timeout);
    EXPECT_LT(elapsed, 7000);  // ended by the client, before the late answer
}

TEST_F(InventoryWire, RequestsOnTheirWayWhenTheClientClosesEndAsFailures) {
    const auto call = [this] {
        return query$GetAudits(*client, Options$Query$GetAudits(Variables$Query$GetAudits(
                                            {.paging = {.start = 0, .limit = 20, .sort = QStringLiteral("createdAt:desc")}})));
    };
    // Sent and waiting for a late answer: the close ends it there and then.
    service->fault({{"operationName", "GetAudits"}, {"kind", "delay"}, {"delayMs", 3000}, {"times", 1}});
    QCoro::Task<gql::Result<Query$GetAudits>> sent = call();
    ASSERT_FALSE(sent.isReady());
    client.reset();
    ASSERT_TRUE(sent.isReady()) << "a request whose client closed waits for nothing";
    const auto lost = await(std::move(sent));
    ASSERT_TRUE(lost.hasException());
    EXPECT_EQ(lost.exception()->kind, gql::OperationFailure::Kind::network);

    // Still reading its token: it ends without sending once the token comes.
    QPromise<std::optional<QString>> tokenRead;
    tokenRead.start();
    QFuture<std::optional<QString>> tokenHeld = tokenRead.future();
    auto* held = &tokenHeld;
    const auto before = service->requests().size();
    InventoryClientOptions o;
    o.endpoint = service->endpoint();
    o.readAccessToken = [held]() -> QCoro::Task<std::optional<QString>> { co_return co_await *held; };
    client = std::make_unique<InventoryGraphQLClient>(std::move(o));
    QCoro::Task<gql::Result<Query$GetAudits>> reading = call();
    client.reset();
    tokenRead.addResult(token);
    tokenRead.finish();
    const auto unsent = await(std::move(reading));
    ASSERT_TRUE(unsent.hasException());
    EXPECT_EQ(unsent.exception()->kind, gql::OperationFailure::Kind::network);
    EXPECT_EQ(service->requests().size(), before) << "nothing sent for a closed client";
}

TEST_F(InventoryWire, RepliesNestedTooDeepOrListingMoreThanTheyCountAreMalformedBeforeAnyRecord) {
    test::GraphQLFaultProxy proxy(service->endpoint());
    InventoryClientOptions o;
    o.endpoint = proxy.endpoint();
    o.readAccessToken = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::as_const(token); };
    o.readTenantId = [this] { return tenant; };
    InventoryGraphQLClient spoiled(std::move(o));
    const auto nested = [](const char* key, int levels) {
        return "{\"" + std::string(key) + "\": " + std::string(std::size_t(levels), '[') + std::string(std::size_t(levels), ']') + "}";
    };
    const auto page = [](int rows, int total) {
        json list = json::array();
        for (int i = 0; i < rows; ++i) list.push_back(json::object());
        return json{{"data", {{"getAudits", {{"data", list}, {"total", total}, {"__typename", "AuditPage"}}}}}}.dump();
    };
    struct Case {
        const char* what;
        std::string body;
        qint64 limit;
        const char* says;
    };
    const Case cases[] = {
        {"errors 20,000 levels deep", nested("errors", 20'000), 20, "nests deeper than 256 levels"},
        {"errors 100,000 levels deep", nested("errors", 100'000), 20, "nests deeper than 256 levels"},
        {"data 100,000 levels deep", nested("data", 100'000), 20, "nests deeper than 256 levels"},
        {"200,000 rows for a total of 3", page(200'000, 3), 20, "getAudits lists 200000 rows for a total of 3"},
        {"4 rows for a total of 3", page(4, 3), 20, "getAudits lists 4 rows for a total of 3"},
        {"3 rows for a page of 2", page(3, 3), 2, "getAudits lists 3 rows for a page of 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        proxy.spoilNext(QStringLiteral("GetAudits"), {{"kind", "raw"}, {"body", c.body}});
        const auto result = await(query$GetAudits(
            spoiled, Options$Query$GetAudits(Variables$Query$GetAudits({.paging = {.start = 0, .limit = c.limit}}))));
        ASSERT_TRUE(result.hasException());
        EXPECT_EQ(result.exception()->kind, gql::OperationFailure::Kind::server);
        EXPECT_TRUE(result.exception()->toString().contains(QString::fromLatin1(c.says))) << result.exception()->toString().toStdString();
        EXPECT_EQ(result.data(), nullptr) << "nothing of it is kept";
        EXPECT_TRUE(result.exception()->outcomeUnknown()) << "an answer that cannot be one: a mutation may have been done";
        // The page is a load error, not an empty page.
        const auto outcome =
            gql::settle<qint64>(CallShape::page, result, [](const Query$GetAudits& r) { return r.getAudits.total; });
        EXPECT_TRUE(outcome.failed());
    }
    // A page within its total and its size reads.
    proxy.spoilNext(QStringLiteral("GetAudits"), {{"kind", "raw"}, {"body", page(0, 3)}});
    EXPECT_FALSE(
        await(query$GetAudits(spoiled, Options$Query$GetAudits(Variables$Query$GetAudits({.paging = {.start = 0, .limit = 2}}))))
            .hasException());
}

// A draft audit as the service lists it.
json auditRow(const std::string& id, const std::string& name) {
    return {{"id", id},
            {"name", name},
            {"warehouseId", "w"},
            {"status", "draft"},
            {"balanceDate", nullptr},
            {"createdAt", "2026-01-01T00:00:00Z"},
            {"warehouse", nullptr},
            {"inventoryAuditItems", nullptr},
            {"__typename", "InventoryAudit"}};
}

TEST_F(InventoryWire, DataThatDoesNotFitTheRecordFailsAsAWholeAtTheFirstRead) {
    const json row = auditRow("a", "n");
    struct Case {
        const char* what;
        json row;
    };
    json noCreatedAt = row;
    noCreatedAt.erase("createdAt");
    json noTypename = row;
    noTypename.erase("__typename");
    json wrongKind = row;
    wrongKind["name"] = 5;
    for (const auto& c : {Case{"createdAt missing", noCreatedAt}, Case{"__typename missing", noTypename},
                          Case{"a number for a text", wrongKind}}) {
        SCOPED_TRACE(c.what);
        const json data = {{"getAudits", {{"data", json::array({row, c.row})}, {"total", 2}, {"__typename", "AuditPage"}}},
                           {"__typename", "Query"}};
        service->fault({{"operationName", "GetAudits"}, {"kind", "answer"}, {"body", {{"data", data}}}, {"times", 1}});
        const auto result = firstPage();
        EXPECT_FALSE(result.hasException());
        ASSERT_NE(result.data(), nullptr);
        EXPECT_THROW(result.parsedData(), pos::json::ReadError);
        EXPECT_THROW(result.parsedData(), pos::json::ReadError);  // and at every later read
        const auto outcome =
            gql::settle<qint64>(CallShape::listSilent, result, [](const Query$GetAudits& r) { return r.getAudits.total; });
        EXPECT_TRUE(outcome.failed());
    }
}

TEST_F(InventoryWire, ALargeReplyReadsWholeAndADefectAnywhereInItFailsAtTheFirstRead) {
    // Two thousand audits: a reply past the size read on a worker.
    json rows = json::array();
    for (int i = 0; i < 2000; ++i)
        rows.push_back(auditRow("audit-" + std::to_string(i), "Audit " + std::to_string(i)));
    const auto answer = [](const json& list) {
        return json{{"data", {{"getAudits", {{"data", list}, {"total", list.size()}, {"__typename", "AuditPage"}}}, {"__typename", "Query"}}}};
    };
    ASSERT_GE(answer(rows).dump().size(), gql::kReadOffThreadBytes);
    const Variables$Query$GetAudits::Args all{.paging = {.start = 0, .limit = 2000}};

    service->fault({{"operationName", "GetAudits"}, {"kind", "answer"}, {"body", answer(rows)}, {"times", 1}});
    const auto read = firstPage(all);
    ASSERT_FALSE(read.hasException());
    const auto page = read.parsedData();
    ASSERT_EQ(page->getAudits.data.size(), 2000u);
    EXPECT_EQ(page->getAudits.data.front().id, QStringLiteral("audit-0"));
    EXPECT_EQ(page->getAudits.data.back().name, QStringLiteral("Audit 1999"));
    EXPECT_EQ(page->getAudits.total, 2000);

    rows[1500]["name"] = 5;
    service->fault({{"operationName", "GetAudits"}, {"kind", "answer"}, {"body", answer(rows)}, {"times", 1}});
    const auto spoiled = firstPage(all);
    EXPECT_FALSE(spoiled.hasException());
    ASSERT_NE(spoiled.data(), nullptr);
    EXPECT_THROW(spoiled.parsedData(), pos::json::ReadError);
    EXPECT_THROW(spoiled.parsedData(), pos::json::ReadError);  // and at every later read
}

TEST_F(InventoryWire, TheRequestLogShowsTheRequestAndNeverTheToken) {
    token = webToken(R"({"tenantId":"tenant-claim"})");
    firstPage();
    ASSERT_EQ(log.size(), 1);
    const QString entry = log.first();
    EXPECT_TRUE(entry.startsWith(QStringLiteral("\n🔶 GraphQL cURL:\ncurl -X POST \\\n  -H \"Authorization: ")));
    EXPECT_FALSE(entry.contains(*token));
    EXPECT_FALSE(entry.contains(token->section(QLatin1Char('.'), 1, 1)));
    EXPECT_TRUE(entry.contains(QStringLiteral("-H \"x-tenant-id: tenant-claim\"")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\\\"operationName\\\":\\\"GetAudits\\\"")));
    EXPECT_TRUE(entry.contains(QStringLiteral("query GetAudits(")));
    EXPECT_TRUE(entry.trimmed().endsWith(QStringLiteral("\"%1\"").arg(service->endpoint())));
}

// A done flag: true only with no failure and the root Boolean true.
template <class T, class F>
bool doneFlag(const gql::Result<T>& r, F root) {
    return *gql::settle<bool>(CallShape::doneFlag, r, root).value;
}

TEST_F(InventoryWire, AuditRoadFromDraftToBalance) {
    const auto item = [](const char* ingredient, double inStock, double actual) {
        return Input$CreateInventoryAuditItemRequest({.ingredientId = QString::fromLatin1(ingredient),
                                                      .actualQty = actual,
                                                      .inStockQty = inStock,
                                                      .differenceQty = actual - inStock,
                                                      .measureUnitCode = QStringLiteral("kg")});
    };
    const auto created = await(mutate$CreateInventoryAudit(
        *client, Options$Mutation$CreateInventoryAudit(Variables$Mutation$CreateInventoryAudit(
                     {.request = Input$CreateInventoryAuditRequest({.name = QStringLiteral("Weekly count"),
                                                                    .warehouseId = QStringLiteral("wh-main"),
                                                                    .status = QStringLiteral("draft"),
                                                                    .inventoryAuditItems = {item("ing-coffee", 12.5, 10)}})}))));
    ASSERT_TRUE(doneFlag(created, [](const Mutation$CreateInventoryAudit& r) { return r.createInventoryAudit; }));
    const auto drafts = firstPage(
        {.paging = {.start = 0, .limit = 20, .sort = QStringLiteral("createdAt:desc")}, .status = QStringLiteral("draft")});
    ASSERT_EQ(drafts.parsedData()->getAudits.total, 2);
    const QString id = drafts.parsedData()->getAudits.data[0].id;

    const auto balanceOf = [&](const QString& auditId) {
        return await(mutate$UpdateBalanceAudit(*client, Options$Mutation$UpdateBalanceAudit(Variables$Mutation$UpdateBalanceAudit(
                                                            {.request = Input$UpdateBalanceAuditRequest({.id = auditId})}))));
    };
    const auto balanced = [](const Mutation$UpdateBalanceAudit& r) { return r.updateBalanceAudit; };
    // A draft cannot be balanced; only a finished audit can.
    const auto draftBalance = balanceOf(id);
    EXPECT_FALSE(doneFlag(draftBalance, balanced));
    EXPECT_EQ(draftBalance.exception()->code(), QStringLiteral("AUDIT_NOT_FINISHED"));
    EXPECT_EQ(keysOf(lastBody()["variables"]["request"]), std::vector<std::string>{"id"});

    const auto update = [&](const char* status) {
        return await(mutate$UpdateInventoryAudit(
            *client, Options$Mutation$UpdateInventoryAudit(Variables$Mutation$UpdateInventoryAudit(
                         {.request = Input$UpdateInventoryAuditRequest(
                              {.name = QStringLiteral("Weekly count"),
                               .warehouseId = QStringLiteral("wh-main"),
                               .status = QString::fromLatin1(status),
                               .inventoryAuditItems = {item("ing-coffee", 12.5, 11), item("ing-sugar", 8, 8.25)},
                               .id = id})}))));
    };
    const auto updated = [](const Mutation$UpdateInventoryAudit& r) { return r.updateInventoryAudit; };
    ASSERT_TRUE(doneFlag(update("success"), updated));
    EXPECT_EQ(keysOf(lastBody()["variables"]["request"]),
              (std::vector<std::string>{"name", "warehouseId", "status", "inventoryAuditItems", "id"}));

    const auto detail =
        await(query$GetInventoryAudit(*client, Options$Query$GetInventoryAudit(Variables$Query$GetInventoryAudit({.id = id}))));
    ASSERT_FALSE(detail.hasException());
    const auto& audit = detail.parsedData()->getInventoryAudit;
    EXPECT_EQ(audit.status, "success");
    ASSERT_EQ(audit.inventoryAuditItems->size(), 2u);
    EXPECT_DOUBLE_EQ((*audit.inventoryAuditItems)[1].actualQty, 8.25);

    ASSERT_TRUE(doneFlag(balanceOf(id), balanced));
    const auto stock = service->state(QStringLiteral("tenant-demo"))["stock"]["wh-main"];
    EXPECT_EQ(stock["ing-coffee"]["qty"], 11);
    EXPECT_EQ(stock["ing-sugar"]["qty"], 8.25);
    EXPECT_EQ(stock["ing-milk"]["qty"], 24);  // not counted: unchanged

    // A balanced audit is final: no second balance, no update, no delete.
    const auto again = balanceOf(id);
    EXPECT_FALSE(doneFlag(again, balanced));
    EXPECT_EQ(again.exception()->code(), QStringLiteral("AUDIT_BALANCED"));
    EXPECT_FALSE(doneFlag(update("draft"), updated));
    const auto removed = [](const Mutation$DeleteInventoryAudit& r) { return r.deleteInventoryAudit; };
    const auto deleteOf = [&](const QString& auditId) {
        return await(mutate$DeleteInventoryAudit(
            *client, Options$Mutation$DeleteInventoryAudit(Variables$Mutation$DeleteInventoryAudit({.id = auditId}))));
    };
    EXPECT_FALSE(doneFlag(deleteOf(id), removed));
    const auto balancedRow = firstPage(
        {.paging = {.start = 0, .limit = 20, .sort = QStringLiteral("createdAt:desc")}, .status = QStringLiteral("balance")});
    ASSERT_EQ(balancedRow.parsedData()->getAudits.total, 2);
    EXPECT_TRUE(balancedRow.parsedData()->getAudits.data[0].balanceDate.has_value());

    // The other draft goes.
    EXPECT_TRUE(doneFlag(deleteOf(QStringLiteral("audit-3")), removed));
    EXPECT_EQ(firstPage().parsedData()->getAudits.total, 3);
}

TEST_F(InventoryWire, TheServiceAnswersAWrongVariableWithTheEnginesOwnError) {
    // GetInventoryAudit without its required id: the engine refuses the variables.
    Variables$Query$GetInventoryAudit empty(gql::storedForm, gql::InputObject());
    const auto result = await(query$GetInventoryAudit(*client, Options$Query$GetInventoryAudit(empty)));
    ASSERT_TRUE(result.hasException());
    EXPECT_TRUE(result.exception()->toString().contains(QStringLiteral("$id")));
}

}  // namespace
}  // namespace pos::inventory
