// The audit repositories against the demo inventory service: the list's variables and end flag,
// the strict status read, answers true only when the back end answered true, the items as sent,
// a warehouse's stock read whole, one audit read or raised, a null audit giving none.
#include "data/repositories/inventory/audit/audit_repository.h"

#include "common/core/json_library.h"
#include "data/models/inventory/graphql_call_shape.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <functional>

namespace pos::inventory {
namespace {

using AuditJson = nlohmann::json;
using AuditOJson = nlohmann::ordered_json;
using test::await;

AuditJson auditRow(int n, const char* status = "draft") {
    return {{"id", "audit-x" + std::to_string(n)},
            {"name", "Count " + std::to_string(n)},
            {"warehouseId", "wh-main"},
            {"status", status},
            {"balanceDate", nullptr},
            {"createdAt", "2026-01-01T00:00:00.000Z"},
            {"warehouse", nullptr},
            {"inventoryAuditItems", nullptr},
            {"__typename", "InventoryAudit"}};
}

AuditJson auditPageBody(const AuditJson& rows, qint64 total) {
    return {{"data", {{"getAudits", {{"data", rows}, {"total", total}, {"__typename", "AuditPage"}}}, {"__typename", "Query"}}}};
}

std::vector<std::string> auditKeys(const AuditOJson& o) {
    std::vector<std::string> out;
    for (auto it = o.begin(); it != o.end(); ++it) out.push_back(it.key());
    return out;
}

std::vector<QString> auditIds(const AuditListResult& page) {
    std::vector<QString> ids;
    for (const auto& a : page.audits) ids.push_back(a.id.value_or(QString()));
    return ids;
}

// A stock page small enough that the fixture's warehouses span several of them.
constexpr qint64 kSmallStockPage = 100;

class AuditRepositoryTest : public test::DemoInventoryWire {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        list = std::make_unique<AuditRepositoryImpl>(*client);
        detail = std::make_unique<AuditDetailRepositoryImpl>(*client, kSmallStockPage);
    }
    void answerOnce(const char* operation, const AuditJson& body) {
        service->fault({{"operationName", operation}, {"kind", "answer"}, {"body", body}, {"times", 1}});
    }
    void failOnce(const char* operation) {
        service->fault(
            {{"operationName", operation}, {"kind", "errors"}, {"message", "Boom"}, {"code", "INTERNAL"}, {"times", 1}});
    }
    std::size_t requestCount() { return service->requests().size(); }
    AuditJson audits() { return service->state(QStringLiteral("tenant-demo"))["audits"]; }
    AuditJson auditById(const std::string& id) {
        for (const auto& a : audits())
            if (a["id"] == id) return a;
        return nullptr;
    }

