#include "presentation/features/inventory/inbound/request_line_units.h"

namespace pos::inventory {

const IngredientModel* lineIngredient(const TransactionItemModel& line, const std::vector<IngredientModel>& ingredients) {
    if (!line.ingredientId) return nullptr;
    for (const IngredientModel& i : ingredients)
        if (i.id == line.ingredientId) return &i;
    return nullptr;
}

const IngredientRecipeMeasureModel* lineRecipeMeasure(const IngredientModel* ingredient,
                                                      const std::optional<QString>& measureUnitCode) {
    if (!ingredient || !measureUnitCode || !ingredient->recipeMeasures) return nullptr;
    for (const IngredientRecipeMeasureModel& m : *ingredient->recipeMeasures)
        if (m.measureUnitCode == measureUnitCode) return &m;
    return nullptr;
}

QString lineUnitName(const TransactionItemModel& line, const IngredientModel* ingredient) {
    const IngredientRecipeMeasureModel* measure = lineRecipeMeasure(ingredient, line.measureUnitCode);
    if (!measure || !measure->measureUnit) return {};
    return measure->measureUnit->name.value_or(QString());
}

}  // namespace pos::inventory
