#include "presentation/features/inventory/common/card_list_model.h"

namespace pos::inventory {

MasterDataCardModel::MasterDataCardModel(Count count, CardAt cardAt, QObject* parent)
    : QAbstractListModel(parent), count_(std::move(count)), cardAt_(std::move(cardAt)) {}

int MasterDataCardModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_(); }

QVariant MasterDataCardModel::data(const QModelIndex& index, int role) const {
    if (role != CardRole || !index.isValid() || index.row() >= rowCount()) return {};
    return cardAt_(index.row());
}

QHash<int, QByteArray> MasterDataCardModel::roleNames() const { return {{CardRole, QByteArrayLiteral("card")}}; }

void MasterDataCardModel::reset() {
    beginResetModel();
    endResetModel();
}

void MasterDataCardModel::reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
}

void MasterDataCardModel::refresh() {
    const int rows = rowCount();
    if (rows > 0) Q_EMIT dataChanged(index(0), index(rows - 1), {CardRole});
}

}  // namespace pos::inventory
