#pragma once
// The small-device sheet of one product's lines in the active cart: each line with its choices
// and amount (a tap changes that line on the product page), and "Choose again" for one more.
// It reads the cart and changes nothing in it.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace pos {

// One line of the sheet (a typed QML value, see common/core/gadget_rows.h): title "name
// (quantity)", choiceLines the chosen options by group, then the linked products, amountText the
// unit total times the quantity, beforeDiscountText struck through (empty without a discount).
struct ItemsAddedRow {
    Q_GADGET
    QML_VALUE_TYPE(itemsAddedRow)
    Q_PROPERTY(QString uuid MEMBER uuid FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString photo MEMBER photo FINAL)
    Q_PROPERTY(QString sizeText MEMBER sizeText FINAL)
    Q_PROPERTY(QStringList choiceLines MEMBER choiceLines FINAL)
    Q_PROPERTY(QString amountText MEMBER amountText FINAL)
    Q_PROPERTY(QString beforeDiscountText MEMBER beforeDiscountText FINAL)
public:
    QString uuid{};
    QString title{};
    QString photo{};
    QString sizeText{};
    QStringList choiceLines{};
    QString amountText{};
    QString beforeDiscountText{};
    bool operator==(const ItemsAddedRow&) const = default;
};

class CartBloc;
struct Cart;
struct Product;

namespace ItemsAddedRules {
// One line as the sheet shows it.
ItemsAddedRow row(const Product& line);
// The rows of the cart lines of the product (ItemsAddedRow values), in cart order.
QVariantList rows(const Cart& cart, const QString& productId);
}  // namespace ItemsAddedRules

class ItemsAddedViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productId READ productId WRITE setProductId NOTIFY changed FINAL)
    // One ItemsAddedRow per line (ItemsAddedRules::row).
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
