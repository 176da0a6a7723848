// The stock reports, the in-and-out history and the lost-goods reports on the wire, against the
// demo inventory service: the figures of a period and how they follow stock movements, the unit
// maps in the back end's key order, the dashboard's stock value, the history's filters, and lost
// goods with the transactions they book.
#include "data/models/inventory/ingredient_operations.h"
#include "data/repositories/inventory/lost_goods/lost_report_operations.h"
#include "data/repositories/inventory/inbound/request_transaction_operations.h"
#include "data/repositories/inventory/reports/stock_report_operations.h"
#include "data/repositories/inventory/in_out/transaction_history_operations.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using OJson = nlohmann::ordered_json;
using test::await;

const std::vector<QString>& marchPeriod() {
    static const std::vector<QString> period{QStringLiteral("2026-03-01T00:00:00.000Z"),
                                             QStringLiteral("2026-03-31T23:59:59.000Z")};
    return period;
}

class StockReportWire : public test::DemoInventoryWire {
protected:

    std::vector<Query$GetIngredientStock$getIngredientStock$data> report(const Variables$Query$GetIngredientStock& vars) {
        const auto r = await(query$GetIngredientStock(*client, Options$Query$GetIngredientStock(vars)));
        EXPECT_FALSE(r.hasException()) << (r.hasException() ? r.exception()->toString().toStdString() : "");
        return r.hasException() ? std::vector<Query$GetIngredientStock$getIngredientStock$data>{}
                                : r.parsedData()->getIngredientStock.data;
    }
    std::optional<Query$GetIngredientStock$getIngredientStock$data> reportLine(const Variables$Query$GetIngredientStock& vars,
                                                                               const char* ingredientId) {
        for (const auto& line : report(vars))
            if (line.ingredientId == QLatin1String(ingredientId)) return line;
        return std::nullopt;
    }
    Query$GetSummaryWarningStock$getSummaryWarningStock summary(const char* warehouseId) {
        const auto r = await(query$GetSummaryWarningStock(
            *client, Options$Query$GetSummaryWarningStock(
                         Variables$Query$GetSummaryWarningStock({.warehouseId = QString::fromUtf8(warehouseId)}))));
        EXPECT_FALSE(r.hasException());
        return r.parsedData()->getSummaryWarningStock;
    }
    gql::Result<Mutation$CreateLostReport> lose(const char* ingredientId, const char* warehouseId, double qty, const char* unit,
                                                double ratio, const char* status = "lost") {
        Input$CreateLostReportRequest::Args args;
        args.ingredientId = QString::fromUtf8(ingredientId);
        args.warehouseId = QString::fromUtf8(warehouseId);
        args.qtyLost = qty;
        args.status = QString::fromUtf8(status);
        args.measureUnitCode = QString::fromUtf8(unit);
        args.ratio = ratio;
        return await(mutate$CreateLostReport(*client, Options$Mutation$CreateLostReport(Variables$Mutation$CreateLostReport(
                                                          {.request = Input$CreateLostReportRequest(args)}))));
    }
    gql::Result<Query$GetTransactions> history(const Variables$Query$GetTransactions& vars) {
        return await(query$GetTransactions(*client, Options$Query$GetTransactions(vars)));
    }
    gql::Result<Query$GetLostReports> lostPage(const Variables$Query$GetLostReports& vars) {
        return await(query$GetLostReports(*client, Options$Query$GetLostReports(vars)));
    }
    double heldIn(const char* warehouseId, const char* ingredientId) {
        const auto r = await(query$GetIngredientQuantityByWarehouseId(
            *client, Options$Query$GetIngredientQuantityByWarehouseId(Variables$Query$GetIngredientQuantityByWarehouseId(
                         {.paging = {.start = 0, .limit = 500}, .warehouseId = QString::fromUtf8(warehouseId)}))));
        for (const auto& row : r.parsedData()->getIngredientQuantityByWarehouseId)
            if (row.ingredientId == QLatin1String(ingredientId)) return row.inStockQty;
        return 0;
    }

};

