#pragma once
// The two stock tables of the shift (stock at its start and now), one row per ingredient in a
// measure unit the cashier can switch. A row starts on the unit remembered for its ingredient
// and table in the shift's stock lines (the printout's lines), else on the ingredient's first
// unit; switching writes the choice back to those lines, so a table built later for the same
// ingredient starts on it too, until the shift loads again.
#include "data/repositories/shift/shift.h"

#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace pos {

namespace ShiftStock {

// A table shows this many rows until expanded.
inline constexpr int kCollapsedRows = 10;

struct Row {
    QString ingredientId;
    QString name;
    std::vector<StockDetail> details;
    int selected = -1;  // the detail shown; -1 when none matches
    double quantity = 0;
    bool operator==(const Row&) const = default;
};

// The rows of one table (`isCurrent`: the current stock, else the start stock), as they start.
std::vector<Row> rows(const std::vector<IngredientStock>& items, const std::vector<IngredientStockToPrint>& lines,
                      bool isCurrent);
// Choosing the unit at `detailIndex` for `row`: the row shows that unit's amount and the line of
// its ingredient (if any) takes the unit and amount for that table. The unit already shown, or
// an index out of range, changes nothing: false.
bool chooseUnit(Row& row, int detailIndex, std::vector<IngredientStockToPrint>& lines, bool isCurrent);

// [{id, name, units: [text], unit, quantity: "1.5"}]; the first ten only unless `showAll`.
QVariantList toVariant(const std::vector<Row>& rows, bool showAll);

}  // namespace ShiftStock

}  // namespace pos
