#include "presentation/features/inventory/common/ingredient_item_modifier_rows.h"

#include <algorithm>

namespace pos::inventory {

IngredientItemModifierDataProps IngredientItemModifierDataProps::copyWith(const Patch& p) const {
    IngredientItemModifierDataProps next = *this;
    if (p.actualQty) next.actualQty = p.actualQty;
    if (p.inStockQty) next.inStockQty = *p.inStockQty;
    if (p.measureUnitCode) next.measureUnitCode = *p.measureUnitCode;
    return next;
}

namespace IngredientItemModifierExt {

std::optional<double> ratioOf(const IngredientItemModifierDataProps& row, const QString& unitCode) {
    for (const auto& measure : row.recipeMeasures)
        if (measure.measureUnitCode.value_or(QString()) == unitCode) return measure.ratio;
    return std::nullopt;
}

double difference(const IngredientItemModifierDataProps& row) { return row.actualQty.value_or(0) - row.inStockQty; }

IngredientItemModifierDataProps withMeasureUnit(const IngredientItemModifierDataProps& row, const QString& fromUnit,
                                                const QString& toUnit) {
    IngredientItemModifierDataProps next = row;
    next.measureUnitCode = toUnit;
    if (toUnit == fromUnit || row.recipeMeasures.size() < 2) return next;
    const auto from = ratioOf(row, fromUnit);
    const auto to = ratioOf(row, toUnit);
    // A unit without a usable ratio cannot be converted into: the figure is left alone.
    if (!from || !to || !(*from > 0) || !(*to > 0)) return next;
    next.inStockQty = row.inStockQty * *to / *from;
    return next;
}

std::optional<std::vector<IngredientItemModifierDataProps>> takeOver(
    const std::vector<IngredientItemModifierDataProps>& rows, const IngredientItemModifierDataProps& changed) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&changed](const IngredientItemModifierDataProps& r) {
        return r.ingredientId == changed.ingredientId;
    });
    if (found == rows.end()) return std::nullopt;
    std::vector<IngredientItemModifierDataProps> next = rows;
    auto& row = next[std::size_t(found - rows.begin())];
    row.inStockQty = changed.inStockQty;
    row.measureUnitCode = changed.measureUnitCode;
    row.actualQty = changed.actualQty;
    return next;
}

std::vector<IngredientItemModifierDataProps> rowsNamed(const std::vector<IngredientItemModifierDataProps>& rows,
                                                       const QString& query) {
    if (query.isEmpty()) return rows;
    std::vector<IngredientItemModifierDataProps> out;
    for (const auto& row : rows)
        if (row.ingredientName.contains(query, Qt::CaseInsensitive)) out.push_back(row);
    return out;
}

}  // namespace IngredientItemModifierExt

namespace IngredientQuantityExtension {

IngredientItemModifierDataProps toIngredientItemModifierDataProps(const IngredientQuantityModel& quantity,
                                                                  const QString& measureUnitCode,
                                                                  std::optional<double> actualQty,
                                                                  std::optional<double> inStockQty) {
    IngredientItemModifierDataProps row;
    row.inStockQty = inStockQty ? *inStockQty : quantity.inStockQty.value_or(0);
    row.actualQty = actualQty;
    row.measureUnitCode = measureUnitCode;
    if (quantity.ingredient) {
        row.recipeMeasures = quantity.ingredient->recipeMeasures.value_or(
            std::vector<lost_report::IngredientRecipeMeasureDetailModel>{});
        row.ingredientName = quantity.ingredient->name.value_or(QString());
        row.sku = quantity.ingredient->sku;
    }
    row.ingredientId = quantity.ingredientId.value_or(QString());
    return row;
}

}  // namespace IngredientQuantityExtension

}  // namespace pos::inventory
