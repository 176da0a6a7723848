#pragma once
// The two stock tables of the shift (stock at its start and now), one row per ingredient in a
// measure unit the cashier can switch. A row starts on the unit remembered for its ingredient
// and table in the shift's stock lines (the printout's lines), else on the ingredient's first
// unit; switching writes the choice back to those lines, so a table built later for the same
// ingredient starts on it too, until the shift loads again.
#include "data/repositories/shift/shift.h"

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace pos {

// One ingredient of the stock table as QML reads it (typed, see common/core/gadget_rows.h): its
// units to choose from and the one chosen.
struct ShiftStockLine {
    Q_GADGET
    QML_VALUE_TYPE(shiftStockLine)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QStringList units MEMBER units FINAL)
    Q_PROPERTY(QString unit MEMBER unit FINAL)
    Q_PROPERTY(QString quantity MEMBER quantity FINAL)
public:
    QString id;
    QString name;
    QStringList units;
    QString unit;
    QString quantity;
    bool operator==(const ShiftStockLine&) const = default;
};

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
