#pragma once
// The summary report of the shift-management area, row by row: the current shift's report (the
// desktop column and the small device's folding card) and the shorter report of one clock-in
// period. Amounts are cents in the shop currency, an absent one shown as 0. Also what "Print
// summary" prints and what its answer shows.
#include "data/models/catalog/user_info.h"
#include "data/repositories/shift/shift_management.h"
#include "presentation/common/printer/printer_device_events.h"

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace pos {

class S;

// One row of a report as QML reads it (typed, see common/core/gadget_rows.h); `kind` is "value",
// "heading", "dashed" or "solid".
struct ShiftReportLine {
    Q_GADGET
    QML_VALUE_TYPE(shiftReportLine)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString kind MEMBER kind FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString value MEMBER value FINAL)
    Q_PROPERTY(bool bold MEMBER bold FINAL)
    Q_PROPERTY(bool colon MEMBER colon FINAL)
    Q_PROPERTY(bool padded MEMBER padded FINAL)
    Q_PROPERTY(bool placeholder MEMBER placeholder FINAL)
    Q_PROPERTY(bool drawer MEMBER drawer FINAL)
    Q_PROPERTY(bool alignTop MEMBER alignTop FINAL)
public:
    QString key;
    QString kind;
    QString label;
    QString value;
    bool bold = false;
    bool colon = true;
    bool padded = true;
    bool placeholder = true;
    bool drawer = false;
    bool alignTop = false;
    bool operator==(const ShiftReportLine&) const = default;
};

namespace ShiftMgmSummary {

enum class RowKind { value, heading, dashedRule, solidRule };

struct ReportRow {
    QString key;  // names the row for tests: the label's message key, "payment_0", "rule_3" …
    RowKind kind = RowKind::value;
    QString label;
    QString value;
    bool bold = false;
    bool colon = true;        // a colon after the label
    bool padded = true;       // the row's usual padding
    bool placeholder = true;  // its value gives way to a placeholder while the shift loads
    bool drawer = false;      // on the small device's card, shown only while it is open
    bool alignTop = false;
    bool operator==(const ReportRow&) const = default;
};

// The current shift's report: the desktop's rows, or the small device's (`small`: no dashed rule
// after "Gross Sale", the drawer part marked). No shift shows every amount as 0, "Cash Count" as
// "-", and neither the cash-safe block nor the over/short row.
std::vector<ReportRow> currentRows(const ShiftModel* shift, bool small, const S& s);
// The period's report of the history screen.
std::vector<ReportRow> historyRows(const ShiftClockInOutDetail& detail, const DateTime& now, const S& s);

// The printouts of "Print summary": the total, then the staff-bank receipt for a user with the
// staff-bank right (no user: the total alone).
std::vector<ShiftReceiptModeType> printouts(const std::optional<UserInfo>& user);
// What a print's answer shows: none the information "Printer is connecting!", the missing
// equipment its error, anything else nothing.
enum class PrintToast { connecting, noEquipment, none };
PrintToast toastFor(const std::optional<QString>& answer);

QVariantList toVariant(const std::vector<ReportRow>& rows);

}  // namespace ShiftMgmSummary

}  // namespace pos
