#pragma once
// The rows of the order sheets as typed QML values (see common/core/gadget_rows.h).
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>

namespace pos {

// One part of what was chosen with a line: name (shown grey) and detail, escaped for styled text.
struct OrderItemPart {
    Q_GADGET
    QML_VALUE_TYPE(orderItemPart)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString detail MEMBER detail FINAL)
public:
    QString name{};
    QString detail{};
    bool operator==(const OrderItemPart&) const = default;
};

// The list type of the OrderItemPart values a row holds, as a QML sequence.
struct OrderItemPartList {
    Q_GADGET
    QML_FOREIGN(QList<pos::OrderItemPart>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::OrderItemPart)
};

// One linked product of a line in the one-per-line form: qtyText "x2", priceText its total as
// money, options its own option types (as OrderItemPart values).
struct OrderLinkedRow {
    Q_GADGET
    QML_VALUE_TYPE(orderLinkedRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString qtyText MEMBER qtyText FINAL)
    Q_PROPERTY(QString priceText MEMBER priceText FINAL)
    Q_PROPERTY(QList<pos::OrderItemPart> options MEMBER options FINAL)
public:
    QString id{};
    QString name{};
    QString qtyText{};
    QString priceText{};
    QList<OrderItemPart> options{};
    bool operator==(const OrderLinkedRow&) const = default;
};

// One stock-tracked product a removal can return: qty the returned quantity held now.
struct ReturnStockProduct {
    Q_GADGET
    QML_VALUE_TYPE(returnStockProduct)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(int qty MEMBER qty FINAL)
public:
    QString id{};
    QString name{};
    int qty = 0;
    bool operator==(const ReturnStockProduct&) const = default;
};

// The list type of the ReturnStockProduct values a row holds, as a QML sequence.
struct ReturnStockProductList {
    Q_GADGET
    QML_FOREIGN(QList<pos::ReturnStockProduct>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::ReturnStockProduct)
};

// The returnable products of one linked group.
struct ReturnStockGroup {
    Q_GADGET
    QML_VALUE_TYPE(returnStockGroup)
    Q_PROPERTY(QString groupId MEMBER groupId FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QList<pos::ReturnStockProduct> products MEMBER products FINAL)
public:
    QString groupId{};
    QString name{};
    QList<ReturnStockProduct> products{};
    bool operator==(const ReturnStockGroup&) const = default;
};

// One discount of the discount sheet: value its amount or rate as shown.
struct DiscountChoiceRow {
    Q_GADGET
    QML_VALUE_TYPE(discountChoiceRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString value MEMBER value FINAL)
    Q_PROPERTY(QString description MEMBER description FINAL)
    Q_PROPERTY(bool chosen MEMBER chosen FINAL)
    Q_PROPERTY(bool disabled MEMBER disabled FINAL)
public:
    QString id{};
    QString name{};
    QString value{};
    QString description{};
    bool chosen = false;
    bool disabled = false;
    bool operator==(const DiscountChoiceRow&) const = default;
};

// One row of a payment's summary: value the amount as shown.
struct PaymentSummaryLine {
    Q_GADGET
    QML_VALUE_TYPE(paymentSummaryLine)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString value MEMBER value FINAL)
public:
    QString key{};
    QString label{};
    QString value{};
    bool operator==(const PaymentSummaryLine&) const = default;
};

}  // namespace pos
