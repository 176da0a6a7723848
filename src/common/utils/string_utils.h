#pragma once
// Search keys and index letters of names (Vietnamese and Latin accented text).
#include <QString>
#include <QStringList>

namespace pos {

// Accented Latin letters to their plain letters, for search keys and printer texts ("Nguyễn
// Đức" -> "Nguyen Duc", "Mañana" -> "Manana"): the text decomposed (NFD), its combining marks
// dropped, then the Latin letters that carry their mark in themselves spelled in ASCII (đ -> d,
// ø -> o, ł -> l, æ -> ae, ß -> ss). Everything else (other scripts, punctuation, symbols such
// as – or €) is left as it is.
QString removeDiacritics(const QString& text);

namespace StringUtils {
// The index letter of a name: "#" for an empty text or one that does not begin with a letter
// or digit; otherwise the first character upper-cased, accents kept ("  élan" -> "É").
QString getFirstCharacter(const QString& text);
}  // namespace StringUtils

}  // namespace pos
