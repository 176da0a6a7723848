#pragma once
// The rows the shift-management area hands to QML (typed values, see common/core/gadget_rows.h).
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>

namespace pos {

// A labelled choice of a sheet (a cash-safe reason).
struct ShiftMgmChoice {
    Q_GADGET
    QML_VALUE_TYPE(shiftMgmChoice)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString key;
    QString label;
    bool selected = false;
    bool operator==(const ShiftMgmChoice&) const = default;
};

// A purchase payout of the list: its reason and amount.
struct ShiftMgmPayout {
    Q_GADGET
    QML_VALUE_TYPE(shiftMgmPayout)
    Q_PROPERTY(QString reason MEMBER reason FINAL)
    Q_PROPERTY(QString amountText MEMBER amountText FINAL)
public:
    QString reason;
    QString amountText;
    bool operator==(const ShiftMgmPayout&) const = default;
};

// A suggested amount: as shown, and as it goes into the field.
struct ShiftMgmSuggestion {
    Q_GADGET
    QML_VALUE_TYPE(shiftMgmSuggestion)
    Q_PROPERTY(QString text MEMBER text FINAL)
    Q_PROPERTY(QString fieldText MEMBER fieldText FINAL)
public:
    QString text;
    QString fieldText;
    bool operator==(const ShiftMgmSuggestion&) const = default;
};

// A figure of the statistics with its icon.
struct ShiftMgmFigure {
    Q_GADGET
    QML_VALUE_TYPE(shiftMgmFigure)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString value MEMBER value FINAL)
public:
    QString key;
    QString icon;
    QString label;
    QString value;
    bool operator==(const ShiftMgmFigure&) const = default;
};

// One employee's share of the tips.
struct ShiftMgmTipShare {
    Q_GADGET
    QML_VALUE_TYPE(shiftMgmTipShare)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString percent MEMBER percent FINAL)
    Q_PROPERTY(QString amount MEMBER amount FINAL)
public:
    QString name;
    QString percent;
    QString amount;
    bool operator==(const ShiftMgmTipShare&) const = default;
};

// A sold product or add-on and its quantity ("x14").
struct ShiftMgmSoldLine {
    Q_GADGET
    QML_VALUE_TYPE(shiftMgmSoldLine)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString quantity MEMBER quantity FINAL)
public:
    QString name;
    QString quantity;
    bool operator==(const ShiftMgmSoldLine&) const = default;
};

// A category of sold products; `products` holds ShiftMgmSoldLine rows.
struct ShiftMgmSoldCategory {
    Q_GADGET
    QML_VALUE_TYPE(shiftMgmSoldCategory)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QVariantList products MEMBER products FINAL)
public:
    QString name;
    QVariantList products;
    bool operator==(const ShiftMgmSoldCategory&) const = default;
};

// A cell of the denomination grid; an empty one keeps its place unseen.
struct ShiftMgmDenomination {
    Q_GADGET
    QML_VALUE_TYPE(shiftMgmDenomination)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString countText MEMBER countText FINAL)
    Q_PROPERTY(QString subtotal MEMBER subtotal FINAL)
    Q_PROPERTY(bool focused MEMBER focused FINAL)
    Q_PROPERTY(bool empty MEMBER empty FINAL)
public:
    QString key;
    QString label;
    QString countText;
    QString subtotal;
    bool focused = false;
    bool empty = false;
    bool operator==(const ShiftMgmDenomination&) const = default;
};

}  // namespace pos
