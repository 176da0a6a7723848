#pragma once
// The stock audit operations of the inventory back end (audit.graphql): GetAudits and
// GetInventoryAudit, CreateInventoryAudit, UpdateInventoryAudit, DeleteInventoryAudit and
// UpdateBalanceAudit.
// Their records are generated (audit_graphql.h); this header adds what is written
// by hand: the audit items as the inputs take them.
#include "data/repositories/inventory/audit/audit_graphql.h"

namespace pos::inventory {

struct InventoryAuditItemModel;
// The items as the create and update inputs take them, in the order given: an absent text is
// sent empty, an absent quantity as 0.
std::vector<Input$CreateInventoryAuditItemRequest> createAuditItemInputs(const std::vector<InventoryAuditItemModel>& items);

}  // namespace pos::inventory
