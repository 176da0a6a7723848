#include "presentation/features/inventory/inbound/inbound_rows.h"
#include "presentation/features/inventory/common/inventory_dates.h"

#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "generated/s.h"

#include <algorithm>

namespace pos::inventory {

bool requestInboundCanEdit(const RequestTransactionModel& row) {
    return row.status == RequestTransactionStatusEnum::requested && row.deletedSource == false && row.deletedDestination == false;
}

bool requestInboundCanDelete(const RequestTransactionModel& row) { return row.status == RequestTransactionStatusEnum::requested; }

Tone requestStatusTone(std::optional<RequestTransactionStatusEnum> status) {
    if (!status) return Tone::Neutral;
    switch (*status) {
    case RequestTransactionStatusEnum::requested: return Tone::Pending;
    case RequestTransactionStatusEnum::approved: return Tone::Action;
    case RequestTransactionStatusEnum::confirmed: return Tone::Positive;
    case RequestTransactionStatusEnum::rejected: return Tone::Negative;
    }
    return Tone::Neutral;
}

int RequestInboundRowModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QHash<int, QByteArray> RequestInboundRowModel::roleNames() const {
    return {{RequestIdRole, "requestId"},     {CodeRole, "code"},           {StatusTextRole, "statusText"},
            {StatusToneRole, "statusTone"}, {TotalTextRole, "totalText"}, {TypeTextRole, "typeText"},
            {DateTextRole, "dateText"},       {CanEditRole, "canEdit"},     {CanDeleteRole, "canDelete"},
            {IsFirstRole, "isFirst"},         {IsLastRole, "isLast"}};
}

QVariant RequestInboundRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const RequestTransactionModel& r = rows_[size_t(index.row())];
    switch (role) {
    case RequestIdRole: return r.id.value_or(QString());
    case CodeRole: return r.code.value_or(QString());
    case StatusTextRole: return r.status ? title(*r.status, S::current()) : QString();
    case StatusToneRole: return int(requestStatusTone(r.status));
    // No total is shown as zero rather than as nothing: the column keeps its place.
    case TotalTextRole: return formatCurrency(r.totalAmount.value_or(0));
    case TypeTextRole: return r.transactionType ? title(*r.transactionType, S::current()) : QString();
    case DateTextRole: return r.execDate ? inventoryDateTimeText(*r.execDate) : QString();
    case CanEditRole: return requestInboundCanEdit(r);
    case CanDeleteRole: return requestInboundCanDelete(r);
    case IsFirstRole: return index.row() == 0;
    case IsLastRole: return index.row() == int(rows_.size()) - 1;
    default: return {};
    }
}

void RequestInboundRowModel::show(const std::vector<RequestTransactionModel>& rows) {
    const bool continues = !rows_.empty() && rows.size() > rows_.size() && std::equal(rows_.begin(), rows_.end(), rows.begin());
    if (continues) {
        const int oldLast = int(rows_.size()) - 1;
        beginInsertRows({}, int(rows_.size()), int(rows.size()) - 1);
        rows_.insert(rows_.end(), rows.begin() + qsizetype(rows_.size()), rows.end());
        endInsertRows();
        const QModelIndex last = index(oldLast);
        Q_EMIT dataChanged(last, last, {IsLastRole});
        return;
    }
    if (rows == rows_) return;
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

const RequestTransactionModel* RequestInboundRowModel::find(const QString& id) const {
    for (const auto& r : rows_)
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace pos::inventory