TEST_F(StockReportWire, APeriodsFiguresPerUnitAndInCents) {
    const auto vars =
        Variables$Query$GetIngredientStock::reportPage(1, 10, marchPeriod(), QStringLiteral("wh-main"), std::nullopt);
    const auto lines = report(vars);
    EXPECT_EQ(lastBody()["query"].get<std::string>(), document$Query$GetIngredientStock().text.toStdString());
    EXPECT_EQ(keysOf(lastBody()["variables"]),
              (std::vector<std::string>{"start", "limit", "dateRange", "warehouseId", "isActive"}));
    ASSERT_EQ(lines.size(), 10u);
    struct Case {
        const char* ingredient;
        const char* begin;
        const char* imported;
        const char* exported;
        const char* lost;
        const char* end;
        double amountBegin, amountEnd;
    };
    // Milk: 20 l in from the dairy, 6 l to the bar and 2000 ml to an order; sugar: one box of 5 kg
    // lost; coffee (its quantities sent as texts): 500 g to an order.
    const Case cases[] = {
        {"ing-milk", R"({"l":12,"ml":12000})", R"({"l":20,"ml":20000})", R"({"l":8,"ml":8000})", R"({"l":0,"ml":0})",
         R"({"l":24,"ml":24000})", 18000, 36000},
        {"ing-coffee", R"({"kg":"13","g":"13000"})", R"({"kg":"0","g":"0"})", R"({"kg":"0.5","g":"500"})",
         R"({"kg":"0","g":"0"})", R"({"kg":"12.5","g":"12500"})", 312000, 300000},
        {"ing-sugar", R"({"kg":13,"g":13000,"box":2.6})", R"({"kg":0,"g":0,"box":0})", R"({"kg":0,"g":0,"box":0})",
         R"({"kg":5,"g":5000,"box":1})", R"({"kg":8,"g":8000,"box":1.6})", 39000, 24000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ingredient);
        std::optional<Query$GetIngredientStock$getIngredientStock$data> line;
        for (const auto& l : lines)
            if (l.ingredientId == QLatin1String(c.ingredient)) line = l;
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->inStockBegin.dump(), c.begin);
        EXPECT_EQ(line->inStockImport.dump(), c.imported);
        EXPECT_EQ(line->inStockExport.dump(), c.exported);
        EXPECT_EQ(line->inStockLost.dump(), c.lost);
        EXPECT_EQ(line->inStockEnd.dump(), c.end);
        EXPECT_DOUBLE_EQ(line->amountBegin, c.amountBegin);
        EXPECT_DOUBLE_EQ(line->amountEnd, c.amountEnd);
    }
    // Sugar's units in the back end's order: the purchase unit first, box last.
    const auto sugar = reportLine(vars, "ing-sugar");
    EXPECT_EQ(keysOf(sugar->measureUnits), (std::vector<std::string>{"kg", "g", "box"}));
    EXPECT_EQ(sugar->measureUnits.dump(), R"({"kg":"Kilogram","g":"Gram","box":"Box"})");
    EXPECT_EQ(keysOf(sugar->toJson()["inStock"]), (std::vector<std::string>{"kg", "g", "box"}));

    const auto thirdPage =
        report(Variables$Query$GetIngredientStock::reportPage(3, 10, marchPeriod(), QStringLiteral("wh-main"), std::nullopt));
    EXPECT_EQ(lastBody()["variables"]["start"], 20);
    EXPECT_EQ(thirdPage.size(), 10u);
}

