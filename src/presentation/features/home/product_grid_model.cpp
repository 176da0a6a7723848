#include "presentation/features/home/product_grid_model.h"

#include "common/utils/image_utils.h"
#include "common/utils/money_format.h"
#include "generated/s.h"

#include <algorithm>

namespace pos {

ProductGridModel::ProductGridModel(QObject* parent) : QAbstractListModel(parent) {}

void ProductGridModel::setSelection(ProductSelection selection) {
    const bool same = selection.size() == selection_.size() && selection.indices() == selection_.indices() &&
                      selection.size() > 0 && &selection[0] == &selection_[0];
    if (same) {
        selection_ = std::move(selection);
        if (loaded_ > 0) Q_EMIT dataChanged(index(0), index(loaded_ - 1));
        return;
    }
    const int before = total();
    // Another list whose first rows are the products the grid already shows (the whole stored
    // catalogue after its first products, the back office's after the stored one): the rows
    // made stay and read the new list, instead of every tile being made again.
    if (loaded_ > 0 && selection.size() >= std::size_t(loaded_)) {
        bool sameRows = true;
        for (int row = 0; row < loaded_ && sameRows; ++row)
            sameRows = selection[std::size_t(row)].id == selection_[std::size_t(row)].id;
        if (sameRows) {
            selection_ = std::move(selection);
            Q_EMIT dataChanged(index(0), index(loaded_ - 1));
            if (before != total()) Q_EMIT totalChanged();
            return;
        }
    }
    beginResetModel();
    selection_ = std::move(selection);
    loaded_ = std::min(kBatch, total());
    endResetModel();
    if (before != total()) Q_EMIT totalChanged();
}

void ProductGridModel::setCartCounts(QHash<QString, qint64> counts) {
    if (counts == cartCounts_) return;
    cartCounts_ = std::move(counts);
    if (loaded_ > 0) Q_EMIT dataChanged(index(0), index(loaded_ - 1), {InCartTextRole});
}

const Product* ProductGridModel::productAt(int row) const {
    if (row < 0 || row >= loaded_) return nullptr;
    return &selection_[static_cast<std::size_t>(row)];
}

int ProductGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : loaded_; }

bool ProductGridModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && loaded_ < total(); }

void ProductGridModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    const int next = std::min(loaded_ + kBatch, total());
    beginInsertRows({}, loaded_, next - 1);
    loaded_ = next;
    endInsertRows();
}

QVariant ProductGridModel::data(const QModelIndex& index, int role) const {
    const Product* p = productAt(index.row());
    if (!p) return {};
    switch (role) {
    case ProductIdRole: return p->id.value_or(QString());
    case NameRole: return p->name.value_or(QString());
    case PhotoRole: return p->photo.value_or(QString());
    case PriceTextRole: return formatCurrency(ProductExt::itemDiscountPriceWithoutTax(*p));
    case OldPriceTextRole:
        return ProductExt::hasSelectedDiscount(*p) ? formatCurrency(ProductExt::itemPriceWithoutTax(*p)) : QString();
    case BadgeRole:
        if (p->type == ProductType::bundle) return S::current().combo();
        if (p->type == ProductType::billable) return S::current().service();
        return QString();
    case BadgeKindRole:
        if (p->type == ProductType::bundle) return QStringLiteral("combo");
        if (p->type == ProductType::billable) return QStringLiteral("service");
        return QString();
    case UnavailableRole: return p->visibility == ItemVisibilityEnum::unavailable;
    case DescriptionRole: return p->description.value_or(QString());
    case ColorRole: {
        const auto c = StringColorExtension::toColor(p->backgroundColor.value_or(QString()));
        return c ? QStringLiteral("#%1").arg(*c, 8, 16, QLatin1Char('0')) : QString();
    }
    case InCartTextRole: {
        const qint64 n = cartCounts_.value(p->id.value_or(QString()));
        return n > 0 ? S::current().countItem(static_cast<int>(n)) : QString();
    }
    default: return {};
    }
}

QHash<int, QByteArray> ProductGridModel::roleNames() const {
    return {{ProductIdRole, "productId"},
            {NameRole, "name"},
            {PhotoRole, "photo"},
            {PriceTextRole, "priceText"},
            {OldPriceTextRole, "oldPriceText"},
            {BadgeRole, "badge"},
            {BadgeKindRole, "badgeKind"},
            {UnavailableRole, "unavailable"},
            {DescriptionRole, "description"},
            {ColorRole, "tileColor"},
            {InCartTextRole, "inCartText"}};
}

}  // namespace pos
