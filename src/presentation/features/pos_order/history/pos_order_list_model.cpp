#include "presentation/features/pos_order/history/pos_order_list_model.h"

#include "common/core/project.h"
#include "common/utils/date_time_utils.h"
#include "presentation/features/pos_order/history/pos_order_card.h"

#include <QHash>

namespace pos {

namespace {

// Keys of a group's orders: the id, and for a repeated id its occurrence, so repeats stay rows
// of their own.
std::vector<QString> keysOf(const std::vector<PosOrder>& orders) {
    std::vector<QString> out;
    out.reserve(orders.size());
    QHash<QString, int> seen;
    for (const PosOrder& o : orders) {
        const QString id = o.id.value_or(QString());
        const int n = seen[id]++;
        out.push_back(n == 0 ? id : id + QChar(0x1f) + QString::number(n));
    }
    return out;
}

QString dayTitle(const QString& key) {
    // The key is a day of the shop ("2024-03-05T00:00:00.000"): shown as that day.
    const QDate day = QDate::fromString(key.left(10), QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? DateTimeUtils::shownDay(day) : key;
}

}  // namespace

PosOrderListModel::PosOrderListModel(QObject* parent) : QAbstractListModel(parent) {}
PosOrderListModel::~PosOrderListModel() = default;

int PosOrderListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QHash<int, QByteArray> PosOrderListModel::roleNames() const {
    return {{OrderIdRole, "orderId"},
            {OrderNoRole, "orderNo"},
            {DayRole, "day"},
            {DayTitleRole, "dayTitle"},
            {NumberTextRole, "numberText"},
            {ToGoRole, "toGo"},
            {PlaceTextRole, "placeText"},
            {ServerNameRole, "serverName"},
            {CanChangeOwnerRole, "canChangeOwner"},
            {CustomerNameRole, "customerName"},
            {CustomerPhoneRole, "customerPhone"},
            {HasCustomerRole, "hasCustomer"},
            {ShowCustomerWideRole, "showCustomerWide"},
            {ItemCountTextRole, "itemCountText"},
            {WideTimeTextRole, "wideTimeText"},
            {SmallTimeTextRole, "smallTimeText"},
            {StatusLabelRole, "statusLabel"},
            {StatusToneRole, "statusTone"},
            {TotalTextRole, "totalText"},
            {RefundTextRole, "refundText"},
            {HasTransactionsRole, "hasTransactions"},
            {HasTipRole, "hasTip"},
            {LinesRole, "lines"},
            {NoteRole, "note"},
            {ActionsRole, "actions"}};
}

QVariant PosOrderListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(rows_.size())) return {};
    const Row& r = rows_[size_t(index.row())];
    const PosOrder& o = r.order();
    namespace C = PosOrderCard;
    switch (role) {
    case OrderIdRole: return o.id.value_or(QString());
    case OrderNoRole: return o.incrementId ? QString::number(*o.incrementId) : QString();
    case DayRole: return r.day;
    case DayTitleRole: return dayTitle(r.day);
    case NumberTextRole: return C::numberText(o);
    case ToGoRole: return C::isToGo(o);
    case PlaceTextRole: return C::placeText(o, Project::isDrevik());
    case ServerNameRole: return PosOrderExt::serverName(o);
    case CanChangeOwnerRole: return PosOrderExt::canChangeOwner(o);
    case CustomerNameRole: return C::customerName(o);
    case CustomerPhoneRole: return C::customerPhone(o);
    case HasCustomerRole: return C::hasCustomer(o);
    case ShowCustomerWideRole: return C::showsCustomerWide(o, Project::isDrevik());
    case ItemCountTextRole: return C::itemCountText(o);
    case WideTimeTextRole: return C::wideTimeText(o);
    case SmallTimeTextRole: return C::smallTimeText(o);
    case StatusLabelRole: return C::statusTag(o).label;
    case StatusToneRole: return int(C::statusTag(o).tone);
    case TotalTextRole: return C::totalText(o);
    case RefundTextRole: return C::refundText(o);
    case HasTransactionsRole: return PosOrderExt::hasTransactions(o);
    case HasTipRole: return PosOrderExt::hasTip(o);
    case LinesRole: return showsLines_ ? C::lineRows(o) : QVariantList{};
    case NoteRole: return showsLines_ ? C::noteText(o) : QString();
    case ActionsRole: return actions_ ? actions_(o) : QVariantList{};
    default: return {};
    }
}

