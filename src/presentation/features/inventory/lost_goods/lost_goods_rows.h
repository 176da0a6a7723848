#pragma once
// The lost-goods reports as the list draws them: the ingredient, the warehouse (struck through
// once deleted), the time, who reported it and the lost quantity with its unit, and whether the
// report may be balanced.
#include "data/models/inventory/lost_goods_models.h"

#include <QAbstractListModel>
#include <QString>
#include <vector>

namespace pos::inventory {

// "MM/dd/yyyy, HH:mm" in local time: the report's creation time, now (the app clock) without one.
QString lostReportTimeText(const LostReportModel& report);
// A transaction's quantity with at least one digit after the point (2 reads "2.0").
QString lostTransactionQuantityText(double quantity);

class LostReportRowModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        ReportIdRole = Qt::UserRole + 1,
        IngredientNameRole,
        WarehouseNameRole,
        WarehouseDeletedRole,
        TimeTextRole,
        ByTextRole,
        QuantityTextRole,
        UnitNameRole,  // empty when the report's unit has no name
        BalanceableRole,
        IsFirstRole,
        IsLastRole,
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows `rows`: appended in place when they continue the shown ones (a next page), else
    // replaced whole.
    void show(const std::vector<LostReportModel>& rows);
    const LostReportModel* find(const QString& id) const;

private:
    struct Row {
        LostReportModel report;
        QString timeText;
    };
    std::vector<Row> rows_;
};

}  // namespace pos::inventory
