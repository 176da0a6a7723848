#include "presentation/features/inventory/inbound/request_inbound_edit_state.h"

#include "data/models/inventory/inventory_util.h"

#include <QSet>

namespace pos::inventory {

RequestInboundEditState RequestInboundEditState::copyWith(const Patch& p) const {
    RequestInboundEditState next = *this;
    if (p.ingredientQuantities) next.ingredientQuantities = *p.ingredientQuantities;
    if (p.requestIngredients) next.requestIngredients = *p.requestIngredients;
    return next;
}

RequestInboundEditState RequestInboundEditState::copyWithNullable(const NullablePatch& p) const {
    RequestInboundEditState next = *this;
    if (p.transactionType) next.transactionType = p.transactionType();
    if (p.requestIngredients) next.requestIngredients = p.requestIngredients();
    if (p.sourceId) next.sourceId = p.sourceId();
    if (p.destinationId) next.destinationId = p.destinationId();
    return next;
}

namespace RequestInboundEditStateX {

bool isFormWarehouse(const RequestInboundEditState& s) {
    if (!s.transactionType) return false;
    switch (*s.transactionType) {
        case TransactionTypeEnum::transferFromWarehousesToWarehouses:
        case TransactionTypeEnum::transferFromWarehousesToVendors:
        case TransactionTypeEnum::transferFromWarehousesToDestruction:
            return true;
        default:
            return false;
    }
}

IngredientStockMap mapIngredients(const RequestInboundEditState& s) {
    return InventoryUtil::mapIngredientQuantities(s.ingredients, s.requestIngredients, s.ingredientQuantities,
                                                  isFormWarehouse(s));
}

bool isIngredientInvalid(const RequestInboundEditState& s) {
    return !s.ingredients.empty() && isFormWarehouse(s) && s.ingredientQuantities.empty();
}

std::vector<IngredientModel> inStockIngredients(const RequestInboundEditState& s) {
    std::vector<IngredientModel> out;
    if (isIngredientInvalid(s)) return out;
    const bool isNew = !s.detail || !s.detail->id || s.detail->id->isEmpty();
    if (s.ingredientQuantities.empty() || s.transactionType == TransactionTypeEnum::importFromVendorsToWarehouses) {
        for (const IngredientModel& i : s.ingredients)
            if (i.active) out.push_back(i);
        return out;
    }
    QSet<QString> stocked;
    for (const IngredientQuantityItemModel& row : s.ingredientQuantities) {
        if (!row.ingredientId) continue;
        if (isNew && !(row.inStockQty.value_or(0) > 0)) continue;
        stocked.insert(*row.ingredientId);
    }
    for (const IngredientModel& i : s.ingredients)
        if (i.active && i.id && stocked.contains(*i.id)) out.push_back(i);
    return out;
}

bool isCompleteLine(const TransactionItemModel& line) {
    return line.ingredientId && line.unitCost && line.requestQuantity && line.measureUnitCode && line.ratio;
}

const IngredientRecipeMeasureModel* usableRecipeMeasure(const IngredientModel& ingredient) {
    if (!ingredient.recipeMeasures) return nullptr;
    for (const IngredientRecipeMeasureModel& m : *ingredient.recipeMeasures)
        if (m.measureUnitCode && m.ratio) return &m;
    return nullptr;
}

bool validate(const RequestInboundEditState& s) {
    if (!s.transactionType) return false;
    if (!s.sourceId || s.sourceId->isEmpty()) return false;
    if (!s.destinationId || s.destinationId->isEmpty()) return false;
    if (s.requestIngredients.empty()) return false;
    for (const TransactionItemModel& line : s.requestIngredients)
        if (!isCompleteLine(line)) return false;
    if (!isFormWarehouse(s)) return true;
    const IngredientStockMap join = mapIngredients(s);
    for (const TransactionItemModel& line : s.requestIngredients) {
        const IngredientTransactionModel* stock = join.find(*line.ingredientId);
        const std::optional<double> held = stock ? std::optional<double>(stock->inStockQty) : std::nullopt;
        if (!InventoryUtil::compareStockQty(held, line.requestQuantity)) return false;
    }
    return true;
}

}  // namespace RequestInboundEditStateX

}  // namespace pos::inventory
