#pragma once
// The rows the refund steps show, as typed QML values (see common/core/gadget_rows.h).
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace pos {

// One tab of the items-or-amount step.
struct RefundTabRow {
    Q_GADGET
    QML_VALUE_TYPE(refundTabRow)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString key;
    QString title;
    bool selected = false;
};

// One tracked linked product of a bundle entry: its returned quantity, at most `most`.
struct RefundLinkedRow {
    Q_GADGET
    QML_VALUE_TYPE(refundLinkedRow)
    Q_PROPERTY(int group MEMBER group FINAL)
    Q_PROPERTY(int index MEMBER index FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(int value MEMBER value FINAL)
    Q_PROPERTY(int most MEMBER most FINAL)
public:
    int group = 0;
    int index = 0;
    QString name;
    int value = 0;
    int most = 0;
};

// One entry of the order; `linked` holds its RefundLinkedRow values.
struct RefundItemRow {
    Q_GADGET
    QML_VALUE_TYPE(refundItemRow)
    Q_PROPERTY(QString uuid MEMBER uuid FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString priceText MEMBER priceText FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
    Q_PROPERTY(bool locked MEMBER locked FINAL)
    Q_PROPERTY(bool showStock MEMBER showStock FINAL)
    Q_PROPERTY(bool stock MEMBER stock FINAL)
    Q_PROPERTY(QVariantList linked MEMBER linked FINAL)
public:
    QString uuid;
    QString name;
    QString priceText;
    bool selected = false;
    bool locked = false;
    bool showStock = false;
    bool stock = false;
    QVariantList linked;
};

// One payment's share of the transaction step.
struct RefundShareRow {
    Q_GADGET
    QML_VALUE_TYPE(refundShareRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString fixedText MEMBER fixedText FINAL)
    Q_PROPERTY(QString fieldText MEMBER fieldText FINAL)
    Q_PROPERTY(QString caption MEMBER caption FINAL)
    Q_PROPERTY(bool inError MEMBER inError FINAL)
public:
    QString id;
    QString label;
    QString fixedText;
    QString fieldText;
    QString caption;
    bool inError = false;
};

// One reason to pick; the last one "Other".
struct RefundReasonRow {
    Q_GADGET
    QML_VALUE_TYPE(refundReasonRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString text MEMBER text FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString id;
    QString text;
    bool selected = false;
};

// One payment of the result: refunded, or what remains of it.
struct RefundResultRow {
    Q_GADGET
    QML_VALUE_TYPE(refundResultRow)
    Q_PROPERTY(bool refunded MEMBER refunded FINAL)
    Q_PROPERTY(QString amountText MEMBER amountText FINAL)
    Q_PROPERTY(QString methodText MEMBER methodText FINAL)
public:
    bool refunded = false;
    QString amountText;
    QString methodText;
};

}  // namespace pos
