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

namespace {
const QString kAuditQueries = QStringLiteral(":/inventory/graphql/queries/get_audits.graphql");
const QString kAuditMutations = QStringLiteral(":/inventory/graphql/mutations/update_balance_audit.graphql");
}  // namespace

POS_GQL_OPERATION_BODY(Query$GetAudits, kAuditQueries, "GetAudits", query$GetAudits)
POS_GQL_OPERATION_BODY(Query$GetInventoryAudit, kAuditQueries, "GetInventoryAudit", query$GetInventoryAudit)
POS_GQL_OPERATION_BODY(Mutation$CreateInventoryAudit, kAuditMutations, "CreateInventoryAudit", mutate$CreateInventoryAudit)
POS_GQL_OPERATION_BODY(Mutation$UpdateInventoryAudit, kAuditMutations, "UpdateInventoryAudit", mutate$UpdateInventoryAudit)
POS_GQL_OPERATION_BODY(Mutation$DeleteInventoryAudit, kAuditMutations, "DeleteInventoryAudit", mutate$DeleteInventoryAudit)
POS_GQL_OPERATION_BODY(Mutation$UpdateBalanceAudit, kAuditMutations, "UpdateBalanceAudit", mutate$UpdateBalanceAudit)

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
