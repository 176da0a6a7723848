#include "presentation/features/shift_management/sold/shift_mgm_sold.h"

#include "common/core/gadget_rows.h"
#include "generated/s.h"
#include "presentation/features/shift_management/common/shift_mgm_rows.h"

#include <QVariantMap>

namespace pos {

namespace ShiftMgmSold {

namespace {

SoldLine soldLineOf(const ShiftProduct& p) {
    return {p.name.value_or(QString()), QStringLiteral("x") + QString::number(p.quantity.value_or(0))};
}

QVariant soldLineVariant(const SoldLine& l) { return rowValue(ShiftMgmSoldLine{l.name, l.quantity}); }

const std::vector<IngredientStock>& stockListOf(const ShiftModel* shift, bool isCurrent) {
    static const std::vector<IngredientStock> kNoStock;
    if (!shift || !shift->stockLog) return kNoStock;
    const auto& list = isCurrent ? shift->stockLog->currentStock : shift->stockLog->startStock;
    return list ? *list : kNoStock;
}

}  // namespace

QString tabName(SoldType t) {
    const S& s = S::current();
    switch (t) {
    case SoldType::item: return s.soldItemTab();
    case SoldType::topping: return s.soldToppingTab();
    case SoldType::stock: return s.stockDetailsTab();
    }
    return {};
}

QList<KitTab> tabs() {
    QList<KitTab> out;
    int key = 0;
    for (SoldType t : {SoldType::item, SoldType::topping, SoldType::stock})
        out.push_back(KitTab{QString::number(key++), tabName(t)});
    return out;
}

std::vector<SoldCategory> categories(const ShiftModel* shift) {
    std::vector<SoldCategory> out;
    if (!shift) return out;
    for (const auto& c : shift->categories) {
        if (c.products.empty()) continue;
        SoldCategory category{c.name.value_or(QString()), {}};
        category.products.reserve(c.products.size());
        for (const auto& p : c.products) category.products.push_back(soldLineOf(p));
        out.push_back(std::move(category));
    }
    return out;
}

std::vector<SoldLine> toppings(const ShiftModel* shift) {
    std::vector<SoldLine> out;
    if (!shift) return out;
    out.reserve(shift->toppings.size());
    for (const auto& p : shift->toppings) out.push_back(soldLineOf(p));
    return out;
}

QVariantList toVariant(const std::vector<SoldCategory>& categories) {
    QVariantList out;
    for (const auto& c : categories) {
        QVariantList products;
        for (const auto& p : c.products) products.push_back(soldLineVariant(p));
        out.push_back(rowValue(ShiftMgmSoldCategory{c.name, products}));
    }
    return out;
}

QVariantList toVariant(const std::vector<SoldLine>& lines) {
    QVariantList out;
    for (const auto& l : lines) out.push_back(soldLineVariant(l));
    return out;
}

void StockPanel::reset(const ShiftModel* shift, const std::vector<IngredientStockToPrint>& stockPrint) {
    startItems_ = stockListOf(shift, false);
    currentItems_ = stockListOf(shift, true);
    lines_ = stockPrint;
    start_ = ShiftStock::rows(startItems_, lines_, false);
    current_ = ShiftStock::rows(currentItems_, lines_, true);
    startExpanded_ = currentExpanded_ = false;
}

bool StockPanel::chooseUnit(bool isCurrent, int row, int unit) {
    auto& rows = isCurrent ? current_ : start_;
    if (row < 0 || row >= static_cast<int>(rows.size())) return false;
    return ShiftStock::chooseUnit(rows[static_cast<size_t>(row)], unit, lines_, isCurrent);
}

void StockPanel::toggleExpanded(bool isCurrent) {
    bool& expanded = isCurrent ? currentExpanded_ : startExpanded_;
    expanded = !expanded;
    if (!expanded) return;
    auto& rows = isCurrent ? current_ : start_;
    const auto& items = isCurrent ? currentItems_ : startItems_;
    if (items.size() <= static_cast<size_t>(ShiftStock::kCollapsedRows)) return;
    const std::vector<IngredientStock> later(items.begin() + ShiftStock::kCollapsedRows, items.end());
    auto fresh = ShiftStock::rows(later, lines_, isCurrent);
    std::move(fresh.begin(), fresh.end(), rows.begin() + ShiftStock::kCollapsedRows);
}

}  // namespace ShiftMgmSold

}  // namespace pos
