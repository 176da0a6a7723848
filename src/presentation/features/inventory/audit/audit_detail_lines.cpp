#include "presentation/features/inventory/audit/audit_detail_lines.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/number_format.h"
#include "presentation/features/inventory/common/quantity_text.h"

#include <QHash>
#include <array>
#include <charconv>
#include <cmath>

namespace pos::inventory {

namespace {
const WarehouseModel* listedWarehouse(const InventoryAuditModel& audit, const std::vector<WarehouseModel>& warehouses) {
    for (const auto& w : warehouses)
        if (w.id == audit.warehouseId) return &w;
    return nullptr;
}

bool warehouseInPlace(const InventoryAuditModel& audit, const std::vector<WarehouseModel>& warehouses) {
    const WarehouseModel* w = listedWarehouse(audit, warehouses);
    return w && !w->deletedAt;
}

std::optional<StatusAuditEnum> statusOf(const InventoryAuditModel& audit) {
    return audit.status ? statusAuditFromValue(*audit.status) : std::nullopt;
}
}  // namespace

namespace AuditDetailRules {

bool checkCanModify(const std::optional<InventoryAuditModel>& audit, const std::vector<WarehouseModel>& warehouses) {
    if (!audit) return false;
    if (statusOf(*audit) == StatusAuditEnum::balance) return false;
    return warehouseInPlace(*audit, warehouses);
}

bool checkCanBalance(const std::optional<InventoryAuditModel>& audit, const std::vector<WarehouseModel>& warehouses) {
    if (!audit) return false;
    if (statusOf(*audit) != StatusAuditEnum::success) return false;
    return warehouseInPlace(*audit, warehouses);
}

StatusAuditEnum shownStatus(const InventoryAuditModel& audit) { return statusOf(audit).value_or(StatusAuditEnum::draft); }

}  // namespace AuditDetailRules

Tone auditStatusTone(std::optional<StatusAuditEnum> status) {
    if (!status) return Tone::Muted;
    switch (*status) {
    case StatusAuditEnum::draft: return Tone::Action;
    case StatusAuditEnum::success: return Tone::Highlight;
    case StatusAuditEnum::balance: return Tone::Positive;
    }
    return Tone::Muted;
}

namespace {
QString auditFigureMarked(std::optional<double> value, QChar decimalMark) {
    if (!value || !std::isfinite(*value)) return QStringLiteral("--");
    const double rounded = std::round(*value * 100.0) / 100.0;  // halves away from zero
    return quantityText(rounded, decimalMark);
}
}  // namespace

QString auditFigureText(std::optional<double> value) { return auditFigureMarked(value, quantityDecimalMark()); }

QString auditLineUnitTitle(const InventoryAuditItemModel& item, const IngredientQuantityModel* quantity) {
    if (!quantity || !quantity->ingredient || !quantity->ingredient->recipeMeasures) return {};
    const auto& measures = *quantity->ingredient->recipeMeasures;
    const auto unitName = [](const lost_report::IngredientRecipeMeasureDetailModel& m) {
        return m.measureUnit ? m.measureUnit->name.value_or(QString()) : QString();
    };
    if (measures.size() == 1) return unitName(measures.front());
    if (measures.empty()) return {};
    const QString code = item.measureUnitCode.value_or(QString());
    for (const auto& m : measures)
        if (m.measureUnitCode.value_or(QString()) == code) return unitName(m);
    logger(lcUi()).e(QStringLiteral("Audit line of %1: no recipe measure of unit \"%2\"")
                         .arg(item.ingredientId.value_or(QString()), code));
    return {};
}

namespace {
QString lineFigure(std::optional<double> v, QChar decimalMark) {
    return v ? quantityText(*v, decimalMark) : QStringLiteral("--");
}
}  // namespace

std::vector<AuditDetailLine> auditDetailLines(const InventoryAuditModel& audit, const std::vector<IngredientQuantityModel>& stock) {
    std::vector<AuditDetailLine> out;
    if (!audit.inventoryAuditItems) return out;
    QHash<QString, const IngredientQuantityModel*> byIngredient;
    byIngredient.reserve(qsizetype(stock.size()));
    for (const auto& q : stock)
        if (q.ingredientId && !byIngredient.contains(*q.ingredientId)) byIngredient.insert(*q.ingredientId, &q);
    out.reserve(audit.inventoryAuditItems->size());
    // The shop language's decimal mark, read once for all the figures.
    const QChar mark = quantityDecimalMark();
    for (const auto& item : *audit.inventoryAuditItems) {
        AuditDetailLine line;
        line.ingredientId = item.ingredientId.value_or(QString());
        const IngredientQuantityModel* quantity = item.ingredientId ? byIngredient.value(*item.ingredientId) : nullptr;
        line.inStockText = lineFigure(item.inStockQty, mark);
        line.actualText = lineFigure(item.actualQty, mark);
        line.differenceText = lineFigure(item.differenceQty, mark);
        if (quantity) {
            line.expandable = true;
            line.unitTitle = auditLineUnitTitle(item, quantity);
            const auto& ingredient = quantity->ingredient;
            line.name = ingredient ? ingredient->name.value_or(QString()) : QString();
            const QString sku = ingredient ? ingredient->sku.value_or(QString()) : QString();
            line.subtitle = sku.isEmpty() ? line.unitTitle : sku + QStringLiteral(" | ") + line.unitTitle;
            line.stockInText = auditFigureMarked(quantity->inStockQty, mark);
            line.lostText = auditFigureMarked(quantity->lostQty, mark);
            line.requestedText = auditFigureMarked(quantity->requestedQty, mark);
            line.defectiveText = auditFigureMarked(quantity->defectiveQty, mark);
        }
        out.push_back(std::move(line));
    }
    return out;
}

namespace {
template <class Field>
QString auditSumText(const std::optional<InventoryAuditModel>& audit, Field field) {
    std::vector<UnitQuantity> lines;
    if (audit && audit->inventoryAuditItems)
        for (const auto& item : *audit->inventoryAuditItems)
            lines.push_back({item.*field, item.measureUnitCode.value_or(QString())});
    return perUnitTotalText(lines);
}
}  // namespace

QString auditTotalActualText(const std::optional<InventoryAuditModel>& audit) {
    return auditSumText(audit, &InventoryAuditItemModel::actualQty);
}

QString auditTotalDifferenceText(const std::optional<InventoryAuditModel>& audit) {
    return auditSumText(audit, &InventoryAuditItemModel::differenceQty);
}

int AuditDetailLineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(lines_.size()); }

