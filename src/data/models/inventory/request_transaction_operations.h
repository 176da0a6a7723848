#pragma once
// The stock-request (request transaction) operations of the inventory back end:
// GetRequestTransactions, GetReport and DeleteRequestTransaction
// (graphql/queries/get_request_transactions.graphql), GetRequestTransactionDetail
// (graphql/queries/get_request_transaction_detail.graphql), UpdateRequestTransaction,
// ConfirmQuantityRequestTransaction and UpdateRequestTransactionStatus
// (graphql/mutations/request_transaction_mutations.graphql) and CreateTransaction
// (graphql/mutations/transaction_mutations.graphql).
//
// A request moves ingredients from a source to a destination (a vendor or a warehouse). Its
// status travels as text: "requested", "approved", "confirmed" or "rejected"; its transaction
// type as text too ("import_from_vendors_to_warehouses", …). Amounts and quantities pass through
// unchanged. The create, update and confirm requests and their lines are also read from plain
// key/value maps (`fromJson`), the only inputs of the inventory layer with a reader.
#include "data/models/inventory/audit_operations.h"

namespace pos::inventory {

// ---- GetRequestTransactions ----------------------------------------------------------------

struct Query$GetRequestTransactions$getRequestTransactions$data {
    std::optional<QString> id;
    std::optional<QString> code;
    DateTime execDate;
    QString transactionType;
    double totalAmount = 0;
    QString status;
    QString sourceId;
    std::optional<QString> sourceName;
    std::optional<QString> destinationId;
    std::optional<QString> destinationName;
    std::optional<bool> deletedDestination;
    std::optional<bool> deletedSource;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetRequestTransactions$getRequestTransactions$data;
        return std::tuple{field(&R::id, "id"),
                          field(&R::code, "code"),
                          field(&R::execDate, "execDate"),
                          field(&R::transactionType, "transactionType"),
                          field(&R::totalAmount, "totalAmount"),
                          field(&R::status, "status"),
                          field(&R::sourceId, "sourceId"),
                          field(&R::sourceName, "sourceName"),
                          field(&R::destinationId, "destinationId"),
                          field(&R::destinationName, "destinationName"),
                          field(&R::deletedDestination, "deletedDestination"),
                          field(&R::deletedSource, "deletedSource"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetRequestTransactions$getRequestTransactions$data);
};

POS_GQL_PAGE_RESULT(Query$GetRequestTransactions$getRequestTransactions,
                    Query$GetRequestTransactions$getRequestTransactions$data);

POS_GQL_ROOT_RESULT(Query$GetRequestTransactions, Query$GetRequestTransactions$getRequestTransactions, getRequestTransactions);

// `start` and `limit` are non-null with the defaults 0 and 10 in the document: left out, the
// back end applies those.
class Variables$Query$GetRequestTransactions : public gql::InputObject {
public:
    struct Args {
        std::optional<qint64> start{};
        std::optional<qint64> limit{};
        std::optional<QString> sort{};
        std::optional<QString> filter{};
        std::optional<QString> type{};
        std::optional<QString> objectId{};
        std::optional<QString> status{};
    };
    explicit Variables$Query$GetRequestTransactions(const Args& args);
    using InputObject::InputObject;

    std::optional<qint64> start() const { return optInteger("start"); }
    std::optional<qint64> limit() const { return optInteger("limit"); }
    std::optional<QString> sort() const { return optText("sort"); }
    std::optional<QString> filter() const { return optText("filter"); }
    std::optional<QString> type() const { return optText("type"); }
    std::optional<QString> objectId() const { return optText("objectId"); }
    std::optional<QString> status() const { return optText("status"); }

