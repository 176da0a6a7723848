#pragma once
// The amount fields of the payment pieces: a field shows an amount as typed money of the shop
// currency without symbol ("12.35", "50.000"); amounts are integer minor units.
#include <QString>
#include <QVariantList>
#include <vector>

namespace pos::amount_input {

// The field text of an amount ("" is never produced: 0 reads "0.00" or "0").
QString textOf(qint64 minor);
// The amount a field text stands for; 0 when it does not read.
qint64 minorOf(const QString& text);
// The shop currency's quick cash notes, in minor units.
std::vector<qint64> quickCash();
// The notes as buttons [{label}], each label with a "+" before it once taps add up.
QVariantList quickCashButtons(bool addMode);
// A note tapped: the first tap replaces the amount, later taps add the note to it.
qint64 afterQuickCash(qint64 current, qint64 note, bool first);

}  // namespace pos::amount_input
