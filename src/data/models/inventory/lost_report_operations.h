#pragma once
// The lost-goods operations of the inventory back end, all in graphql/queries/get_lost_reports.graphql:
// GetLostReports (a page of reports, newest first), CreateLostReport (one report) and
// GetTransactionByLostId (the stock transactions booked for one report).
//
// A report's status travels as text: "lost" (a quantity of an ingredient lost in a warehouse) or
// "make_up" (a lost quantity made up again). Its quantity is in the report's unit, whose ratio
// relates it to the ingredient's purchase unit.
#include "data/models/inventory/graphql_family.h"

namespace pos::inventory {

using gql::field;

// ---- GetLostReports ------------------------------------------------------------------------

struct Query$GetLostReports$getLostReports$data$warehouse {
    QString name;
    std::optional<DateTime> deletedAt;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetLostReports$getLostReports$data$warehouse;
        return std::tuple{field(&R::name, "name"), field(&R::deletedAt, "deletedAt"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetLostReports$getLostReports$data$warehouse);
};

struct Query$GetLostReports$getLostReports$data$ingredient {
    QString id;
    QString name;
    std::optional<bool> active;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetLostReports$getLostReports$data$ingredient;
        return std::tuple{field(&R::id, "id"), field(&R::name, "name"), field(&R::active, "active"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetLostReports$getLostReports$data$ingredient);
};

struct Query$GetLostReports$getLostReports$data$unit {
    QString name;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetLostReports$getLostReports$data$unit;
        return std::tuple{field(&R::name, "name"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetLostReports$getLostReports$data$unit);
};

struct Query$GetLostReports$getLostReports$data {
    std::optional<QString> id;
    QString ingredientId;
    QString warehouseId;
    double qtyLost = 0;
    QString createdByName;
    QString measureUnitCode;
    double ratio = 0;
    std::optional<DateTime> createdAt;
    std::optional<Query$GetLostReports$getLostReports$data$warehouse> warehouse;
    std::optional<Query$GetLostReports$getLostReports$data$ingredient> ingredient;
    std::optional<Query$GetLostReports$getLostReports$data$unit> unit;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetLostReports$getLostReports$data;
        return std::tuple{field(&R::id, "id"),
                          field(&R::ingredientId, "ingredientId"),
                          field(&R::warehouseId, "warehouseId"),
                          field(&R::qtyLost, "qtyLost"),
                          field(&R::createdByName, "createdByName"),
                          field(&R::measureUnitCode, "measureUnitCode"),
                          field(&R::ratio, "ratio"),
                          field(&R::createdAt, "createdAt"),
                          field(&R::warehouse, "warehouse"),
                          field(&R::ingredient, "ingredient"),
                          field(&R::unit, "unit"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetLostReports$getLostReports$data);
};

POS_GQL_PAGE_RESULT(Query$GetLostReports$getLostReports, Query$GetLostReports$getLostReports$data);

POS_GQL_ROOT_RESULT(Query$GetLostReports, Query$GetLostReports$getLostReports, getLostReports);

// Every variable is optional; `start` and `limit` default to 0 and 10 in the document. The list
// never sends a date range.
class Variables$Query$GetLostReports : public gql::InputObject {
public:
    struct Args {
        std::optional<qint64> start{};
        std::optional<qint64> limit{};
        std::optional<QString> sort{};
        std::optional<QString> filter{};
        std::optional<std::vector<QString>> dateRange{};
        std::optional<QString> warehouseId{};
    };
    explicit Variables$Query$GetLostReports(const Args& args);
    using InputObject::InputObject;

    // The lost-goods list's page (counted from 1) of ten, newest first, with the search text
    // when there is one and the chosen warehouse.
    static Variables$Query$GetLostReports listPage(qint64 page, const std::optional<QString>& search,
                                                   const std::optional<QString>& warehouseId);

    std::optional<qint64> start() const { return optInteger("start"); }
    std::optional<qint64> limit() const { return optInteger("limit"); }
    std::optional<QString> sort() const { return optText("sort"); }
    std::optional<QString> filter() const { return optText("filter"); }
    std::optional<std::vector<QString>> dateRange() const;
    std::optional<QString> warehouseId() const { return optText("warehouseId"); }

