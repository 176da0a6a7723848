#include "presentation/features/inventory/audit/audit_counted_rows.h"

#include <QHash>

namespace pos::inventory::IngredientItemModifierExt {

InventoryAuditItemModel toAuditItem(const IngredientItemModifierDataProps& row) {
    InventoryAuditItemModel item;
    item.ingredientId = row.ingredientId;
    item.inStockQty = row.inStockQty;
    item.actualQty = row.actualQty.value_or(0);
    item.differenceQty = difference(row);
    item.measureUnitCode = row.measureUnitCode;
    return item;
}

std::vector<InventoryAuditItemModel> toAuditItems(const std::vector<IngredientItemModifierDataProps>& rows) {
    std::vector<InventoryAuditItemModel> items;
    items.reserve(rows.size());
    for (const auto& row : rows) items.push_back(toAuditItem(row));
    return items;
}

std::optional<std::size_t> firstUncounted(const std::vector<IngredientItemModifierDataProps>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].actualQty) return i;
    return std::nullopt;
}

namespace {
// The ratio of a unit among a stock entry's recipe measures, when it is above 0.
std::optional<double> stockRatioOf(const IngredientQuantityModel& quantity, const QString& unitCode) {
    if (!quantity.ingredient || !quantity.ingredient->recipeMeasures) return std::nullopt;
    for (const auto& measure : *quantity.ingredient->recipeMeasures) {
        if (measure.measureUnitCode.value_or(QString()) != unitCode) continue;
        if (measure.ratio && *measure.ratio > 0) return measure.ratio;
        return std::nullopt;
    }
    return std::nullopt;
}

// The stock's held quantity in the line's unit; none when it cannot be told.
std::optional<double> heldInUnitOf(const IngredientQuantityModel& quantity, const QString& lineUnit) {
    if (!quantity.inStockQty) return std::nullopt;
    const QString stockUnit = quantity.measureUnitCode.value_or(QString());
    if (lineUnit.isEmpty() || stockUnit.isEmpty() || stockUnit == lineUnit) return quantity.inStockQty;
    const auto from = stockRatioOf(quantity, stockUnit);
    const auto to = stockRatioOf(quantity, lineUnit);
    if (!from || !to) return std::nullopt;
    return *quantity.inStockQty * *to / *from;
}
}  // namespace

std::vector<IngredientItemModifierDataProps> rowsOfAudit(const InventoryAuditModel& audit,
                                                         const std::vector<IngredientQuantityModel>& stock) {
    std::vector<IngredientItemModifierDataProps> rows;
    if (!audit.inventoryAuditItems) {
        rows.reserve(stock.size());
        for (const auto& quantity : stock)
            rows.push_back(IngredientQuantityExtension::toIngredientItemModifierDataProps(quantity, QString()));
        return rows;
    }
    QHash<QString, const IngredientQuantityModel*> byIngredient;
    byIngredient.reserve(qsizetype(stock.size()));
    for (const auto& quantity : stock) {
        const QString id = quantity.ingredientId.value_or(QString());
        if (!byIngredient.contains(id)) byIngredient.insert(id, &quantity);
    }
    const auto& lines = *audit.inventoryAuditItems;
    rows.reserve(lines.size());
    for (const auto& line : lines) {
        const QString id = line.ingredientId.value_or(QString());
        const QString unit = line.measureUnitCode.value_or(QString());
        const auto found = byIngredient.constFind(id);
        IngredientItemModifierDataProps row;
        if (found != byIngredient.constEnd()) {
            row = IngredientQuantityExtension::toIngredientItemModifierDataProps(**found, unit);
            const auto held = heldInUnitOf(**found, unit);
            row.inStockQty = held ? *held : line.inStockQty.value_or(0);
        } else {
            row.inStockQty = line.inStockQty.value_or(0);
            row.measureUnitCode = unit;
            row.ingredientId = id;
        }
        row.actualQty = line.actualQty;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace pos::inventory::IngredientItemModifierExt