TEST_F(StockReportWire, FiguresAndWarningCountsFollowTheStocksMovements) {
    const auto before = summary("wh-main");
    EXPECT_EQ(keysOf(lastBody()["variables"]), std::vector<std::string>{"warehouseId"});
    // 11 of the 12.5 kg of coffee lost: 1.5 kg is under its warning level of 2 kg.
    ASSERT_FALSE(lose("ing-coffee", "wh-main", 11, "kg", 1).hasException());
    auto after = summary("wh-main");
    EXPECT_EQ(after.amountInStock, before.amountInStock - 1);
    EXPECT_EQ(after.amountWarningStock, before.amountWarningStock + 1);
    EXPECT_EQ(after.amountOutOfStock, before.amountOutOfStock);
    // Every litre of milk lost: out of stock.
    ASSERT_FALSE(lose("ing-milk", "wh-main", 24000, "ml", 1000).hasException());
    after = summary("wh-main");
    EXPECT_EQ(after.amountInStock, before.amountInStock - 2);
    EXPECT_EQ(after.amountOutOfStock, before.amountOutOfStock + 1);

    const auto warning = await(query$GetWarningStock(
        *client, Options$Query$GetWarningStock(Variables$Query$GetWarningStock::screenPage(
                     1, 10, QStringLiteral("wh-main"), {QStringLiteral("warning_stock"), QStringLiteral("out_of_stock")},
                     QStringLiteral(" coffee ")))));
    ASSERT_FALSE(warning.hasException());
    EXPECT_EQ(lastBody()["variables"]["status"].dump(), R"(["warning_stock","out_of_stock"])");
    EXPECT_EQ(lastBody()["variables"]["ingredientName"], "coffee");
    const auto& rows = warning.parsedData()->getWarningStock.data;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ingredientName, QStringLiteral("Coffee beans"));
    EXPECT_EQ(rows[0].status, QStringLiteral("warning_stock"));
    EXPECT_EQ(rows[0].inStock.dump(), R"({"kg":"1.5","g":"1500"})");
    EXPECT_EQ(rows[0].warningStock.dump(), R"({"kg":2,"g":2000})");

    // The March figures stay as they were; a period up to now shows the losses.
    EXPECT_EQ(
        reportLine(Variables$Query$GetIngredientStock::reportPage(1, 10, marchPeriod(), QStringLiteral("wh-main"), std::nullopt),
                   "ing-coffee")
            ->inStockEnd.dump(),
        R"({"kg":"12.5","g":"12500"})");
    const std::vector<QString> untilNow{QStringLiteral("2026-03-01T00:00:00.000Z"), QStringLiteral("2100-01-01T00:00:00.000Z")};
    const auto coffee = reportLine(
        Variables$Query$GetIngredientStock::reportPage(1, 10, untilNow, QStringLiteral("wh-main"), std::nullopt), "ing-coffee");
    EXPECT_EQ(coffee->inStockLost.dump(), R"({"kg":"11","g":"11000"})");
    EXPECT_EQ(coffee->inStockEnd.dump(), R"({"kg":"1.5","g":"1500"})");
    EXPECT_DOUBLE_EQ(coffee->amountLost, 11 * 240 * 100);

    const auto rebuilt = await(mutate$UpdateRecreateStockReport(
        *client, Options$Mutation$UpdateRecreateStockReport(Variables$Mutation$UpdateRecreateStockReport(
                     {.request = Input$UpdateRecreateStockReportRequest({.id = coffee->ingredientId})}))));
    ASSERT_FALSE(rebuilt.hasException());
    EXPECT_EQ(lastBody()["variables"].dump(), R"({"request":{"id":"ing-coffee"}})");
    EXPECT_TRUE(rebuilt.parsedData()->updateRecreateStockReport);
}

TEST_F(StockReportWire, TheDashboardsStockValueIsTheReportsFinalAmountInCurrencyUnits) {
    const auto values = await(query$GetWarehouseStockValues(
        *client, Options$Query$GetWarehouseStockValues(Variables$Query$GetWarehouseStockValues({.onlyGetActive = false}))));
    ASSERT_FALSE(values.hasException());
    EXPECT_EQ(lastBody()["variables"].dump(), R"({"onlyGetActive":false})");
    double total = 0;
    for (const auto& w : values.parsedData()->getWarehouseStockValues) total += w.totalStockValue;
    // The old store room is deleted: it holds nothing any more, in the values as in the report.
    ASSERT_EQ(values.parsedData()->getWarehouseStockValues.size(), 2u);
    for (const auto& w : values.parsedData()->getWarehouseStockValues) EXPECT_NE(w.warehouseId, QStringLiteral("wh-old"));

    const auto dashboard = report(Variables$Query$GetIngredientStock::dashboard());
    EXPECT_EQ(lastBody()["variables"].dump(), R"({"start":0,"limit":100})");
    EXPECT_EQ(dashboard.size(), 100u);
    double amountEnd = 0;
    for (const auto& line : report(Variables$Query$GetIngredientStock({.paging = {.start = 0, .limit = 1000}})))
        amountEnd += line.amountEnd;
    EXPECT_GT(total, 0);
    EXPECT_DOUBLE_EQ(total, amountEnd / 100);

    const auto ingredients = await(query$GetIngredientsInStockReport(*client));
    EXPECT_EQ(lastBody()["variables"], OJson::object());
    EXPECT_EQ(ingredients.parsedData()->getIngredientsInStockReport.at(0).name, QStringLiteral("Milk"));
    const auto warehouses = await(query$GetWarehousesInStockReport(*client));
    EXPECT_EQ(warehouses.parsedData()->getWarehousesInStockReport.size(), 3u);
}

