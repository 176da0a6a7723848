#pragma once
// The small-device catalogue that adds items to the order being edited ("/addNewOrderItem"):
// the products of the chosen category matching the search text, the pull-to-refresh, and the
// floating bar with what this edit has added so far. A product goes into the active cart, which
// during an edit is the edit cart; the order holder takes its lines over as the added items.
#include "common/core/state_holder.h"
#include "data/models/catalog/product.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>
#include <vector>

namespace pos {

class CartBloc;
class OrderBloc;
class ProductBloc;

namespace OrderAddItemRules {
// The number of items added (their quantities summed) and what they come to, each at its unit
// price with time billing, times its quantity.
qint64 addedQuantity(const std::vector<Product>& added);
double addedAmount(const std::vector<Product>& added);
// The gap under the last tile, so that the floating bar never covers it.
int bottomGap(bool anyAdded);
}  // namespace OrderAddItemRules

class OrderAddItemViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // {id, name, priceText, details, thumbnail, unavailable, inCart}
    Q_PROPERTY(QVariantList products READ products NOTIFY productsChanged FINAL)
    Q_PROPERTY(QString filter READ filter NOTIFY productsChanged FINAL)
    Q_PROPERTY(bool hasAdded READ hasAdded NOTIFY addedChanged FINAL)
    Q_PROPERTY(QString addedCountText READ addedCountText NOTIFY addedChanged FINAL)
    Q_PROPERTY(QString addedAmountText READ addedAmountText NOTIFY addedChanged FINAL)
    Q_PROPERTY(int bottomGap READ bottomGap NOTIFY addedChanged FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)
    // The category choice beside the search: the categories {id, name, selected, unavailable},
    // the chosen one's name ("All" without one), and whether one is chosen.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY productsChanged FINAL)
    Q_PROPERTY(QString categoryTitle READ categoryTitle NOTIFY productsChanged FINAL)
    Q_PROPERTY(bool hasCategory READ hasCategory NOTIFY productsChanged FINAL)
public:
    explicit OrderAddItemViewModel(QObject* parent = nullptr);
    OrderAddItemViewModel(std::shared_ptr<ProductBloc> products, std::shared_ptr<CartBloc> carts,
                          std::shared_ptr<OrderBloc> order, QObject* parent = nullptr);

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QVariantList products() const;
    QString filter() const;
    bool hasAdded() const;
    QString addedCountText() const;
    QString addedAmountText() const;
    int bottomGap() const;
    bool refreshing() const { return refreshing_; }
    QVariantList categories() const;
    QString categoryTitle() const;
    bool hasCategory() const;

    Q_INVOKABLE void setFilter(const QString& text);
    // Chooses a category (the chosen one again clears the choice); an unavailable one does nothing.
    Q_INVOKABLE void selectCategory(const QString& id);
    Q_INVOKABLE void clearCategory();
    // Pull to refresh: the catalogue is read again; a failure leaves the products as they were.
    Q_INVOKABLE void refresh();
    // A base product goes straight into the cart; any other opens its product page.
    Q_INVOKABLE void tapProduct(const QString& id);

Q_SIGNALS:
    void toastsChanged();
    void productsChanged();
    void addedChanged();
    void refreshingChanged();
    // The refresh ended (failed: the indicator ends as failed).
    void refreshed(bool failed);

private:
    std::vector<Product> added() const;
    void showError(const QString& message) const;

    std::shared_ptr<ProductBloc> products_;
    std::shared_ptr<CartBloc> carts_;
    std::shared_ptr<OrderBloc> order_;
    QPointer<QObject> toasts_;
    Subscription productSub_;
    Subscription orderSub_;
    std::vector<Product> lastAdded_;
    bool refreshing_ = false;
};

}  // namespace pos
