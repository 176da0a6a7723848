#pragma once
// Phone numbers and search texts.
#include <QString>
#include <QStringList>

namespace pos {

// Ten digits (any separators around them) as "(555)-123-4567"; any other count of digits
// gives the text back unchanged.
QString formatUSPhoneNumber(const QString& text);

namespace PhoneNumberStringExt {
inline QString formatUSPhoneNumber(const QString& text) { return pos::formatUSPhoneNumber(text); }
// The search key of a text: blanks removed (other white space stays), lower case, no accents.
QString clean(const QString& text);
// Compares two texts without their accents, by character codes: negative, zero or positive.
int compare(const QString& a, const QString& b);
// Consecutive pieces of `length` characters (the last may be shorter), each trimmed, empty
// pieces dropped. A length below 1 is taken as 1.
QStringList splitByLength(const QString& text, int length);
}  // namespace PhoneNumberStringExt

}  // namespace pos
