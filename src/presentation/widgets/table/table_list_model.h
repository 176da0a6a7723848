#pragma once
// The tiles of a table grid as a list model (role "tile", a TableTileRow). A new list with the same tables in the
// same order only updates the rows that changed, so the grid keeps the cells of the others; a
// list of other tables or another order is a new list.
#include "presentation/widgets/table/table_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <vector>

namespace pos {

class TableListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    using QAbstractListModel::QAbstractListModel;
    int count() const { return static_cast<int>(rows_.size()); }
    void apply(std::vector<TableTileRow> rows);
    const std::vector<TableTileRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<TableTileRow> rows_;
};

}  // namespace pos
