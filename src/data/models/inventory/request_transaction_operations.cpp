#include "data/models/inventory/request_transaction_operations.h"

#include "data/models/inventory/graphql_engine.h"

namespace pos::inventory {

POS_GQL_RESULT_RECORD_BODY(Query$GetRequestTransactions$getRequestTransactions$data)
POS_GQL_RESULT_RECORD_BODY(Query$GetRequestTransactions$getRequestTransactions)
POS_GQL_RESULT_RECORD_BODY(Query$GetRequestTransactions)
POS_GQL_RESULT_RECORD_BODY(Query$GetRequestTransactionDetail$getRequestTransaction$ingredients)
POS_GQL_RESULT_RECORD_BODY(Query$GetRequestTransactionDetail$getRequestTransaction)
POS_GQL_RESULT_RECORD_BODY(Query$GetRequestTransactionDetail)
POS_GQL_RESULT_RECORD_BODY(Query$GetReport$getReport)
POS_GQL_RESULT_RECORD_BODY(Query$GetReport)
POS_GQL_RESULT_RECORD_BODY(Mutation$CreateTransaction)
POS_GQL_RESULT_RECORD_BODY(Mutation$UpdateRequestTransaction)
POS_GQL_RESULT_RECORD_BODY(Mutation$UpdateRequestTransactionStatus)
POS_GQL_RESULT_RECORD_BODY(Mutation$ConfirmQuantityRequestTransaction)
POS_GQL_RESULT_RECORD_BODY(Mutation$DeleteRequestTransaction)

Variables$Query$GetRequestTransactions::Variables$Query$GetRequestTransactions(const Args& args) {
    put("start", args.start);
    put("limit", args.limit);
    put("sort", args.sort);
    put("filter", args.filter);
    put("type", args.type);
    put("objectId", args.objectId);
    put("status", args.status);
}

Variables$Query$GetReport::Variables$Query$GetReport(const Args& args) {
    put("type", args.type);
    put("requestTransactionId", args.requestTransactionId);
}

Input$CreateTransactionItemRequest::Input$CreateTransactionItemRequest(const Args& args) {
    put("ingredientId", args.ingredientId);
    put("measureUnitCode", args.measureUnitCode);
    put("ratio", args.ratio);
    put("requestQuantity", args.requestQuantity);
    put("unitCost", args.unitCost);
    put("isPercentageDiscount", args.isPercentageDiscount);
    put("discountAmount", args.discountAmount);
    put("sku", args.sku);
    put("ingredientActive", args.ingredientActive);
    put("recipeActive", args.recipeActive);
}

Input$CreateTransactionRequest::Input$CreateTransactionRequest(const Args& args) {
    put("sourceId", args.sourceId);
    put("destinationId", args.destinationId);
    put("code", args.code);
    put("transactionType", args.transactionType);
    put("transferDate", args.transferDate);
    put("referencesId", args.referencesId);
    put("ingredients", args.ingredients);
}

Input$UpdateTransactionItemRequest::Input$UpdateTransactionItemRequest(const Args& args) {
    put("id", args.id);
    put("ingredientId", args.ingredientId);
    put("sku", args.sku);
    put("unitCost", args.unitCost);
    put("requestQuantity", args.requestQuantity);
    put("isPercentageDiscount", args.isPercentageDiscount);
    put("discountAmount", args.discountAmount);
    put("measureUnitCode", args.measureUnitCode);
    put("ratio", args.ratio);
    put("actualQuantity", args.actualQuantity);
}

Input$UpdateRequestTransactionStatusRequest::Input$UpdateRequestTransactionStatusRequest(const Args& args) {
    put("id", args.id);
    put("status", args.status);
}

// ---- Readers of the stock-request maps -----------------------------------------------------

namespace {
using gql::InputKey;
using gql::InputKind;

constexpr InputKey kCreateTransactionItemKeys[] = {
    {"ingredientId", InputKind::text},
    {"measureUnitCode", InputKind::text},
    {"ratio", InputKind::number},
    {"requestQuantity", InputKind::number},
    {"unitCost", InputKind::number},
    {"isPercentageDiscount", InputKind::boolean, false},
    {"discountAmount", InputKind::number, false},
    {"sku", InputKind::text, false},
    {"ingredientActive", InputKind::boolean, false},
    {"recipeActive", InputKind::boolean, false},
};

constexpr InputKey kCreateTransactionKeys[] = {
    {"sourceId", InputKind::text},
    {"destinationId", InputKind::text, false},
    {"code", InputKind::text, false},
    {"transactionType", InputKind::text},
    {"transferDate", InputKind::text, false},
    {"referencesId", InputKind::text, false},
    {"ingredients", InputKind::objectList, true, kCreateTransactionItemKeys},
};

constexpr InputKey kUpdateTransactionItemKeys[] = {
    {"id", InputKind::text, false},
    {"ingredientId", InputKind::text, false},
    {"sku", InputKind::text, false},
    {"unitCost", InputKind::number, false},
    {"requestQuantity", InputKind::number, false},
    {"isPercentageDiscount", InputKind::boolean, false, {}, false},
    {"discountAmount", InputKind::number, false},
    {"measureUnitCode", InputKind::text, false},
    {"ratio", InputKind::number, false},
    {"actualQuantity", InputKind::number, false},
};

constexpr InputKey kRequestTransactionKeys[] = {
    {"id", InputKind::text},
    {"ingredients", InputKind::objectList, true, kUpdateTransactionItemKeys},
    {"sourceId", InputKind::text, false},
    {"destinationId", InputKind::text, false},
    {"transactionType", InputKind::text, false},
    {"execDate", InputKind::dateTime, false},
    {"code", InputKind::text, false},
};
}  // namespace

Input$CreateTransactionItemRequest Input$CreateTransactionItemRequest::fromJson(const json::OJson& map) {
    return Input$CreateTransactionItemRequest(gql::storedForm, gql::readInputObject(map, kCreateTransactionItemKeys));
}
Input$CreateTransactionRequest Input$CreateTransactionRequest::fromJson(const json::OJson& map) {
    return Input$CreateTransactionRequest(gql::storedForm, gql::readInputObject(map, kCreateTransactionKeys));
}
Input$UpdateTransactionItemRequest Input$UpdateTransactionItemRequest::fromJson(const json::OJson& map) {
    return Input$UpdateTransactionItemRequest(gql::storedForm, gql::readInputObject(map, kUpdateTransactionItemKeys));
}
Input$UpdateRequestTransactionRequest Input$UpdateRequestTransactionRequest::fromJson(const json::OJson& map) {
    return Input$UpdateRequestTransactionRequest(gql::storedForm, gql::readInputObject(map, kRequestTransactionKeys));
}
Input$ConfirmQuantityRequestTransactionRequest Input$ConfirmQuantityRequestTransactionRequest::fromJson(const json::OJson& map) {
    return Input$ConfirmQuantityRequestTransactionRequest(gql::storedForm, gql::readInputObject(map, kRequestTransactionKeys));
}

// ---- Documents, result readers, options and call routines ----------------------------------

namespace {
const QString kRequestTransactionQueries = QStringLiteral(":/inventory/graphql/queries/get_request_transactions.graphql");
const QString kRequestTransactionDetail = QStringLiteral(":/inventory/graphql/queries/get_request_transaction_detail.graphql");
const QString kRequestTransactionMutations =
    QStringLiteral(":/inventory/graphql/mutations/request_transaction_mutations.graphql");
const QString kTransactionMutations = QStringLiteral(":/inventory/graphql/mutations/transaction_mutations.graphql");
}  // namespace

POS_GQL_OPERATION_BODY(Query$GetRequestTransactions, kRequestTransactionQueries, "GetRequestTransactions",
                       query$GetRequestTransactions)
POS_GQL_OPERATION_BODY(Query$GetRequestTransactionDetail, kRequestTransactionDetail, "GetRequestTransactionDetail",
                       query$GetRequestTransactionDetail)
POS_GQL_OPERATION_BODY(Query$GetReport, kRequestTransactionQueries, "GetReport", query$GetReport)
POS_GQL_OPERATION_BODY(Mutation$DeleteRequestTransaction, kRequestTransactionQueries, "DeleteRequestTransaction",
                       mutate$DeleteRequestTransaction)
POS_GQL_OPERATION_BODY(Mutation$UpdateRequestTransaction, kRequestTransactionMutations, "UpdateRequestTransaction",
                       mutate$UpdateRequestTransaction)
POS_GQL_OPERATION_BODY(Mutation$ConfirmQuantityRequestTransaction, kRequestTransactionMutations,
                       "ConfirmQuantityRequestTransaction", mutate$ConfirmQuantityRequestTransaction)
POS_GQL_OPERATION_BODY(Mutation$UpdateRequestTransactionStatus, kRequestTransactionMutations, "UpdateRequestTransactionStatus",
                       mutate$UpdateRequestTransactionStatus)
POS_GQL_OPERATION_BODY(Mutation$CreateTransaction, kTransactionMutations, "CreateTransaction", mutate$CreateTransaction)

}  // namespace pos::inventory
