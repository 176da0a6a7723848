#include "common/utils/string_utils.h"

#include <QHash>

namespace pos {

namespace {

// Letters that carry their mark inside the letter itself, so decomposition leaves them whole.
const QHash<QChar, QString>& specialLetters() {
    static const QHash<QChar, QString> map{
        {QChar(0x0111), QStringLiteral("d")}, {QChar(0x0110), QStringLiteral("D")},  // đ Đ
        {QChar(0x00F8), QStringLiteral("o")}, {QChar(0x00D8), QStringLiteral("O")},  // ø Ø
        {QChar(0x0142), QStringLiteral("l")}, {QChar(0x0141), QStringLiteral("L")},  // ł Ł
        {QChar(0x0127), QStringLiteral("h")}, {QChar(0x0126), QStringLiteral("H")},  // ħ Ħ
        {QChar(0x0131), QStringLiteral("i")},                                          // ı
        {QChar(0x00E6), QStringLiteral("ae")}, {QChar(0x00C6), QStringLiteral("AE")}, // æ Æ
        {QChar(0x0153), QStringLiteral("oe")}, {QChar(0x0152), QStringLiteral("OE")}, // œ Œ
        {QChar(0x00DF), QStringLiteral("ss")},                                         // ß
        {QChar(0x00F0), QStringLiteral("d")}, {QChar(0x00D0), QStringLiteral("D")},  // ð Ð
        {QChar(0x00FE), QStringLiteral("th")}, {QChar(0x00DE), QStringLiteral("TH")}, // þ Þ
    };
    return map;
}

bool isAsciiLetterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

}  // namespace

QString removeDiacritics(const QString& text) {
    bool plain = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            plain = false;
            break;
        }
    }
    if (plain) return text;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    const auto& special = specialLetters();
    for (const QChar c : decomposed) {
        const auto category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing) continue;
        if (const auto it = special.constFind(c); it != special.constEnd()) {
            out.append(*it);
        } else {
            out.append(c);
        }
    }
    return out.normalized(QString::NormalizationForm_C);
}

namespace StringUtils {

QString getFirstCharacter(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return QStringLiteral("#");
    // A character outside the basic plane is one code point written as two units.
    const qsizetype width = (trimmed.at(0).isHighSurrogate() && trimmed.size() > 1) ? 2 : 1;
    const QString first = trimmed.left(width);
    const QString base = removeDiacritics(first);
    if (base.isEmpty() || !isAsciiLetterOrDigit(base.at(0))) return QStringLiteral("#");
    return first.toUpper();
}

}  // namespace StringUtils

}  // namespace pos
