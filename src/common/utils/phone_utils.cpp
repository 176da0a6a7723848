#include "common/utils/phone_utils.h"

#include "common/utils/money_format.h"
#include "common/utils/string_utils.h"

namespace pos {

QString formatUSPhoneNumber(const QString& text) {
    const QString digits = getOnlyNumbers(text);
    if (digits.size() != 10) return text;
    return QLatin1Char('(') + digits.left(3) + QStringLiteral(")-") + digits.mid(3, 3) + QLatin1Char('-') + digits.mid(6, 4);
}

namespace PhoneNumberStringExt {

QString clean(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char(' '));
    return removeDiacritics(out.toLower());
}

int compare(const QString& a, const QString& b) {
    return QString::compare(removeDiacritics(a), removeDiacritics(b), Qt::CaseSensitive);
}

QStringList splitByLength(const QString& text, int length) {
    const int n = length < 1 ? 1 : length;
    QStringList pieces;
    for (qsizetype i = 0; i < text.size(); i += n) {
        const QString piece = text.mid(i, n).trimmed();
        if (!piece.isEmpty()) pieces.append(piece);
    }
    return pieces;
}

}  // namespace PhoneNumberStringExt

}  // namespace pos
