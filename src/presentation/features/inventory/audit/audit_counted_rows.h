#pragma once
// The counted rows of an audit as it is saved and opened again: a row turned into a saved line,
// the first row still to count, and the rows of an opened audit joined to the warehouse's stock.
#include "presentation/features/inventory/common/ingredient_item_modifier_rows.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace pos::inventory::IngredientItemModifierExt {

// The saved line: the counted quantity 0 when none, the difference counted less held.
InventoryAuditItemModel toAuditItem(const IngredientItemModifierDataProps& row);
std::vector<InventoryAuditItemModel> toAuditItems(const std::vector<IngredientItemModifierDataProps>& rows);
// The index of the first row without a counted quantity; none when every row is counted.
std::optional<std::size_t> firstUncounted(const std::vector<IngredientItemModifierDataProps>& rows);

// The rows of an opened audit. With a line list: one row per line, in the lines' order, joined to
// the first stock entry of the same ingredient (its name, SKU and recipe measures; the held
// quantity from the stock, turned into the line's unit when the two units differ and both
// ratios are above 0, else the line's), the counted quantity and unit from the line. A line
// whose ingredient is not in the stock keeps its own figures. Without a line list: one uncounted
// row per stock entry, in the stock's order, with an empty unit.
std::vector<IngredientItemModifierDataProps> rowsOfAudit(const InventoryAuditModel& audit,
                                                         const std::vector<IngredientQuantityModel>& stock);

}  // namespace pos::inventory::IngredientItemModifierExt
