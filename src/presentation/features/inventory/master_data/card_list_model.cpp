#include "presentation/features/inventory/master_data/card_list_model.h"

namespace pos::inventory {

MasterDataCardModel::MasterDataCardModel(Source cards, QObject* parent) : QAbstractListModel(parent), cards_(std::move(cards)) {}

int MasterDataCardModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(cards_().size()); }

QVariant MasterDataCardModel::data(const QModelIndex& index, int role) const {
    if (role != CardRole || !index.isValid() || index.row() >= rowCount()) return {};
    return cards_().at(index.row());
}

QHash<int, QByteArray> MasterDataCardModel::roleNames() const { return {{CardRole, QByteArrayLiteral("card")}}; }

void MasterDataCardModel::reset() {
    beginResetModel();
    endResetModel();
}

}  // namespace pos::inventory
