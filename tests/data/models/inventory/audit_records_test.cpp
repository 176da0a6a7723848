// The audit operations' records through the field engine: variables and inputs send only what
// was given, result records read all or nothing and write every field back, equality and hash
// tell absent from null, the documents are the resources' texts; rows read straight into the
// audit records and the stock requests hold what the result records held and fail where they fail.
#include "common/core/json_library.h"
#include "data/models/inventory/audit_models.h"
#include "data/repositories/inventory/audit/audit_operations.h"
#include "data/models/inventory/ingredient_operations.h"
#include "data/repositories/inventory/inbound/request_transaction_operations.h"

#include <gtest/gtest.h>
#include <QFile>
#include <cmath>
#include <functional>
#include <limits>

namespace pos::inventory {
namespace {

using OJson = nlohmann::ordered_json;

std::vector<std::string> recordKeys(const OJson& o) {
    std::vector<std::string> out;
    for (auto it = o.begin(); it != o.end(); ++it) out.push_back(it.key());
    return out;
}

OJson auditRow() {
    return OJson::parse(R"({"id":"a1","name":"Count","warehouseId":"w1","status":"success","balanceDate":null,
        "createdAt":"2026-03-01T08:30:00Z","warehouse":{"name":"Main","deletedAt":null,"__typename":"AuditWarehouse"},
        "inventoryAuditItems":[{"differenceQty":3,"measureUnitCode":"kg","active":null,"__typename":"InventoryAuditItem"}],"__typename":"InventoryAudit"})");
}

TEST(InventoryAuditVariables, HoldOnlyTheGivenKeysInDeclarationOrder) {
    struct Case {
        const char* what;
        Variables$Query$GetAudits::Args args;
        const char* json;
    };
    const Case cases[] = {
        {"nothing", {}, "{}"},
        {"start and limit", {.paging = {.start = 0, .limit = 20}}, R"({"start":0,"limit":20})"},
        {"a status alone", {.status = QStringLiteral("balance")}, R"({"status":"balance"})"},
        {"every key",
         {.paging = {.start = 0, .limit = 20, .sort = QStringLiteral("createdAt:desc"), .filter = QStringLiteral("x")},
          .warehouseId = QStringLiteral("w"),
          .status = QStringLiteral("draft")},
         R"({"start":0,"limit":20,"sort":"createdAt:desc","filter":"x","warehouseId":"w","status":"draft"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Variables$Query$GetAudits v(c.args);
        EXPECT_EQ(v.toJson().dump(), OJson::parse(c.json).dump());
        EXPECT_EQ(Options$Query$GetAudits(v).variables->dump(), v.toJson().dump());
    }
    const Variables$Query$GetAudits some({.paging = {.start = 0, .limit = 20}});
    EXPECT_EQ(some.start(), 0);
    EXPECT_FALSE(some.sort().has_value());
}

TEST(InventoryAuditInputs, WriteTheirKeysInSchemaOrderAndAnEmptyItemListAsAnArray) {
    const Input$CreateInventoryAuditItemRequest item({.ingredientId = QStringLiteral("i1"),
                                                      .actualQty = 4,
                                                      .inStockQty = 3.5,
                                                      .differenceQty = 0.5,
                                                      .measureUnitCode = QStringLiteral("kg")});
    const Input$UpdateInventoryAuditRequest update({.name = QStringLiteral("n"),
                                                    .warehouseId = QStringLiteral("w"),
                                                    .status = QStringLiteral("success"),
                                                    .inventoryAuditItems = {item},
                                                    .id = QStringLiteral("a1")});
    EXPECT_EQ(recordKeys(update.toJson()),
              (std::vector<std::string>{"name", "warehouseId", "status", "inventoryAuditItems", "id"}));
    EXPECT_EQ(recordKeys(update.toJson()["inventoryAuditItems"][0]),
              (std::vector<std::string>{"ingredientId", "actualQty", "inStockQty", "differenceQty", "measureUnitCode"}));
    ASSERT_EQ(update.inventoryAuditItems().size(), 1u);
    EXPECT_EQ(update.inventoryAuditItems()[0], item);
    EXPECT_DOUBLE_EQ(update.inventoryAuditItems()[0].inStockQty(), 3.5);

    const Input$CreateInventoryAuditRequest empty({.name = QStringLiteral("n"),
                                                   .warehouseId = QStringLiteral("w"),
                                                   .status = QStringLiteral("draft"),
                                                   .inventoryAuditItems = {}});
    EXPECT_EQ(empty.toJson()["inventoryAuditItems"], OJson::array());
    const Variables$Mutation$CreateInventoryAudit vars({.request = empty});
    EXPECT_EQ(vars.request(), empty);
    EXPECT_EQ(Variables$Mutation$UpdateBalanceAudit({.request = Input$UpdateBalanceAuditRequest({.id = QStringLiteral("a1")})})
                  .toJson()
                  .dump(),
              R"({"request":{"id":"a1"}})");
}

// An input with an optional key, read from JSON as the stock-request inputs are.
constexpr gql::InputKey kProbeKeys[] = {{"ingredientId", gql::InputKind::text},
                                        {"discountAmount", gql::InputKind::number, false}};
class ProbeInput : public gql::InputObject {
public:
    using InputObject::InputObject;
    static ProbeInput fromJson(const OJson& j) { return ProbeInput(gql::storedForm, gql::readInputObject(j, kProbeKeys)); }
    static constexpr std::array<std::string_view, 2> keys{"ingredientId", "discountAmount"};
    bool operator==(const ProbeInput& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

TEST(InventoryInputReader, AbsentAndNullDifferInEqualityHashAndWriting) {
    const auto absent = ProbeInput::fromJson(OJson::parse(R"({"ingredientId":"i"})"));
    const auto null = ProbeInput::fromJson(OJson::parse(R"({"ingredientId":"i","discountAmount":null})"));
    const auto given = ProbeInput::fromJson(OJson::parse(R"({"discountAmount":2,"ingredientId":"i"})"));
    EXPECT_FALSE(absent == null);
    EXPECT_NE(absent.hash(), null.hash());
    EXPECT_EQ(absent.toJson().dump(), R"({"ingredientId":"i"})");
    EXPECT_EQ(null.toJson().dump(), R"({"ingredientId":"i","discountAmount":null})");
    // Read in declaration order, the number as a double.
    EXPECT_EQ(given.toJson().dump(), R"({"ingredientId":"i","discountAmount":2.0})");
    EXPECT_EQ(given, ProbeInput::fromJson(given.toJson()));
    EXPECT_EQ(given.hash(), ProbeInput::fromJson(given.toJson()).hash());
    for (const char* bad :
         {R"({})", R"({"ingredientId":null})", R"({"ingredientId":1})", R"({"ingredientId":"i","discountAmount":"2"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ProbeInput::fromJson(OJson::parse(bad)), json::ReadError);
    }
}

TEST(InventoryAuditRecords, ReadAllOrNothingAndWriteEveryFieldBack) {
    const auto row = Query$GetAudits$getAudits$data::fromJson(auditRow());
    ASSERT_TRUE(row.inventoryAuditItems.has_value());
    EXPECT_DOUBLE_EQ((*row.inventoryAuditItems)[0].differenceQty, 3.0);
    EXPECT_EQ((*row.inventoryAuditItems)[0].measureUnitCode, QStringLiteral("kg")) << "a list's difference is summed per unit";
    const auto written = row.toJson();
    EXPECT_TRUE(written.contains("balanceDate") && written["balanceDate"].is_null());
    EXPECT_TRUE(written["inventoryAuditItems"][0]["differenceQty"].is_number_float());
    EXPECT_EQ(written["createdAt"], "2026-03-01T08:30:00.000Z");
    EXPECT_EQ(Query$GetAudits$getAudits$data::fromJson(written), row);
    EXPECT_EQ(Query$GetAudits$getAudits$data::fromJson(written).hash(), row.hash());

    // An empty array stays an empty list, a null no value; each writes back as it came.
    auto emptyItems = auditRow();
    emptyItems["inventoryAuditItems"] = OJson::array();
    auto noItems = auditRow();
    noItems["inventoryAuditItems"] = nullptr;
    const auto withEmpty = Query$GetAudits$getAudits$data::fromJson(emptyItems);
    const auto withNone = Query$GetAudits$getAudits$data::fromJson(noItems);
    EXPECT_TRUE(withEmpty.inventoryAuditItems && withEmpty.inventoryAuditItems->empty());
    EXPECT_FALSE(withNone.inventoryAuditItems.has_value());
    EXPECT_EQ(withEmpty.toJson()["inventoryAuditItems"], OJson::array());
    EXPECT_TRUE(withNone.toJson()["inventoryAuditItems"].is_null());
    EXPECT_FALSE(withEmpty == withNone);
    EXPECT_NE(withEmpty.hash(), withNone.hash());

    struct Broken {
        const char* what;
        const char* key;
        OJson value;
    };
    const Broken broken[] = {
        {"createdAt missing", "createdAt", OJson()},
        {"__typename missing", "__typename", OJson()},
        {"a number for a text", "name", OJson(1)},
        {"a date that is no date", "createdAt", OJson("yesterday")},
        {"an object for a list", "inventoryAuditItems", OJson::object()},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.what);
        auto j = auditRow();
        if (b.value.is_null())
            j.erase(b.key);
        else
            j[b.key] = b.value;
        EXPECT_THROW(Query$GetAudits$getAudits$data::fromJson(j), json::ReadError);
    }
    auto nestedTypename = auditRow();
    nestedTypename["inventoryAuditItems"][0].erase("__typename");
    try {
        Query$GetAudits$getAudits$data::fromJson(nestedTypename);
        ADD_FAILURE() << "read without the items' __typename";
    } catch (const json::ReadError& e) {
        EXPECT_STREQ(e.what(), "'inventoryAuditItems[0].__typename' is missing or null");
    }
}

// The audit list's reply around rows.
OJson auditPage(const OJson& rows) {
    return {{"getAudits", {{"data", rows}, {"total", rows.size()}, {"__typename", "AuditPage"}}}, {"__typename", "Query"}};
}

// What the audit records held before they were read straight: the result record written back to
// JSON and read again.
AuditModel auditRecordByJson(const OJson& row) {
    return AuditModel::fromJson(json::Json(Query$GetAudits$getAudits$data::fromJson(row).toJson()));
}

TEST(InventoryAuditRows, ReadStraightHoldWhatTheResultRecordsHoldAndFailWhereTheyFail) {
    auto balanced = auditRow();
    balanced["status"] = "balance";
    balanced["balanceDate"] = "2026-03-31T23:00:00.123456+07:00";
    balanced["warehouse"]["deletedAt"] = "2026-06-30T17:00:00Z";
    balanced["inventoryAuditItems"].push_back({{"differenceQty", -1.5}, {"measureUnitCode", "kg"}, {"active", true}, {"__typename", "InventoryAuditItem"}});
    auto noNested = auditRow();
    noNested["warehouse"] = nullptr;
    noNested["inventoryAuditItems"] = nullptr;
    auto emptyItems = auditRow();
    emptyItems["inventoryAuditItems"] = OJson::array();
    const OJson rows = OJson::array({auditRow(), balanced, noNested, emptyItems});
    const auto page = Rows$Query$GetAudits::fromJson(auditPage(rows));
    ASSERT_EQ(page.getAudits.data.size(), rows.size());
    EXPECT_EQ(page.getAudits.total, qint64(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page.getAudits.data[i], auditRecordByJson(rows[i]));
    }
    EXPECT_EQ(page.getAudits.data[1].status, StatusAuditEnum::balance);
    EXPECT_FALSE(page.getAudits.data[2].inventoryAuditItems.has_value());
    EXPECT_TRUE(page.getAudits.data[3].inventoryAuditItems && page.getAudits.data[3].inventoryAuditItems->empty());

    // Every way a result record refuses a row refuses the page; so does a status naming none of
    // the three (the audit record's rule), with the text in the error.
    struct Broken {
        const char* what;
        std::function<void(OJson&)> change;
        const char* error;
        bool resultRecordRefuses = true;
    };
    const Broken broken[] = {
        {"createdAt missing", [](OJson& r) { r.erase("createdAt"); }, "'getAudits.data[1].createdAt' is missing or null"},
        {"the row's __typename missing", [](OJson& r) { r.erase("__typename"); }, "'getAudits.data[1].__typename' is missing or null"},
        {"a number for a text", [](OJson& r) { r["name"] = 1; }, "'getAudits.data[1].name' is not text"},
        {"a date that is no date", [](OJson& r) { r["createdAt"] = "yesterday"; }, "'getAudits.data[1].createdAt' is not an ISO-8601 date-time"},
        {"an object for a list", [](OJson& r) { r["inventoryAuditItems"] = OJson::object(); }, "'getAudits.data[1].inventoryAuditItems' is not a list"},
        {"a null item", [](OJson& r) { r["inventoryAuditItems"].push_back(nullptr); }, "'getAudits.data[1].inventoryAuditItems[1]' is null"},
        {"an item's __typename missing", [](OJson& r) { r["inventoryAuditItems"][0].erase("__typename"); },
         "'getAudits.data[1].inventoryAuditItems[0].__typename' is missing or null"},
        {"a warehouse without its name", [](OJson& r) { r["warehouse"].erase("name"); }, "'getAudits.data[1].warehouse.name' is missing or null"},
        {"a status of another name", [](OJson& r) { r["status"] = "archived"; }, "archived", false},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.what);
        OJson twoRows = OJson::array({auditRow(), auditRow()});
        b.change(twoRows[1]);
        if (b.resultRecordRefuses) {
            EXPECT_THROW(Query$GetAudits::fromJson(auditPage(twoRows)), json::ReadError);
        }
        try {
            Rows$Query$GetAudits::fromJson(auditPage(twoRows));
            ADD_FAILURE() << "read";
        } catch (const json::ReadError& e) {
            EXPECT_NE(std::string(e.what()).find(b.error), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Rows$Query$GetAudits::fromJson(OJson::array()), json::ReadError);
}

TEST(InventoryAuditRows, OneAuditAndAWarehouseStockReadStraightAsThroughTheirResultRecords) {
    const OJson audit = OJson::parse(R"({"getInventoryAudit":{"id":"a1","name":"Count","warehouseId":"w1",
        "inventoryAuditItems":[{"ingredientId":"i1","inStockQty":4,"actualQty":2.5,"differenceQty":-1.5,"measureUnitCode":"kg",
        "__typename":"InventoryAuditItem"}],"status":"draft","balanceDate":null,"createdAt":"2026-03-01T08:30:00.5Z",
        "warehouse":{"name":"Main","deletedAt":null,"__typename":"AuditWarehouse"},"__typename":"InventoryAudit"},"__typename":"Query"})");
    EXPECT_EQ(Rows$Query$GetInventoryAudit::fromJson(audit).getInventoryAudit,
              InventoryAuditModel::fromJson(json::Json(Query$GetInventoryAudit::fromJson(audit).getInventoryAudit.toJson())));

    // The stock selects more than the stock record holds (the purchase unit, a measure's
    // ingredient): those fields are still checked.
    const OJson stock = OJson::parse(R"({"getIngredientQuantityByWarehouseId":[{"inStockQty":7,"lostQty":null,"defectiveQty":1,
        "requestedQty":2.5,"ingredient":{"id":"i1","name":"Flour","sku":null,"active":true,
        "purchaseMeasureUnit":{"name":"Kilogram","__typename":"Unit"},
        "recipeMeasures":[{"ingredientId":"i1","measureUnitCode":"g","ratio":1000,"measureUnit":{"name":"Gram","__typename":"Unit"},
        "__typename":"RecipeMeasure"}],"__typename":"Ingredient"},"ingredientId":"i1","measureUnitCode":"kg","ratio":1,
        "__typename":"IngredientQuantity"}],"__typename":"Query"})");
    const auto read = Rows$Query$GetIngredientQuantityByWarehouseId::fromJson(stock).getIngredientQuantityByWarehouseId;
    const auto records = Query$GetIngredientQuantityByWarehouseId::fromJson(stock).getIngredientQuantityByWarehouseId;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], IngredientQuantityModel::fromJson(json::Json(records[0].toJson())));
    EXPECT_EQ(read[0].ingredient->recipeMeasures->at(0).measureUnit->name, QStringLiteral("Gram"));
    for (const char* pointer : {"/getIngredientQuantityByWarehouseId/0/ingredient/purchaseMeasureUnit/name",
                                "/getIngredientQuantityByWarehouseId/0/ingredient/recipeMeasures/0/ingredientId"}) {
        SCOPED_TRACE(pointer);
        OJson broken = stock;
        broken[OJson::json_pointer(pointer)] = 5;
        EXPECT_THROW(Query$GetIngredientQuantityByWarehouseId::fromJson(broken), json::ReadError);
        EXPECT_THROW(Rows$Query$GetIngredientQuantityByWarehouseId::fromJson(broken), json::ReadError);
    }
}

