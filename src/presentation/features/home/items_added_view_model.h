#pragma once
// The small-device sheet of one product's lines in the active cart: each line with its choices
// and amount (a tap changes that line on the product page), and "Choose again" for one more.
// It reads the cart and changes nothing in it.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <memory>

namespace pos {

class CartBloc;
struct Cart;
struct Product;

namespace ItemsAddedRules {
// One line: {uuid, title "name (quantity)", photo, sizeText, choiceLines (the
// chosen options by group, then the linked products), amountText
// (unit total times quantity), beforeDiscountText (struck through; empty without a discount)}.
QVariantMap row(const Product& line);
// The rows of the cart lines of the product, in cart order.
QVariantList rows(const Cart& cart, const QString& productId);
}  // namespace ItemsAddedRules

class ItemsAddedViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productId READ productId WRITE setProductId NOTIFY changed FINAL)
    // One row per line (ItemsAddedRules::row).
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed FINAL)
public:
    explicit ItemsAddedViewModel(QObject* parent = nullptr);
    explicit ItemsAddedViewModel(std::shared_ptr<CartBloc> carts, QObject* parent = nullptr);
    ~ItemsAddedViewModel() override;

    QString productId() const { return productId_; }
    void setProductId(const QString& id);
    QVariantList lines() const { return lines_; }

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    std::shared_ptr<CartBloc> carts_;
    Subscription sub_;
    QString productId_;
    QVariantList lines_;
};

}  // namespace pos