TEST_F(StockReportWire, AUnitMapThatArrivesAsAnArrayLeavesNoPage) {
    OJson line = {{"ingredientId", "i"},
                  {"ingredientName", "Milk"},
                  {"inStock", OJson::object()},
                  {"inStockBegin", OJson::object()},
                  {"inStockImport", OJson::object()},
                  {"inStockLost", OJson::object()},
                  {"inStockExport", OJson::object()},
                  {"inStockEnd", OJson::object()},
                  {"amountBegin", 0},
                  {"amountImport", 0},
                  {"amountLost", 0},
                  {"amountExport", 0},
                  {"amountEnd", 0},
                  {"measureUnits", OJson::array({"l"})},
                  {"__typename", "IngredientStock"}};
    service->fault({{"operationName", "GetIngredientStock"},
                    {"kind", "answer"},
                    {"times", 1},
                    {"body",
                     {{"data",
                       {{"getIngredientStock", {{"data", OJson::array({line})}, {"total", 1}, {"__typename", "Page"}}},
                        {"__typename", "Query"}}}}}});
    const auto r = await(
        query$GetIngredientStock(*client, Options$Query$GetIngredientStock(Variables$Query$GetIngredientStock::dashboard())));
    ASSERT_FALSE(r.hasException());
    EXPECT_THROW(r.parsedData(), pos::json::ReadError);
}

TEST_F(StockReportWire, HistoryLinesNewestFirstWithTheirFilters) {
    const DateTime now = DateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch());
    const auto all = history(Variables$Query$GetTransactions::historyPage(0, 20, {}, now));
    ASSERT_FALSE(all.hasException()) << all.exception()->toString().toStdString();
    EXPECT_EQ(lastBody()["variables"].dump(), R"({"start":0,"limit":20,"sort":"createdAt:desc"})");
    const auto& page = all.parsedData()->getTransactionItemsDetail;
    EXPECT_EQ(page.total, 5);
    ASSERT_EQ(page.data.size(), 5u);
    EXPECT_EQ(page.data[0].transactionType, QStringLiteral("transfer_from_warehouses_to_lost"));
    EXPECT_EQ(page.data.back().code, QStringLiteral("RT0001"));
    const auto& order = page.data[1];
    EXPECT_EQ(order.code, QStringLiteral("OrderNo-1042"));
    EXPECT_FALSE(order.transferDate.has_value());  // dated by its createdAt
    EXPECT_TRUE(order.createdAt.has_value());
    EXPECT_TRUE(order.toJson()["destinationId"].is_null());

    struct Case {
        const char* what;
        TransactionHistoryFilter filter;
        qint64 total;
    };
    const Case cases[] = {
        {"an ingredient's name", {.ingredientName = QStringLiteral("milk")}, 3},
        {"an order's code", {.transactionCode = QStringLiteral("OrderNo")}, 2},
        {"out of the main kitchen", {.fromId = QStringLiteral("wh-main")}, 4},
        {"into the bar", {.toId = QStringLiteral("wh-bar")}, 1},
        {"one type", {.transactionType = QStringLiteral("import_from_vendors_to_warehouses")}, 1},
        // Local times, read by the service in the zone of the machine: in any zone the evening of the
        // fifth of March is after the transfer to the bar and before the order.
        {"up to the fifth of March, local time", {.toDate = DateTime::local(2026, 3, 5, 20)}, 2},
        {"from the fifth of March in the evening", {.fromDate = DateTime::local(2026, 3, 5, 20)}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = history(Variables$Query$GetTransactions::historyPage(0, 20, c.filter, now));
        ASSERT_FALSE(r.hasException()) << r.exception()->toString().toStdString();
        EXPECT_EQ(r.parsedData()->getTransactionItemsDetail.total, c.total);
    }
    const auto more = history(Variables$Query$GetTransactions::historyPage(20, 10, {}, now));
    EXPECT_EQ(lastBody()["variables"].dump(), R"({"start":20,"limit":10,"sort":"createdAt:desc"})");
    EXPECT_TRUE(more.parsedData()->getTransactionItemsDetail.data.empty());
}

