#include "common/utils/number_format.h"

#include "common/core/rounding.h"
#include "common/utils/app_language.h"

#include <array>
#include <cmath>

namespace pos {

QString toQuantityFormat(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    const double rounded = roundHalfAwayFromZero(value, 2);
    const long long hundredths = std::llround(std::fabs(rounded) * 100.0);
    const bool negative = rounded < 0 && hundredths != 0;
    QString out = negative ? QStringLiteral("-") : QString();
    out += QString::number(hundredths / 100);
    const int fraction = int(hundredths % 100);
    if (fraction == 0) return out;
    if (fraction % 10 == 0) return out + QLatin1Char('.') + QString::number(fraction / 10);
    return out + QLatin1Char('.') + QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
}

namespace {

struct CompactStep {
    int divisorExponent;  // the value is divided by 10^divisorExponent
    const char16_t* suffix;
};

// Short compact decimal patterns of the three languages, indexed by the value's power of ten
// from 10^3 to 10^14 (beyond that the last one holds).
using CompactTable = std::array<CompactStep, 12>;

const CompactTable& compactTable(const QString& language) {
    static const CompactTable en{{{3, u"K"},
                                  {3, u"K"},
                                  {3, u"K"},
                                  {6, u"M"},
                                  {6, u"M"},
                                  {6, u"M"},
                                  {9, u"B"},
                                  {9, u"B"},
                                  {9, u"B"},
                                  {12, u"T"},
                                  {12, u"T"},
                                  {12, u"T"}}};
    static const CompactTable es{{{3, u"\u00A0mil"},
                                  {3, u"\u00A0mil"},
                                  {3, u"\u00A0mil"},
                                  {6, u"\u00A0M"},
                                  {6, u"\u00A0M"},
                                  {6, u"\u00A0M"},
                                  {6, u"\u00A0M"},
                                  {9, u"\u00A0mil\u00A0M"},
                                  {9, u"\u00A0mil\u00A0M"},
                                  {12, u"\u00A0B"},
                                  {12, u"\u00A0B"},
                                  {12, u"\u00A0B"}}};
    static const CompactTable vi{{{3, u"\u00A0N"},
                                  {3, u"\u00A0N"},
                                  {3, u"\u00A0N"},
                                  {6, u"\u00A0Tr"},
                                  {6, u"\u00A0Tr"},
                                  {6, u"\u00A0Tr"},
                                  {9, u"\u00A0T"},
                                  {9, u"\u00A0T"},
                                  {9, u"\u00A0T"},
                                  {12, u"\u00A0NT"},
                                  {12, u"\u00A0NT"},
                                  {12, u"\u00A0NT"}}};
    if (language == QLatin1String("es")) return es;
    if (language == QLatin1String("vi")) return vi;
    return en;
}

// `value` (non-negative) with at least 3 significant digits, trailing zeros dropped.
QString significant3(double value, QChar decimalMark) {
    const int integerDigits = value < 1 ? 1 : int(std::floor(std::log10(value))) + 1;
    int decimals = 3 - integerDigits;
    if (value > 0 && value < 1) decimals = 2 - int(std::floor(std::log10(value)));
    if (decimals < 0) decimals = 0;
    QString text = QString::number(roundHalfAwayFromZero(value, decimals), 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    text.replace(QLatin1Char('.'), decimalMark);
    return text;
}

}  // namespace

QString formatNumber(double value, const QString& languageCode) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    const QString language = languageCode.section(QLatin1Char('_'), 0, 0).toLower();
    const QChar decimalMark =
        (language == QLatin1String("es") || language == QLatin1String("vi")) ? QLatin1Char(',') : QLatin1Char('.');
    const bool negative = value < 0;
    double magnitude = std::fabs(value);
    QString body;
    if (magnitude >= 1000) {
        const auto& table = compactTable(language);
        auto stepOf = [&](int exponent) -> const CompactStep& {
            return table[std::min<std::size_t>(std::size_t(exponent - 3), table.size() - 1)];
        };
        int exponent = int(std::floor(std::log10(magnitude)));
        const CompactStep* step = &stepOf(exponent);
        double scaled = magnitude / std::pow(10.0, step->divisorExponent);
        // 999 950 rounds to 1000K: the next power of ten writes it as 1M when its divisor differs.
        const int digits = scaled < 1 ? 1 : int(std::floor(std::log10(scaled))) + 1;
        if (digits <= 3 && roundHalfAwayFromZero(scaled, 3 - digits) >= std::pow(10.0, digits) &&
            stepOf(exponent + 1).divisorExponent != step->divisorExponent) {
            step = &stepOf(++exponent);
            scaled = magnitude / std::pow(10.0, step->divisorExponent);
        }
        body = significant3(scaled, decimalMark) + QString::fromUtf16(step->suffix);
    } else {
        body = significant3(magnitude, decimalMark);
    }
    if (negative && body != QLatin1String("0")) body.prepend(QLatin1Char('-'));
    return body;
}

QString formatNumber(double value) { return formatNumber(value, appLanguage()); }

}  // namespace pos
