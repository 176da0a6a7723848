// The stock report, in-and-out history and lost-goods operations off the wire: the variables the
// screens send, the JSON-object fields keyed by unit code kept in their order, and what fails a
// whole page.
#include "data/repositories/inventory/lost_goods/lost_report_operations.h"
#include "data/repositories/inventory/reports/stock_report_operations.h"
#include "data/repositories/inventory/in_out/transaction_history_operations.h"

#include "common/core/json_library.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using OJson = nlohmann::ordered_json;

std::vector<std::string> stockReportKeysOf(const OJson& o) {
    std::vector<std::string> out;
    for (auto it = o.begin(); it != o.end(); ++it) out.push_back(it.key());
    return out;
}

// A report line whose units come kilogram, gram, box (not in alphabetical order), with a
// quantity sent as text.
OJson stockReportLine() {
    const OJson units = OJson::parse(R"({"kg":"Kilogram","g":"Gram","box":"Box"})");
    const OJson quantity = OJson::parse(R"({"kg":"12.5","g":12500,"box":2.5})");
    return {{"ingredientId", "ing-sugar"},
            {"ingredientName", "Sugar"},
            {"inStock", quantity},
            {"inStockBegin", quantity},
            {"inStockImport", quantity},
            {"inStockLost", quantity},
            {"inStockExport", quantity},
            {"inStockEnd", quantity},
            {"amountBegin", 100},
            {"amountImport", 0.5},
            {"amountLost", 0},
            {"amountExport", 0},
            {"amountEnd", 12},
            {"measureUnits", units},
            {"__typename", "IngredientStock"}};
}

TEST(StockReportRecords, UnitMapsKeepTheirKeyOrderAndValuesAsTheyCame) {
    const auto line = Query$GetIngredientStock$getIngredientStock$data::fromJson(stockReportLine());
    EXPECT_EQ(stockReportKeysOf(line.measureUnits), (std::vector<std::string>{"kg", "g", "box"}));
    EXPECT_EQ(line.measureUnits.begin().key(), "kg");  // the line's default unit
    EXPECT_TRUE(line.inStock["kg"].is_string());
    EXPECT_EQ(line.inStock["kg"], "12.5");
    EXPECT_DOUBLE_EQ(line.amountEnd, 12.0);  // an integer reads as a double
    const auto written = line.toJson();
    EXPECT_EQ(written["measureUnits"].dump(), R"({"kg":"Kilogram","g":"Gram","box":"Box"})");
    EXPECT_EQ(written["inStockEnd"].dump(), R"({"kg":"12.5","g":12500,"box":2.5})");
    EXPECT_EQ(Query$GetIngredientStock$getIngredientStock$data::fromJson(written), line);

    const OJson warning = {{"ingredientId", "i"},
                           {"ingredientName", "Milk"},
                           {"status", "restocking"},
                           {"inStock", OJson::parse(R"({"l":1,"ml":1000})")},
                           {"measureUnits", OJson::parse(R"({"l":"Litre","ml":"Millilitre"})")},
                           {"warningStock", OJson::parse(R"({"l":null,"ml":null})")},
                           {"__typename", "WarningStock"}};
    const auto read = Query$GetWarningStock$getWarningStock$data::fromJson(warning);
    EXPECT_EQ(read.status, QStringLiteral("restocking"));  // a status outside the four reads as its text
    EXPECT_EQ(stockReportKeysOf(read.warningStock), (std::vector<std::string>{"l", "ml"}));
}

