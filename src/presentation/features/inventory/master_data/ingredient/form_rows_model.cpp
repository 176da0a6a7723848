#include "presentation/features/inventory/master_data/ingredient/form_rows_model.h"

namespace pos::inventory {

QVariant FormRowsModel::data(const QModelIndex& index, int role) const {
    if (role != RowRole || !index.isValid() || index.row() >= int(rows_.size())) return {};
    return rows_.at(index.row());
}

void FormRowsModel::show(const QVariantList& rows) {
    const int before = int(rows_.size());
    const int kept = std::min(before, int(rows.size()));
    for (int i = 0; i < kept; ++i) {
        if (rows_.at(i) == rows.at(i)) continue;
        rows_[i] = rows.at(i);
        Q_EMIT dataChanged(index(i), index(i), {RowRole});
    }
    if (int(rows.size()) > before) {
        beginInsertRows({}, before, int(rows.size()) - 1);
        for (int i = before; i < int(rows.size()); ++i) rows_.append(rows.at(i));
        endInsertRows();
    } else if (int(rows.size()) < before) {
        beginRemoveRows({}, int(rows.size()), before - 1);
        rows_.erase(rows_.begin() + rows.size(), rows_.end());
        endRemoveRows();
    }
    if (int(rows_.size()) != before) Q_EMIT countChanged();
}

}  // namespace pos::inventory
