#pragma once
// The stock report operations of the inventory back end, one document each under
// graphql/queries (get_ingredient_stock, get_summary_warning_stock, get_warning_stock,
// get_warehouse_stock_values, get_ingredients_in_stock_report, get_warehouses_in_stock_report)
// and graphql/mutations/update_recreate_stock_report.graphql.
//
// The quantities of a report line are JSON objects keyed by measure-unit code: `inStock`,
// `inStockBegin` … `inStockEnd` and `warningStock` map a code to the quantity in that unit (a
// number, or a text holding one), `measureUnits` maps each code to its label. They are kept as
// they arrived, in the reply's key order: a line is shown in the unit of its first
// `measureUnits` key. Report amounts are in cents, a warehouse's stock value in whole currency
// units. Stock statuses travel as text: "in_stock", "warning_stock", "out_of_stock", "unknown".
#include "data/models/inventory/graphql_family.h"
#include "data/models/inventory/stock_report_models.h"

#include "common/core/json_library.h"

namespace pos::inventory {

using gql::field;

// ---- GetIngredientStock --------------------------------------------------------------------

struct Query$GetIngredientStock$getIngredientStock$data {
    QString ingredientId;
    QString ingredientName;
    ::pos::json::OJson inStock;
    ::pos::json::OJson inStockBegin;
    ::pos::json::OJson inStockImport;
    ::pos::json::OJson inStockLost;
    ::pos::json::OJson inStockExport;
    ::pos::json::OJson inStockEnd;
    double amountBegin = 0;
    double amountImport = 0;
    double amountLost = 0;
    double amountExport = 0;
    double amountEnd = 0;
    ::pos::json::OJson measureUnits;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetIngredientStock$getIngredientStock$data;
        return std::tuple{field(&R::ingredientId, "ingredientId"),
                          field(&R::ingredientName, "ingredientName"),
                          field(&R::inStock, "inStock"),
                          field(&R::inStockBegin, "inStockBegin"),
                          field(&R::inStockImport, "inStockImport"),
                          field(&R::inStockLost, "inStockLost"),
                          field(&R::inStockExport, "inStockExport"),
                          field(&R::inStockEnd, "inStockEnd"),
                          field(&R::amountBegin, "amountBegin"),
                          field(&R::amountImport, "amountImport"),
                          field(&R::amountLost, "amountLost"),
                          field(&R::amountExport, "amountExport"),
                          field(&R::amountEnd, "amountEnd"),
                          field(&R::measureUnits, "measureUnits"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetIngredientStock$getIngredientStock$data);
};

POS_GQL_PAGE_RESULT(Query$GetIngredientStock$getIngredientStock, Query$GetIngredientStock$getIngredientStock$data);

POS_GQL_ROOT_RESULT(Query$GetIngredientStock, Query$GetIngredientStock$getIngredientStock, getIngredientStock);

// Every variable is optional; `start` and `limit` default to 0 and 10 in the document.
class Variables$Query$GetIngredientStock : public gql::InputObject {
public:
    struct Args {
        std::optional<qint64> start{};
        std::optional<qint64> limit{};
        std::optional<QString> sort{};
        std::optional<QString> filter{};
        std::optional<std::vector<QString>> dateRange{};
        std::optional<QString> warehouseId{};
        std::optional<QString> ingredientId{};
        std::optional<QString> ingredientName{};
        std::optional<QString> shopId{};
        std::optional<bool> isActive{};
    };
    explicit Variables$Query$GetIngredientStock(const Args& args);
    using InputObject::InputObject;

    // The report screen's page (counted from 1) over a period given as two ISO-8601 texts, of
    // the active ingredients, in one warehouse or of one ingredient when chosen.
    static Variables$Query$GetIngredientStock reportPage(qint64 page, qint64 pageSize, const std::vector<QString>& period,
                                                         const std::optional<QString>& warehouseId,
                                                         const std::optional<QString>& ingredientId);
    // The dashboard's: the first hundred lines, nothing else.
    static Variables$Query$GetIngredientStock dashboard();