    std::unique_ptr<AuditRepositoryImpl> list;
    std::unique_ptr<AuditDetailRepositoryImpl> detail;
};

TEST_F(AuditRepositoryTest, FiltersAreSentOnlyWhenGivenAndThePageIsNewestFirst) {
    struct Case {
        const char* what;
        AuditsQuery query;
        AuditOJson sent;  // the variables beside start, limit and sort
        std::vector<QString> ids;
    };
    const Case cases[] = {
        {"nothing", {}, AuditOJson::object(), {"audit-3", "audit-2", "audit-1"}},
        {"status", {.status = StatusAuditEnum::success}, {{"status", "success"}}, {"audit-2"}},
        {"balanced", {.status = StatusAuditEnum::balance}, {{"status", "balance"}}, {"audit-1"}},
        {"warehouse", {.warehouseId = QStringLiteral("wh-old")}, {{"warehouseId", "wh-old"}}, {"audit-3"}},
        {"name", {.filter = QStringLiteral("spot")}, {{"filter", "spot"}}, {"audit-2"}},
        // An empty filter goes as it stands.
        {"empty filter", {.filter = QString()}, {{"filter", ""}}, {"audit-3", "audit-2", "audit-1"}},
        {"all three",
         {.filter = QStringLiteral("count"), .status = StatusAuditEnum::balance, .warehouseId = QStringLiteral("wh-main")},
         {{"filter", "count"}, {"warehouseId", "wh-main"}, {"status", "balance"}},
         {"audit-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto page = await(list->getAudits(c.query));
        AuditOJson expected = {{"start", 0}, {"limit", 10}, {"sort", "createdAt:desc"}};
        for (auto it = c.sent.begin(); it != c.sent.end(); ++it) expected[it.key()] = it.value();
        EXPECT_EQ(lastBody()["variables"], expected);
        EXPECT_EQ(auditIds(page), c.ids);
        EXPECT_EQ(page.total, qint64(c.ids.size()));
        EXPECT_TRUE(page.hasReachMax);
    }

    // The rows as read: the status member, the warehouse's name, the items' two fields.
    const auto all = await(list->getAudits({}));
    ASSERT_EQ(all.audits.size(), 3u);
    const auto& balanced = all.audits[2];
    EXPECT_EQ(balanced.status, StatusAuditEnum::balance);
    EXPECT_TRUE(balanced.balanceDate.has_value());
    ASSERT_TRUE(balanced.warehouse && balanced.warehouse->name);
    EXPECT_FALSE(balanced.warehouse->name->isEmpty());
    ASSERT_TRUE(balanced.inventoryAuditItems && balanced.inventoryAuditItems->size() == 1u);
    EXPECT_TRUE((*balanced.inventoryAuditItems)[0].differenceQty.has_value());
    EXPECT_FALSE((*balanced.inventoryAuditItems)[0].ingredientId.has_value());
    // An audit without a line list keeps none.
    EXPECT_FALSE(all.audits[0].inventoryAuditItems.has_value());
}

TEST_F(AuditRepositoryTest, APageEndsWhenStartAndRowsReachTheTotalOrNoRowCame) {
    struct Case {
        const char* what;
        qint64 start;
        int rows;
        qint64 total;
        bool end;
    };
    const Case cases[] = {
        {"0 + 10 of 25", 0, 10, 25, false},
        {"20 + 5 of 25", 20, 5, 25, true},
        {"no row of 25", 10, 0, 25, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AuditJson rows = AuditJson::array();
        for (int i = 0; i < c.rows; ++i) rows.push_back(auditRow(i));
        answerOnce("GetAudits", auditPageBody(rows, c.total));
        const auto page = await(list->getAudits({.limit = 10, .start = c.start}));
        EXPECT_EQ(lastBody()["variables"]["start"], c.start);
        EXPECT_EQ(page.audits.size(), std::size_t(c.rows));
        EXPECT_EQ(page.total, c.total);
        EXPECT_EQ(page.hasReachMax, c.end);
    }
}

TEST_F(AuditRepositoryTest, APageListingMoreRowsThanItsTotalIsTheEmptyPage) {
    AuditJson rows = AuditJson::array();
    for (int i = 0; i < 5; ++i) rows.push_back(auditRow(i));
    answerOnce("GetAudits", auditPageBody(rows, 3));
    const auto page = await(list->getAudits({.limit = 10}));
    EXPECT_TRUE(page.audits.empty());
    EXPECT_EQ(page.total, 0);
}

TEST_F(AuditRepositoryTest, AStatusOutsideTheThreeOrAFailureGivesTheEmptyPage) {
    const auto read = await(list->getAudits({}));
    ASSERT_EQ(read.audits.size(), 3u);
    EXPECT_EQ(read.audits[1].status, StatusAuditEnum::success);

    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* logged;
    };
    const Case cases[] = {
        {"one row of another status",
         [this] {
             answerOnce("GetAudits", auditPageBody(AuditJson::array({auditRow(1), auditRow(2, "archived")}), 2));
         },
         "archived"},
        // Case matters: "Draft" is no status.
        {"a status in capitals", [this] { answerOnce("GetAudits", auditPageBody(AuditJson::array({auditRow(1, "Draft")}), 1)); },
         "Draft"},
        {"a GraphQL error", [this] { failOnce("GetAudits"); }, "Boom"},
        {"no data",
         [this] {
             answerOnce("GetAudits", {{"data", nullptr}});
         },
         "No data available"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        c.arrange();
        const auto page = await(list->getAudits({}));
        EXPECT_TRUE(page.audits.empty());
        EXPECT_EQ(page.total, 0);
        EXPECT_TRUE(page.hasReachMax);
        EXPECT_TRUE(page.failure.has_value()) << "the caller can tell it from an empty page";
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged))) << log.all().toStdString();
    }
}

// Whether a call answered with its outcome says it was done.
QCoro::Task<bool> auditFlagOf(QCoro::Task<gql::CallOutcome<bool>> call) {
    const auto outcome = co_await std::move(call);
    co_return outcome.value.value_or(false);
}

TEST_F(AuditRepositoryTest, MutationsSucceedOnlyWhenTheBackEndAnswersTrue) {
    const auto item = InventoryAuditItemModel{.ingredientId = QStringLiteral("ing-gen-001"),
                                              .inStockQty = 4,
                                              .actualQty = 5,
                                              .differenceQty = 1,
                                              .measureUnitCode = QStringLiteral("kg")};
    struct Call {
        const char* what;
        const char* operation;
        const char* root;
        std::function<QCoro::Task<bool>()> run;
        const char* failed;  // the logged prefix of a refusal
    };
    const Call calls[] = {
        {"create", "CreateInventoryAudit", "createInventoryAudit",
         [&] { return auditFlagOf(detail->createAudit({item}, QStringLiteral("Spot"), StatusAuditEnum::draft, QStringLiteral("wh-main"))); },
         "Create audit failed: "},
        {"update", "UpdateInventoryAudit", "updateInventoryAudit",
         [&] {
             return detail->updateAudit(QStringLiteral("audit-3"), {item}, QStringLiteral("Old store room"),
                                        StatusAuditEnum::success, QStringLiteral("wh-old"));
         },
         "Update audit failed: "},
        {"delete", "DeleteInventoryAudit", "deleteInventoryAudit", [&] { return list->deleteAudit(QStringLiteral("audit-3")); },
         "Delete audit failed: "},
        {"balance from the list", "UpdateBalanceAudit", "updateBalanceAudit",
         [&] { return auditFlagOf(list->balanceAudit(QStringLiteral("audit-2"))); }, "Balance audit failed: "},
        {"balance from the detail", "UpdateBalanceAudit", "updateBalanceAudit",
         [&] { return auditFlagOf(detail->updateBalanceAudit(QStringLiteral("audit-2"))); }, "Update balance audit failed: "},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.what);
        // The back end answers false (with data): no success.
        answerOnce(c.operation, {{"data", {{c.root, false}, {"__typename", "Mutation"}}}});
        EXPECT_FALSE(await(c.run()));
        // A refusal: false, logged under the operation's text.
        {
            test::LogCapture log;
            failOnce(c.operation);
            EXPECT_FALSE(await(c.run()));
            EXPECT_TRUE(log.contains(QString::fromLatin1(c.failed) + QStringLiteral("GraphQL error: Boom")))
                << log.all().toStdString();
        }
        // No data: false.
        answerOnce(c.operation, {{"data", nullptr}});
        EXPECT_FALSE(await(c.run()));
        // The demo's own answer: true, and the state moved.
        service->reset();
        EXPECT_TRUE(await(c.run()));
        EXPECT_EQ(lastBody()["operationName"], c.operation);
    }
    service->reset();
    // A balanced audit is final: the demo refuses a second balance.
    EXPECT_TRUE(await(detail->updateBalanceAudit(QStringLiteral("audit-2"))).value.value_or(false));
    EXPECT_EQ(auditById("audit-2")["status"], "balance");
    EXPECT_FALSE(await(list->balanceAudit(QStringLiteral("audit-2"))).value.value_or(false));
    EXPECT_FALSE(await(list->deleteAudit(QStringLiteral("audit-2"))));
    EXPECT_FALSE(auditById("audit-2").is_null());
}

