#include "data/repositories/inventory/audit/audit_operations.h"

#include "data/models/inventory/audit_models.h"

namespace pos::inventory {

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
