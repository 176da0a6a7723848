#pragma once
// The ingredient operations of the inventory back end (graphql/master_data.graphql):
// GetIngredients and GetIngredientQuantityByWarehouseId, GetDuplicateSku, CreateIngredient,
// UpdateIngredient and DeleteIngredient. Their records are generated (generated/master_data_operations.h).
#include "data/models/inventory/audit_operations.h"
#include "data/models/inventory/generated/master_data_operations.h"

namespace pos::inventory {

// The fields of a new ingredient; an edited one has them too, with its `id` last.
using IngredientRequestArgs = Input$CreateIngredientRequest::Args;

}  // namespace pos::inventory
