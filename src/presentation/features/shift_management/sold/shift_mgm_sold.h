#pragma once
// What the sold-items panel of the shift-management home shows, worked out from the shift report:
// the products sold by category, the add-ons sold, and the two stock tables (at the start of the
// shift and now) whose measure unit the manager can switch per ingredient.
//
// The stock tables keep the chosen units in their own copy of the holder's stock-print rows: the
// holder's rows stay as the load made them, and a new load of the shift starts every table over
// on the first unit of each ingredient.
#include "data/repositories/shift/shift_management.h"
#include "presentation/common/shift/shift_stock.h"
#include "ui_core/widgets/kit_rows.h"

#include <QString>
#include <QVariantList>
#include <vector>

namespace pos {

namespace ShiftMgmSold {

// The tabs of the panel, in order; a tab's key is its position written as a number.
enum class SoldType { item, topping, stock };
QString tabName(SoldType t);  // in the current language
QList<KitTab> tabs();         // keys "0", "1", "2"

struct SoldLine {
    QString name;
    QString quantity;  // "x14", "x0" when the report gives none
    bool operator==(const SoldLine&) const = default;
};
struct SoldCategory {
    QString name;
    std::vector<SoldLine> products;
    bool operator==(const SoldCategory&) const = default;
};
// The categories that sold something, in the order received (one without products is left out).
std::vector<SoldCategory> categories(const ShiftModel* shift);
std::vector<SoldLine> toppings(const ShiftModel* shift);

QVariantList toVariant(const std::vector<SoldCategory>& categories);  // [{name, products: [{name, quantity}]}]
QVariantList toVariant(const std::vector<SoldLine>& lines);           // [{name, quantity}]

// The two stock tables.
class StockPanel {
public:
    // Both tables as a fresh load shows them: the units the holder's rows name (the first unit of
    // each ingredient), nothing expanded.
    void reset(const ShiftModel* shift, const std::vector<IngredientStockToPrint>& stockPrint);

    bool empty() const { return start_.empty() && current_.empty(); }
    const std::vector<ShiftStock::Row>& rows(bool isCurrent) const { return isCurrent ? current_ : start_; }
    const std::vector<IngredientStockToPrint>& lines() const { return lines_; }
    bool expanded(bool isCurrent) const { return isCurrent ? currentExpanded_ : startExpanded_; }

    // The unit at `unit` for the row at `row`; false when nothing changes (the unit shown, another
    // unit of the same code, or a position out of range).
    bool chooseUnit(bool isCurrent, int row, int unit);
    // "More" and "Less". The rows past the first ten are shown anew on "More", from the units the
    // panel remembers for their ingredients.
    void toggleExpanded(bool isCurrent);

private:
    std::vector<IngredientStock> startItems_, currentItems_;
    std::vector<ShiftStock::Row> start_, current_;
    std::vector<IngredientStockToPrint> lines_;
    bool startExpanded_ = false;
    bool currentExpanded_ = false;
};

}  // namespace ShiftMgmSold

}  // namespace pos
