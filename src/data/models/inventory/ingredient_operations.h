#pragma once
// The ingredient operations of the inventory back end (master_data.graphql):
// GetIngredients and GetIngredientQuantityByWarehouseId, GetDuplicateSku, CreateIngredient,
// UpdateIngredient and DeleteIngredient. Their records are generated (master_data_graphql.h).
#include "data/models/inventory/master_data_graphql.h"

namespace pos::inventory {

// The fields of a new ingredient; an edited one has them too, with its `id` last.
using IngredientRequestArgs = Input$CreateIngredientRequest::Args;

}  // namespace pos::inventory
