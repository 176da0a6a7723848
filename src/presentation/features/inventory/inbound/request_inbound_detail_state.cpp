#include "presentation/features/inventory/inbound/request_inbound_detail_state.h"

#include "data/models/inventory/inventory_util.h"

namespace pos::inventory {

RequestInboundDetailState RequestInboundDetailState::copyWith(const Patch& p) const {
    RequestInboundDetailState s = *this;
    if (p.status) s.status = *p.status;
    if (p.isModified) s.isModified = *p.isModified;
    if (p.ingredientActualQuantities) s.ingredientActualQuantities = *p.ingredientActualQuantities;
    // A new request, catalogue or stock makes a new join.
    if (p.transactionDetail || p.ingredients || p.ingredientQuantities) s.join_.reset();
    if (p.transactionDetail) s.transactionDetail = *p.transactionDetail;
    if (p.ingredients) s.ingredients = *p.ingredients;
    if (p.ingredientQuantities) s.ingredientQuantities = *p.ingredientQuantities;
    return s;
}

const IngredientStockMap& RequestInboundDetailState::stockJoin() const {
    if (!join_) {
        auto join = std::make_shared<IngredientStockMap>();
        if (transactionDetail && transactionDetail->status == RequestTransactionStatusEnum::approved) {
            static const std::vector<TransactionItemModel> noLines;
            *join = InventoryUtil::mapIngredientQuantities(ingredients,
                                                           transactionDetail->ingredients ? *transactionDetail->ingredients : noLines,
                                                           ingredientQuantities, RequestInboundDetailStateX::isFormWarehouse(*this));
        }
        join_ = std::move(join);
    }
    return *join_;
}

bool RequestInboundDetailState::operator==(const RequestInboundDetailState& other) const {
    return status == other.status && transactionDetail == other.transactionDetail && ingredients == other.ingredients &&
           ingredientQuantities == other.ingredientQuantities && ingredientActualQuantities == other.ingredientActualQuantities &&
           isModified == other.isModified;
}

namespace RequestInboundDetailStateX {

bool isFormWarehouse(const RequestInboundDetailState& s) {
    if (!s.transactionDetail || !s.transactionDetail->transactionType) return false;
    switch (*s.transactionDetail->transactionType) {
    case TransactionTypeEnum::transferFromWarehousesToWarehouses:
    case TransactionTypeEnum::transferFromWarehousesToVendors:
    case TransactionTypeEnum::transferFromWarehousesToDestruction: return true;
    default: return false;
    }
}

const IngredientStockMap& mapIngredients(const RequestInboundDetailState& s) { return s.stockJoin(); }

bool validateConfirmQuantity(const RequestInboundDetailState& s) {
    if (!isFormWarehouse(s)) return true;
    if (!s.transactionDetail || s.transactionDetail->status != RequestTransactionStatusEnum::approved) return true;
    const IngredientStockMap& join = s.stockJoin();
    for (const auto& [ingredientId, actual] : s.ingredientActualQuantities) {
        const IngredientTransactionModel* entry = join.find(ingredientId);
        const std::optional<double> stock = entry ? std::optional<double>(entry->inStockQty) : std::nullopt;
        if (!InventoryUtil::compareStockQty(stock, actual)) return false;
    }
    return true;
}

}  // namespace RequestInboundDetailStateX

}  // namespace pos::inventory
