#pragma once
// The tiles of a table grid as a list model (role "tile"). A new list with the same tables in the
// same order only updates the rows that changed, so the grid keeps the cells of the others; a
// list of other tables or another order is a new list.
#include <QAbstractListModel>
#include <QVariantMap>
#include <vector>

namespace pos {

class TableListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    using QAbstractListModel::QAbstractListModel;
    int count() const { return static_cast<int>(rows_.size()); }
    void apply(std::vector<QVariantMap> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<QVariantMap> rows_;
};

}  // namespace pos
