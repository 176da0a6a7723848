#pragma once
// The order-history list as one flat model with the day as section: every listed order is a row,
// in the day-group order the list holder keeps. Each new state is applied as row inserts,
// removals and changes of what differs, so a page that arrives adds its rows without resetting
// the view, and a long history keeps its scroll position and recycled delegates. Day groups the
// state did not touch are shared with the previous state and skipped without a look at their rows.
#include "presentation/features/pos_order/order_groups.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace pos {

class PosOrderListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the order-history view model")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    enum Role {
        OrderIdRole = Qt::UserRole + 1,
        OrderNoRole,
        DayRole,
        DayTitleRole,
        NumberTextRole,
        ToGoRole,
        PlaceTextRole,
        ServerNameRole,
        CanChangeOwnerRole,
        CustomerNameRole,
        CustomerPhoneRole,
        HasCustomerRole,
        ShowCustomerWideRole,
        ItemCountTextRole,
        WideTimeTextRole,
        SmallTimeTextRole,
        StatusLabelRole,
        StatusToneRole,
        TotalTextRole,
        RefundTextRole,
        HasTransactionsRole,
        HasTipRole,
        LinesRole,
        NoteRole,
        ActionsRole,
    };
    // The compact buttons of a card {key, label, enabled, look}.
    using ActionsProvider = std::function<QVariantList(const PosOrder&)>;

    explicit PosOrderListModel(QObject* parent = nullptr);
    ~PosOrderListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(rows_.size()); }

    // Brings the rows to the groups' orders with the fewest row signals.
    void apply(const OrderGroups& groups);
    // Whether the cards list their lines and note (the Drevik edition's list asks for them).
    void setShowsLines(bool on) { showsLines_ = on; }
    void setActionsProvider(ActionsProvider provider) { actions_ = std::move(provider); }
    const PosOrder* orderAt(int row) const;
    // The row of the first order with that id, or -1.
    Q_INVOKABLE int rowOf(const QString& orderId) const;
    // Texts follow the language and the shop's currency: every row is asked again.
    void retranslate();
    // The card buttons are asked again (the user's rights or the LAN service changed).
    void refreshActions();

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        QString day;
        std::shared_ptr<const OrderGroups::Day> data;
        int index = 0;  // in data->orders
        const PosOrder& order() const { return data->orders[size_t(index)]; }
    };
    struct Segment {
        QString day;
        std::shared_ptr<const OrderGroups::Day> data;
        int count = 0;
    };
    void insertGroup(int row, const OrderGroups::Group& g);
    void removeSegmentRows(int row, int count);
    void diffGroup(int firstRow, Segment& seg, const OrderGroups::Group& g);

    std::vector<Row> rows_;
    std::vector<Segment> segments_;
    bool showsLines_ = false;
    ActionsProvider actions_;
};

}  // namespace pos
