#include "presentation/features/inventory/audit/audit_row.h"
#include "presentation/features/inventory/common/inventory_dates.h"

#include "common/core/clock.h"
#include "common/utils/date_time_utils.h"
#include "generated/s.h"
#include "presentation/features/inventory/audit/audit_detail_lines.h"
#include "presentation/features/inventory/common/quantity_text.h"

#include <QHash>
#include <cmath>

namespace pos::inventory {

namespace {

const WarehouseModel* listWarehouseOf(const AuditModel& audit, const std::vector<WarehouseModel>& warehouses) {
    for (const WarehouseModel& w : warehouses)
        if (w.id == audit.warehouseId) return &w;
    return nullptr;
}

bool listWarehouseDeleted(const AuditModel& audit, const std::vector<WarehouseModel>& warehouses) {
    const WarehouseModel* w = listWarehouseOf(audit, warehouses);
    return w && w->deletedAt.has_value();
}

QString auditRowDate(const DateTime& at) { return inventoryDateTimeText(at); }

}  // namespace

bool auditCanDelete(const AuditModel& audit) { return audit.status != StatusAuditEnum::balance; }

bool auditCanModify(const AuditModel& audit, const std::vector<WarehouseModel>& warehouses) {
    if (audit.status == StatusAuditEnum::balance) return false;
    return !listWarehouseDeleted(audit, warehouses);
}

bool auditCanBalance(const AuditModel& audit, const std::vector<WarehouseModel>& warehouses) {
    if (audit.status != StatusAuditEnum::success) return false;
    if (listWarehouseDeleted(audit, warehouses)) return false;
    if (!audit.inventoryAuditItems || audit.inventoryAuditItems->empty()) return false;
    for (const AuditItemModel& item : *audit.inventoryAuditItems)
        if (item.active != true) return false;
    return true;
}

std::optional<AuditRowWarehouse> auditRowWarehouse(const AuditModel& audit, const std::vector<WarehouseModel>& warehouses) {
    const WarehouseModel* listed = listWarehouseOf(audit, warehouses);
    QString name;
    if (listed && listed->name) name = *listed->name;
    else if (audit.warehouse && audit.warehouse->name) name = *audit.warehouse->name;
    if (name.isEmpty()) return std::nullopt;
    const bool deleted = (listed && listed->deletedAt) || (audit.warehouse && audit.warehouse->deletedAt);
    return AuditRowWarehouse{name, deleted};
}

bool auditDifferenceIsZero(const AuditModel& audit) {
    QHash<QString, double> sums;
    if (audit.inventoryAuditItems)
        for (const AuditItemModel& item : *audit.inventoryAuditItems)
            sums[item.measureUnitCode.value_or(QString())] += item.differenceQty.value_or(0);
    // As the total shows them: each unit's sum to two decimals.
    for (double sum : std::as_const(sums))
        if (std::round(sum * 100.0) != 0) return false;
    return true;
}

QString auditDifferenceTotal(const AuditModel& audit) {
    std::vector<UnitQuantity> lines;
    if (audit.inventoryAuditItems)
        for (const AuditItemModel& item : *audit.inventoryAuditItems)
            lines.push_back({item.differenceQty.value_or(0), item.measureUnitCode.value_or(QString())});
    return perUnitTotalText(lines, 2);
}

QString auditChipText(const QString& text) {
    return text.size() > 28 ? text.left(28) + QStringLiteral("…") : text;
}

AuditRowCard auditRowCard(const AuditModel& audit, const std::vector<WarehouseModel>& warehouses) {
    const S& s = S::current();
    QString key;
    if (audit.status) key = value(*audit.status);
    const auto warehouse = auditRowWarehouse(audit, warehouses);
    const QString difference = auditDifferenceTotal(audit);
    const int items = audit.inventoryAuditItems ? static_cast<int>(audit.inventoryAuditItems->size()) : 0;
    return AuditRowCard{
        audit.id.value_or(QString()),
        audit.name.value_or(QStringLiteral("—")),
        key,
        audit.status ? title(*audit.status, s) : QString(),
        int(auditStatusTone(audit.status)),
        warehouse.has_value(),
        warehouse ? auditChipText(warehouse->name) : QString(),
        warehouse && warehouse->deleted,
        auditChipText(auditRowDate(audit.createdAt.value_or(appClock().now()))),
        auditChipText(s.numberIngredients(items)),
        // A figure is never cut: a cut total of several units would read as another figure.
        s.differenceValue() + QStringLiteral(": ") + difference,
        auditDifferenceIsZero(audit),
        audit.balanceDate ? auditChipText(auditRowDate(*audit.balanceDate)) : QString(),
        auditCanModify(audit, warehouses),
        auditCanBalance(audit, warehouses),
        auditCanDelete(audit)};
}

}  // namespace pos::inventory
