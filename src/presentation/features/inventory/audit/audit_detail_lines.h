#pragma once
// What the audit detail shows of one audit: whether it may still be edited or balanced (its own
// rules, stricter than the list row's: a warehouse missing from the section's list forbids both,
// and balancing does not look at the items), the status colours, the figures of its lines and
// of the stock breakdown, and the lines as the screen's list model.
#include "data/models/inventory/audit_models.h"
#include "shell/theme/theme.h"

#include <QAbstractListModel>
#include <QColor>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace pos::inventory {

namespace AuditDetailRules {
// False without an audit, for a balanced one, and when its warehouse is missing from
// `warehouses` or deleted; a status that names no member does not forbid editing.
bool checkCanModify(const std::optional<InventoryAuditModel>& audit, const std::vector<WarehouseModel>& warehouses);
// Only a finished ("success") audit whose warehouse is listed and not deleted.
bool checkCanBalance(const std::optional<InventoryAuditModel>& audit, const std::vector<WarehouseModel>& warehouses);
// The status the badge shows: a text that names no member reads as a draft.
StatusAuditEnum shownStatus(const InventoryAuditModel& audit);
}  // namespace AuditDetailRules

// The status's tone (its text and badge ground), the same on the list and the detail; muted for none.
Tone auditStatusTone(std::optional<StatusAuditEnum> status);

// A stock figure: "--" when absent, else rounded to two decimals, written as a quantity in the
// shop language's decimals ("40", "2,5", "-3" in Vietnamese; "2.46" in English).
QString auditFigureText(std::optional<double> value);

// The unit a line is counted in, named from its stock entry's recipe measures: of two or more,
// the one of the line's unit code (none matching is logged and gives ""); a single one whatever
// the code; "" without measures or stock entry.
QString auditLineUnitTitle(const InventoryAuditItemModel& item, const IngredientQuantityModel* quantity);

// One line as drawn: the saved figures, and the stock entry of its ingredient when there is one.
struct AuditDetailLine {
    QString ingredientId;
    QString name;      // "" without a stock entry
    QString subtitle;  // "SKU | unit", the unit alone, or ""
    QString inStockText, actualText, differenceText;
    bool expandable = false;
    QString unitTitle;
    QString stockInText, lostText, requestedText, defectiveText;
    bool operator==(const AuditDetailLine&) const = default;
};

// The lines of `audit` joined to `stock` by ingredient id (the first entry of an id counts).
std::vector<AuditDetailLine> auditDetailLines(const InventoryAuditModel& audit, const std::vector<IngredientQuantityModel>& stock);
// The sums of the items' actual and difference quantities (absent counts 0), one per unit:
// grams are never added to litres ("-500 ml · -0,5 kg").
QString auditTotalActualText(const std::optional<InventoryAuditModel>& audit);
QString auditTotalDifferenceText(const std::optional<InventoryAuditModel>& audit);

// The lines of the shown audit. A line keeps its expanded flag while a line of its ingredient
// is shown; the same lines read again change in place, so the list keeps its place.
class AuditDetailLineModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    enum Role {
        IngredientIdRole = Qt::UserRole + 1,
        NameRole,
        SubtitleRole,
        InStockRole,
        ActualRole,
        DifferenceRole,
        ExpandableRole,
        ExpandedRole,
        UnitTitleRole,
        StockInRole,
        LostRole,
        RequestedRole,
        DefectiveRole,
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(lines_.size()); }

    void show(std::vector<AuditDetailLine> lines);
    // Flips an expandable line; a line without stock entry ignores it.
    Q_INVOKABLE void toggle(int row);
    const std::vector<AuditDetailLine>& lines() const { return lines_; }
    bool isExpanded(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<AuditDetailLine> lines_;
    QSet<QString> expanded_;
};

}  // namespace pos::inventory
