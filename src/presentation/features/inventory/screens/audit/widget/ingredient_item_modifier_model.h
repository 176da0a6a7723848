#pragma once
// The counted-ingredient cards of a host (the audit form, the lost-goods create sheet): one card
// per row the host holds, with the ingredient's name and SKU, the held quantity, the unit choice
// among its recipe measures, the actual-quantity field and, while the host's row is counted at
// another figure than the held one, the difference (a host whose quantity is no count, as the
// lost-goods sheet's lost quantity, turns it off).
//
// The host owns the rows. It hands them in with `setRows` each time they change and hears of a
// card's edit through `onChanged` (the card's new record; `IngredientItemModifierExt::takeOver`
// folds it into the host's list) and of a delete through `onRemove`. A card keeps its own record,
// field text and unit while its ingredient stays at its place, so handing the rows back after an
// edit touches only the row that changed.
//
// A typed quantity reaches the host 300 ms after the last keystroke of its field (one pause per
// ingredient, "actual-quantity-change-for-<id>"); an emptied field clears the count. `validate`
// runs every pending pause first, then marks each field without a figure.
#include "presentation/features/inventory/types/extensions.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace pos {
class KeyedDebounce;
}

namespace pos::inventory {

class IngredientItemModifierModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    static constexpr int kPauseMs = 300;

    enum Role {
        CardKeyRole = Qt::UserRole + 1,
        IngredientIdRole,
        IngredientNameRole,
        SkuRole,
        InStockTextRole,
        UnitCodeRole,
        UnitOptionsRole,
        ActualTextRole,
        InvalidRole,
        DifferenceTextRole,
    };

    using ChangedCallback = std::function<void(const IngredientItemModifierDataProps& row)>;
    using RemoveCallback = std::function<void(const QString& ingredientId)>;

    explicit IngredientItemModifierModel(QObject* parent = nullptr);
    ~IngredientItemModifierModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const;

    // --- host ---
    // The host's rows, in the order shown. Rows whose ingredient keeps its place keep their
    // card; the others are removed or inserted around them.
    void setRows(const std::vector<IngredientItemModifierDataProps>& rows);
    void setOnChanged(ChangedCallback onChanged) { onChanged_ = std::move(onChanged); }
    void setOnRemove(RemoveCallback onRemove) { onRemove_ = std::move(onRemove); }
    // Whether a card shows counted less held (on unless the host says otherwise).
    void setShowsDifference(bool shows) { showsDifference_ = shows; }
    // Runs every pending pause now (before a save reads the host's rows).
    Q_INVOKABLE void flushPending();
    // Runs every pending pause, then marks every field without a figure; the first such row, -1
    // when every row is counted.
    Q_INVOKABLE int validate();
    // The card's own record (what it last reported).
    const IngredientItemModifierDataProps& cardRecord(int row) const;

    // --- the card ---
    // One edit of the actual-quantity field: the text after it and its caret. Answers what the
    // field keeps ({text, cursor}); an edit leaving more than two characters after the point is
    // refused and a lone "." becomes "0.". Starts the field's pause.
    Q_INVOKABLE QVariantMap editActual(int row, const QString& text, int cursor);
    Q_INVOKABLE void chooseUnit(int row, const QString& unitCode);
    Q_INVOKABLE void remove(int row);

Q_SIGNALS:
    void countChanged();

private:
    struct Card;
    void quantityPaused(quint64 uid);
    int indexOf(quint64 uid) const;
    Card makeCard(const IngredientItemModifierDataProps& row);
    void dropPause(const Card& card);
    void changed(int row, const QList<int>& roles);

    std::vector<Card> cards_;
    KeyedDebounce* pauses_ = nullptr;
    ChangedCallback onChanged_;
    RemoveCallback onRemove_;
    quint64 nextUid_ = 1;
    bool showsDifference_ = true;
};

}  // namespace pos::inventory
