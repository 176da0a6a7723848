#pragma once
// The rows of a form (each a map of what its delegate shows) as a list model that keeps its
// delegates: a row whose values change is told so in place, rows come and go at the end. A
// Repeater over a plain list property makes every delegate anew at each change of the list, and
// a field being typed into goes with its text and its focus.
#include <QAbstractListModel>
#include <algorithm>
#include <QVariantList>

namespace pos::inventory {

class FormRowsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    enum Role { RowRole = Qt::UserRole + 1 };

    explicit FormRowsModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{RowRole, "row"}}; }
    int count() const { return int(rows_.size()); }

    // The rows now: the ones in place are updated, the ones beyond are added or removed.
    void show(const QVariantList& rows);

Q_SIGNALS:
    void countChanged();

private:
    QVariantList rows_;
};

}  // namespace pos::inventory