TEST_F(StockReportWire, LostGoodsLowerTheStockMakeUpsPutItBackAndBookTransactions) {
    const auto first = lostPage(Variables$Query$GetLostReports::listPage(1, std::nullopt, std::nullopt));
    ASSERT_FALSE(first.hasException()) << first.exception()->toString().toStdString();
    EXPECT_EQ(lastBody()["variables"].dump(), R"({"start":0,"limit":10,"sort":"createdAt:desc"})");
    const auto& reports = first.parsedData()->getLostReports;
    ASSERT_EQ(reports.total, 2);
    EXPECT_EQ(reports.data[0].unit->name, QStringLiteral("Box"));
    EXPECT_DOUBLE_EQ(reports.data[0].ratio, 0.2);
    EXPECT_TRUE(reports.data[1].warehouse->deletedAt.has_value());  // lost in the old store room

    const auto held = heldIn("wh-main", "ing-sugar");
    ASSERT_FALSE(lose("ing-sugar", "wh-main", 500, "g", 1000).hasException());
    EXPECT_EQ(
        lastBody()["variables"].dump(),
        R"({"request":{"ingredientId":"ing-sugar","warehouseId":"wh-main","qtyLost":500.0,"status":"lost","measureUnitCode":"g","ratio":1000.0}})");
    EXPECT_DOUBLE_EQ(heldIn("wh-main", "ing-sugar"), held - 0.5);
    const auto refused = lose("ing-sugar", "wh-main", 100, "kg", 1);
    ASSERT_TRUE(refused.hasException());
    EXPECT_EQ(refused.exception()->code(), QStringLiteral("INSUFFICIENT_STOCK"));

    const auto listed = lostPage(Variables$Query$GetLostReports::listPage(1, QStringLiteral("sugar"), QStringLiteral("wh-main")));
    EXPECT_FALSE(lastBody()["variables"].contains("dateRange"));
    const auto& mine = listed.parsedData()->getLostReports.data.at(0);
    EXPECT_EQ(mine.measureUnitCode, QStringLiteral("g"));
    EXPECT_EQ(mine.createdByName, QStringLiteral("Lan Nguyễn"));
    const auto booked = await(query$GetTransactionByLostId(
        *client, Options$Query$GetTransactionByLostId(Variables$Query$GetTransactionByLostId({.id = *mine.id}))));
    ASSERT_EQ(booked.parsedData()->getTransactionByLostId.size(), 1u);
    const auto& transaction = booked.parsedData()->getTransactionByLostId[0];
    EXPECT_EQ(transaction.transactionType, QStringLiteral("transfer_from_warehouses_to_lost"));
    EXPECT_DOUBLE_EQ(transaction.ingredients.at(0).requestQuantity, 500.0);
    EXPECT_EQ(transaction.ingredients.at(0).ingredientName, QStringLiteral("Sugar"));
    const auto none = await(query$GetTransactionByLostId(
        *client, Options$Query$GetTransactionByLostId(Variables$Query$GetTransactionByLostId({.id = QStringLiteral("lost-2")}))));
    EXPECT_TRUE(none.parsedData()->getTransactionByLostId.empty());

    // Two kilograms of coffee were lost in the old store room: more cannot be made up.
    const auto tooMuch = lose("ing-coffee", "wh-old", 3, "kg", 1, "make_up");
    ASSERT_TRUE(tooMuch.hasException());
    EXPECT_EQ(tooMuch.exception()->code(), QStringLiteral("MAKE_UP_EXCEEDS_LOST"));
    const auto heldOld = heldIn("wh-old", "ing-coffee");
    ASSERT_FALSE(lose("ing-coffee", "wh-old", 2, "kg", 1, "make_up").hasException());
    EXPECT_DOUBLE_EQ(heldIn("wh-old", "ing-coffee"), heldOld + 2);
    EXPECT_TRUE(lose("ing-coffee", "wh-old", 0.5, "kg", 1, "make_up").hasException());
    EXPECT_EQ(
        lostPage(Variables$Query$GetLostReports::listPage(1, std::nullopt, std::nullopt)).parsedData()->getLostReports.total, 3);

    const DateTime now = DateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch());
    const auto lostLines = history(Variables$Query$GetTransactions::historyPage(
        0, 20, {.transactionType = QStringLiteral("import_from_lost_to_warehouses")}, now));
    ASSERT_EQ(lostLines.parsedData()->getTransactionItemsDetail.data.size(), 1u);
    EXPECT_EQ(lostLines.parsedData()->getTransactionItemsDetail.data[0].destinationName, QStringLiteral("Old store room"));
}