    std::optional<qint64> start() const { return optInteger("start"); }
    std::optional<qint64> limit() const { return optInteger("limit"); }
    std::optional<QString> sort() const { return optText("sort"); }
    std::optional<QString> filter() const { return optText("filter"); }
    std::optional<std::vector<QString>> dateRange() const;
    std::optional<QString> warehouseId() const { return optText("warehouseId"); }
    std::optional<QString> ingredientId() const { return optText("ingredientId"); }
    std::optional<QString> ingredientName() const { return optText("ingredientName"); }
    std::optional<QString> shopId() const { return optText("shopId"); }
    std::optional<bool> isActive() const { return optBoolean("isActive"); }

    static constexpr std::array<std::string_view, 10> keys{"start",       "limit",        "sort",           "filter", "dateRange",
                                                           "warehouseId", "ingredientId", "ingredientName", "shopId", "isActive"};
    bool operator==(const Variables$Query$GetIngredientStock& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- UpdateRecreateStockReport -------------------------------------------------------------

class Input$UpdateRecreateStockReportRequest : public gql::InputObject {
public:
    struct Args {
        QString id{};  // the ingredient whose report is rebuilt
    };
    explicit Input$UpdateRecreateStockReportRequest(const Args& args) { put("id", args.id); }
    using InputObject::InputObject;
    QString id() const { return text("id"); }
    static constexpr std::array<std::string_view, 1> keys{"id"};
    bool operator==(const Input$UpdateRecreateStockReportRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

class Variables$Mutation$UpdateRecreateStockReport : public gql::InputObject {
public:
    struct Args {
        Input$UpdateRecreateStockReportRequest request{Input$UpdateRecreateStockReportRequest::Args{}};
    };
    explicit Variables$Mutation$UpdateRecreateStockReport(const Args& args) { put("request", args.request); }
    using InputObject::InputObject;
    Input$UpdateRecreateStockReportRequest request() const {
        return Input$UpdateRecreateStockReportRequest(gql::storedForm, nested("request"));
    }
    static constexpr std::array<std::string_view, 1> keys{"request"};
    bool operator==(const Variables$Mutation$UpdateRecreateStockReport& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

POS_GQL_FLAG_RESULT(Mutation$UpdateRecreateStockReport, updateRecreateStockReport);

// ---- GetSummaryWarningStock ----------------------------------------------------------------

struct Query$GetSummaryWarningStock$getSummaryWarningStock {
    double amountInStock = 0;
    double amountWarningStock = 0;
    double amountOutOfStock = 0;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetSummaryWarningStock$getSummaryWarningStock;
        return std::tuple{field(&R::amountInStock, "amountInStock"), field(&R::amountWarningStock, "amountWarningStock"),
                          field(&R::amountOutOfStock, "amountOutOfStock"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetSummaryWarningStock$getSummaryWarningStock);
};

POS_GQL_ROOT_RESULT(Query$GetSummaryWarningStock, Query$GetSummaryWarningStock$getSummaryWarningStock, getSummaryWarningStock);

class Variables$Query$GetSummaryWarningStock : public gql::InputObject {
public:
    struct Args {
        std::optional<QString> warehouseId{};
        std::optional<QString> shopId{};
    };
    explicit Variables$Query$GetSummaryWarningStock(const Args& args);
    using InputObject::InputObject;
    std::optional<QString> warehouseId() const { return optText("warehouseId"); }
    std::optional<QString> shopId() const { return optText("shopId"); }
    static constexpr std::array<std::string_view, 2> keys{"warehouseId", "shopId"};
    bool operator==(const Variables$Query$GetSummaryWarningStock& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- GetWarningStock -----------------------------------------------------------------------

struct Query$GetWarningStock$getWarningStock$data {
    QString ingredientId;
    QString ingredientName;
    QString status;
    ::pos::json::OJson inStock;
    ::pos::json::OJson measureUnits;
    ::pos::json::OJson warningStock;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetWarningStock$getWarningStock$data;
        return std::tuple{field(&R::ingredientId, "ingredientId"),
                          field(&R::ingredientName, "ingredientName"),
                          field(&R::status, "status"),
                          field(&R::inStock, "inStock"),
                          field(&R::measureUnits, "measureUnits"),
                          field(&R::warningStock, "warningStock"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetWarningStock$getWarningStock$data);
};

POS_GQL_PAGE_RESULT(Query$GetWarningStock$getWarningStock, Query$GetWarningStock$getWarningStock$data);

POS_GQL_ROOT_RESULT(Query$GetWarningStock, Query$GetWarningStock$getWarningStock, getWarningStock);

class Variables$Query$GetWarningStock : public gql::InputObject {
public:
    struct Args {
        std::optional<qint64> start{};
        std::optional<qint64> limit{};
        std::optional<QString> warehouseId{};
        std::optional<QString> shopId{};
        std::optional<std::vector<QString>> status{};
        std::optional<QString> ingredientName{};
    };
    explicit Variables$Query$GetWarningStock(const Args& args);
    using InputObject::InputObject;

    // The warning stock screen's page (counted from 1): the chosen statuses in the order chosen
    // (none chosen: no status), the search text trimmed (blank: no name).
    static Variables$Query$GetWarningStock screenPage(qint64 page, qint64 pageSize, const std::optional<QString>& warehouseId,
                                                      const std::vector<QString>& statuses, const QString& search);
    // The dashboard's: the first five lines.
    static Variables$Query$GetWarningStock dashboard();

    std::optional<qint64> start() const { return optInteger("start"); }
    std::optional<qint64> limit() const { return optInteger("limit"); }
    std::optional<QString> warehouseId() const { return optText("warehouseId"); }
    std::optional<QString> shopId() const { return optText("shopId"); }
    std::optional<std::vector<QString>> status() const;
    std::optional<QString> ingredientName() const { return optText("ingredientName"); }

    static constexpr std::array<std::string_view, 6> keys{"start", "limit", "warehouseId", "shopId", "status", "ingredientName"};
    bool operator==(const Variables$Query$GetWarningStock& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- GetWarehouseStockValues ---------------------------------------------------------------

struct Query$GetWarehouseStockValues$getWarehouseStockValues {
    QString warehouseId;
    QString warehouseName;
    QString warehouseStatus;
    double totalStockValue = 0;
    double totalIngredientCount = 0;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetWarehouseStockValues$getWarehouseStockValues;
        return std::tuple{field(&R::warehouseId, "warehouseId"),
                          field(&R::warehouseName, "warehouseName"),
                          field(&R::warehouseStatus, "warehouseStatus"),
                          field(&R::totalStockValue, "totalStockValue"),
                          field(&R::totalIngredientCount, "totalIngredientCount"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetWarehouseStockValues$getWarehouseStockValues);
};

POS_GQL_ROOT_RESULT(Query$GetWarehouseStockValues, std::vector<Query$GetWarehouseStockValues$getWarehouseStockValues>,
                    getWarehouseStockValues);

// `onlyGetActive` defaults to false in the document; the callers always send it, as false.
class Variables$Query$GetWarehouseStockValues : public gql::InputObject {
public:
    struct Args {
        std::optional<QString> warehouseId{};
        std::optional<bool> onlyGetActive{};
    };
    explicit Variables$Query$GetWarehouseStockValues(const Args& args);
    using InputObject::InputObject;
    std::optional<QString> warehouseId() const { return optText("warehouseId"); }
    std::optional<bool> onlyGetActive() const { return optBoolean("onlyGetActive"); }
    static constexpr std::array<std::string_view, 2> keys{"warehouseId", "onlyGetActive"};
    bool operator==(const Variables$Query$GetWarehouseStockValues& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- GetTopIngredientsByTransactions -------------------------------------------------------
//
// Written by hand, not generated: its rows are read leniently (IngredientTransactionStatModel),
// and a reply without the root field reads as no rows.

struct Query$GetTopIngredientsByTransactions {
    std::vector<IngredientTransactionStatModel> getTopIngredientsByTransactions;
    // The root field must be a list, or absent or null (no rows); each row reads by its record.
    static Query$GetTopIngredientsByTransactions fromJson(const ::pos::json::OJson& data);
};

class Variables$Query$GetTopIngredientsByTransactions : public gql::InputObject {
public:
    struct Args {
        std::optional<qint64> limit{};
        std::optional<std::vector<QString>> dateRange{};  // two ISO-8601 texts
    };
    explicit Variables$Query$GetTopIngredientsByTransactions(const Args& args);
    using InputObject::InputObject;
    std::optional<qint64> limit() const { return optInteger("limit"); }
    std::optional<std::vector<QString>> dateRange() const;
    static constexpr std::array<std::string_view, 2> keys{"limit", "dateRange"};
    bool operator==(const Variables$Query$GetTopIngredientsByTransactions& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- The report filters' lists -------------------------------------------------------------

struct Query$GetIngredientsInStockReport$getIngredientsInStockReport {
    QString id;
    QString name;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetIngredientsInStockReport$getIngredientsInStockReport;
        return std::tuple{field(&R::id, "id"), field(&R::name, "name"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetIngredientsInStockReport$getIngredientsInStockReport);
};

struct Query$GetIngredientsInStockReport {
    std::vector<Query$GetIngredientsInStockReport$getIngredientsInStockReport> getIngredientsInStockReport;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetIngredientsInStockReport;
        return std::tuple{field(&R::getIngredientsInStockReport, "getIngredientsInStockReport"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetIngredientsInStockReport);
};

// A warehouse of the filter may come without id, an ingredient may not.
struct Query$GetWarehousesInStockReport$getWarehousesInStockReport {
    std::optional<QString> id;
    QString name;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetWarehousesInStockReport$getWarehousesInStockReport;
        return std::tuple{field(&R::id, "id"), field(&R::name, "name"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetWarehousesInStockReport$getWarehousesInStockReport);
};

struct Query$GetWarehousesInStockReport {
    std::vector<Query$GetWarehousesInStockReport$getWarehousesInStockReport> getWarehousesInStockReport;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetWarehousesInStockReport;
        return std::tuple{field(&R::getWarehousesInStockReport, "getWarehousesInStockReport"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetWarehousesInStockReport);
};

// ---- Documents, result readers, options and call routines ----------------------------------

POS_GQL_OPERATION(Query$GetIngredientStock);
POS_GQL_OPERATION(Mutation$UpdateRecreateStockReport);
POS_GQL_OPERATION(Query$GetSummaryWarningStock);
POS_GQL_OPERATION(Query$GetWarningStock);
POS_GQL_OPERATION(Query$GetWarehouseStockValues);
POS_GQL_OPERATION(Query$GetTopIngredientsByTransactions);
POS_GQL_OPERATION_WITHOUT_VARIABLES(Query$GetIngredientsInStockReport);
POS_GQL_OPERATION_WITHOUT_VARIABLES(Query$GetWarehousesInStockReport);

// The call routines: one request each, every failure inside the result.
QCoro::Task<gql::Result<Query$GetIngredientStock>> query$GetIngredientStock(gql::Client& client,
                                                                            Options$Query$GetIngredientStock options);
QCoro::Task<gql::Result<Mutation$UpdateRecreateStockReport>> mutate$UpdateRecreateStockReport(
    gql::Client& client, Options$Mutation$UpdateRecreateStockReport options);
QCoro::Task<gql::Result<Query$GetSummaryWarningStock>> query$GetSummaryWarningStock(gql::Client& client,
                                                                                    Options$Query$GetSummaryWarningStock options);
QCoro::Task<gql::Result<Query$GetWarningStock>> query$GetWarningStock(gql::Client& client, Options$Query$GetWarningStock options);
QCoro::Task<gql::Result<Query$GetWarehouseStockValues>> query$GetWarehouseStockValues(
    gql::Client& client, Options$Query$GetWarehouseStockValues options);
QCoro::Task<gql::Result<Query$GetTopIngredientsByTransactions>> query$GetTopIngredientsByTransactions(
    gql::Client& client, Options$Query$GetTopIngredientsByTransactions options);
QCoro::Task<gql::Result<Query$GetIngredientsInStockReport>> query$GetIngredientsInStockReport(
    gql::Client& client, Options$Query$GetIngredientsInStockReport options = {});
QCoro::Task<gql::Result<Query$GetWarehousesInStockReport>> query$GetWarehousesInStockReport(
    gql::Client& client, Options$Query$GetWarehousesInStockReport options = {});

}  // namespace pos::inventory
