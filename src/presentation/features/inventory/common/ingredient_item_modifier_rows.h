#pragma once
// One counted (or picked) ingredient as the audit form and the lost-goods sheets keep it, and how
// such a row is made from a warehouse's stock entry (audit/audit_counted_rows.h turns rows into
// saved audit lines and back).
//
// A row's two quantities are in its `measureUnitCode`; a unit's ratio is that of the first
// recipe measure with the same code.
#include "data/models/inventory/audit_models.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos::inventory {

struct IngredientItemModifierDataProps {
    double inStockQty = 0;
    std::optional<double> actualQty{};  // none until counted
    QString measureUnitCode{};
    std::vector<lost_report::IngredientRecipeMeasureDetailModel> recipeMeasures{};
    QString ingredientName{};
    QString ingredientId{};  // rows are matched by it
    std::optional<QString> sku{};

    // Each value given replaces the row's; the counted quantity can be set but never cleared here.
    struct Patch {
        std::optional<double> actualQty{};
        std::optional<double> inStockQty{};
        std::optional<QString> measureUnitCode{};
    };
    IngredientItemModifierDataProps copyWith(const Patch& p) const;
    bool operator==(const IngredientItemModifierDataProps&) const = default;
};

namespace IngredientItemModifierExt {

// The ratio of `unitCode` among the row's recipe measures: none when no measure has that code or
// its ratio is missing.
std::optional<double> ratioOf(const IngredientItemModifierDataProps& row, const QString& unitCode);
// Counted less held, the counted quantity 0 when none.
double difference(const IngredientItemModifierDataProps& row);

// The row counted in `toUnit` instead of `fromUnit`. With two recipe measures or more and another
// unit, the held quantity is turned by the two units' ratios (held x new ratio / old ratio, not
// rounded); when either ratio is missing or not above 0 the figure stays as it is. The counted
// quantity keeps its value and is read in the new unit.
IngredientItemModifierDataProps withMeasureUnit(const IngredientItemModifierDataProps& row, const QString& fromUnit,
                                                const QString& toUnit);

// A host's rows after a card reported `changed`: the first row of the same ingredient takes its
// held quantity, unit and counted quantity (an emptied count clears the row's); none when no row
// has that ingredient.
std::optional<std::vector<IngredientItemModifierDataProps>> takeOver(
    const std::vector<IngredientItemModifierDataProps>& rows, const IngredientItemModifierDataProps& changed);

// The rows whose ingredient name holds the query, regardless of letter case, in their order; all
// of them for an empty query.
std::vector<IngredientItemModifierDataProps> rowsNamed(const std::vector<IngredientItemModifierDataProps>& rows,
                                                       const QString& query);

}  // namespace IngredientItemModifierExt

namespace IngredientQuantityExtension {

// A new row for a stock entry: in the given unit, the held quantity the given one, else the
// entry's, else 0; name, id, SKU and recipe measures from the entry's ingredient.
IngredientItemModifierDataProps toIngredientItemModifierDataProps(const IngredientQuantityModel& quantity,
                                                                  const QString& measureUnitCode,
                                                                  std::optional<double> actualQty = std::nullopt,
                                                                  std::optional<double> inStockQty = std::nullopt);

}  // namespace IngredientQuantityExtension

}  // namespace pos::inventory
