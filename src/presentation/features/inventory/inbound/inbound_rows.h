#pragma once
// The rows of the stock request list as the screen draws them: code, status in its colour,
// total, type, date, and the two gates of the row's actions.
#include "data/models/inventory/request_inbound_models.h"
#include "shell/theme/theme.h"

#include <QAbstractListModel>
#include <QColor>
#include <vector>

namespace pos::inventory {

// Edit only a request still asked for whose two ends are known to be there: an absent deleted
// flag counts as not known.
bool requestInboundCanEdit(const RequestTransactionModel& row);
bool requestInboundCanDelete(const RequestTransactionModel& row);
// The status text colour, the same on the list and the detail.
Tone requestStatusTone(std::optional<RequestTransactionStatusEnum> status);

class RequestInboundRowModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        RequestIdRole = Qt::UserRole + 1,
        CodeRole,
        StatusTextRole,
        StatusToneRole,
        TotalTextRole,
        TypeTextRole,
        DateTextRole,
        CanEditRole,
        CanDeleteRole,
        IsFirstRole,
        IsLastRole,
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows `rows`: appended in place when they continue the shown ones (a next page), else
    // replaced whole.
    void show(const std::vector<RequestTransactionModel>& rows);
    const std::vector<RequestTransactionModel>& rows() const { return rows_; }
    const RequestTransactionModel* find(const QString& id) const;

private:
    std::vector<RequestTransactionModel> rows_;
};

}  // namespace pos::inventory
