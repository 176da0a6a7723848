#include "data/models/inventory/stock_report_operations.h"

#include "common/core/json.h"
#include "data/models/inventory/graphql_engine.h"

#include <algorithm>

namespace pos::inventory {

POS_GQL_RESULT_RECORD_BODY(Query$GetIngredientStock$getIngredientStock$data)
POS_GQL_RESULT_RECORD_BODY(Query$GetIngredientStock$getIngredientStock)
POS_GQL_RESULT_RECORD_BODY(Query$GetIngredientStock)
POS_GQL_RESULT_RECORD_BODY(Mutation$UpdateRecreateStockReport)
POS_GQL_RESULT_RECORD_BODY(Query$GetSummaryWarningStock$getSummaryWarningStock)
POS_GQL_RESULT_RECORD_BODY(Query$GetSummaryWarningStock)
POS_GQL_RESULT_RECORD_BODY(Query$GetWarningStock$getWarningStock$data)
POS_GQL_RESULT_RECORD_BODY(Query$GetWarningStock$getWarningStock)
POS_GQL_RESULT_RECORD_BODY(Query$GetWarningStock)
POS_GQL_RESULT_RECORD_BODY(Query$GetWarehouseStockValues$getWarehouseStockValues)
POS_GQL_RESULT_RECORD_BODY(Query$GetWarehouseStockValues)
POS_GQL_RESULT_RECORD_BODY(Query$GetIngredientsInStockReport$getIngredientsInStockReport)
POS_GQL_RESULT_RECORD_BODY(Query$GetIngredientsInStockReport)
POS_GQL_RESULT_RECORD_BODY(Query$GetWarehousesInStockReport$getWarehousesInStockReport)
POS_GQL_RESULT_RECORD_BODY(Query$GetWarehousesInStockReport)

namespace {
// A stored list of texts (none when absent or null).
std::optional<std::vector<QString>> stockReportTexts(const json::OJson& stored) {
    if (!stored.is_array()) return std::nullopt;
    std::vector<QString> out;
    out.reserve(stored.size());
    for (const auto& e : stored)
        if (e.is_string()) out.push_back(QString::fromStdString(e.get<std::string>()));
    return out;
}
}  // namespace

Variables$Query$GetIngredientStock::Variables$Query$GetIngredientStock(const Args& args) {
    put("start", args.start);
    put("limit", args.limit);
    put("sort", args.sort);
    put("filter", args.filter);
    put("dateRange", args.dateRange);
    put("warehouseId", args.warehouseId);
    put("ingredientId", args.ingredientId);
    put("ingredientName", args.ingredientName);
    put("shopId", args.shopId);
    put("isActive", args.isActive);
}

Variables$Query$GetIngredientStock Variables$Query$GetIngredientStock::reportPage(qint64 page, qint64 pageSize,
                                                                                  const std::vector<QString>& period,
                                                                                  const std::optional<QString>& warehouseId,
                                                                                  const std::optional<QString>& ingredientId) {
    Args args;
    args.start = (std::max<qint64>(page, 1) - 1) * pageSize;
    args.limit = pageSize;
    args.dateRange = period;
    args.warehouseId = warehouseId;
    args.ingredientId = ingredientId;
    args.isActive = true;
    return Variables$Query$GetIngredientStock(args);
}

Variables$Query$GetIngredientStock Variables$Query$GetIngredientStock::dashboard() {
    return Variables$Query$GetIngredientStock({.start = 0, .limit = 100});
}

std::optional<std::vector<QString>> Variables$Query$GetIngredientStock::dateRange() const {
    return stockReportTexts(value("dateRange"));
}

Variables$Query$GetSummaryWarningStock::Variables$Query$GetSummaryWarningStock(const Args& args) {
    put("warehouseId", args.warehouseId);
    put("shopId", args.shopId);
}

Variables$Query$GetWarningStock::Variables$Query$GetWarningStock(const Args& args) {
    put("start", args.start);
    put("limit", args.limit);
    put("warehouseId", args.warehouseId);
    put("shopId", args.shopId);
    put("status", args.status);
    put("ingredientName", args.ingredientName);
}

Variables$Query$GetWarningStock Variables$Query$GetWarningStock::screenPage(qint64 page, qint64 pageSize,
                                                                            const std::optional<QString>& warehouseId,
                                                                            const std::vector<QString>& statuses,
                                                                            const QString& search) {
    Args args;
    args.start = (std::max<qint64>(page, 1) - 1) * pageSize;
    args.limit = pageSize;
    args.warehouseId = warehouseId;
    if (!statuses.empty()) args.status = statuses;
    const QString name = search.trimmed();
    if (!name.isEmpty()) args.ingredientName = name;
    return Variables$Query$GetWarningStock(args);
}

Variables$Query$GetWarningStock Variables$Query$GetWarningStock::dashboard() {
    return Variables$Query$GetWarningStock({.start = 0, .limit = 5});
}

std::optional<std::vector<QString>> Variables$Query$GetWarningStock::status() const { return stockReportTexts(value("status")); }

Variables$Query$GetWarehouseStockValues::Variables$Query$GetWarehouseStockValues(const Args& args) {
    put("warehouseId", args.warehouseId);
    put("onlyGetActive", args.onlyGetActive);
}

Query$GetTopIngredientsByTransactions Query$GetTopIngredientsByTransactions::fromJson(const ::pos::json::OJson& data) {
    json::requireObject(data, "data");
    Query$GetTopIngredientsByTransactions out;
    out.getTopIngredientsByTransactions = json::list(data, "getTopIngredientsByTransactions", [](const json::OJson& row) {
        return IngredientTransactionStatModel::fromJson(row);
    });
    return out;
}

Variables$Query$GetTopIngredientsByTransactions::Variables$Query$GetTopIngredientsByTransactions(const Args& args) {
    put("limit", args.limit);
    put("dateRange", args.dateRange);
}

std::optional<std::vector<QString>> Variables$Query$GetTopIngredientsByTransactions::dateRange() const {
    return stockReportTexts(value("dateRange"));
}

namespace {
QString stockReportDocument(const char* file) { return QStringLiteral(":/inventory/graphql/") + QLatin1String(file); }
}  // namespace

POS_GQL_OPERATION_BODY(Query$GetIngredientStock, stockReportDocument("queries/get_ingredient_stock.graphql"),
                       "GetIngredientStock", query$GetIngredientStock)
POS_GQL_OPERATION_BODY(Mutation$UpdateRecreateStockReport, stockReportDocument("mutations/update_recreate_stock_report.graphql"),
                       "UpdateRecreateStockReport", mutate$UpdateRecreateStockReport)
POS_GQL_OPERATION_BODY(Query$GetSummaryWarningStock, stockReportDocument("queries/get_summary_warning_stock.graphql"),
                       "GetSummaryWarningStock", query$GetSummaryWarningStock)
POS_GQL_OPERATION_BODY(Query$GetWarningStock, stockReportDocument("queries/get_warning_stock.graphql"), "GetWarningStock",
                       query$GetWarningStock)
POS_GQL_OPERATION_BODY(Query$GetWarehouseStockValues, stockReportDocument("queries/get_warehouse_stock_values.graphql"),
                       "GetWarehouseStockValues", query$GetWarehouseStockValues)
POS_GQL_OPERATION_BODY(Query$GetTopIngredientsByTransactions,
                       stockReportDocument("queries/get_top_ingredients_by_transactions.graphql"),
                       "GetTopIngredientsByTransactions", query$GetTopIngredientsByTransactions)
POS_GQL_OPERATION_WITHOUT_VARIABLES_BODY(Query$GetIngredientsInStockReport,
                                         stockReportDocument("queries/get_ingredients_in_stock_report.graphql"),
                                         "GetIngredientsInStockReport", query$GetIngredientsInStockReport)
POS_GQL_OPERATION_WITHOUT_VARIABLES_BODY(Query$GetWarehousesInStockReport,
                                         stockReportDocument("queries/get_warehouses_in_stock_report.graphql"),
                                         "GetWarehousesInStockReport", query$GetWarehousesInStockReport)

}  // namespace pos::inventory
