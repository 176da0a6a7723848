// The stock-request (request transaction) operations on the wire, against the demo inventory
// service: the variables and inputs as sent, the records as read, and a request's road from
// creation to confirmation over the demo's state.
#include "data/models/inventory/graphql_call_shape.h"
#include "data/repositories/inventory/inbound/request_transaction_operations.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace pos::inventory {
namespace {

using gql::CallShape;
using nlohmann::json;
using OJson = nlohmann::ordered_json;
using test::await;

class RequestTransactionWire : public test::DemoInventoryWire {
protected:

    gql::Result<Query$GetRequestTransactions> page(const Variables$Query$GetRequestTransactions::Args& args) {
        return await(query$GetRequestTransactions(
            *client, Options$Query$GetRequestTransactions(Variables$Query$GetRequestTransactions(args))));
    }
    gql::Result<Query$GetRequestTransactionDetail> detail(const QString& id) {
        return await(query$GetRequestTransactionDetail(
            *client, Options$Query$GetRequestTransactionDetail(Variables$Query$GetRequestTransactionDetail({.id = id}))));
    }
    gql::Result<Mutation$CreateTransaction> create(const OJson& map) {
        return await(mutate$CreateTransaction(*client, Options$Mutation$CreateTransaction(Variables$Mutation$CreateTransaction(
                                                           {.request = Input$CreateTransactionRequest::fromJson(map)}))));
    }
    gql::Result<Mutation$UpdateRequestTransaction> update(const OJson& map) {
        return await(mutate$UpdateRequestTransaction(
            *client, Options$Mutation$UpdateRequestTransaction(Variables$Mutation$UpdateRequestTransaction(
                         {.request = Input$UpdateRequestTransactionRequest::fromJson(map)}))));
    }
    gql::Result<Mutation$ConfirmQuantityRequestTransaction> confirm(const OJson& map) {
        return await(mutate$ConfirmQuantityRequestTransaction(
            *client, Options$Mutation$ConfirmQuantityRequestTransaction(Variables$Mutation$ConfirmQuantityRequestTransaction(
                         {.request = Input$ConfirmQuantityRequestTransactionRequest::fromJson(map)}))));
    }
    gql::Result<Mutation$UpdateRequestTransactionStatus> setStatus(const QString& id, const QString& status) {
        return await(mutate$UpdateRequestTransactionStatus(
            *client, Options$Mutation$UpdateRequestTransactionStatus(Variables$Mutation$UpdateRequestTransactionStatus(
                         {.request = Input$UpdateRequestTransactionStatusRequest({.id = id, .status = status})}))));
    }
    gql::Result<Mutation$DeleteRequestTransaction> remove(const QString& id) {
        return await(mutate$DeleteRequestTransaction(
            *client, Options$Mutation$DeleteRequestTransaction(Variables$Mutation$DeleteRequestTransaction({.id = id}))));
    }
    std::string lastBodyText() { return service->lastRequest().value("body", std::string("{}")); }
    OJson lastBody() { return OJson::parse(lastBodyText()); }
    // The request map of the last call, as sent.
    OJson sentRequest() { return lastBody()["variables"]["request"]; }

};

// A done flag: true only with no failure and the root Boolean true.
template <class T, class F>
bool requestDone(const gql::Result<T>& r, F root) {
    return *gql::settle<bool>(CallShape::doneFlag, r, root).value;
}
const auto created = [](const Mutation$CreateTransaction& r) { return r.createTransaction; };
const auto updated = [](const Mutation$UpdateRequestTransaction& r) { return r.updateRequestTransaction; };
const auto confirmed = [](const Mutation$ConfirmQuantityRequestTransaction& r) { return r.confirmQuantityRequestTransaction; };
const auto statusSet = [](const Mutation$UpdateRequestTransactionStatus& r) { return r.updateRequestTransactionStatus; };
const auto deleted = [](const Mutation$DeleteRequestTransaction& r) { return r.deleteRequestTransaction; };

TEST_F(RequestTransactionWire, PagesSendOnlyTheGivenVariablesAndReadTheRows) {
    const auto first = page({.paging = {.start = 0, .limit = 10, .sort = QStringLiteral("createdAt:desc")}});
    ASSERT_FALSE(first.hasException()) << first.exception()->toString().toStdString();
    const auto body = lastBody();
    EXPECT_EQ(body["operationName"], "GetRequestTransactions");
    EXPECT_EQ(body["query"].get<std::string>(), document$Query$GetRequestTransactions().text.toStdString());
    EXPECT_EQ(keysOf(body["variables"]), (std::vector<std::string>{"start", "limit", "sort"}));

    const auto& list = first.parsedData()->getRequestTransactions;
    EXPECT_EQ(list.total, 5);
    ASSERT_EQ(list.data.size(), 5u);
    // Newest first: the request out of the deleted store room to the closed vendor.
    const auto& newest = list.data[0];
    EXPECT_EQ(newest.id, QStringLiteral("rt-5"));
    EXPECT_EQ(newest.deletedSource, true);
    EXPECT_EQ(newest.deletedDestination, true);
    EXPECT_DOUBLE_EQ(newest.totalAmount, 0.0);
    // A destruction has no destination: its keys are written as nulls.
    const auto& destruction = list.data[1];
    EXPECT_EQ(destruction.code, QStringLiteral("RT0004"));
    EXPECT_FALSE(destruction.destinationId.has_value());
    const auto written = destruction.toJson();
    EXPECT_EQ(
        keysOf(written),
        (std::vector<std::string>{"id", "code", "execDate", "transactionType", "totalAmount", "status", "sourceId", "sourceName",
                                  "destinationId", "destinationName", "deletedDestination", "deletedSource", "__typename"}));
    EXPECT_TRUE(written["destinationId"].is_null());
    EXPECT_EQ(written["execDate"], "2026-04-12T11:00:00.000Z");
    EXPECT_EQ(Query$GetRequestTransactions$getRequestTransactions$data::fromJson(written), destruction);
    // Amounts in cents: 5 kg at 24 000.00 less 10 %, and 2 kg at 3 000.00 less 500.00.
    EXPECT_DOUBLE_EQ(list.data[2].totalAmount, 10800000.0 + 550000.0);

    // Without start and limit the variables are empty and the document's defaults apply.
    const auto defaults = page({});
    EXPECT_TRUE(lastBody()["variables"].empty());
    ASSERT_FALSE(defaults.hasException());
    EXPECT_EQ(defaults.parsedData()->getRequestTransactions.data.size(), 5u);
}

TEST_F(RequestTransactionWire, FiltersAddOnlyTheirOwnKeys) {
    struct Case {
        const char* what;
        Variables$Query$GetRequestTransactions::Args args;
        std::vector<std::string> keys;
        std::vector<QString> ids;
    };
    const QString sort = QStringLiteral("createdAt:desc");
    // 2026-04-01T00:00:00Z to 2026-04-13T00:00:00Z in seconds.
    const QString range = QStringLiteral("execDate>=1775001600&execDate<=1776038400");
    const Case cases[] = {
        {"code search",
         {.paging = {.start = 0, .limit = 10, .sort = sort, .filter = QStringLiteral("rt0003")}},
         {"start", "limit", "sort", "filter"},
         {QStringLiteral("rt-3")}},
        {"status",
         {.paging = {.start = 0, .limit = 10, .sort = sort}, .status = QStringLiteral("requested")},
         {"start", "limit", "sort", "status"},
         {QStringLiteral("rt-5"), QStringLiteral("rt-4")}},
        {"type",
         {.paging = {.start = 0, .limit = 10, .sort = sort}, .type = QStringLiteral("import_from_vendors_to_warehouses")},
         {"start", "limit", "sort", "type"},
         {QStringLiteral("rt-3"), QStringLiteral("rt-1")}},
        {"vendor or warehouse",
         {.paging = {.start = 0, .limit = 10, .sort = sort}, .objectId = QStringLiteral("wh-bar")},
         {"start", "limit", "sort", "objectId"},
         {QStringLiteral("rt-4"), QStringLiteral("rt-2")}},
        {"execution-date range",
         {.paging = {.start = 0, .limit = 10, .sort = sort, .filter = range}},
         {"start", "limit", "sort", "filter"},
         {QStringLiteral("rt-4"), QStringLiteral("rt-3")}},
        {"second page",
         {.paging = {.start = 3, .limit = 3, .sort = sort}},
         {"start", "limit", "sort"},
         {QStringLiteral("rt-2"), QStringLiteral("rt-1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = page(c.args);
        ASSERT_FALSE(result.hasException()) << result.exception()->toString().toStdString();
        EXPECT_EQ(keysOf(lastBody()["variables"]), c.keys);
        std::vector<QString> ids;
        for (const auto& row : result.parsedData()->getRequestTransactions.data) ids.push_back(row.id.value_or(QString()));
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(RequestTransactionWire, OneBadRowFailsTheWholePage) {
    const json good = {{"id", "a"},
                       {"code", "C"},
                       {"execDate", "2026-01-01T00:00:00Z"},
                       {"transactionType", "t"},
                       {"totalAmount", 3},
                       {"status", "requested"},
                       {"sourceId", "s"},
                       {"sourceName", nullptr},
                       {"destinationId", nullptr},
                       {"destinationName", nullptr},
                       {"deletedDestination", nullptr},
                       {"deletedSource", nullptr},
                       {"__typename", "Row"}};
    json noDate = good;
    noDate.erase("execDate");
    json badDate = good;
    badDate["execDate"] = "yesterday";
    json textAmount = good;
    textAmount["totalAmount"] = "3";
    struct Case {
        const char* what;
        json rows;
        bool fails;
    };
    const Case cases[] = {
        {"good rows (an integer amount reads as a double)", json::array({good, good}), false},
        {"no execDate", json::array({good, noDate}), true},
        {"no ISO-8601 date", json::array({badDate}), true},
        {"a text for an amount", json::array({textAmount, good}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const json data = {{"getRequestTransactions", {{"data", c.rows}, {"total", 2}, {"__typename", "Page"}}},
                           {"__typename", "Query"}};
        service->fault(
            {{"operationName", "GetRequestTransactions"}, {"kind", "answer"}, {"body", {{"data", data}}}, {"times", 1}});
        const auto result = page({.paging = {.start = 0, .limit = 10}});
        ASSERT_FALSE(result.hasException());
        if (c.fails) {
            EXPECT_THROW(result.parsedData(), pos::json::ReadError);
            const auto outcome = gql::settle<qint64>(
                CallShape::page, result, [](const Query$GetRequestTransactions& r) { return r.getRequestTransactions.total; });
            EXPECT_TRUE(outcome.failed());
            EXPECT_FALSE(outcome.value.has_value());
        } else {
            EXPECT_DOUBLE_EQ(result.parsedData()->getRequestTransactions.data[0].totalAmount, 3.0);
        }
    }
}

TEST_F(RequestTransactionWire, DetailReadsTheLinesAndANullListStaysNull) {
    const auto withLines = detail(QStringLiteral("rt-3"));
    ASSERT_FALSE(withLines.hasException()) << withLines.exception()->toString().toStdString();
    EXPECT_EQ(keysOf(lastBody()["variables"]), std::vector<std::string>{"id"});
    const auto& request = withLines.parsedData()->getRequestTransaction;
    EXPECT_EQ(request.status, QStringLiteral("approved"));
    EXPECT_EQ(request.sourceName, QStringLiteral("Highland Roasters"));
    ASSERT_TRUE(request.ingredients && request.ingredients->size() == 2u);
    const auto& coffee = (*request.ingredients)[0];
    EXPECT_TRUE(coffee.isPercentageDiscount);
    EXPECT_DOUBLE_EQ(*coffee.unitCost, 2400000.0);
    EXPECT_DOUBLE_EQ(*coffee.total, 10800000.0);
    EXPECT_FALSE(coffee.actualQuantity.has_value());
    EXPECT_EQ(coffee.ingredientName, QStringLiteral("Coffee beans"));
    EXPECT_EQ(Query$GetRequestTransactionDetail$getRequestTransaction::fromJson(request.toJson()), request);

    const auto withoutLines = detail(QStringLiteral("rt-5"));
    ASSERT_FALSE(withoutLines.hasException());
    const auto& bare = withoutLines.parsedData()->getRequestTransaction;
    EXPECT_FALSE(bare.ingredients.has_value());
    const auto written = bare.toJson();
    ASSERT_TRUE(written.contains("ingredients"));
    EXPECT_TRUE(written["ingredients"].is_null());

    // No request behind the id: the non-null root cannot be given, the reply carries the error.
    const auto unknown = detail(QStringLiteral("rt-none"));
    ASSERT_TRUE(unknown.hasException());
    EXPECT_EQ(unknown.exception()->code(), QStringLiteral("NOT_FOUND"));
    EXPECT_EQ(unknown.parsedData(), nullptr);
}

TEST_F(RequestTransactionWire, TheReportNamesAFileThatIsDownloadedWithoutAToken) {
    const auto report = await(query$GetReport(
        *client, Options$Query$GetReport(Variables$Query$GetReport(
                     {.type = QStringLiteral("request_transaction_items"), .requestTransactionId = QStringLiteral("rt-1")}))));
    ASSERT_FALSE(report.hasException()) << report.exception()->toString().toStdString();
    EXPECT_EQ(keysOf(lastBody()["variables"]), (std::vector<std::string>{"type", "requestTransactionId"}));
    const auto& found = report.parsedData()->getReport;
    ASSERT_TRUE(found.path.has_value());
    EXPECT_EQ(found.path->section(QLatin1Char('/'), -1), QStringLiteral("RT0001.csv"));

    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(*found.path))));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_TRUE(reply->readAll().startsWith("code,"));
    const auto seen = service->lastRequest();
    EXPECT_EQ(seen.value("method", ""), "GET");
    EXPECT_FALSE(seen["headers"].contains("authorization"));

    // No file for an unknown request: a null path beside its status.
    const auto none = await(query$GetReport(
        *client, Options$Query$GetReport(Variables$Query$GetReport(
                     {.type = QStringLiteral("request_transaction_items"), .requestTransactionId = QStringLiteral("rt-none")}))));
    ASSERT_FALSE(none.hasException());
    EXPECT_FALSE(none.parsedData()->getReport.path.has_value());
    EXPECT_FALSE(none.parsedData()->getReport.status.isEmpty());
}

TEST_F(RequestTransactionWire, CreateSendsTheMapsFieldsInSchemaOrderAndNothingElse) {
    // As the edit screen builds it, plus keys that are no fields: an execDate, an unknown key.
    const OJson map = OJson::parse(R"({
        "transactionType": "import_from_vendors_to_warehouses", "destinationId": "wh-main", "code": "RT-NEW",
        "execDate": "2026-05-01T03:00:00.000Z", "note": "not a field", "sourceId": "vendor-dairy",
        "ingredients": [{"ingredientId": "ing-milk", "measureUnitCode": "l", "ratio": 1, "requestQuantity": 10,
                         "unitCost": 1500, "isPercentageDiscount": null, "discountAmount": 0, "sku": "MILK-1L",
                         "ingredientName": "Milk"}]})");
    ASSERT_TRUE(requestDone(create(map), created));
    const auto sent = sentRequest();
    EXPECT_EQ(keysOf(sent),
              (std::vector<std::string>{"sourceId", "destinationId", "code", "transactionType", "ingredients"}));
    EXPECT_EQ(keysOf(sent["ingredients"][0]),
              (std::vector<std::string>{"ingredientId", "measureUnitCode", "ratio", "requestQuantity", "unitCost",
                                        "isPercentageDiscount", "discountAmount", "sku"}));
    EXPECT_TRUE(sent["ingredients"][0]["isPercentageDiscount"].is_null());
    // The integer ratio travels as a floating value.
    EXPECT_NE(lastBodyText().find(R"("ratio":1.0)"), std::string::npos) << lastBodyText();

    // The new request is the newest, requested, its amounts in cents.
    const auto list = page({.paging = {.start = 0, .limit = 1, .sort = QStringLiteral("createdAt:desc")}});
    const auto& row = list.parsedData()->getRequestTransactions.data.at(0);
    EXPECT_EQ(row.code, QStringLiteral("RT-NEW"));
    EXPECT_EQ(row.status, QStringLiteral("requested"));
    EXPECT_DOUBLE_EQ(row.totalAmount, 1500000.0);
}

TEST_F(RequestTransactionWire, UpdateSendsAbsentAndNullApartAndAMissingRequestAnswersFalse) {
    const auto line = OJson::parse(R"({"id": "rtl-5", "ingredientId": "ing-milk", "measureUnitCode": "l", "ratio": 1,
        "requestQuantity": 2, "unitCost": 1500, "isPercentageDiscount": false, "discountAmount": 0, "sku": null,
        "actualQuantity": null})");
    struct Case {
        const char* what;
        OJson map;
        std::vector<std::string> keys;
    };
    OJson nullDestination = {{"destinationId", nullptr}, {"id", "rt-4"}, {"ingredients", OJson::array({line})}};
    OJson noDestination = {{"id", "rt-4"}, {"ingredients", OJson::array({line})}, {"sourceId", "wh-bar"}};
    OJson full = {{"code", "RT0004"},
                  {"execDate", "2026-04-12T11:00:00Z"},
                  {"transactionType", "transfer_from_warehouses_to_destruction"},
                  {"destinationId", nullptr},
                  {"sourceId", "wh-bar"},
                  {"ingredients", OJson::array({line})},
                  {"id", "rt-4"}};
    const Case cases[] = {
        {"destination null", nullDestination, {"id", "ingredients", "destinationId"}},
        {"destination absent", noDestination, {"id", "ingredients", "sourceId"}},
        {"every key", full, {"id", "ingredients", "sourceId", "destinationId", "transactionType", "execDate", "code"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(requestDone(update(c.map), updated));
        const auto sent = sentRequest();
        EXPECT_EQ(keysOf(sent), c.keys);
        if (sent.contains("destinationId")) {
            EXPECT_TRUE(sent["destinationId"].is_null());
        }
        if (sent.contains("execDate")) {
            EXPECT_EQ(sent["execDate"], "2026-04-12T11:00:00.000Z");
        }
    }
    // The record outlives the result it came from.
    const auto record = detail(QStringLiteral("rt-4")).parsedData();
    ASSERT_NE(record, nullptr);
    const auto& edited = *record->getRequestTransaction.ingredients;
    EXPECT_DOUBLE_EQ(edited.at(0).requestQuantity, 2.0);
    EXPECT_DOUBLE_EQ(*edited.at(0).unitCost, 150000.0);  // currency units in, cents kept

    // A line without isPercentageDiscount goes without it; a null there is refused before sending.
    OJson lineWithout = line;
    lineWithout.erase("isPercentageDiscount");
    ASSERT_TRUE(requestDone(update({{"id", "rt-4"}, {"ingredients", OJson::array({lineWithout})}}), updated));
    EXPECT_FALSE(sentRequest()["ingredients"][0].contains("isPercentageDiscount"));
    OJson lineNull = line;
    lineNull["isPercentageDiscount"] = nullptr;
    const auto requestsBefore = service->requests().size();
    EXPECT_THROW(Input$UpdateRequestTransactionRequest::fromJson({{"id", "rt-4"}, {"ingredients", OJson::array({lineNull})}}),
                 pos::json::ReadError);
    EXPECT_EQ(service->requests().size(), requestsBefore);

    // An unknown request answers false, read as false.
    const auto missing = update({{"id", "rt-none"}, {"ingredients", OJson::array()}});
    ASSERT_FALSE(missing.hasException());
    EXPECT_FALSE(missing.parsedData()->updateRequestTransaction);
    EXPECT_FALSE(requestDone(missing, updated));
    const auto gone = remove(QStringLiteral("rt-none"));
    ASSERT_FALSE(gone.hasException());
    EXPECT_FALSE(gone.parsedData()->deleteRequestTransaction);
}

TEST_F(RequestTransactionWire, RequestRoadFromCreationToConfirmedStock) {
    const auto before = service->state(QStringLiteral("tenant-demo"))["stock"];
    // Twelve litres of milk from the main kitchen to the bar.
    ASSERT_TRUE(requestDone(create(OJson::parse(R"({"sourceId": "wh-main", "destinationId": "wh-bar",
        "transactionType": "transfer_from_warehouses_to_warehouses", "code": "RT-MOVE",
        "ingredients": [{"ingredientId": "ing-milk", "measureUnitCode": "l", "ratio": 1, "requestQuantity": 12,
                         "unitCost": 15, "isPercentageDiscount": false, "discountAmount": 0, "sku": "MILK-1L"}]})")),
                            created));
    const auto requested = page(
        {.paging = {.start = 0, .limit = 10, .sort = QStringLiteral("createdAt:desc"), .filter = QStringLiteral("RT-MOVE")}});
    ASSERT_EQ(requested.parsedData()->getRequestTransactions.total, 1);
    const QString id = *requested.parsedData()->getRequestTransactions.data[0].id;
    const auto opened = detail(id);
    const auto& request = opened.parsedData()->getRequestTransaction;
    EXPECT_EQ(request.status, QStringLiteral("requested"));
    ASSERT_EQ(request.ingredients->size(), 1u);
    const QString lineId = *(*request.ingredients)[0].id;

    // Only an approved request is confirmed.
    const auto confirmMap = [&](double actual) {
        return OJson{{"id", id.toStdString()},
                     {"ingredients", OJson::array({OJson{{"id", lineId.toStdString()},
                                                         {"ingredientId", "ing-milk"},
                                                         {"sku", "MILK-1L"},
                                                         {"unitCost", 15},
                                                         {"requestQuantity", 12},
                                                         {"isPercentageDiscount", false},
                                                         {"discountAmount", 0},
                                                         {"measureUnitCode", "l"},
                                                         {"ratio", 1},
                                                         {"actualQuantity", actual}}})},
                     {"sourceId", "wh-main"},
                     {"destinationId", "wh-bar"},
                     {"transactionType", "transfer_from_warehouses_to_warehouses"},
                     {"execDate", "2026-05-01T03:00:00.000Z"},
                     {"code", "RT-MOVE"}};
    };
    const auto early = confirm(confirmMap(11));
    EXPECT_FALSE(requestDone(early, confirmed));
    EXPECT_EQ(early.exception()->code(), QStringLiteral("REQUEST_TRANSACTION_STATUS"));

    ASSERT_TRUE(requestDone(setStatus(id, QStringLiteral("approved")), statusSet));
    EXPECT_EQ(keysOf(sentRequest()), (std::vector<std::string>{"id", "status"}));
    // A second approval is refused, as is a rejection now.
    const auto twice = setStatus(id, QStringLiteral("approved"));
    EXPECT_FALSE(requestDone(twice, statusSet));
    EXPECT_EQ(twice.exception()->code(), QStringLiteral("REQUEST_TRANSACTION_STATUS"));
    EXPECT_FALSE(requestDone(setStatus(id, QStringLiteral("rejected")), statusSet));

    // A negative quantity, or more than the kitchen holds (24 l), moves nothing.
    for (const double refused : {-1.0, 30.0}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(requestDone(confirm(confirmMap(refused)), confirmed));
        EXPECT_EQ(service->state(QStringLiteral("tenant-demo"))["stock"], before);
    }
    ASSERT_TRUE(requestDone(confirm(confirmMap(11)), confirmed));
    EXPECT_EQ(keysOf(sentRequest()), (std::vector<std::string>{"id", "ingredients", "sourceId", "destinationId",
                                                                      "transactionType", "execDate", "code"}));
    const auto stock = service->state(QStringLiteral("tenant-demo"))["stock"];
    EXPECT_EQ(stock["wh-main"]["ing-milk"]["qty"], 13);
    EXPECT_EQ(stock["wh-bar"]["ing-milk"]["qty"], 17);
    const auto done = detail(id);
    const auto& confirmedRequest = done.parsedData()->getRequestTransaction;
    EXPECT_EQ(confirmedRequest.status, QStringLiteral("confirmed"));
    EXPECT_EQ((*confirmedRequest.ingredients)[0].actualQuantity, 11.0);
    EXPECT_DOUBLE_EQ(*(*confirmedRequest.ingredients)[0].unitCost, 1500.0);  // 15.00 kept in cents
    // A confirmed request is neither deleted nor confirmed again.
    EXPECT_FALSE(requestDone(remove(id), deleted));
    EXPECT_FALSE(requestDone(confirm(confirmMap(11)), confirmed));
    EXPECT_EQ(service->state(QStringLiteral("tenant-demo"))["stock"]["wh-bar"]["ing-milk"]["qty"], 17);

    // The other requested one is rejected, and the last one deleted while still requested.
    ASSERT_TRUE(requestDone(setStatus(QStringLiteral("rt-4"), QStringLiteral("rejected")), statusSet));
    EXPECT_EQ(detail(QStringLiteral("rt-4")).parsedData()->getRequestTransaction.status, QStringLiteral("rejected"));
    EXPECT_FALSE(requestDone(remove(QStringLiteral("rt-4")), deleted));
    ASSERT_TRUE(requestDone(remove(QStringLiteral("rt-5")), deleted));
    EXPECT_EQ(keysOf(lastBody()["variables"]), std::vector<std::string>{"id"});
    EXPECT_EQ(page({}).parsedData()->getRequestTransactions.total, 5);
}

}  // namespace
}  // namespace pos::inventory