    static constexpr std::array<std::string_view, 7> keys{"start", "limit", "sort", "filter", "type", "objectId", "status"};
    bool operator==(const Variables$Query$GetRequestTransactions& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- GetRequestTransactionDetail -----------------------------------------------------------

struct Query$GetRequestTransactionDetail$getRequestTransaction$ingredients {
    std::optional<QString> id;
    QString ingredientId;
    std::optional<double> unitCost;
    double requestQuantity = 0;
    bool isPercentageDiscount = false;
    double discountAmount = 0;
    std::optional<double> total;
    std::optional<double> actualQuantity;
    QString measureUnitCode;
    double ratio = 0;
    std::optional<QString> ingredientName;
    std::optional<QString> purchaseMeasureName;
    std::optional<bool> active;
    std::optional<QString> sku;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetRequestTransactionDetail$getRequestTransaction$ingredients;
        return std::tuple{field(&R::id, "id"),
                          field(&R::ingredientId, "ingredientId"),
                          field(&R::unitCost, "unitCost"),
                          field(&R::requestQuantity, "requestQuantity"),
                          field(&R::isPercentageDiscount, "isPercentageDiscount"),
                          field(&R::discountAmount, "discountAmount"),
                          field(&R::total, "total"),
                          field(&R::actualQuantity, "actualQuantity"),
                          field(&R::measureUnitCode, "measureUnitCode"),
                          field(&R::ratio, "ratio"),
                          field(&R::ingredientName, "ingredientName"),
                          field(&R::purchaseMeasureName, "purchaseMeasureName"),
                          field(&R::active, "active"),
                          field(&R::sku, "sku"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetRequestTransactionDetail$getRequestTransaction$ingredients);
};

struct Query$GetRequestTransactionDetail$getRequestTransaction {
    std::optional<QString> id;
    std::optional<QString> code;
    DateTime execDate;
    QString sourceId;
    std::optional<QString> destinationId;
    QString transactionType;
    double totalAmount = 0;
    std::optional<QString> sourceName;
    std::optional<QString> destinationName;
    std::optional<bool> deletedSource;
    std::optional<bool> deletedDestination;
    QString status;
    // A null list stays null; it does not become empty.
    std::optional<std::vector<Query$GetRequestTransactionDetail$getRequestTransaction$ingredients>> ingredients;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetRequestTransactionDetail$getRequestTransaction;
        return std::tuple{field(&R::id, "id"),
                          field(&R::code, "code"),
                          field(&R::execDate, "execDate"),
                          field(&R::sourceId, "sourceId"),
                          field(&R::destinationId, "destinationId"),
                          field(&R::transactionType, "transactionType"),
                          field(&R::totalAmount, "totalAmount"),
                          field(&R::sourceName, "sourceName"),
                          field(&R::destinationName, "destinationName"),
                          field(&R::deletedSource, "deletedSource"),
                          field(&R::deletedDestination, "deletedDestination"),
                          field(&R::status, "status"),
                          field(&R::ingredients, "ingredients"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetRequestTransactionDetail$getRequestTransaction);
};

POS_GQL_ROOT_RESULT(Query$GetRequestTransactionDetail, Query$GetRequestTransactionDetail$getRequestTransaction,
                    getRequestTransaction);

POS_GQL_ID_VARIABLES(Variables$Query$GetRequestTransactionDetail);

// ---- GetReport -----------------------------------------------------------------------------

struct Query$GetReport$getReport {
    std::optional<QString> path;  // where the file is downloaded; none when no file can be had now
    QString status;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetReport$getReport;
        return std::tuple{field(&R::path, "path"), field(&R::status, "status"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetReport$getReport);
};

POS_GQL_ROOT_RESULT(Query$GetReport, Query$GetReport$getReport, getReport);

class Variables$Query$GetReport : public gql::InputObject {
public:
    struct Args {
        QString type{};
        std::optional<QString> requestTransactionId{};
    };
    explicit Variables$Query$GetReport(const Args& args);
    using InputObject::InputObject;
    QString type() const { return text("type"); }
    std::optional<QString> requestTransactionId() const { return optText("requestTransactionId"); }
    static constexpr std::array<std::string_view, 2> keys{"type", "requestTransactionId"};
    bool operator==(const Variables$Query$GetReport& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- Inputs of the mutations ---------------------------------------------------------------

// One line of a new request: five required fields.
class Input$CreateTransactionItemRequest : public gql::InputObject {
public:
    struct Args {
        QString ingredientId{};
        QString measureUnitCode{};
        double ratio = 0;
        double requestQuantity = 0;
        double unitCost = 0;
        std::optional<bool> isPercentageDiscount{};
        std::optional<double> discountAmount{};
        std::optional<QString> sku{};
        std::optional<bool> ingredientActive{};
        std::optional<bool> recipeActive{};
    };
    explicit Input$CreateTransactionItemRequest(const Args& args);
    using InputObject::InputObject;
    static Input$CreateTransactionItemRequest fromJson(const ::pos::json::OJson& map);

    QString ingredientId() const { return text("ingredientId"); }
    QString measureUnitCode() const { return text("measureUnitCode"); }
    double ratio() const { return number("ratio"); }
    double requestQuantity() const { return number("requestQuantity"); }
    double unitCost() const { return number("unitCost"); }
    std::optional<bool> isPercentageDiscount() const { return optBoolean("isPercentageDiscount"); }
    std::optional<double> discountAmount() const { return optNumber("discountAmount"); }
    std::optional<QString> sku() const { return optText("sku"); }
    std::optional<bool> ingredientActive() const { return optBoolean("ingredientActive"); }
    std::optional<bool> recipeActive() const { return optBoolean("recipeActive"); }

    static constexpr std::array<std::string_view, 10> keys{
        "ingredientId",         "measureUnitCode", "ratio", "requestQuantity",  "unitCost",
        "isPercentageDiscount", "discountAmount",  "sku",   "ingredientActive", "recipeActive"};
    bool operator==(const Input$CreateTransactionItemRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// A new request; its date is a plain text, `transferDate`.
class Input$CreateTransactionRequest : public gql::InputObject {
public:
    struct Args {
        QString sourceId{};
        std::optional<QString> destinationId{};
        std::optional<QString> code{};
        QString transactionType{};
        std::optional<QString> transferDate{};
        std::optional<QString> referencesId{};
        std::vector<Input$CreateTransactionItemRequest> ingredients{};
    };
    explicit Input$CreateTransactionRequest(const Args& args);
    using InputObject::InputObject;
    static Input$CreateTransactionRequest fromJson(const ::pos::json::OJson& map);

    QString sourceId() const { return text("sourceId"); }
    std::optional<QString> destinationId() const { return optText("destinationId"); }
    std::optional<QString> code() const { return optText("code"); }
    QString transactionType() const { return text("transactionType"); }
    std::optional<QString> transferDate() const { return optText("transferDate"); }
    std::optional<QString> referencesId() const { return optText("referencesId"); }
    std::vector<Input$CreateTransactionItemRequest> ingredients() const {
        return inputList<Input$CreateTransactionItemRequest>("ingredients");
    }

    static constexpr std::array<std::string_view, 7> keys{"sourceId",     "destinationId", "code",       "transactionType",
                                                          "transferDate", "referencesId",  "ingredients"};
    bool operator==(const Input$CreateTransactionRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// One line of an edited or confirmed request; every field optional. `isPercentageDiscount` is
// non-null with a default: it may be left out, but when present it is true or false.
class Input$UpdateTransactionItemRequest : public gql::InputObject {
public:
    struct Args {
        std::optional<QString> id{};
        std::optional<QString> ingredientId{};
        std::optional<QString> sku{};
        std::optional<double> unitCost{};
        std::optional<double> requestQuantity{};
        std::optional<bool> isPercentageDiscount{};
        std::optional<double> discountAmount{};
        std::optional<QString> measureUnitCode{};
        std::optional<double> ratio{};
        std::optional<double> actualQuantity{};
    };
    explicit Input$UpdateTransactionItemRequest(const Args& args);
    using InputObject::InputObject;
    static Input$UpdateTransactionItemRequest fromJson(const ::pos::json::OJson& map);

    std::optional<QString> id() const { return optText("id"); }
    std::optional<QString> ingredientId() const { return optText("ingredientId"); }
    std::optional<QString> sku() const { return optText("sku"); }
    std::optional<double> unitCost() const { return optNumber("unitCost"); }
    std::optional<double> requestQuantity() const { return optNumber("requestQuantity"); }
    std::optional<bool> isPercentageDiscount() const { return optBoolean("isPercentageDiscount"); }
    std::optional<double> discountAmount() const { return optNumber("discountAmount"); }
    std::optional<QString> measureUnitCode() const { return optText("measureUnitCode"); }
    std::optional<double> ratio() const { return optNumber("ratio"); }
    std::optional<double> actualQuantity() const { return optNumber("actualQuantity"); }

    static constexpr std::array<std::string_view, 10> keys{"id",
                                                           "ingredientId",
                                                           "sku",
                                                           "unitCost",
                                                           "requestQuantity",
                                                           "isPercentageDiscount",
                                                           "discountAmount",
                                                           "measureUnitCode",
                                                           "ratio",
                                                           "actualQuantity"};
    bool operator==(const Input$UpdateTransactionItemRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// The edited request and the request whose actual quantities are confirmed have the same fields:
// `id` and every line first, then the optional keys; the date is a date-time, `execDate`.
template <class Self>
class RequestTransactionInput : public gql::InputObject {
public:
    struct Args {
        QString id{};
        std::vector<Input$UpdateTransactionItemRequest> ingredients{};
        std::optional<QString> sourceId{};
        std::optional<QString> destinationId{};
        std::optional<QString> transactionType{};
        std::optional<DateTime> execDate{};
        std::optional<QString> code{};
    };
    explicit RequestTransactionInput(const Args& args) {
        put("id", args.id);
        put("ingredients", args.ingredients);
        put("sourceId", args.sourceId);
        put("destinationId", args.destinationId);
        put("transactionType", args.transactionType);
        put("execDate", args.execDate);
        put("code", args.code);
    }
    using InputObject::InputObject;

    QString id() const { return text("id"); }
    std::vector<Input$UpdateTransactionItemRequest> ingredients() const {
        return inputList<Input$UpdateTransactionItemRequest>("ingredients");
    }
    std::optional<QString> sourceId() const { return optText("sourceId"); }
    std::optional<QString> destinationId() const { return optText("destinationId"); }
    std::optional<QString> transactionType() const { return optText("transactionType"); }
    // The ISO-8601 text as sent (a present null gives none, as an absent key does).
    std::optional<QString> execDate() const { return optText("execDate"); }
    std::optional<QString> code() const { return optText("code"); }

    static constexpr std::array<std::string_view, 7> keys{
        "id", "ingredients", "sourceId", "destinationId", "transactionType", "execDate", "code"};
    bool operator==(const RequestTransactionInput& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

class Input$UpdateRequestTransactionRequest : public RequestTransactionInput<Input$UpdateRequestTransactionRequest> {
public:
    using RequestTransactionInput::RequestTransactionInput;
    static Input$UpdateRequestTransactionRequest fromJson(const ::pos::json::OJson& map);
};
class Input$ConfirmQuantityRequestTransactionRequest
    : public RequestTransactionInput<Input$ConfirmQuantityRequestTransactionRequest> {
public:
    using RequestTransactionInput::RequestTransactionInput;
    static Input$ConfirmQuantityRequestTransactionRequest fromJson(const ::pos::json::OJson& map);
};

class Input$UpdateRequestTransactionStatusRequest : public gql::InputObject {
public:
    struct Args {
        QString id{};
        QString status{};
    };
    explicit Input$UpdateRequestTransactionStatusRequest(const Args& args);
    using InputObject::InputObject;
    QString id() const { return text("id"); }
    QString status() const { return text("status"); }
    static constexpr std::array<std::string_view, 2> keys{"id", "status"};
    bool operator==(const Input$UpdateRequestTransactionStatusRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- The mutations -------------------------------------------------------------------------

// The five mutations answer a Boolean root field, then `__typename`.
POS_GQL_FLAG_RESULT(Mutation$CreateTransaction, createTransaction);
POS_GQL_FLAG_RESULT(Mutation$UpdateRequestTransaction, updateRequestTransaction);
POS_GQL_FLAG_RESULT(Mutation$UpdateRequestTransactionStatus, updateRequestTransactionStatus);
POS_GQL_FLAG_RESULT(Mutation$ConfirmQuantityRequestTransaction, confirmQuantityRequestTransaction);
POS_GQL_FLAG_RESULT(Mutation$DeleteRequestTransaction, deleteRequestTransaction);

class Variables$Mutation$CreateTransaction : public RequestVariables<Input$CreateTransactionRequest> {
    using RequestVariables::RequestVariables;
};
class Variables$Mutation$UpdateRequestTransaction : public RequestVariables<Input$UpdateRequestTransactionRequest> {
    using RequestVariables::RequestVariables;
};
class Variables$Mutation$UpdateRequestTransactionStatus : public RequestVariables<Input$UpdateRequestTransactionStatusRequest> {
    using RequestVariables::RequestVariables;
};
class Variables$Mutation$ConfirmQuantityRequestTransaction
    : public RequestVariables<Input$ConfirmQuantityRequestTransactionRequest> {
    using RequestVariables::RequestVariables;
};

POS_GQL_ID_VARIABLES(Variables$Mutation$DeleteRequestTransaction);

// ---- Documents, result readers, options and call routines ----------------------------------

POS_GQL_OPERATION(Query$GetRequestTransactions);
POS_GQL_OPERATION(Query$GetRequestTransactionDetail);
POS_GQL_OPERATION(Query$GetReport);
POS_GQL_OPERATION(Mutation$CreateTransaction);
POS_GQL_OPERATION(Mutation$UpdateRequestTransaction);
POS_GQL_OPERATION(Mutation$UpdateRequestTransactionStatus);
POS_GQL_OPERATION(Mutation$ConfirmQuantityRequestTransaction);
POS_GQL_OPERATION(Mutation$DeleteRequestTransaction);

// The call routines: one request each, every failure inside the result.
QCoro::Task<gql::Result<Query$GetRequestTransactions>> query$GetRequestTransactions(gql::Client& client,
                                                                                    Options$Query$GetRequestTransactions options);
QCoro::Task<gql::Result<Query$GetRequestTransactionDetail>> query$GetRequestTransactionDetail(
    gql::Client& client, Options$Query$GetRequestTransactionDetail options);
QCoro::Task<gql::Result<Query$GetReport>> query$GetReport(gql::Client& client, Options$Query$GetReport options);
QCoro::Task<gql::Result<Mutation$CreateTransaction>> mutate$CreateTransaction(gql::Client& client,
                                                                              Options$Mutation$CreateTransaction options);
QCoro::Task<gql::Result<Mutation$UpdateRequestTransaction>> mutate$UpdateRequestTransaction(
    gql::Client& client, Options$Mutation$UpdateRequestTransaction options);
QCoro::Task<gql::Result<Mutation$UpdateRequestTransactionStatus>> mutate$UpdateRequestTransactionStatus(
    gql::Client& client, Options$Mutation$UpdateRequestTransactionStatus options);
QCoro::Task<gql::Result<Mutation$ConfirmQuantityRequestTransaction>> mutate$ConfirmQuantityRequestTransaction(
    gql::Client& client, Options$Mutation$ConfirmQuantityRequestTransaction options);
QCoro::Task<gql::Result<Mutation$DeleteRequestTransaction>> mutate$DeleteRequestTransaction(
    gql::Client& client, Options$Mutation$DeleteRequestTransaction options);

}  // namespace pos::inventory
