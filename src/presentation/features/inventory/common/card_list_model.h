#pragma once
// The cards of a list of the section (a master-data page, the dashboard's warehouse bars) as a
// model for its ListView: one role, "card" (the card's map), read row by row as the view makes
// the delegates it shows. The cards themselves stay with the page's view model, which may make
// each only when it is first read; the model is told when they are another list and then starts
// over.
#include <QAbstractListModel>
#include <QVariantList>
#include <functional>

namespace pos::inventory {

class MasterDataCardModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { CardRole = Qt::UserRole + 1 };
    using Count = std::function<int()>;
    using CardAt = std::function<QVariant(int)>;

    // How many cards there are, and the card of a row (0 ≤ row < count).
    MasterDataCardModel(Count count, CardAt cardAt, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The source's cards are another list: the view makes its delegates again.
    void reset();
    // The same, with the source's change made inside the reset.
    void reset(const std::function<void()>& change);
    // The same cards with other contents (as many, in the same order): the delegates the view
    // has made stay and read their card again.
    void refresh();

private:
    Count count_;
    CardAt cardAt_;
};

}  // namespace pos::inventory