bool AuditDetailLineModel::isExpanded(int row) const {
    if (row < 0 || row >= int(lines_.size())) return false;
    const AuditDetailLine& line = lines_[size_t(row)];
    return line.expandable && expanded_.contains(line.ingredientId);
}

QVariant AuditDetailLineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(lines_.size())) return {};
    const AuditDetailLine& l = lines_[size_t(index.row())];
    switch (role) {
    case IngredientIdRole: return l.ingredientId;
    case NameRole: return l.name;
    case SubtitleRole: return l.subtitle;
    case InStockRole: return l.inStockText;
    case ActualRole: return l.actualText;
    case DifferenceRole: return l.differenceText;
    case ExpandableRole: return l.expandable;
    case ExpandedRole: return isExpanded(index.row());
    case UnitTitleRole: return l.unitTitle;
    case StockInRole: return l.stockInText;
    case LostRole: return l.lostText;
    case RequestedRole: return l.requestedText;
    case DefectiveRole: return l.defectiveText;
    default: return {};
    }
}

QHash<int, QByteArray> AuditDetailLineModel::roleNames() const {
    return {{IngredientIdRole, "ingredientId"}, {NameRole, "name"},           {SubtitleRole, "subtitle"},
            {InStockRole, "inStock"},           {ActualRole, "actual"},       {DifferenceRole, "difference"},
            {ExpandableRole, "expandable"},     {ExpandedRole, "expanded"},   {UnitTitleRole, "unitTitle"},
            {StockInRole, "stockIn"},           {LostRole, "lost"},           {RequestedRole, "requested"},
            {DefectiveRole, "defective"}};
}

void AuditDetailLineModel::show(std::vector<AuditDetailLine> lines) {
    // A flag outlives its line only while a line of that ingredient stays.
    QSet<QString> kept;
    for (const auto& l : lines)
        if (l.expandable && expanded_.contains(l.ingredientId)) kept.insert(l.ingredientId);
    expanded_ = std::move(kept);
    bool sameIds = lines.size() == lines_.size();
    for (size_t i = 0; sameIds && i < lines.size(); ++i) sameIds = lines[i].ingredientId == lines_[i].ingredientId;
    if (!sameIds) {
        beginResetModel();
        lines_ = std::move(lines);
        endResetModel();
        Q_EMIT countChanged();
        return;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == lines_[i]) continue;
        lines_[i] = std::move(lines[i]);
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at);
    }
}

void AuditDetailLineModel::toggle(int row) {
    if (row < 0 || row >= int(lines_.size()) || !lines_[size_t(row)].expandable) return;
    const QString& id = lines_[size_t(row)].ingredientId;
    if (expanded_.contains(id))
        expanded_.remove(id);
    else
        expanded_.insert(id);
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, {ExpandedRole});
}

}  // namespace pos::inventory