TEST_F(AuditRepositoryTest, CreateAndUpdateSendTheItemsInOrderWithAbsentValuesAsEmptyAndZero) {
    const std::vector<InventoryAuditItemModel> items{
        {.ingredientId = QStringLiteral("ing-gen-002"),
         .inStockQty = 10,
         .actualQty = 7.5,
         .differenceQty = -2.5,
         .measureUnitCode = QStringLiteral("l")},
        // Nothing counted and no unit: 0 and "".
        {.ingredientId = QStringLiteral("ing-gen-001"), .inStockQty = 3},
    };
    ASSERT_TRUE(
        await(detail->createAudit(items, QStringLiteral("Night count"), StatusAuditEnum::success, QStringLiteral("wh-main")))
            .value.value_or(false));
    const auto request = lastBody()["variables"]["request"];
    EXPECT_EQ(keysOf(request), (std::vector<std::string>{"name", "warehouseId", "status", "inventoryAuditItems"}));
    EXPECT_EQ(request["status"], "success");
    ASSERT_EQ(request["inventoryAuditItems"].size(), 2u);
    EXPECT_EQ(keysOf(request["inventoryAuditItems"][0]),
              (std::vector<std::string>{"ingredientId", "actualQty", "inStockQty", "differenceQty", "measureUnitCode"}));
    EXPECT_EQ(request["inventoryAuditItems"][0]["ingredientId"], "ing-gen-002");
    EXPECT_EQ(request["inventoryAuditItems"][0]["actualQty"], 7.5);
    EXPECT_EQ(request["inventoryAuditItems"][0]["differenceQty"], -2.5);
    EXPECT_EQ(request["inventoryAuditItems"][1]["actualQty"], 0);
    EXPECT_EQ(request["inventoryAuditItems"][1]["differenceQty"], 0);
    EXPECT_EQ(request["inventoryAuditItems"][1]["measureUnitCode"], "");

    // The new audit is the newest of the list and reads back with its items.
    const auto page = await(list->getAudits({.status = StatusAuditEnum::success}));
    ASSERT_FALSE(page.audits.empty());
    const QString id = page.audits[0].id.value_or(QString());
    EXPECT_EQ(page.audits[0].name, QStringLiteral("Night count"));
    const auto created = await(detail->getInventoryAudit(id));
    ASSERT_TRUE(created && created->inventoryAuditItems);
    EXPECT_EQ(*created->inventoryAuditItems, (std::vector<InventoryAuditItemModel>{items[0],
                                                                                   {.ingredientId = QStringLiteral("ing-gen-001"),
                                                                                    .inStockQty = 3,
                                                                                    .actualQty = 0,
                                                                                    .differenceQty = 0,
                                                                                    .measureUnitCode = QString()}}));

    // The update sends the same form with the id last.
    ASSERT_TRUE(await(
        detail->updateAudit(id, {items[0]}, QStringLiteral("Night count 2"), StatusAuditEnum::draft, QStringLiteral("wh-main"))));
    const auto update = lastBody()["variables"]["request"];
    EXPECT_EQ(keysOf(update), (std::vector<std::string>{"name", "warehouseId", "status", "inventoryAuditItems", "id"}));
    EXPECT_EQ(update["status"], "draft");
    EXPECT_EQ(update["id"], id.toStdString());
    const auto stored = auditById(id.toStdString());
    EXPECT_EQ(stored["name"], "Night count 2");
    EXPECT_EQ(stored["inventoryAuditItems"].size(), 1u);
}

