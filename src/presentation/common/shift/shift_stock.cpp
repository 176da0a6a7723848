#include "presentation/common/shift/shift_stock.h"

#include "common/core/gadget_rows.h"
#include "common/utils/number_format.h"

#include <QHash>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>

namespace pos {

namespace ShiftStock {

namespace {

IngredientStockToPrint* lineOf(std::vector<IngredientStockToPrint>& lines, const QString& id) {
    for (auto& l : lines)
        if (l.ingredientId.value_or(QString()) == id) return &l;
    return nullptr;
}

}  // namespace

std::vector<Row> rows(const std::vector<IngredientStock>& items, const std::vector<IngredientStockToPrint>& lines,
                      bool isCurrent) {
    std::vector<Row> out;
    out.reserve(items.size());
    // The first line of each ingredient, found by its id (a shop may hold thousands).
    QHash<QString, const IngredientStockToPrint*> lineById;
    lineById.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& l : lines) {
        const QString id = l.ingredientId.value_or(QString());
        if (!lineById.contains(id)) lineById.insert(id, &l);
    }
    for (const auto& item : items) {
        Row r;
        r.ingredientId = item.ingredientId.value_or(QString());
        r.name = item.ingredientName.value_or(QString());
        r.details = item.stockDetail.value_or(std::vector<StockDetail>{});
        const IngredientStockToPrint* line = lineById.value(r.ingredientId, nullptr);
        if (line) {
            const std::optional<QString>& amount = isCurrent ? line->currentAmount : line->startAmount;
            const std::optional<QString>& unit = isCurrent ? line->currentUnitName : line->startUnitName;
            r.quantity = amount.value_or(QString()).toDouble();
            if (!unit) {
                r.selected = r.details.empty() ? -1 : 0;
            } else {
                for (size_t i = 0; i < r.details.size(); ++i)
                    if (r.details[i].unitName == unit) {
                        r.selected = static_cast<int>(i);
                        break;
                    }
            }
        } else {
            r.quantity = r.details.empty() ? 0 : r.details.front().amount.value_or(0);
            r.selected = r.details.empty() ? -1 : 0;
        }
        out.push_back(std::move(r));
    }
    return out;
}

bool chooseUnit(Row& row, int detailIndex, std::vector<IngredientStockToPrint>& lines, bool isCurrent) {
    if (detailIndex < 0 || detailIndex >= static_cast<int>(row.details.size())) return false;
    const StockDetail& chosen = row.details[static_cast<size_t>(detailIndex)];
    if (row.selected >= 0 && row.details[static_cast<size_t>(row.selected)].unitCode == chosen.unitCode) return false;
    if (IngredientStockToPrint* line = lineOf(lines, row.ingredientId)) {
        const QString amount = toQuantityFormat(chosen.amount.value_or(0));
        *line = isCurrent ? line->copyWith({.currentUnitName = chosen.unitName, .currentAmount = amount})
                          : line->copyWith({.startUnitName = chosen.unitName, .startAmount = amount});
    }
    row.quantity = chosen.amount.value_or(0);
    row.selected = detailIndex;
    return true;
}

QVariantList toVariant(const std::vector<Row>& rows, bool showAll) {
    QVariantList out;
    const size_t n = showAll ? rows.size() : std::min(rows.size(), static_cast<size_t>(kCollapsedRows));
    for (size_t i = 0; i < n; ++i) {
        const Row& r = rows[i];
        QStringList units;
        for (const auto& d : r.details) units << d.unitName.value_or(QString());
        out.push_back(rowValue(ShiftStockLine{r.ingredientId, r.name, units, r.selected >= 0 ? units.at(r.selected) : QString(),
                                              toQuantityFormat(r.quantity)}));
    }
    return out;
}

}  // namespace ShiftStock

}  // namespace pos
