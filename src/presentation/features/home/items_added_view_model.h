#pragma once
// The small-device sheet of one product's lines in the active cart: each line with its choices
// and amount (a tap changes that line on the product page), and "Choose again" for one more.
// It reads the cart and changes nothing in it.
#include "common/core/state_holder.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pos {

class CartBloc;
struct Cart;

namespace ItemsAddedRules {
// The rows of the cart lines of the product, in cart order (the cart view's line rows).
QVariantList rows(const Cart& cart, const QString& productId);
}  // namespace ItemsAddedRules

class ItemsAddedViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productId READ productId WRITE setProductId NOTIFY changed)
    // {uuid, name, details, quantity, amountText, beforeDiscountText, …} per line.
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)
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