// The first page is asked alone; after a full one the next pages are asked at once, twice as
// many each round, and the read ends at the first short page.
TEST_F(AuditRepositoryTest, AWarehouseStockIsReadWholeWithTheNextPagesAskedAtOnce) {
    struct Case {
        const char* what;
        const char* warehouse;
        qint64 page;  // the rows asked per page
        std::size_t rows;
        std::vector<qint64> starts;  // the pages asked, by their first row
        qint64 likely = 0;           // the rows the read is told the list likely holds
    };
    // wh-main holds 3 rows of its own and 150 of the numbered series; wh-old 120.
    const Case cases[] = {
        {"153 rows", "wh-main", kSmallStockPage, 153, {0, 100, 200}},
        {"120 rows", "wh-old", kSmallStockPage, 120, {0, 100, 200}},
        {"one row", "wh-bar", kSmallStockPage, 1, {0}},
        {"no such warehouse", "wh-none", kSmallStockPage, 0, {0}},
        {"153 rows in the service's largest page", "wh-main", kAuditStockPage, 153, {0}},
        {"153 rows told 150: two pages at once", "wh-main", kSmallStockPage, 153, {0, 100}, 150},
        {"153 rows told 99: the one page that would hold them first", "wh-main", kSmallStockPage, 153, {0, 100, 200}, 99},
        {"120 rows told 900: the most pages at once", "wh-old", kSmallStockPage, 120, {0, 100, 200, 300, 400, 500}, 900},
        {"one row told 1", "wh-bar", kSmallStockPage, 1, {0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        service->reset();
        AuditDetailRepositoryImpl paged(*client, c.page);
        const auto rows = await(c.likely > 0 ? paged.readWarehouseStock(QString::fromLatin1(c.warehouse), c.likely)
                                             : paged.getIngredientQuantityByWarehouseId(QString::fromLatin1(c.warehouse)));
        EXPECT_EQ(rows.size(), c.rows);
        std::vector<qint64> starts;
        for (const auto& request : service->requests()) {
            const auto variables = nlohmann::ordered_json::parse(request.value("body", std::string("{}")))["variables"];
            EXPECT_EQ(keysOf(variables), (std::vector<std::string>{"start", "limit", "warehouseId"}));
            EXPECT_EQ(variables["limit"], c.page);
            starts.push_back(variables["start"].get<qint64>());
        }
        std::sort(starts.begin(), starts.end());
        EXPECT_EQ(starts, c.starts);
        QSet<QString> ids;
        for (const auto& row : rows) ids.insert(row.ingredientId.value_or(QString()));
        EXPECT_EQ(std::size_t(ids.size()), c.rows);
    }

    // A row as read: the ingredient with its units and ratios, the stock unit and its ratio.
    const auto rows = await(detail->getIngredientQuantityByWarehouseId(QStringLiteral("wh-main")));
    const auto series = std::find_if(rows.begin(), rows.end(), [](const IngredientQuantityModel& r) {
        return r.ingredientId == QStringLiteral("ing-gen-002");
    });
    ASSERT_NE(series, rows.end());
    EXPECT_EQ(series->measureUnitCode, QStringLiteral("l"));
    EXPECT_EQ(series->ratio, 1.0);
    ASSERT_TRUE(series->ingredient && series->ingredient->recipeMeasures);
    EXPECT_EQ(series->ingredient->sku, QStringLiteral("GEN-002"));
    ASSERT_EQ(series->ingredient->recipeMeasures->size(), 2u);
    const auto& ml = (*series->ingredient->recipeMeasures)[1];
    EXPECT_EQ(ml.measureUnitCode, QStringLiteral("ml"));
    EXPECT_EQ(ml.ratio, 1000.0);  // a thousand millilitres make a litre
    EXPECT_FALSE(ml.id.has_value());
    ASSERT_TRUE(ml.measureUnit);
    EXPECT_TRUE(ml.measureUnit->name.has_value());
}

// The stock of an audit's lines: the pages that can hold them at once, then the next ones as
// for the whole list, up to the page that brings the last of them; the rows read are the whole
// list's first rows.
TEST_F(AuditRepositoryTest, TheStockOfSomeIngredientsEndsAtThePageThatBringsTheLastOfThem) {
    AuditDetailRepositoryImpl paged(*client, 50);
    const auto whole = await(paged.getIngredientQuantityByWarehouseId(QStringLiteral("wh-main")));
    ASSERT_EQ(whole.size(), 153u);  // wh-main: 3 rows of its own and 150 of the numbered series
    const auto idAt = [&](std::size_t i) { return whole[i].ingredientId.value_or(QString()); };
    QSet<QString> first100;
    for (std::size_t i = 0; i < 100; ++i) first100.insert(idAt(i));
    struct Case {
        const char* what;
        QSet<QString> wanted;
        std::size_t rows;
        std::vector<qint64> starts;  // the pages of 50 asked, by their first row
    };
    const Case cases[] = {
        {"two in the first page: that page alone", {idAt(0), idAt(49)}, 50, {0}},
        {"one further on: the next two pages at once, the second not kept", {idAt(0), idAt(60)}, 100, {0, 50, 100}},
        {"a hundred of them: the two pages that can hold them at once", first100, 100, {0, 50}},
        {"one the warehouse does not hold: the whole list", {idAt(152), QStringLiteral("ing-none")}, 153,
         {0, 50, 100, 150, 200, 250, 300}},
        {"none: nothing asked", {}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        service->reset();
        const auto rows = await(paged.readStockOf(QStringLiteral("wh-main"), c.wanted));
        ASSERT_EQ(rows.size(), c.rows);
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].ingredientId, whole[i].ingredientId) << i;
        std::vector<qint64> starts;
        for (const auto& request : service->requests()) {
            const auto variables = nlohmann::ordered_json::parse(request.value("body", std::string("{}")))["variables"];
            starts.push_back(variables["start"].get<qint64>());
        }
        std::sort(starts.begin(), starts.end());
        EXPECT_EQ(starts, c.starts);
    }
}

TEST_F(AuditRepositoryTest, AStockReadThatFailsIsRaisedAndABackEndIgnoringTheStartEndsTheRead) {
    {
        test::LogCapture log;
        failOnce("GetIngredientQuantityByWarehouseId");
        try {
            (void)await(detail->getIngredientQuantityByWarehouseId(QStringLiteral("wh-main")));
            ADD_FAILURE() << "no error raised";
        } catch (const gql::CallError& error) {
            EXPECT_NE(std::string(error.what()).find("Boom"), std::string::npos) << error.what();
        }
        EXPECT_TRUE(log.contains(QStringLiteral("Failed to load the warehouse stock: "))) << log.all().toStdString();
    }
    // The same full page again and again: read once, then the read stops.
    AuditJson page = AuditJson::array();
    for (int i = 0; i < int(kSmallStockPage); ++i) {
        page.push_back({{"inStockQty", 1},
                        {"lostQty", 0},
                        {"defectiveQty", 0},
                        {"requestedQty", 0},
                        {"ingredient", nullptr},
                        {"ingredientId", "ing-" + std::to_string(i)},
                        {"measureUnitCode", "kg"},
                        {"ratio", 1},
                        {"__typename", "IngredientQuantity"}});
    }
    service->fault({{"operationName", "GetIngredientQuantityByWarehouseId"},
                    {"kind", "answer"},
                    {"body", {{"data", {{"getIngredientQuantityByWarehouseId", page}, {"__typename", "Query"}}}}}});
    const auto rows = await(detail->getIngredientQuantityByWarehouseId(QStringLiteral("wh-main")));
    EXPECT_EQ(rows.size(), std::size_t(kSmallStockPage));
    EXPECT_EQ(requestCount(), 4u);  // the failure, the page, and the next two asked at once: repetitions
}

TEST_F(AuditRepositoryTest, ALostDefectiveOrRequestedFigureTheBackEndDoesNotKnowReadsAsUnknown) {
    struct Case {
        const char* what;
        AuditJson figure;  // a JSON null, a number, or "absent" (the key left out)
        std::optional<double> read;
    };
    const Case cases[] = {
        {"null", nullptr, std::nullopt},
        {"absent", "absent", std::nullopt},
        {"a real", 1.25, 1.25},
        {"an integer", 3, 3.0},
        {"zero", 0, 0.0},
    };
    using Figure = std::optional<double> IngredientQuantityModel::*;
    const std::pair<const char*, Figure> figures[] = {{"lostQty", &IngredientQuantityModel::lostQty},
                                                      {"defectiveQty", &IngredientQuantityModel::defectiveQty},
                                                      {"requestedQty", &IngredientQuantityModel::requestedQty}};
    for (const auto& [key, member] : figures) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(key) + ": " + c.what);
            AuditJson row = {{"inStockQty", 2},
                             {"lostQty", 0.5},
                             {"defectiveQty", 0.5},
                             {"requestedQty", 0.5},
                             {"ingredient", nullptr},
                             {"ingredientId", "ing-x"},
                             {"measureUnitCode", "kg"},
                             {"ratio", 1},
                             {"__typename", "IngredientQuantity"}};
            if (c.figure == "absent")
                row.erase(key);
            else
                row[key] = c.figure;
            AuditJson other = row;
            other["ingredientId"] = "ing-y";
            answerOnce("GetIngredientQuantityByWarehouseId",
                       {{"data", {{"getIngredientQuantityByWarehouseId", {row, other}}, {"__typename", "Query"}}}});
            const auto rows = await(detail->getIngredientQuantityByWarehouseId(QStringLiteral("wh-main")));
            ASSERT_EQ(rows.size(), 2u) << "the other rows are read too";
            EXPECT_EQ(rows[0].*member, c.read);
            EXPECT_EQ(rows[0].inStockQty, 2.0);
            for (const auto& [otherKey, otherMember] : figures) {
                if (otherMember != member) {
                    EXPECT_EQ(rows[0].*otherMember, 0.5) << otherKey;
                }
            }
        }
    }
}

