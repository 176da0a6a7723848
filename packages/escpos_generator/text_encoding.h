#pragma once
// How text becomes printer bytes. Printers get one byte per character of the Latin-1 range and
// no code-page command; what lies outside is transliterated (accents dropped, đ to d) and what
// is still outside becomes '?', so a ticket never fails on a guest's name or a product's.
#include <QByteArray>
#include <QString>

namespace pos::escpos {

// The typographic marks receipts carry (’ ´ » no-break space •) as their plain forms, then one
// byte per character: Latin-1 as it stands, anything else transliterated or '?'. Control
// characters never reach the printer: C0, DEL and C1 are dropped, line breaks and tabs become
// spaces.
QByteArray encodeLatin1(const QString& text);

}  // namespace pos::escpos
