#pragma once
// The stock audit operations of the inventory back end: GetAudits and GetInventoryAudit
// (graphql/queries/get_audits.graphql), CreateInventoryAudit, UpdateInventoryAudit,
// DeleteInventoryAudit and UpdateBalanceAudit (graphql/mutations/update_balance_audit.graphql).
// Their records are generated (generated/audit_operations.h); this header adds what is written
// by hand: the audit items as the inputs take them.
#include "data/models/inventory/generated/audit_operations.h"
#include "data/models/inventory/graphql_family.h"

namespace pos::inventory {

// A variables record holding one required key, `request` (an input).
template <class Input>
class RequestVariables : public gql::InputObject {
public:
    struct Args {
        Input request{};
    };
    explicit RequestVariables(const Args& args) { put("request", args.request); }
    using InputObject::InputObject;
    Input request() const { return Input(gql::storedForm, nested("request")); }
    static constexpr std::array<std::string_view, 1> keys{"request"};
    bool operator==(const RequestVariables& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

struct InventoryAuditItemModel;
// The items as the create and update inputs take them, in the order given: an absent text is
// sent empty, an absent quantity as 0.
std::vector<Input$CreateInventoryAuditItemRequest> createAuditItemInputs(const std::vector<InventoryAuditItemModel>& items);

}  // namespace pos::inventory