    static constexpr std::array<std::string_view, 6> keys{"start", "limit", "sort", "filter", "dateRange", "warehouseId"};
    bool operator==(const Variables$Query$GetLostReports& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- CreateLostReport ----------------------------------------------------------------------

class Input$CreateLostReportRequest : public gql::InputObject {
public:
    struct Args {
        QString ingredientId{};
        QString warehouseId{};
        double qtyLost = 0;
        QString status = QStringLiteral("lost");
        QString measureUnitCode{};
        double ratio = 1;
    };
    explicit Input$CreateLostReportRequest(const Args& args);
    using InputObject::InputObject;
    QString ingredientId() const { return text("ingredientId"); }
    QString warehouseId() const { return text("warehouseId"); }
    double qtyLost() const { return number("qtyLost"); }
    QString status() const { return text("status"); }
    QString measureUnitCode() const { return text("measureUnitCode"); }
    double ratio() const { return number("ratio"); }
    static constexpr std::array<std::string_view, 6> keys{"ingredientId", "warehouseId",     "qtyLost",
                                                          "status",       "measureUnitCode", "ratio"};
    bool operator==(const Input$CreateLostReportRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

class Variables$Mutation$CreateLostReport : public gql::InputObject {
public:
    struct Args {
        Input$CreateLostReportRequest request{Input$CreateLostReportRequest::Args{}};
    };
    explicit Variables$Mutation$CreateLostReport(const Args& args) { put("request", args.request); }
    using InputObject::InputObject;
    Input$CreateLostReportRequest request() const { return Input$CreateLostReportRequest(gql::storedForm, nested("request")); }
    static constexpr std::array<std::string_view, 1> keys{"request"};
    bool operator==(const Variables$Mutation$CreateLostReport& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

POS_GQL_FLAG_RESULT(Mutation$CreateLostReport, createLostReport);

// ---- GetTransactionByLostId ----------------------------------------------------------------

struct Query$GetTransactionByLostId$getTransactionByLostId$ingredients {
    double requestQuantity = 0;
    std::optional<QString> ingredientName;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetTransactionByLostId$getTransactionByLostId$ingredients;
        return std::tuple{field(&R::requestQuantity, "requestQuantity"), field(&R::ingredientName, "ingredientName"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetTransactionByLostId$getTransactionByLostId$ingredients);
};

struct Query$GetTransactionByLostId$getTransactionByLostId {
    std::optional<QString> id;
    std::optional<QString> code;
    std::optional<DateTime> createdAt;
    QString transactionType;
    std::vector<Query$GetTransactionByLostId$getTransactionByLostId$ingredients> ingredients;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetTransactionByLostId$getTransactionByLostId;
        return std::tuple{field(&R::id, "id"),
                          field(&R::code, "code"),
                          field(&R::createdAt, "createdAt"),
                          field(&R::transactionType, "transactionType"),
                          field(&R::ingredients, "ingredients"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetTransactionByLostId$getTransactionByLostId);
};

POS_GQL_ROOT_RESULT(Query$GetTransactionByLostId, std::vector<Query$GetTransactionByLostId$getTransactionByLostId>,
                    getTransactionByLostId);

POS_GQL_ID_VARIABLES(Variables$Query$GetTransactionByLostId);

// ---- Documents, result readers, options and call routines ----------------------------------

POS_GQL_OPERATION(Query$GetLostReports);
POS_GQL_OPERATION(Mutation$CreateLostReport);
POS_GQL_OPERATION(Query$GetTransactionByLostId);

QCoro::Task<gql::Result<Query$GetLostReports>> query$GetLostReports(gql::Client& client, Options$Query$GetLostReports options);
QCoro::Task<gql::Result<Mutation$CreateLostReport>> mutate$CreateLostReport(gql::Client& client,
                                                                            Options$Mutation$CreateLostReport options);
QCoro::Task<gql::Result<Query$GetTransactionByLostId>> query$GetTransactionByLostId(gql::Client& client,
                                                                                    Options$Query$GetTransactionByLostId options);

}  // namespace pos::inventory
