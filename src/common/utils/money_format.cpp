#include "common/utils/money_format.h"

#include "common/core/rounding.h"
#include "common/core/shop_context.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>

namespace pos {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);
constexpr QChar kDongSign(0x0111);  // "đ"

bool moneyFormatIsDong() { return shopContext().currency == Currency::vnd; }

// Whole units and the fraction digits of |value| rounded to `decimals` places, half away from
// zero. Amounts here stay far below 2^53 cents, so the scaled value is an exact integer.
struct Rounded {
    bool negative = false;
    long long whole = 0;
    long long fraction = 0;
};

Rounded roundAmount(double value, int decimals) {
    Rounded r;
    if (!std::isfinite(value)) return r;
    const double rounded = roundHalfAwayFromZero(value, decimals);
    const double scale = decimals == 0 ? 1.0 : (decimals == 2 ? 100.0 : std::pow(10.0, decimals));
    const long long scaled = std::llround(std::fabs(rounded) * scale);
    const long long unit = static_cast<long long>(scale);
    r.whole = scaled / unit;
    r.fraction = scaled % unit;
    // A value that rounds to zero is shown without a sign ("$0.00", never "-$0.00").
    r.negative = rounded < 0 && scaled != 0;
    return r;
}

}  // namespace

QString groupDigits(const QString& digits, QChar separator) {
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.append(separator);
        out.append(digits.at(i));
    }
    return out;
}

namespace {

// Writes the grouped digits of `whole` ending at `end`, backwards; answers the first character.
char16_t* putGrouped(char16_t* end, long long whole, char16_t separator) {
    char16_t* p = end;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) *--p = separator;
        *--p = char16_t(u'0' + whole % 10);
        whole /= 10;
        ++digits;
    } while (whole > 0);
    return p;
}

}  // namespace

// Amounts past the range of whole numbers (no real amount) keep the text they always had.
QString formatOutOfRange(const Rounded& r, bool dong, CurrencyFormat options) {
    QString out;
    if (r.negative) out.append(QLatin1Char('-'));
    if (dong) {
        out.append(groupDigits(QString::number(r.whole), QLatin1Char('.')));
        out.append(kNoBreakSpace);
        if (options.hasSymbol && !options.isPrint) out.append(kDongSign);
        return out;
    }
    if (options.hasSymbol) out.append(QLatin1Char('$'));
    out.append(groupDigits(QString::number(r.whole), QLatin1Char(',')));
    out.append(QLatin1Char('.'));
    out.append(QStringLiteral("%1").arg(r.fraction, 2, 10, QLatin1Char('0')));
    return out;
}

// Built in one buffer: formatting runs over whole amount lists (history, reports).
QString formatCurrency(double amount, CurrencyFormat options) {
    const double value = options.isCent ? amount / 100.0 : amount;
    char16_t buffer[64];
    char16_t* const numberEnd = buffer + 48;
    if (moneyFormatIsDong()) {
        const Rounded r = roundAmount(value, 0);
        if (r.whole < 0) return formatOutOfRange(r, true, options);
        char16_t* begin = putGrouped(numberEnd, r.whole, u'.');
        if (r.negative) *--begin = u'-';
        char16_t* end = numberEnd;
        *end++ = kNoBreakSpace.unicode();
        if (options.hasSymbol && !options.isPrint) *end++ = kDongSign.unicode();
        return QString(reinterpret_cast<const QChar*>(begin), end - begin);
    }
    const Rounded r = roundAmount(value, 2);
    if (r.whole < 0 || r.fraction < 0) return formatOutOfRange(r, false, options);
    char16_t* begin = putGrouped(numberEnd, r.whole, u',');
    if (options.hasSymbol) *--begin = u'$';
    if (r.negative) *--begin = u'-';
    char16_t* end = numberEnd;
    *end++ = u'.';
    *end++ = char16_t(u'0' + r.fraction / 10);
    *end++ = char16_t(u'0' + r.fraction % 10);
    return QString(reinterpret_cast<const QChar*>(begin), end - begin);
}

QString getOnlyNumbers(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) out.append(c);
    }
    return out;
}

QString getOnlyDoubles(const QString& text) {
    const qsizetype lastDot = text.lastIndexOf(QLatin1Char('.'));
    if (lastDot < 0) return getOnlyNumbers(text);
    return getOnlyNumbers(text.left(lastDot)) + QLatin1Char('.') + getOnlyNumbers(text.mid(lastDot + 1));
}

QString cleanTextInputCurrency(const QString& text) { return moneyFormatIsDong() ? getOnlyNumbers(text) : getOnlyDoubles(text); }

double parseAmount(const QString& text) {
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(bytes.constData(), &end);
    if (end == bytes.constData() || *end != '\0' || !std::isfinite(v)) return 0;
    return v;
}

double typedAmountCents(const QString& typed) { return double(toCents(parseAmount(cleanTextInputCurrency(typed)))); }

QString formatInputCurrency(const QString& text) {
    const double value = parseAmount(cleanTextInputCurrency(text));
    return formatCurrency(value, {.hasSymbol = false, .isCent = false}).trimmed();
}

QString roundWithCurrency(double value) {
    if (moneyFormatIsDong()) {
        if (!std::isfinite(value)) return QStringLiteral("0");
        return QString::number(static_cast<long long>(roundHalfAwayFromZero(value)));
    }
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NaN") : (value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity"));
    QString out = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!out.contains(QLatin1Char('.'))) out.append(QStringLiteral(".0"));
    return out;
}

double convertDollar(double cents) {
    if (!std::isfinite(cents)) return 0;
    return roundHalfAwayFromZero(cents / 100.0, 2);
}

namespace Ex {
double toPrecision(double value) { return roundHalfAwayFromZero(value, 2); }
double toCent(double value) { return roundHalfAwayFromZero(toPrecision(value) * 100.0); }
}  // namespace Ex

}  // namespace pos
