#include "presentation/features/inventory/lost_goods/lost_goods_rows.h"
#include "presentation/features/inventory/common/inventory_dates.h"

#include "common/core/clock.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/number_format.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/quantity_text.h"

#include <cmath>

namespace pos::inventory {

QString lostReportTimeText(const LostReportModel& report) {
    const DateTime at = report.createdAt ? *report.createdAt : appClock().now();
    return inventoryDateTimeText(at);
}

QString lostTransactionQuantityText(double quantity) {
    if (!std::isfinite(quantity)) return QStringLiteral("0.0");
    QString text = QString::number(quantity, 'f', 6);
    // Trailing zeros go, one digit after the point stays.
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0"))) text.chop(1);
    return text;
}

int LostReportRowModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QHash<int, QByteArray> LostReportRowModel::roleNames() const {
    return {{ReportIdRole, "reportId"},
            {IngredientNameRole, "ingredientName"},
            {WarehouseNameRole, "warehouseName"},
            {WarehouseDeletedRole, "warehouseDeleted"},
            {TimeTextRole, "timeText"},
            {ByTextRole, "byText"},
            {QuantityTextRole, "quantityText"},
            {UnitNameRole, "unitName"},
            {BalanceableRole, "balanceable"},
            {IsFirstRole, "isFirst"},
            {IsLastRole, "isLast"}};
}

QVariant LostReportRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(rows_.size())) return {};
    const Row& row = rows_[std::size_t(index.row())];
    const LostReportModel& r = row.report;
    switch (role) {
    case ReportIdRole: return r.id.value_or(QString());
    case IngredientNameRole: return r.ingredient ? r.ingredient->name.value_or(QString()) : QString();
    case WarehouseNameRole: return r.warehouse ? r.warehouse->name.value_or(QString()) : QString();
    case WarehouseDeletedRole: return r.warehouse && r.warehouse->deletedAt.has_value();
    case TimeTextRole: return row.timeText;
    case ByTextRole: return S::current().by() + QLatin1Char(' ') + r.createdByName.value_or(QString());
    case QuantityTextRole: return quantityText(r.qtyLost.value_or(0));
    case UnitNameRole: return r.unit ? r.unit->name.value_or(QString()) : QString();
    case BalanceableRole: return LostReportModelExt::hasActiveWarehouse(r);
    case IsFirstRole: return index.row() == 0;
    case IsLastRole: return index.row() == int(rows_.size()) - 1;
    default: return {};
    }
}

void LostReportRowModel::show(const std::vector<LostReportModel>& rows) {
    auto made = [](const LostReportModel& r) { return Row{r, lostReportTimeText(r)}; };
    bool continues = !rows_.empty() && rows.size() > rows_.size();
    for (std::size_t i = 0; continues && i < rows_.size(); ++i) continues = rows_[i].report == rows[i];
    if (continues) {
        const int first = int(rows_.size());
        beginInsertRows({}, first, int(rows.size()) - 1);
        for (std::size_t i = rows_.size(); i < rows.size(); ++i) rows_.push_back(made(rows[i]));
        endInsertRows();
        // The row that was last no longer is.
        const QModelIndex before = index(first - 1);
        Q_EMIT dataChanged(before, before, {IsLastRole});
        return;
    }
    beginResetModel();
    rows_.clear();
    rows_.reserve(rows.size());
    for (const auto& r : rows) rows_.push_back(made(r));
    endResetModel();
}

const LostReportModel* LostReportRowModel::find(const QString& id) const {
    for (const Row& row : rows_)
        if (row.report.id.value_or(QString()) == id) return &row.report;
    return nullptr;
}

}  // namespace pos::inventory
