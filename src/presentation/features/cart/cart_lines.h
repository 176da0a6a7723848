#pragma once
// How one cart line reads on the cart views, and the quantity stepper's rule.
#include "data/models/catalog/product.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace pos {

// One cart line as the cart views show it (a typed QML value, see common/core/gadget_rows.h):
// quantityText "2x"; beforeDiscountText empty unless a discount changed the price; seatText empty
// without seats or a seat; sizeName, options and linkedGroups the parts under the name (as
// OrderItemParts gives them); startText, endText, startValue and endValue the billed time's
// fields (endValue undefined while it runs). Amounts are the unit amount times the quantity.
struct CartLineRow {
    Q_GADGET
    QML_VALUE_TYPE(cartLineRow)
    Q_PROPERTY(QString uuid MEMBER uuid FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString details MEMBER details FINAL)
    Q_PROPERTY(QString note MEMBER note FINAL)
    Q_PROPERTY(int quantity MEMBER quantity FINAL)
    Q_PROPERTY(QString quantityText MEMBER quantityText FINAL)
    Q_PROPERTY(QString amountText MEMBER amountText FINAL)
    Q_PROPERTY(QString beforeDiscountText MEMBER beforeDiscountText FINAL)
    Q_PROPERTY(QString seatText MEMBER seatText FINAL)
    Q_PROPERTY(bool billable MEMBER billable FINAL)
    Q_PROPERTY(QString sizeName MEMBER sizeName FINAL)
    Q_PROPERTY(QVariantList options MEMBER options FINAL)
    Q_PROPERTY(QVariantList linkedGroups MEMBER linkedGroups FINAL)
    Q_PROPERTY(QString startText MEMBER startText FINAL)
    Q_PROPERTY(QString endText MEMBER endText FINAL)
    Q_PROPERTY(QDateTime startValue MEMBER startValue FINAL)
    Q_PROPERTY(QVariant endValue MEMBER endValue FINAL)
public:
    QString uuid;
    QString name;
    QString details;
    QString note;
    int quantity = 0;
    QString quantityText;
    QString amountText;
    QString beforeDiscountText;
    QString seatText;
    bool billable = false;
    QString sizeName;
    QVariantList options;
    QVariantList linkedGroups;
    QString startText;
    QString endText;
    QDateTime startValue;
    QVariant endValue;
};

}  // namespace pos

namespace pos::CartLines {

CartLineRow row(const Product& line, bool hasSeat);
// The line's size, options and linked products in one text.
QString details(const Product& line);
// The line one step up or down; none for a billable line, or for "−" below a quantity of 2 (the
// line goes instead).
std::optional<Product> stepped(const Product& line, bool subtract);
// Phone digits as the field shows them, "(000)-000-0000".
QString maskedPhone(const QString& digits);

}  // namespace pos::CartLines
