#pragma once
// How a stock request line finds its ingredient and its unit in the ingredient catalogue, as the
// detail table, the confirm-quantity rows and the line cards show them.
#include "data/models/inventory/master_data.h"
#include "data/models/inventory/request_inbound_models.h"

#include <QString>
#include <vector>

namespace pos::inventory {

// The catalogue ingredient of the line's ingredient id; none without an id or a match.
const IngredientModel* lineIngredient(const TransactionItemModel& line, const std::vector<IngredientModel>& ingredients);
// The ingredient's recipe measure of `measureUnitCode`; none without an ingredient, a code or a
// match.
const IngredientRecipeMeasureModel* lineRecipeMeasure(const IngredientModel* ingredient,
                                                      const std::optional<QString>& measureUnitCode);
// The name of the line's unit: its ingredient's recipe measure of the line's unit code, that
// measure's unit name; empty when any step finds nothing.
QString lineUnitName(const TransactionItemModel& line, const IngredientModel* ingredient);

}  // namespace pos::inventory