TEST_F(StockReportWire, AConfirmedStockRequestBooksItsLinesIntoTheHistoryAndTheReport) {
    // The approved delivery of coffee and sugar from the roaster, confirmed with what arrived.
    const OJson request = OJson::parse(R"({"id": "rt-3", "ingredients": [
        {"id": "rtl-3", "ingredientId": "ing-coffee", "sku": "COF-1KG", "unitCost": 24000, "requestQuantity": 5,
         "isPercentageDiscount": true, "discountAmount": 10, "measureUnitCode": "kg", "ratio": 1, "actualQuantity": 4},
        {"id": "rtl-4", "ingredientId": "ing-sugar", "sku": null, "unitCost": 3000, "requestQuantity": 2,
         "isPercentageDiscount": false, "discountAmount": 500, "measureUnitCode": "kg", "ratio": 1, "actualQuantity": 2}],
        "sourceId": "vendor-roaster", "destinationId": "wh-main", "transactionType": "import_from_vendors_to_warehouses",
        "execDate": "2026-04-05T10:00:00.000Z", "code": "RT0003"})");
    const auto confirmed = await(mutate$ConfirmQuantityRequestTransaction(
        *client, Options$Mutation$ConfirmQuantityRequestTransaction(Variables$Mutation$ConfirmQuantityRequestTransaction(
                     {.request = Input$ConfirmQuantityRequestTransactionRequest::fromJson(request)}))));
    ASSERT_FALSE(confirmed.hasException()) << confirmed.exception()->toString().toStdString();
    ASSERT_TRUE(confirmed.parsedData()->confirmQuantityRequestTransaction);

    const DateTime now = DateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch());
    const auto lines = history(Variables$Query$GetTransactions::historyPage(0, 20, {}, now));
    const auto& page = lines.parsedData()->getTransactionItemsDetail;
    EXPECT_EQ(page.total, 7);
    ASSERT_GE(page.data.size(), 2u);
    for (const auto& line : {page.data[0], page.data[1]}) {
        EXPECT_EQ(line.requestTransactionId, QStringLiteral("rt-3"));
        EXPECT_EQ(line.code, QStringLiteral("RT0003"));
        EXPECT_EQ(line.sourceName, QStringLiteral("Highland Roasters"));
        EXPECT_EQ(line.transferDate->toIso(), QStringLiteral("2026-04-05T10:00:00.000Z"));
    }
    EXPECT_DOUBLE_EQ(*page.data[0].actualQuantity, 4.0);

    const std::vector<QString> april{QStringLiteral("2026-04-01T00:00:00.000Z"), QStringLiteral("2026-04-30T23:59:59.000Z")};
    const auto aprilVars = Variables$Query$GetIngredientStock::reportPage(1, 10, april, QStringLiteral("wh-main"), std::nullopt);
    const auto coffee = reportLine(aprilVars, "ing-coffee");
    EXPECT_EQ(coffee->inStockBegin.dump(), R"({"kg":"12.5","g":"12500"})");
    EXPECT_EQ(coffee->inStockImport.dump(), R"({"kg":"4","g":"4000"})");
    EXPECT_EQ(coffee->inStockEnd.dump(), R"({"kg":"16.5","g":"16500"})");
    EXPECT_DOUBLE_EQ(coffee->amountImport, 4 * 240 * 100);
    EXPECT_EQ(reportLine(aprilVars, "ing-sugar")->inStockImport.dump(), R"({"kg":2,"g":2000,"box":0.4})");
    // March ends where it ended.
    EXPECT_EQ(
        reportLine(Variables$Query$GetIngredientStock::reportPage(1, 10, marchPeriod(), QStringLiteral("wh-main"), std::nullopt),
                   "ing-coffee")
            ->inStockEnd.dump(),
        R"({"kg":"12.5","g":"12500"})");
}

}  // namespace
}  // namespace pos::inventory