const PosOrder* PosOrderListModel::orderAt(int row) const {
    if (row < 0 || row >= int(rows_.size())) return nullptr;
    return &rows_[size_t(row)].order();
}

int PosOrderListModel::rowOf(const QString& orderId) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].order().id.value_or(QString()) == orderId) return int(i);
    return -1;
}

void PosOrderListModel::retranslate() {
    if (!rows_.empty()) Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1));
}

void PosOrderListModel::refreshActions() {
    if (!rows_.empty()) Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1), {ActionsRole});
}

void PosOrderListModel::insertGroup(int row, const OrderGroups::Group& g) {
    const int n = int(g.orders().size());
    if (n == 0) return;
    beginInsertRows({}, row, row + n - 1);
    std::vector<Row> added;
    added.reserve(size_t(n));
    for (int i = 0; i < n; ++i) added.push_back(Row{g.day, g.data, i});
    rows_.insert(rows_.begin() + row, added.begin(), added.end());
    endInsertRows();
}

void PosOrderListModel::removeSegmentRows(int row, int count) {
    if (count <= 0) return;
    beginRemoveRows({}, row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    endRemoveRows();
}

// Old rows of a group are matched to its new orders in order; a merge only adds, a reload of
// one order changes it in place or moves it to another day.
void PosOrderListModel::diffGroup(int firstRow, Segment& seg, const OrderGroups::Group& g) {
    const std::vector<PosOrder>& before = seg.data->orders;
    const std::vector<PosOrder>& after = g.orders();
    const std::vector<QString> oldKeys = keysOf(before);
    const std::vector<QString> newKeys = keysOf(after);
    QHash<QString, int> wanted;
    for (size_t i = 0; i < newKeys.size(); ++i) wanted.insert(newKeys[i], int(i));

    size_t o = 0;
    int row = firstRow;
    for (size_t n = 0; n < after.size();) {
        if (o < before.size() && oldKeys[o] == newKeys[n]) {
            const bool changed = !(before[o] == after[n]);
            rows_[size_t(row)] = Row{g.day, g.data, int(n)};
            if (changed) Q_EMIT dataChanged(index(row), index(row));
            ++o, ++n, ++row;
        } else if (o < before.size() && !wanted.contains(oldKeys[o])) {
            removeSegmentRows(row, 1);
            ++o;
        } else if (o < before.size() && wanted.value(oldKeys[o]) < int(n)) {
            // Listed earlier in the new order than here: it moved up; drop it here.
            removeSegmentRows(row, 1);
            ++o;
        } else {
            beginInsertRows({}, row, row);
            rows_.insert(rows_.begin() + row, Row{g.day, g.data, int(n)});
            endInsertRows();
            ++n, ++row;
        }
    }
    removeSegmentRows(row, int(before.size() - o));
    seg.data = g.data;
    seg.count = int(after.size());
}

void PosOrderListModel::apply(const OrderGroups& groups) {
    const int before = int(rows_.size());
    const std::vector<OrderGroups::Group>& next = groups.groups();
    if (next.empty()) {
        if (!rows_.empty()) {
            beginRemoveRows({}, 0, int(rows_.size()) - 1);
            rows_.clear();
            endRemoveRows();
        }
        segments_.clear();
    } else {
        QHash<QString, int> wanted;
        for (size_t i = 0; i < next.size(); ++i) wanted.insert(next[i].day, int(i));
        size_t j = 0;
        int row = 0;
        for (size_t i = 0; i < next.size(); ++i) {
            const OrderGroups::Group& g = next[i];
            // Days gone, or moved ahead of this one, leave first.
            while (j < segments_.size() && segments_[j].day != g.day &&
                   (!wanted.contains(segments_[j].day) || wanted.value(segments_[j].day) < int(i))) {
                removeSegmentRows(row, segments_[j].count);
                segments_.erase(segments_.begin() + long(j));
            }
            if (j < segments_.size() && segments_[j].day == g.day) {
                if (segments_[j].data != g.data) diffGroup(row, segments_[j], g);
                row += segments_[j].count;
                ++j;
                continue;
            }
            insertGroup(row, g);
            segments_.insert(segments_.begin() + long(j), Segment{g.day, g.data, int(g.orders().size())});
            row += int(g.orders().size());
            ++j;
        }
        while (j < segments_.size()) {
            removeSegmentRows(row, segments_[j].count);
            segments_.erase(segments_.begin() + long(j));
        }
    }
    if (int(rows_.size()) != before) Q_EMIT countChanged();
}

}  // namespace pos
