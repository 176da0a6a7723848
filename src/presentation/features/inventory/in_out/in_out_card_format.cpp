#include "presentation/features/inventory/in_out/in_out_card_format.h"
#include "presentation/features/inventory/common/inventory_dates.h"

#include "common/utils/money_format.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/quantity_text.h"
#include "presentation/features/inventory/common/unit_cost_text.h"

#include <QHash>
#include <cmath>

namespace pos::inventory {

InOutKindLook inOutKindLook(const std::optional<QString>& transactionType, const S& s) {
    switch (transactionTypeFromString(transactionType)) {
    case TransactionTypeEnum::importFromVendorsToWarehouses:
    case TransactionTypeEnum::importFromLostToWarehouses:
    case TransactionTypeEnum::importFromOrderToWarehouses:
    case TransactionTypeEnum::importFromBalanceToWarehouses:
        return {s.invStockImport(), Tone::Positive, QStringLiteral("south_west")};
    case TransactionTypeEnum::transferFromWarehousesToVendors:
    case TransactionTypeEnum::transferFromWarehousesToOrder:
        return {s.invStockExport(), Tone::Transfer, QStringLiteral("north_east")};
    case TransactionTypeEnum::transferFromWarehousesToWarehouses:
        return {s.invTransactionWarehouse(), Tone::Brand, QStringLiteral("sync_alt")};
    case TransactionTypeEnum::transferFromWarehousesToDestruction:
        return {s.invTransactionDestruction(), Tone::Negative, QStringLiteral("delete_forever")};
    case TransactionTypeEnum::transferFromWarehousesToLost:
    case TransactionTypeEnum::transferFromLostToDestruction:
        return {s.invTransactionLost(), Tone::Loss, QStringLiteral("delete_outline")};
    case TransactionTypeEnum::transferFromWarehousesToBalance:
        return {s.invTransactionBalance(), Tone::Adjustment, QStringLiteral("balance")};
    case TransactionTypeEnum::unknown: break;
    }
    return {QString(), Tone::Muted, QStringLiteral("help_outline")};
}

QString inOutNumberText(std::optional<double> value) {
    if (!value) return QStringLiteral("-");
    if (std::isfinite(*value) && *value == std::trunc(*value)) return QString::number(qint64(*value));
    return QString::number(*value, 'f', 2);
}

QString inOutQuantityText(const InOutTransactionItemModel& row) {
    const std::optional<double> moved = row.actualQuantity ? row.actualQuantity : row.requestQuantity;
    const QString unit = row.measureUnitCode.value_or(QString());
    if (!moved) return unit.isEmpty() ? QStringLiteral("-") : QStringLiteral("- ") + unit;
    return quantityText(moved, unit);
}

bool inOutShowsMovedQuantity(const InOutTransactionItemModel& row) { return row.actualQuantity.has_value(); }

QString inOutCardDateText(const InOutTransactionItemModel& row) {
    const auto& date = row.transferDate ? row.transferDate : row.createdAt;
    if (!date) return QStringLiteral("-");
    return inventoryDateTimeText(*date);
}

QString inOutOrderId(const std::optional<QString>& code) {
    static const QString kOrderPrefix = QStringLiteral("OrderNo-");
    if (!code || !code->contains(kOrderPrefix)) return {};
    QString out = *code;
    return out.remove(kOrderPrefix);
}

// A small measure's cost keeps its decimals (0,015 đ a millilitre); the total is an amount as
// the request's list and detail write it, in the currency's own decimals (2,5 l at 15 đ is 38 đ).
QString inOutUnitCostText(const InOutTransactionItemModel& row) { return unitCostText(row.unitCost.value_or(0) / 100.0); }
QString inOutTotalText(const InOutTransactionItemModel& row) { return formatCurrency(row.total.value_or(0)); }

std::optional<DateTime> InOutCodeGroup::transferDate() const {
    if (transactions.empty()) return std::nullopt;
    const auto& first = transactions.front();
    return first.transferDate ? first.transferDate : first.createdAt;
}

std::vector<InOutCodeGroup> groupInOutByCode(const std::vector<InOutTransactionItemModel>& rows) {
    std::vector<InOutCodeGroup> groups;
    QHash<QString, std::size_t> at;
    for (const auto& row : rows) {
        QString key = row.code.value_or(QString()).trimmed();
        if (key.isEmpty()) key = QStringLiteral("-");
        const auto found = at.constFind(key);
        if (found == at.constEnd()) {
            at.insert(key, groups.size());
            groups.push_back({key, {row}});
        } else {
            groups[*found].transactions.push_back(row);
        }
    }
    return groups;
}

}  // namespace pos::inventory
