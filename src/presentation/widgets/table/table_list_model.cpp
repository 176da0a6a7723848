#include "presentation/widgets/table/table_list_model.h"

#include "common/core/gadget_rows.h"

namespace pos {

namespace {
constexpr int kTileRole = Qt::UserRole + 1;
}  // namespace

void TableListModel::apply(std::vector<TableTileRow> rows) {
    bool sameTables = rows.size() == rows_.size();
    for (size_t i = 0; sameTables && i < rows.size(); ++i)
        sameTables = rows[i].id == rows_[i].id;
    if (!sameTables) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        Q_EMIT countChanged();
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == rows_[i]) continue;
        rows_[i] = std::move(rows[i]);
        const QModelIndex at = index(static_cast<int>(i));
        Q_EMIT dataChanged(at, at);
    }
}

int TableListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant TableListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count() || role != kTileRole) return {};
    return rowValue(rows_[index.row()]);
}

QHash<int, QByteArray> TableListModel::roleNames() const { return {{kTileRole, "tile"}}; }

}  // namespace pos
