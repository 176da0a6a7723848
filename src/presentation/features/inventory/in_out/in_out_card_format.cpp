#include "presentation/features/inventory/in_out/in_out_card_format.h"

#include "common/utils/money_format.h"
#include "generated/s.h"

#include <QHash>
#include <cmath>

namespace pos::inventory {

InOutKindLook inOutKindLook(const std::optional<QString>& transactionType, const S& s) {
    switch (transactionTypeFromString(transactionType)) {
    case TransactionTypeEnum::importFromVendorsToWarehouses:
    case TransactionTypeEnum::importFromLostToWarehouses:
    case TransactionTypeEnum::importFromOrderToWarehouses:
    case TransactionTypeEnum::importFromBalanceToWarehouses:
        return {s.invStockImport(), QStringLiteral("#13CE66"), QStringLiteral("south_west")};
    case TransactionTypeEnum::transferFromWarehousesToVendors:
    case TransactionTypeEnum::transferFromWarehousesToOrder:
        return {s.invStockExport(), QStringLiteral("#FF9800"), QStringLiteral("north_east")};
    case TransactionTypeEnum::transferFromWarehousesToWarehouses:
        return {s.invTransactionWarehouse(), QStringLiteral("#FB7331"), QStringLiteral("sync_alt")};
    case TransactionTypeEnum::transferFromWarehousesToDestruction:
        return {s.invTransactionDestruction(), QStringLiteral("#F16063"), QStringLiteral("delete_forever")};
    case TransactionTypeEnum::transferFromWarehousesToLost:
    case TransactionTypeEnum::transferFromLostToDestruction:
        return {s.invTransactionLost(), QStringLiteral("#9E9E9E"), QStringLiteral("delete_outline")};
    case TransactionTypeEnum::transferFromWarehousesToBalance:
        return {s.invTransactionBalance(), QStringLiteral("#009688"), QStringLiteral("balance")};
    case TransactionTypeEnum::unknown: break;
    }
    return {QString(), QStringLiteral("#7A838C"), QStringLiteral("help_outline")};
}

QString inOutNumberText(std::optional<double> value) {
    if (!value) return QStringLiteral("-");
    if (std::isfinite(*value) && *value == std::trunc(*value)) return QString::number(qint64(*value));
    return QString::number(*value, 'f', 2);
}

QString inOutQuantityText(const InOutTransactionItemModel& row) {
    return inOutNumberText(row.requestQuantity) + QLatin1Char(' ') + row.measureUnitCode.value_or(QString());
}

QString inOutCardDateText(const InOutTransactionItemModel& row) {
    const auto& date = row.transferDate ? row.transferDate : row.createdAt;
    if (!date) return QStringLiteral("-");
    // The wall-clock fields as the row carries them: UTC stays UTC, local stays local.
    const QDateTime shown = date->isUtc() ? date->toQDateTime().toUTC() : date->toQDateTime().toLocalTime();
    return shown.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

QString inOutOrderId(const std::optional<QString>& code) {
    static const QString kOrderPrefix = QStringLiteral("OrderNo-");
    if (!code || !code->contains(kOrderPrefix)) return {};
    QString out = *code;
    return out.remove(kOrderPrefix);
}

QString inOutUnitCostText(const InOutTransactionItemModel& row) { return formatCurrency(row.unitCost.value_or(0)); }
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
