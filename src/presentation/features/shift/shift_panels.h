#pragma once
// What the shift panels show, worked out from the shift record: the revenue summary in its two
// designs (the default takings by payment kind, and the Ombrix cash report laid out as a
// subtraction down to the net cash, with the over or short of the count), the shift card's four
// cells and the sold products. Every figure is the back office's own or a sum of its lists;
// nothing here computes a balance. Texts in the current language, money in the shop currency.
#include "data/models/catalog/user_info.h"
#include "data/repositories/shift/shift.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace pos {

// The rows as QML sees them (typed values, see common/core/gadget_rows.h).
// One row of the revenue summary; `kind` names its RowKind ("value", "separator", ...).
struct ShiftSummaryLine {
    Q_GADGET
    QML_VALUE_TYPE(shiftSummaryLine)
    Q_PROPERTY(QString kind MEMBER kind FINAL)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString value MEMBER value FINAL)
public:
    QString kind;
    QString key;
    QString label;
    QString value;
};

// One cell of the shift card.
struct ShiftInfoLine {
    Q_GADGET
    QML_VALUE_TYPE(shiftInfoLine)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString value MEMBER value FINAL)
public:
    QString key;
    QString icon;
    QString label;
    QString value;
};

// One sold product or topping, its quantity as "x2".
struct ShiftSoldLine {
    Q_GADGET
    QML_VALUE_TYPE(shiftSoldLine)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString quantity MEMBER quantity FINAL)
public:
    QString name;
    QString quantity;
};

// One pay-out of the Ombrix report.
struct ShiftPayoutLine {
    Q_GADGET
    QML_VALUE_TYPE(shiftPayoutLine)
    Q_PROPERTY(QString reason MEMBER reason FINAL)
    Q_PROPERTY(QString amount MEMBER amount FINAL)
public:
    QString reason;
    QString amount;
};

// A suggested pay-out amount: as shown, and as it goes into the field.
struct ShiftAmountSuggestion {
    Q_GADGET
    QML_VALUE_TYPE(shiftAmountSuggestion)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString fieldText MEMBER fieldText FINAL)
public:
    QString label;
    QString fieldText;
    bool operator==(const ShiftAmountSuggestion&) const = default;
};

// One shift of the history sheet.
struct ShiftHistoryLine {
    Q_GADGET
    QML_VALUE_TYPE(shiftHistoryLine)
    Q_PROPERTY(QString number MEMBER number FINAL)
    Q_PROPERTY(QString checkIn MEMBER checkIn FINAL)
    Q_PROPERTY(QString checkOut MEMBER checkOut FINAL)
    Q_PROPERTY(bool stillInShift MEMBER stillInShift FINAL)
    Q_PROPERTY(QString shiftId MEMBER shiftId FINAL)
    Q_PROPERTY(bool canPrint MEMBER canPrint FINAL)
public:
    QString number;
    QString checkIn;
    QString checkOut;
    bool stillInShift = false;
    QString shiftId;
    bool canPrint = false;
    bool operator==(const ShiftHistoryLine&) const = default;
};

// One printout the print popup offers.
struct ShiftPrintChoice {
    Q_GADGET
    QML_VALUE_TYPE(shiftPrintChoice)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
public:
    QString key;
    QString title;
    bool operator==(const ShiftPrintChoice&) const = default;
};

namespace ShiftPanels {

enum class RowKind { value, separator, heading, asterisks, withdrawals, reason, total };

struct SummaryRow {
    RowKind kind = RowKind::value;
    QString key;  // the message key of the label: names the row for tests
    QString label;
    QString value;  // money text (or a count), empty for rules and headings
    bool operator==(const SummaryRow&) const = default;
};

// The sum of the shift's pay-outs (a missing amount counts 0); 0 without a shift.
double withdrawalTotal(const Shift* shift);
// The default design; the gift-card and deduct rows only on the desktop.
std::vector<SummaryRow> defaultRows(const Shift* shift, bool desktop);
// The Ombrix cash report, the same on both devices.
std::vector<SummaryRow> ombrixRows(const Shift* shift);
// The over-and-short row of a counted drawer: "Short/Over" with 0, "Over" or "Short" with the
// amount without its sign.
SummaryRow overOrShort(const std::optional<double>& amount);
// The pay-outs of the Ombrix report's list (ShiftPayoutLine values).
QVariantList withdrawals(const Shift* shift);

struct InfoCell {
    QString key;   // "employee", "start", "sold", "canceled"
    QString icon;  // a Material icon name
    QString label;
    QString value;
    bool operator==(const InfoCell&) const = default;
};
std::vector<InfoCell> infoCells(const Shift* shift, UserRole role);

// ShiftSoldLine values in the order received.
QVariantList soldItems(const std::vector<ShiftProduct>& products);

QVariantList toVariant(const std::vector<SummaryRow>& rows);
QVariantList toVariant(const std::vector<InfoCell>& cells);

}  // namespace ShiftPanels

}  // namespace pos
