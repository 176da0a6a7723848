#include "data/models/inventory/audit_operations.h"

#include "data/models/inventory/audit_models.h"
#include "data/models/inventory/graphql_engine.h"

namespace pos::inventory {

POS_GQL_RESULT_RECORD_BODY(Query$GetAudits$getAudits$data$warehouse)
POS_GQL_RESULT_RECORD_BODY(Query$GetAudits$getAudits$data$inventoryAuditItems)
POS_GQL_RESULT_RECORD_BODY(Query$GetAudits$getAudits$data)
POS_GQL_RESULT_RECORD_BODY(Query$GetAudits$getAudits)
POS_GQL_RESULT_RECORD_BODY(Query$GetAudits)
POS_GQL_RESULT_RECORD_BODY(Query$GetInventoryAudit$getInventoryAudit$inventoryAuditItems)
POS_GQL_RESULT_RECORD_BODY(Query$GetInventoryAudit$getInventoryAudit$warehouse)
POS_GQL_RESULT_RECORD_BODY(Query$GetInventoryAudit$getInventoryAudit)
POS_GQL_RESULT_RECORD_BODY(Query$GetInventoryAudit)
POS_GQL_RESULT_RECORD_BODY(Mutation$CreateInventoryAudit)
POS_GQL_RESULT_RECORD_BODY(Mutation$UpdateInventoryAudit)
POS_GQL_RESULT_RECORD_BODY(Mutation$DeleteInventoryAudit)
POS_GQL_RESULT_RECORD_BODY(Mutation$UpdateBalanceAudit)

Variables$Query$GetAudits::Variables$Query$GetAudits(const Args& args) {
    put("start", args.start);
    put("limit", args.limit);
    put("sort", args.sort);
    put("filter", args.filter);
    put("warehouseId", args.warehouseId);
    put("status", args.status);
}

Variables$Query$GetInventoryAudit::Variables$Query$GetInventoryAudit(const Args& args) { put("id", args.id); }

Input$CreateInventoryAuditItemRequest::Input$CreateInventoryAuditItemRequest(const Args& args) {
    put("ingredientId", args.ingredientId);
    put("actualQty", args.actualQty);
    put("inStockQty", args.inStockQty);
    put("differenceQty", args.differenceQty);
    put("measureUnitCode", args.measureUnitCode);
}

Input$CreateInventoryAuditRequest::Input$CreateInventoryAuditRequest(const Args& args) {
    put("name", args.name);
    put("warehouseId", args.warehouseId);
    put("status", args.status);
    put("inventoryAuditItems", args.inventoryAuditItems);
}

Input$UpdateInventoryAuditRequest::Input$UpdateInventoryAuditRequest(const Args& args) {
    put("name", args.name);
    put("warehouseId", args.warehouseId);
    put("status", args.status);
    put("inventoryAuditItems", args.inventoryAuditItems);
    put("id", args.id);
}

Input$UpdateBalanceAuditRequest::Input$UpdateBalanceAuditRequest(const Args& args) { put("id", args.id); }

Variables$Mutation$DeleteInventoryAudit::Variables$Mutation$DeleteInventoryAudit(const Args& args) { put("id", args.id); }

namespace {
const QString kAuditQueries = QStringLiteral(":/inventory/graphql/queries/get_audits.graphql");
const QString kAuditMutations = QStringLiteral(":/inventory/graphql/mutations/update_balance_audit.graphql");
}  // namespace

const gql::Document& document$Query$GetAudits() {
    static const gql::Document d = gql::loadDocument(kAuditQueries, QStringLiteral("GetAudits"));
    return d;
}
const gql::Document& document$Query$GetInventoryAudit() {
    static const gql::Document d = gql::loadDocument(kAuditQueries, QStringLiteral("GetInventoryAudit"));
    return d;
}
const gql::Document& document$Mutation$CreateInventoryAudit() {
    static const gql::Document d = gql::loadDocument(kAuditMutations, QStringLiteral("CreateInventoryAudit"));
    return d;
}
const gql::Document& document$Mutation$UpdateInventoryAudit() {
    static const gql::Document d = gql::loadDocument(kAuditMutations, QStringLiteral("UpdateInventoryAudit"));
    return d;
}
const gql::Document& document$Mutation$DeleteInventoryAudit() {
    static const gql::Document d = gql::loadDocument(kAuditMutations, QStringLiteral("DeleteInventoryAudit"));
    return d;
}
const gql::Document& document$Mutation$UpdateBalanceAudit() {
    static const gql::Document d = gql::loadDocument(kAuditMutations, QStringLiteral("UpdateBalanceAudit"));
    return d;
}

Query$GetAudits _parserFn$Query$GetAudits(const json::OJson& data) { return Query$GetAudits::fromJson(data); }
Query$GetInventoryAudit _parserFn$Query$GetInventoryAudit(const json::OJson& data) {
    return Query$GetInventoryAudit::fromJson(data);
}
Mutation$CreateInventoryAudit _parserFn$Mutation$CreateInventoryAudit(const json::OJson& data) {
    return Mutation$CreateInventoryAudit::fromJson(data);
}
Mutation$UpdateInventoryAudit _parserFn$Mutation$UpdateInventoryAudit(const json::OJson& data) {
    return Mutation$UpdateInventoryAudit::fromJson(data);
}
Mutation$DeleteInventoryAudit _parserFn$Mutation$DeleteInventoryAudit(const json::OJson& data) {
    return Mutation$DeleteInventoryAudit::fromJson(data);
}
Mutation$UpdateBalanceAudit _parserFn$Mutation$UpdateBalanceAudit(const json::OJson& data) {
    return Mutation$UpdateBalanceAudit::fromJson(data);
}

#define POS_GQL_AUDIT_OPTIONS(Root)                                   \
    Options$##Root::Options$##Root(const Variables$##Root& variables) \
        : gql::OperationOptions<Root>{&document$##Root(), gql::variablesObject(variables.toJson()), &_parserFn$##Root} {}
POS_GQL_AUDIT_OPTIONS(Query$GetAudits)
POS_GQL_AUDIT_OPTIONS(Query$GetInventoryAudit)
POS_GQL_AUDIT_OPTIONS(Mutation$CreateInventoryAudit)
POS_GQL_AUDIT_OPTIONS(Mutation$UpdateInventoryAudit)
POS_GQL_AUDIT_OPTIONS(Mutation$DeleteInventoryAudit)
POS_GQL_AUDIT_OPTIONS(Mutation$UpdateBalanceAudit)
#undef POS_GQL_AUDIT_OPTIONS

QCoro::Task<gql::Result<Query$GetAudits>> query$GetAudits(gql::Client& client, Options$Query$GetAudits options) {
    return gql::run<Query$GetAudits>(client, std::move(options));
}
QCoro::Task<gql::Result<Query$GetInventoryAudit>> query$GetInventoryAudit(gql::Client& client,
                                                                          Options$Query$GetInventoryAudit options) {
    return gql::run<Query$GetInventoryAudit>(client, std::move(options));
}
QCoro::Task<gql::Result<Mutation$CreateInventoryAudit>> mutate$CreateInventoryAudit(
    gql::Client& client, Options$Mutation$CreateInventoryAudit options) {
    return gql::run<Mutation$CreateInventoryAudit>(client, std::move(options));
}
QCoro::Task<gql::Result<Mutation$UpdateInventoryAudit>> mutate$UpdateInventoryAudit(
    gql::Client& client, Options$Mutation$UpdateInventoryAudit options) {
    return gql::run<Mutation$UpdateInventoryAudit>(client, std::move(options));
}
QCoro::Task<gql::Result<Mutation$DeleteInventoryAudit>> mutate$DeleteInventoryAudit(
    gql::Client& client, Options$Mutation$DeleteInventoryAudit options) {
    return gql::run<Mutation$DeleteInventoryAudit>(client, std::move(options));
}
QCoro::Task<gql::Result<Mutation$UpdateBalanceAudit>> mutate$UpdateBalanceAudit(gql::Client& client,
                                                                                Options$Mutation$UpdateBalanceAudit options) {
    return gql::run<Mutation$UpdateBalanceAudit>(client, std::move(options));
}

std::vector<Input$CreateInventoryAuditItemRequest> createAuditItemInputs(const std::vector<InventoryAuditItemModel>& items) {
    std::vector<Input$CreateInventoryAuditItemRequest> out;
    out.reserve(items.size());
    for (const auto& item : items) {
        out.emplace_back(
            Input$CreateInventoryAuditItemRequest::Args{.ingredientId = item.ingredientId.value_or(QString()),
                                                        .actualQty = item.actualQty.value_or(0),
                                                        .inStockQty = item.inStockQty.value_or(0),
                                                        .differenceQty = item.differenceQty.value_or(0),
                                                        .measureUnitCode = item.measureUnitCode.value_or(QString())});
    }
    return out;
}

}  // namespace pos::inventory