TEST(StockReportRecords, AUnitMapThatIsNoObjectFailsTheWholePage) {
    struct Case {
        const char* what;
        const char* key;
        OJson value;
    };
    const Case cases[] = {
        {"an array", "measureUnits", OJson::array({"kg", "g"})},
        {"a text", "inStockLost", "5"},
        {"null", "inStockLost", nullptr},
        {"an ingredient name that is null", "ingredientName", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OJson bad = stockReportLine();
        bad[c.key] = c.value;
        const OJson page = {
            {"getIngredientStock", {{"data", OJson::array({stockReportLine(), bad})}, {"total", 2}, {"__typename", "Page"}}},
            {"__typename", "Query"}};
        EXPECT_THROW(Query$GetIngredientStock::fromJson(page), json::ReadError);
    }
    const OJson empty = {{"getIngredientStock", {{"data", OJson::array()}, {"total", 0}, {"__typename", "Page"}}},
                         {"__typename", "Query"}};
    EXPECT_TRUE(Query$GetIngredientStock::fromJson(empty).getIngredientStock.data.empty());
}

TEST(StockReportRecords, TheFilterListsDifferInWhetherAnIdMayBeNull) {
    const OJson element = {{"id", nullptr}, {"name", "Bar"}, {"__typename", "Item"}};
    const auto warehouses = Query$GetWarehousesInStockReport::fromJson(
        {{"getWarehousesInStockReport", OJson::array({element})}, {"__typename", "Query"}});
    EXPECT_FALSE(warehouses.getWarehousesInStockReport[0].id.has_value());
    EXPECT_TRUE(warehouses.getWarehousesInStockReport[0].toJson()["id"].is_null());
    EXPECT_THROW(Query$GetIngredientsInStockReport::fromJson(
                     {{"getIngredientsInStockReport", OJson::array({element})}, {"__typename", "Query"}}),
                 json::ReadError);
    const auto values =
        Query$GetWarehouseStockValues::fromJson({{"getWarehouseStockValues", OJson::array({{{"warehouseId", "w"},
                                                                                            {"warehouseName", "Main"},
                                                                                            {"warehouseStatus", "active"},
                                                                                            {"totalStockValue", 3600},
                                                                                            {"totalIngredientCount", 12},
                                                                                            {"__typename", "Value"}}})},
                                                 {"__typename", "Query"}});
    EXPECT_DOUBLE_EQ(values.getWarehouseStockValues[0].totalIngredientCount, 12.0);
    EXPECT_FALSE(Mutation$UpdateRecreateStockReport::fromJson({{"updateRecreateStockReport", false}, {"__typename", "Mutation"}})
                     .updateRecreateStockReport);
}

TEST(StockReportVariables, WhatTheScreensAndTheDashboardSend) {
    const std::vector<QString> period{QStringLiteral("2026-03-01T00:00:00.000Z"), QStringLiteral("2026-03-31T23:59:59.000Z")};
    struct Case {
        const char* what;
        json::OJson written;
        const char* expected;
    };
    const Case cases[] = {
        {"report screen, first page, a warehouse",
         Variables$Query$GetIngredientStock::reportPage(1, 20, period, QStringLiteral("wh-main"), std::nullopt).toJson(),
         R"({"start":0,"limit":20,"dateRange":["2026-03-01T00:00:00.000Z","2026-03-31T23:59:59.000Z"],"warehouseId":"wh-main","isActive":true})"},
        {"report screen, third page, an ingredient",
         Variables$Query$GetIngredientStock::reportPage(3, 10, period, std::nullopt, QStringLiteral("ing-milk")).toJson(),
         R"({"start":20,"limit":10,"dateRange":["2026-03-01T00:00:00.000Z","2026-03-31T23:59:59.000Z"],"ingredientId":"ing-milk","isActive":true})"},
        {"dashboard report", Variables$Query$GetIngredientStock::dashboard().toJson(), R"({"start":0,"limit":100})"},
        {"dashboard warning stock", Variables$Query$GetWarningStock::dashboard().toJson(), R"({"start":0,"limit":5})"},
        {"warning stock: statuses in the order chosen, the word without its blanks",
         Variables$Query$GetWarningStock::screenPage(2, 10, QStringLiteral("wh-bar"),
                                                     {QStringLiteral("warning_stock"), QStringLiteral("out_of_stock")},
                                                     QStringLiteral("  milk "))
             .toJson(),
         R"({"start":10,"limit":10,"warehouseId":"wh-bar","status":["warning_stock","out_of_stock"],"ingredientName":"milk"})"},
        {"warning stock: no status chosen, a search of blanks",
         Variables$Query$GetWarningStock::screenPage(1, 10, std::nullopt, {}, QStringLiteral("   ")).toJson(),
         R"({"start":0,"limit":10})"},
        {"dashboard summary", Variables$Query$GetSummaryWarningStock(Variables$Query$GetSummaryWarningStock::Args{}).toJson(), R"({})"},
        {"stock values", Variables$Query$GetWarehouseStockValues({.onlyGetActive = false}).toJson(),
         R"({"onlyGetActive":false})"},
        {"rebuild",
         Variables$Mutation$UpdateRecreateStockReport(
             {.request = Input$UpdateRecreateStockReportRequest({.id = QStringLiteral("ing-milk")})})
             .toJson(),
         R"({"request":{"id":"ing-milk"}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.written.dump(), c.expected);
    }
    const auto page = Variables$Query$GetIngredientStock::reportPage(1, 20, period, QStringLiteral("wh-main"), std::nullopt);
    EXPECT_EQ(page.dateRange(), period);
    EXPECT_FALSE(page.sort().has_value());
}

TEST(TransactionHistoryVariables, PagesFiltersAndTheDateRangesEnds) {
    const DateTime now = DateTime::local(2026, 12, 19, 9, 30);
    const DateTime from = DateTime::local(2026, 3, 1);
    const DateTime to = DateTime::local(2026, 3, 5, 23, 59, 59);
    const QString epoch = DateTime::fromEpochMicros(0, false).toIso();
    struct Case {
        const char* what;
        Variables$Query$GetTransactions vars;
        std::vector<std::string> keys;
        std::optional<std::vector<QString>> range;
    };
    const Case cases[] = {
        {"desktop first page, no filter",
         Variables$Query$GetTransactions::historyPage(0, 20, {}, now),
         {"start", "limit", "sort"},
         {}},
        {"small device, after two pages",
         Variables$Query$GetTransactions::historyPage(20, 10, {}, now),
         {"start", "limit", "sort"},
         {}},
        {"only a to date",
         Variables$Query$GetTransactions::historyPage(0, 10, {.toDate = to}, now),
         {"start", "limit", "sort", "dateRange"},
         std::vector<QString>{epoch, to.toIso()}},
        {"only a from date",
         Variables$Query$GetTransactions::historyPage(0, 10, {.fromDate = from}, now),
         {"start", "limit", "sort", "dateRange"},
         std::vector<QString>{from.toIso(), now.toIso()}},
        {"every filter part",
         Variables$Query$GetTransactions::historyPage(0, 10,
                                                      {.transactionType = QStringLiteral("transfer_from_warehouses_to_lost"),
                                                       .ingredientName = QStringLiteral("Milk"),
                                                       .transactionCode = QStringLiteral("LOST"),
                                                       .fromId = QStringLiteral("wh-main"),
                                                       .toId = QStringLiteral("wh-bar"),
                                                       .fromDate = from,
                                                       .toDate = to},
                                                      now),
         {"start", "limit", "sort", "transactionType", "ingredientName", "transactionCode", "fromId", "toId", "dateRange"},
         std::vector<QString>{from.toIso(), to.toIso()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stockReportKeysOf(c.vars.toJson()), c.keys);
        EXPECT_EQ(c.vars.sort(), QStringLiteral("createdAt:desc"));
        EXPECT_EQ(c.vars.dateRange(), c.range);
        if (c.range) {
            EXPECT_FALSE(c.range->front().endsWith(u'Z'));  // local texts, no zone designator
            EXPECT_FALSE(c.range->back().endsWith(u'Z'));
        }
    }
    EXPECT_EQ(Variables$Query$GetTransactions::historyPage(20, 10, {}, now).toJson().dump(),
              R"({"start":20,"limit":10,"sort":"createdAt:desc"})");
}

OJson historyLine() {
    return {{"transactionId", "st-1"},
            {"code", "OrderNo-1042"},
            {"transactionType", "transfer_from_warehouses_to_order"},
            {"sourceId", "wh-main"},
            {"sourceName", "Main kitchen"},
            {"destinationName", nullptr},
            {"destinationId", nullptr},
            {"createdAt", "2026-03-06T10:00:00.000Z"},
            {"ingredientId", "ing-milk"},
            {"ingredientName", "Milk"},
            {"unitCost", nullptr},
            {"actualQuantity", nullptr},
            {"requestQuantity", 4},
            {"total", nullptr},
            {"purchaseMeasureCode", "l"},
            {"measureUnitCode", "ml"},
            {"deletedDestination", nullptr},
            {"deletedSource", false},
            {"requestTransactionId", nullptr},
            {"transferDate", nullptr},
            {"__typename", "TransactionItem"}};
}

TEST(TransactionHistoryRecords, ALineWithoutAmountsReadsAndWritesThemAsNull) {
    const auto line = Query$GetTransactions$getTransactionItemsDetail$data::fromJson(historyLine());
    EXPECT_DOUBLE_EQ(line.requestQuantity, 4.0);
    EXPECT_FALSE(line.transferDate.has_value());
    const auto written = line.toJson();
    for (const char* key : {"unitCost", "actualQuantity", "total"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(written.contains(key));
        EXPECT_TRUE(written[key].is_null());
    }
    EXPECT_EQ(written["requestQuantity"].dump(), "4.0");
    EXPECT_EQ(written["createdAt"], "2026-03-06T10:00:00.000Z");
    EXPECT_EQ(stockReportKeysOf(written).back(), "__typename");
    struct Case {
        const char* key;
        OJson value;
    };
    const Case failing[] = {
        {"transactionId", nullptr}, {"measureUnitCode", nullptr}, {"requestQuantity", "4"}, {"createdAt", "06/03/2026"}};
    for (const auto& c : failing) {
        SCOPED_TRACE(c.key);
        OJson bad = historyLine();
        bad[c.key] = c.value;
        EXPECT_THROW(Query$GetTransactions$getTransactionItemsDetail$data::fromJson(bad), json::ReadError);
    }
}

TEST(LostReportOperations, ListPagesTheMakeUpAndTheBookedTransactions) {
    EXPECT_EQ(Variables$Query$GetLostReports::listPage(1, std::nullopt, std::nullopt).toJson().dump(),
              R"({"start":0,"limit":10,"sort":"createdAt:desc"})");
    EXPECT_EQ(Variables$Query$GetLostReports::listPage(3, QStringLiteral("milk"), QStringLiteral("wh-main")).toJson().dump(),
              R"({"start":20,"limit":10,"sort":"createdAt:desc","filter":"milk","warehouseId":"wh-main"})");
    const Variables$Query$GetLostReports ranged({.dateRange = std::vector<QString>{QStringLiteral("a"), QStringLiteral("b")}});
    EXPECT_EQ(ranged.toJson().dump(), R"({"dateRange":["a","b"]})");

    Input$CreateLostReportRequest::Args makeUp;
    makeUp.ingredientId = QStringLiteral("ing-sugar");
    makeUp.warehouseId = QStringLiteral("wh-main");
    makeUp.qtyLost = 2;
    makeUp.status = QStringLiteral("make_up");
    makeUp.measureUnitCode = QStringLiteral("kg");
    EXPECT_EQ(
        Input$CreateLostReportRequest(makeUp).toJson().dump(),
        R"({"ingredientId":"ing-sugar","warehouseId":"wh-main","qtyLost":2.0,"status":"make_up","measureUnitCode":"kg","ratio":1.0})");
    EXPECT_EQ(Input$CreateLostReportRequest(Input$CreateLostReportRequest::Args{}).status(), QStringLiteral("lost"));

    const OJson report = {{"id", nullptr},
                          {"ingredientId", "ing-sugar"},
                          {"warehouseId", "wh-main"},
                          {"qtyLost", 1},
                          {"createdByName", "Lan"},
                          {"measureUnitCode", "box"},
                          {"ratio", 5},
                          {"createdAt", nullptr},
                          {"warehouse", nullptr},
                          {"ingredient", nullptr},
                          {"unit", nullptr},
                          {"__typename", "LostReport"}};
    const auto read = Query$GetLostReports$getLostReports$data::fromJson(report);
    EXPECT_DOUBLE_EQ(read.qtyLost, 1.0);
    EXPECT_DOUBLE_EQ(read.ratio, 5.0);
    for (const char* key : {"ingredientId", "warehouseId", "qtyLost", "createdByName", "measureUnitCode", "ratio"}) {
        SCOPED_TRACE(key);
        OJson bad = report;
        bad[key] = nullptr;
        EXPECT_THROW(Query$GetLostReports$getLostReports$data::fromJson(bad), json::ReadError);
    }

    EXPECT_TRUE(Query$GetTransactionByLostId::fromJson({{"getTransactionByLostId", OJson::array()}, {"__typename", "Query"}})
                    .getTransactionByLostId.empty());
    const OJson transaction = {{"id", "st-1"},
                               {"code", "LOST0001"},
                               {"createdAt", "2026-03-07T02:00:00.000Z"},
                               {"transactionType", "transfer_from_warehouses_to_lost"},
                               {"ingredients", OJson::array({{{"requestQuantity", 1}, {"__typename", "Line"}}})},
                               {"__typename", "Transaction"}};
    const auto booked = Query$GetTransactionByLostId$getTransactionByLostId::fromJson(transaction).toJson();
    EXPECT_TRUE(booked["ingredients"][0].contains("ingredientName"));
    EXPECT_TRUE(booked["ingredients"][0]["ingredientName"].is_null());
}

}  // namespace
}  // namespace pos::inventory
