#pragma once
// The rows of the order screens' lists as typed QML values (see common/core/gadget_rows.h).
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace pos {

// One action button of an order (a card's or the detail's): look the button's look by name, row
// the detail's button row it goes in (0 or 1).
struct OrderActionRow {
    Q_GADGET
    QML_VALUE_TYPE(orderActionRow)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(bool enabled MEMBER enabled FINAL)
    Q_PROPERTY(QString look MEMBER look FINAL)
    Q_PROPERTY(int row MEMBER row FINAL)
public:
    QString key{};
    QString label{};
    bool enabled = false;
    QString look{};
    int row = 0;
    bool operator==(const OrderActionRow&) const = default;
};

// One row of an order's amounts: green for an amount taken off.
struct OrderSummaryRow {
    Q_GADGET
    QML_VALUE_TYPE(orderSummaryRow)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString amountText MEMBER amountText FINAL)
    Q_PROPERTY(bool green MEMBER green FINAL)
public:
    QString key{};
    QString label{};
    QString amountText{};
    bool green = false;
    bool operator==(const OrderSummaryRow&) const = default;
};

// One status tab of the order history: marked while new orders wait there.
struct OrderStatusTab {
    Q_GADGET
    QML_VALUE_TYPE(orderStatusTab)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
    Q_PROPERTY(bool marked MEMBER marked FINAL)
public:
    QString key{};
    QString title{};
    bool selected = false;
    bool marked = false;
    bool operator==(const OrderStatusTab&) const = default;
};

// One order type of the history's toggle, with its tone (a pos::Tone: QML maps it to its colours).
struct OrderTypeChoice {
    Q_GADGET
    QML_VALUE_TYPE(orderTypeChoice)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
    Q_PROPERTY(int tone MEMBER tone FINAL)
public:
    QString key{};
    QString title{};
    bool selected = false;
    int tone = 0;
    bool operator==(const OrderTypeChoice&) const = default;
};

// One line of an order card: quantityText "x2".
struct OrderCardLine {
    Q_GADGET
    QML_VALUE_TYPE(orderCardLine)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString quantityText MEMBER quantityText FINAL)
    Q_PROPERTY(QString amountText MEMBER amountText FINAL)
public:
    QString name{};
    QString quantityText{};
    QString amountText{};
    bool operator==(const OrderCardLine&) const = default;
};

// One suggested tip: label "15%", amountText "($1.50)", fieldText what the field takes.
struct TipSuggestionRow {
    Q_GADGET
    QML_VALUE_TYPE(tipSuggestionRow)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString amountText MEMBER amountText FINAL)
    Q_PROPERTY(QString fieldText MEMBER fieldText FINAL)
public:
    QString label{};
    QString amountText{};
    QString fieldText{};
    bool operator==(const TipSuggestionRow&) const = default;
};

// One employee the order may be handed to.
struct EmployeeChoice {
    Q_GADGET
    QML_VALUE_TYPE(employeeChoice)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString id{};
    QString name{};
    bool selected = false;
    bool operator==(const EmployeeChoice&) const = default;
};

}  // namespace pos
