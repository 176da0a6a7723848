#pragma once
// The cards of a master-data page as a model for its ListView: one role, "card" (the card's map),
// read row by row as the view makes the delegates it shows. The cards themselves stay with the
// page's view model; the model is told when they are another list and then starts over.
#include <QAbstractListModel>
#include <QVariantList>
#include <functional>

namespace pos::inventory {

class MasterDataCardModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { CardRole = Qt::UserRole + 1 };
    using Source = std::function<const QVariantList&()>;

    MasterDataCardModel(Source cards, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The source's cards are another list: the view makes its delegates again.
    void reset();

private:
    Source cards_;
};

}  // namespace pos::inventory