// The stock requests read straight hold what they held through their result records, the
// warehouse stock reads into the request form's stock record as well, and a kind or status of
// another name fails both roads with the requests' own words.
TEST(InventoryAuditRows, StockRequestsReadStraightAsThroughTheirResultRecords) {
    const OJson row = OJson::parse(R"({"id":"rt-1","code":"RT0001","execDate":"2026-03-01T08:30:00.25+07:00",
        "transactionType":"transfer_from_warehouses_to_warehouses","totalAmount":12,"status":"approved","sourceId":"w1",
        "sourceName":"Main","destinationId":null,"destinationName":"Bar","deletedDestination":true,"deletedSource":null,
        "__typename":"RequestTransaction"})");
    const OJson page = {{"getRequestTransactions", {{"data", OJson::array({row})}, {"total", 1}, {"__typename", "Page"}}},
                        {"__typename", "Query"}};
    const auto list = Rows$Query$GetRequestTransactions::fromJson(page).getRequestTransactions;
    ASSERT_EQ(list.data.size(), 1u);
    EXPECT_EQ(list.data[0], RequestTransactionModel::fromJson(json::Json(
                                Query$GetRequestTransactions::fromJson(page).getRequestTransactions.data[0].toJson())));
    EXPECT_EQ(list.data[0].transactionType, TransactionTypeEnum::transferFromWarehousesToWarehouses);

    const OJson detail = OJson::parse(R"({"getRequestTransaction":{"id":"rt-1","code":"RT0001","execDate":"2026-03-01T08:30:00Z",
        "sourceId":"v1","destinationId":"w1","transactionType":"import_from_vendors_to_warehouses","totalAmount":10.5,
        "sourceName":"Vendor","destinationName":null,"deletedSource":false,"deletedDestination":null,"status":"requested",
        "ingredients":[{"id":"l1","ingredientId":"i1","unitCost":2.5,"requestQuantity":4,"isPercentageDiscount":true,
        "discountAmount":10,"total":9,"actualQuantity":null,"measureUnitCode":"kg","ratio":1,"ingredientName":"Flour",
        "purchaseMeasureName":"Kilogram","active":true,"sku":null,"__typename":"RequestTransactionItem"}],
        "__typename":"RequestTransaction"},"__typename":"Query"})");
    const auto one = Rows$Query$GetRequestTransactionDetail::fromJson(detail).getRequestTransaction;
    EXPECT_EQ(one, RequestTransactionDetailModel::fromJson(
                       json::Json(Query$GetRequestTransactionDetail::fromJson(detail).getRequestTransaction.toJson())));
    ASSERT_TRUE(one.ingredients && one.ingredients->size() == 1u);

    const OJson stock = OJson::parse(R"({"getIngredientQuantityByWarehouseId":[{"inStockQty":7,"lostQty":null,"defectiveQty":1,
        "requestedQty":2.5,"ingredient":{"id":"i1","name":"Flour","sku":"F-1","active":true,
        "purchaseMeasureUnit":{"name":"Kilogram","__typename":"Unit"},
        "recipeMeasures":[{"ingredientId":"i1","measureUnitCode":"g","ratio":1000,"measureUnit":null,"__typename":"RecipeMeasure"}],
        "__typename":"Ingredient"},"ingredientId":"i1","measureUnitCode":"kg","ratio":1,"__typename":"IngredientQuantity"}],
        "__typename":"Query"})");
    const auto lines =
        Rows$IngredientQuantityItemModel$Query$GetIngredientQuantityByWarehouseId::fromJson(stock).getIngredientQuantityByWarehouseId;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], IngredientQuantityItemModel::fromJson(json::Json(
                            Query$GetIngredientQuantityByWarehouseId::fromJson(stock).getIngredientQuantityByWarehouseId[0].toJson())));
    OJson brokenStock = stock;
    brokenStock["getIngredientQuantityByWarehouseId"][0]["ingredient"]["purchaseMeasureUnit"]["name"] = 5;
    EXPECT_THROW(Rows$IngredientQuantityItemModel$Query$GetIngredientQuantityByWarehouseId::fromJson(brokenStock), json::ReadError);

    struct Other {
        const char* what;
        std::function<OJson()> reply;
        std::function<void(const OJson&)> readStraight;
        std::function<void(const OJson&)> readTwice;
        const char* error;
    };
    const Other others[] = {
        {"a kind of another name in the list",
         [&] {
             OJson r = page;
             r["getRequestTransactions"]["data"][0]["transactionType"] = "gift";
             return r;
         },
         [](const OJson& r) { (void)Rows$Query$GetRequestTransactions::fromJson(r); },
         [](const OJson& r) {
             (void)RequestTransactionModel::fromJson(
                 json::Json(Query$GetRequestTransactions::fromJson(r).getRequestTransactions.data[0].toJson()));
         },
         "`gift` is not one of the supported values: import_from_vendors_to_warehouses, "},
        {"a status of another name in the detail",
         [&] {
             OJson r = detail;
             r["getRequestTransaction"]["status"] = "Approved";
             return r;
         },
         [](const OJson& r) { (void)Rows$Query$GetRequestTransactionDetail::fromJson(r); },
         [](const OJson& r) {
             (void)RequestTransactionDetailModel::fromJson(
                 json::Json(Query$GetRequestTransactionDetail::fromJson(r).getRequestTransaction.toJson()));
         },
         "`Approved` is not one of the supported values: requested, approved, confirmed, rejected"},
    };
    for (const auto& o : others) {
        SCOPED_TRACE(o.what);
        const OJson reply = o.reply();
        for (const auto& read : {o.readStraight, o.readTwice}) {
            try {
                read(reply);
                ADD_FAILURE() << "read";
            } catch (const json::ReadError& e) {
                EXPECT_NE(std::string(e.what()).find(o.error), std::string::npos) << e.what();
            }
        }
    }
}