TEST_F(AuditRepositoryTest, OneAuditIsReadOrNoneOrRaised) {
    const auto balanced = await(detail->getInventoryAudit(QStringLiteral("audit-1")));
    ASSERT_TRUE(balanced.has_value());
    EXPECT_EQ(balanced->status, QStringLiteral("balance"));
    EXPECT_EQ(balanced->warehouseId, QStringLiteral("wh-main"));
    EXPECT_TRUE(balanced->balanceDate && balanced->createdAt);
    ASSERT_TRUE(balanced->warehouse && balanced->warehouse->name);
    ASSERT_TRUE(balanced->inventoryAuditItems && balanced->inventoryAuditItems->size() == 1u);
    const auto& line = (*balanced->inventoryAuditItems)[0];
    EXPECT_TRUE(line.ingredientId && line.inStockQty && line.actualQty && line.differenceQty && line.measureUnitCode);
    // Without a line list: none, not an empty one.
    const auto draft = await(detail->getInventoryAudit(QStringLiteral("audit-3")));
    ASSERT_TRUE(draft.has_value());
    EXPECT_FALSE(draft->inventoryAuditItems.has_value());

    // A null audit is none, and nothing is logged.
    {
        test::LogCapture log;
        answerOnce("GetInventoryAudit", {{"data", {{"getInventoryAudit", nullptr}, {"__typename", "Query"}}}});
        EXPECT_EQ(await(detail->getInventoryAudit(QStringLiteral("audit-none"))), std::nullopt);
        answerOnce("GetInventoryAudit", {{"data", nullptr}});
        EXPECT_EQ(await(detail->getInventoryAudit(QStringLiteral("audit-none"))), std::nullopt);
        EXPECT_EQ(log.count(LogLevel::Error), 0) << log.all().toStdString();
    }

    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* error;
    };
    const Case cases[] = {
        {"an id the demo does not know", [] {}, "NOT_FOUND"},
        {"a GraphQL error", [this] { failOnce("GetInventoryAudit"); }, "Boom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        c.arrange();
        try {
            (void)await(detail->getInventoryAudit(QStringLiteral("audit-none")));
            ADD_FAILURE() << "no error raised";
        } catch (const gql::CallError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
        EXPECT_EQ(log.count(LogLevel::Error), 1) << log.all().toStdString();
    }
}

TEST(AuditRecordTest, StatusesTravelAsTheirWireTextsAndRecordsWriteTheirKeysInOrder) {
    for (const auto status : statusAuditValues()) EXPECT_EQ(statusAuditFromValue(value(status)), status);
    EXPECT_EQ(statusAuditFromValue(QStringLiteral("balanced")), std::nullopt);
    EXPECT_EQ(value(StatusAuditEnum::balance), QStringLiteral("balance"));
    EXPECT_EQ(title(StatusAuditEnum::draft), QStringLiteral("Draft"));
    EXPECT_EQ(title(StatusAuditEnum::success), QStringLiteral("Success"));
    EXPECT_EQ(title(StatusAuditEnum::balance), QStringLiteral("Balanced"));

    const auto audit = AuditModel::fromJson(AuditJson{
        {"id", "a"}, {"status", "success"}, {"inventoryAuditItems", AuditJson::array({AuditJson{{"differenceQty", 2}}})}});
    EXPECT_EQ(audit.status, StatusAuditEnum::success);
    EXPECT_EQ((*audit.inventoryAuditItems)[0].differenceQty, 2.0);
    EXPECT_EQ(auditKeys(audit.toJson()), (std::vector<std::string>{"id", "name", "warehouseId", "status", "balanceDate",
                                                                   "createdAt", "warehouse", "inventoryAuditItems"}));
    EXPECT_EQ(audit.toJson()["status"], "success");
    EXPECT_EQ(AuditModel::fromJson(audit.toJson()), audit);
    EXPECT_THROW((void)AuditModel::fromJson(AuditJson{{"status", "open"}}), std::exception);
    // A null or missing status is none.
    EXPECT_FALSE(AuditModel::fromJson(AuditJson{{"status", nullptr}}).status.has_value());
    EXPECT_FALSE(AuditModel::fromJson(AuditJson::object()).status.has_value());

    const InventoryAuditModel full{.id = QStringLiteral("a"), .status = QStringLiteral("draft")};
    EXPECT_EQ(auditKeys(full.toJson()), (std::vector<std::string>{"id", "name", "warehouseId", "inventoryAuditItems", "status",
                                                                  "balanceDate", "createdAt", "warehouse"}));
    EXPECT_EQ(InventoryAuditModel::fromJson(full.toJson()), full);
}

}  // namespace
}  // namespace pos::inventory
