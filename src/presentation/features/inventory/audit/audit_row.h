#pragma once
// One row of the audit list as it shows: the rules of its three actions, the warehouse it names,
// its difference total and the texts and colours of its card.
#include "data/models/inventory/audit_models.h"
#include "data/models/inventory/master_data.h"

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <optional>
#include <vector>

namespace pos::inventory {

// A balanced audit cannot be deleted (an audit without a status can).
bool auditCanDelete(const AuditModel& audit);
// Not balanced, and its warehouse in the list (when there) not deleted; the audit's own copy of
// the warehouse is not consulted.
bool auditCanModify(const AuditModel& audit, const std::vector<WarehouseModel>& warehouses);
// A success audit whose warehouse in the list (when there) is not deleted, with items, every one
// of them active.
bool auditCanBalance(const AuditModel& audit, const std::vector<WarehouseModel>& warehouses);

struct AuditRowWarehouse {
    QString name;
    bool deleted = false;
};
// The list's warehouse name, else the audit's own copy's; none for an empty name. Deleted when
// either of the two is.
std::optional<AuditRowWarehouse> auditRowWarehouse(const AuditModel& audit, const std::vector<WarehouseModel>& warehouses);
// The items' differences (absent as 0, each rounded to 2 decimals) summed per unit, each sum in
// its unit and the shop language's decimals: "3 kg", "-500 ml · -0,5 kg", "0" for no item.
QString auditDifferenceTotal(const AuditModel& audit);
// Whether every unit's difference sums to nothing.
bool auditDifferenceIsZero(const AuditModel& audit);
// A chip's text: cut to its first 28 characters and "…".
QString auditChipText(const QString& text);

// The card of a row (typed for QML, see common/core/gadget_rows.h); tone is its status's
// int(pos::Tone).
struct AuditRowCard {
    Q_GADGET
    QML_VALUE_TYPE(auditRowCard)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString statusKey MEMBER statusKey FINAL)
    Q_PROPERTY(QString statusTitle MEMBER statusTitle FINAL)
    Q_PROPERTY(int tone MEMBER tone FINAL)
    Q_PROPERTY(bool warehouseShown MEMBER warehouseShown FINAL)
    Q_PROPERTY(QString warehouseText MEMBER warehouseText FINAL)
    Q_PROPERTY(bool warehouseDeleted MEMBER warehouseDeleted FINAL)
    Q_PROPERTY(QString createdText MEMBER createdText FINAL)
    Q_PROPERTY(QString itemsText MEMBER itemsText FINAL)
    Q_PROPERTY(QString differenceText MEMBER differenceText FINAL)
    Q_PROPERTY(bool differenceZero MEMBER differenceZero FINAL)
    Q_PROPERTY(QString balanceText MEMBER balanceText FINAL)
    Q_PROPERTY(bool canModify MEMBER canModify FINAL)
    Q_PROPERTY(bool canBalance MEMBER canBalance FINAL)
    Q_PROPERTY(bool canDelete MEMBER canDelete FINAL)
public:
    QString id;
    QString name;
    QString statusKey;
    QString statusTitle;
    int tone = 0;
    bool warehouseShown = false;
    QString warehouseText;
    bool warehouseDeleted = false;
    QString createdText;
    QString itemsText;
    QString differenceText;
    bool differenceZero = false;
    QString balanceText;
    bool canModify = false;
    bool canBalance = false;
    bool canDelete = false;
    bool operator==(const AuditRowCard&) const = default;
};
AuditRowCard auditRowCard(const AuditModel& audit, const std::vector<WarehouseModel>& warehouses);

}  // namespace pos::inventory
