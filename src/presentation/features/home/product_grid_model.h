#pragma once
// The product tiles of the home grid: a window over the catalogue holder's filtered products
// that grows as the grid scrolls (rows are fetched in batches), so a catalogue of tens of
// thousands of products builds only the tiles that are near the screen. The model holds the
// selection (which shares the catalogue's list) and formats a tile's texts when it is asked.
#include "presentation/common/catalog/product_state.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <optional>

namespace pos {

class ProductGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home view model")
    Q_PROPERTY(int total READ total NOTIFY totalChanged FINAL)
public:
    enum Role {
        ProductIdRole = Qt::UserRole + 1,
        NameRole,
        PhotoRole,
        PriceTextRole,
        OldPriceTextRole,  // the plain price struck through; empty without a discount
        BadgeRole,         // "Combo" / "Service"; empty for other types
        BadgeKindRole,     // "combo", "service" or empty
        UnavailableRole,
        DescriptionRole,
        ColorRole,       // the product's own colour ("#AARRGGBB"); empty when it has none
        InCartTextRole,  // "2 items" while the active cart holds the product; empty otherwise
    };
    static constexpr int kBatch = 48;

    explicit ProductGridModel(QObject* parent = nullptr);

    // A new selection: the rows are reset unless it lists the same products of the same list
    // in the same order, in which case the shown rows are only redrawn (prices by the clock).
    void setSelection(ProductSelection selection);
    int total() const { return static_cast<int>(selection_.size()); }
    // How many of each product (by id) the active cart holds; shown rows are redrawn.
    void setCartCounts(QHash<QString, qint64> counts);
    qint64 cartCount(const QString& productId) const { return cartCounts_.value(productId); }
    int loaded() const { return loaded_; }
    // The product of a row, or nothing for a row that is not there.
    const Product* productAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    // The grid asks for the next batch when it is scrolled to its end.
    Q_INVOKABLE void fetchMoreRows() { fetchMore({}); }
    void fetchMore(const QModelIndex& parent) override;

Q_SIGNALS:
    void totalChanged();

private:
    ProductSelection selection_{ProductList(), {}};
    int loaded_ = 0;
    QHash<QString, qint64> cartCounts_;
};

}  // namespace pos
