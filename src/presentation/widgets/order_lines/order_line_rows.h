#pragma once
// The rows that TableOrderProductWidget draws for the lines of an order: the table-order screen
// and the order-history detail show the same line alike.
#include "data/models/order/order_item.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <vector>

namespace pos {

// One line (a typed QML value, see common/core/gadget_rows.h): name with its size; quantityText
// "x" and the units left after refunds; sizeText empty (the size is in the name); note with a
// voided line's reason; amountText the unit price as shown.
struct OrderLineRow {
    Q_GADGET
    QML_VALUE_TYPE(orderLineRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString quantityText MEMBER quantityText FINAL)
    Q_PROPERTY(QString sizeText MEMBER sizeText FINAL)
    Q_PROPERTY(QString optionsText MEMBER optionsText FINAL)
    Q_PROPERTY(QString linkedText MEMBER linkedText FINAL)
    Q_PROPERTY(QString billableText MEMBER billableText FINAL)
    Q_PROPERTY(QString note MEMBER note FINAL)
    Q_PROPERTY(QString amountText MEMBER amountText FINAL)
    Q_PROPERTY(QString seat MEMBER seat FINAL)
    Q_PROPERTY(bool voided MEMBER voided FINAL)
public:
    QString id;
    QString name;
    QString quantityText;
    QString sizeText;
    QString optionsText;
    QString linkedText;
    QString billableText;
    QString note;
    QString amountText;
    QString seat;
    bool voided = false;
};

}  // namespace pos

namespace pos::OrderLineRows {

// OrderLineRow values.
QVariantList rows(const std::vector<OrderItem>& lines);

}  // namespace pos::OrderLineRows