TEST(InventoryAuditRecords, DateTimesKeepTheirZoneFlagAndPrecision) {
    struct Case {
        const char* text;
        bool utc;
        const char* written;
    };
    const Case cases[] = {
        {"2026-03-01T08:30:00Z", true, "2026-03-01T08:30:00.000Z"},
        {"2026-03-01T08:30:00+07:00", true, "2026-03-01T01:30:00.000Z"},
        {"2026-03-01T08:30:00.5-02:30", true, "2026-03-01T11:00:00.500Z"},
        {"2026-03-01T08:30:00", false, "2026-03-01T08:30:00.000"},
        {"2026-03-01T08:30:00.123456Z", true, "2026-03-01T08:30:00.123456Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto w = Query$GetAudits$getAudits$data$warehouse::fromJson(
            OJson{{"name", "Main"}, {"deletedAt", c.text}, {"__typename", "AuditWarehouse"}});
        ASSERT_TRUE(w.deletedAt.has_value());
        EXPECT_EQ(w.deletedAt->isUtc(), c.utc);
        EXPECT_EQ(w.toJson()["deletedAt"], c.written);
        EXPECT_EQ(Query$GetAudits$getAudits$data$warehouse::fromJson(w.toJson()), w);
    }
}

TEST(InventoryAuditRecords, EqualityComparesEveryFieldAndANotANumberEqualsNothingElse) {
    auto j = auditRow();
    const auto a = Query$GetAudits$getAudits$data::fromJson(j);
    j["inventoryAuditItems"][0]["active"] = false;
    const auto b = Query$GetAudits$getAudits$data::fromJson(j);
    EXPECT_FALSE(a == b);
    EXPECT_NE(a.hash(), b.hash());
    Query$GetAudits$getAudits$data$inventoryAuditItems nan = (*a.inventoryAuditItems)[0];
    nan.differenceQty = std::numeric_limits<double>::quiet_NaN();
    const auto copy = nan;
    EXPECT_TRUE(nan == nan);  // the same object
    EXPECT_FALSE(nan == copy);
}

