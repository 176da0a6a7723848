#pragma once
// The rows of the payment's lists as typed QML values (see common/core/gadget_rows.h).
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace pos {

// One suggestion button (a tip percentage, the amount due, a quick amount): label the button's
// text, amount the figure beside it (empty without one), selected the chosen one.
struct PaymentChoiceChip {
    Q_GADGET
    QML_VALUE_TYPE(paymentChoiceChip)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString amount MEMBER amount FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString label{};
    QString amount{};
    bool selected = false;
    bool operator==(const PaymentChoiceChip&) const = default;
};

// One payment method of the method list or strip: icon an asset path.
struct PaymentMethodChip {
    Q_GADGET
    QML_VALUE_TYPE(paymentMethodChip)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString name{};
    QString icon{};
    bool selected = false;
    bool operator==(const PaymentMethodChip&) const = default;
};

// One method a split share may take: value its place in the shop's methods.
struct SplitMethodChoice {
    Q_GADGET
    QML_VALUE_TYPE(splitMethodChoice)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(int value MEMBER value FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
public:
    QString label{};
    int value = 0;
    QString icon{};
    bool operator==(const SplitMethodChoice&) const = default;
};

// One share of a split payment: paid once paid or being paid, method the place of its method in
// the shop's methods (-1 without one).
struct SplitShareRow {
    Q_GADGET
    QML_VALUE_TYPE(splitShareRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(QString amount MEMBER amount FINAL)
    Q_PROPERTY(bool paid MEMBER paid FINAL)
    Q_PROPERTY(bool payEnabled MEMBER payEnabled FINAL)
    Q_PROPERTY(bool removeEnabled MEMBER removeEnabled FINAL)
    Q_PROPERTY(int method MEMBER method FINAL)
public:
    QString id{};
    QString name{};
    QString icon{};
    QString amount{};
    bool paid = false;
    bool payEnabled = false;
    bool removeEnabled = false;
    int method = -1;
    bool operator==(const SplitShareRow&) const = default;
};

// One row of the payment summary: tone "plain", "discount" or "warning".
struct PaymentSummaryRow {
    Q_GADGET
    QML_VALUE_TYPE(paymentSummaryRow)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString amount MEMBER amount FINAL)
    Q_PROPERTY(QString tone MEMBER tone FINAL)
public:
    QString key{};
    QString label{};
    QString amount{};
    QString tone{};
    bool operator==(const PaymentSummaryRow&) const = default;
};

}  // namespace pos
