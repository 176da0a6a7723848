#pragma once
// One counted (or picked) ingredient as the audit form and the lost-goods sheets keep it, and how
// such a row is made from a warehouse's stock entry or turned into a saved audit line.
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
// The saved line: the counted quantity 0 when none, the difference counted less held.
InventoryAuditItemModel toAuditItem(const IngredientItemModifierDataProps& row);
std::vector<InventoryAuditItemModel> toAuditItems(const std::vector<IngredientItemModifierDataProps>& rows);
// The index of the first row without a counted quantity; none when every row is counted.
std::optional<std::size_t> firstUncounted(const std::vector<IngredientItemModifierDataProps>& rows);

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

// The rows of an opened audit. With a line list: one row per line, in the lines' order, joined to
// the first stock entry of the same ingredient (its name, SKU and recipe measures; the held
// quantity from the stock, turned into the line's unit when the two units differ and both
// ratios are above 0, else the line's), the counted quantity and unit from the line. A line
// whose ingredient is not in the stock keeps its own figures. Without a line list: one uncounted
// row per stock entry, in the stock's order, with an empty unit.
std::vector<IngredientItemModifierDataProps> rowsOfAudit(const InventoryAuditModel& audit,
                                                         const std::vector<IngredientQuantityModel>& stock);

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