QString resourceOperation(const char* path, const QString& name) {
    QFile f(QString::fromLatin1(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype start = text.indexOf(QStringLiteral(" ") + name + QStringLiteral("("));
    const qsizetype from = text.lastIndexOf(QLatin1Char('\n'), start) + 1;
    const qsizetype end = text.indexOf(QStringLiteral("\n}"), start);
    return text.mid(from, end + 2 - from);
}

TEST(InventoryAuditDocuments, AreTheOperationsOfTheResourcesWordForWord) {
    struct Case {
        const gql::Document& document;
        gql::OperationType type;
        const char* name;
        const char* file;
    };
    // The audit area's operations, queries and mutations, share one resource.
    const char* queries = ":/inventory/graphql/audit.graphql";
    const char* mutations = queries;
    const Case cases[] = {
        {document$Query$GetAudits(), gql::OperationType::query, "GetAudits", queries},
        {document$Query$GetInventoryAudit(), gql::OperationType::query, "GetInventoryAudit", queries},
        {document$Mutation$CreateInventoryAudit(), gql::OperationType::mutation, "CreateInventoryAudit", mutations},
        {document$Mutation$UpdateInventoryAudit(), gql::OperationType::mutation, "UpdateInventoryAudit", mutations},
        {document$Mutation$DeleteInventoryAudit(), gql::OperationType::mutation, "DeleteInventoryAudit", mutations},
        {document$Mutation$UpdateBalanceAudit(), gql::OperationType::mutation, "UpdateBalanceAudit", mutations},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.document.operationName, QString::fromLatin1(c.name));
        EXPECT_EQ(c.document.type, c.type);
        EXPECT_EQ(c.document.text, resourceOperation(c.file, QString::fromLatin1(c.name)));
        EXPECT_TRUE(c.document.text.trimmed().endsWith(QStringLiteral("__typename\n}")));
    }
    EXPECT_EQ(&document$Query$GetAudits(), &document$Query$GetAudits());  // built once
    EXPECT_THROW(gql::loadDocument(QString::fromLatin1(queries), QStringLiteral("GetNothing")), std::logic_error);
}

}  // namespace
}  // namespace pos::inventory
