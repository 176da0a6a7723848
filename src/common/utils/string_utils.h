#pragma once
// Search keys and index letters of names (Vietnamese and Latin accented text).
#include <QString>
#include <QStringList>

namespace pos {

// Accented letters to their base letters ("Nguyễn Đức" -> "Nguyen Duc"); đ/Đ become d/D.
QString removeDiacritics(const QString& text);

namespace StringUtils {
// The index letter of a name: "#" for an empty text or one that does not begin with a letter
// or digit; otherwise the first character upper-cased, accents kept ("  élan" -> "É").
QString getFirstCharacter(const QString& text);
}  // namespace StringUtils

}  // namespace pos
