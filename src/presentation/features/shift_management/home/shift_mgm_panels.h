#pragma once
// What the current-shift panels of the shift-management home show, worked out from the shift
// report: the statistics grid, the tip amounts and the tip-share lines. A missing report shows
// zero counts and zero amounts. Texts in the current language, money in the shop currency.
#include "data/repositories/shift/shift_management.h"

#include <QString>
#include <QVariantList>
#include <vector>

namespace pos {

class S;

namespace ShiftMgmPanels {

struct StatisticCell {
    QString key;   // the message key of the label: names the cell for tests
    QString icon;  // a Material icon name
    QString label;
    QString value;
    bool operator==(const StatisticCell&) const = default;
};
// The nine cells, left to right and top to bottom in two columns.
std::vector<StatisticCell> statistics(const ShiftModel* shift, const S& s);

struct TipShareLine {
    QString name;     // the employee's full name, or empty
    QString percent;  // "12.5%"
    QString amount;   // "($12.34)"
    bool operator==(const TipShareLine&) const = default;
};
std::vector<TipShareLine> tipShares(const ShiftModel* shift);
// The shortest decimal text that reads back as the same number, whole numbers with one zero
// decimal: 50 → "50.0", 33.5 → "33.5".
QString percentText(double percent);

// The hours-worked clock's text from its four parts (day, hour, minute, second; an empty part
// counts as none) as the shift reports write a time worked: whole hours, minutes and seconds,
// the hours never wrapped into days ("00:03:07", "05:12:30", "24:00:05"); "..." while every
// part is empty.
QString hoursWorkedText(const QString& day, const QString& hour, const QString& minute, const QString& second);

QVariantList toVariant(const std::vector<StatisticCell>& cells);
QVariantList toVariant(const std::vector<TipShareLine>& lines);

}  // namespace ShiftMgmPanels

}  // namespace pos
