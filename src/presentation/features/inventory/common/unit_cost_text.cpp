#include "presentation/features/inventory/common/unit_cost_text.h"

#include "common/utils/money_format.h"

#include <cmath>

namespace pos::inventory {

namespace {
constexpr int kUnitCostMaxDecimals = 4;
}  // namespace

QString unitCostText(double cost) {
    const CurrencyFormat units{.hasSymbol = true, .isCent = false, .isPrint = false};
    const QString shown = formatCurrency(cost, units);
    if (!std::isfinite(cost)) return shown;
    // Dollars show two decimals after a point, dong none.
    const bool cents = formatCurrency(1, {.hasSymbol = false, .isCent = false, .isPrint = false}).contains(QLatin1Char('.'));
    const int own = cents ? 2 : 0;
    const double magnitude = std::abs(cost);
    int decimals = own;
    while (decimals < kUnitCostMaxDecimals) {
        const double scale = std::pow(10.0, decimals);
        if (std::abs(std::round(magnitude * scale) / scale - magnitude) < 1e-9) break;
        ++decimals;
    }
    if (decimals == own) return shown;
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::round(magnitude * scale);
    const double whole = std::floor(scaled / scale);
    const qint64 fraction = qint64(scaled - whole * scale);
    const QString digits = QStringLiteral("%1").arg(fraction, decimals, 10, QLatin1Char('0'));
    // The whole part as the currency writes it, then the decimals in its place.
    const QString wholeText = formatCurrency(cost < 0 ? -whole : whole, units);
    if (cents) {
        const qsizetype point = wholeText.lastIndexOf(QLatin1Char('.'));
        return wholeText.left(point + 1) + digits;
    }
    const qsizetype space = wholeText.indexOf(QChar(0x00A0));
    if (space < 0) return wholeText + QLatin1Char(',') + digits;
    return wholeText.left(space) + QLatin1Char(',') + digits + wholeText.mid(space);
}

}  // namespace pos::inventory

namespace pos::inventory {

namespace {
constexpr int kCostFieldDecimals = 6;

double roundCost6(double v) { return std::round(v * 1e6) / 1e6; }

// Dong write their decimals after a comma, dollars after a point.
QChar costDecimalMark() {
    return formatCurrency(1, {.hasSymbol = false, .isCent = false, .isPrint = false}).contains(QLatin1Char('.'))
               ? QLatin1Char('.')
               : QLatin1Char(',');
}
}  // namespace

double measureUnitCost(double purchaseCost, double ratio) {
    if (!(ratio > 0)) return purchaseCost;
    return roundCost6(purchaseCost / ratio);
}

double convertedUnitCost(double cost, double fromRatio, double toRatio) {
    const double from = fromRatio > 0 ? fromRatio : 1;
    const double to = toRatio > 0 ? toRatio : 1;
    if (from == to) return cost;
    return roundCost6(cost * from / to);
}

QString unitCostFieldText(std::optional<double> cost) {
    if (!cost || !std::isfinite(*cost)) return {};
    QString text = QString::number(roundCost6(*cost), 'f', kCostFieldDecimals);
    // Down to the currency's own decimals (two for dollars, none for dong).
    const int own = costDecimalMark() == QLatin1Char('.') ? 2 : 0;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    while (text.size() > point + 1 + own && text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0) text.remove(0, 1);
    text.replace(QLatin1Char('.'), costDecimalMark());
    return text;
}

QString keepUnitCostFieldText(const QString& typed) {
    const QChar mark = costDecimalMark();
    QString out;
    out.reserve(typed.size());
    int decimals = -1;
    for (QChar c : typed) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digit) {
            if (decimals >= kCostFieldDecimals) continue;
            if (decimals >= 0) ++decimals;
            out.append(c);
        } else if (c == mark && decimals < 0) {
            decimals = 0;
            out.append(c);
        }
    }
    return out;
}

std::optional<double> typedUnitCost(const QString& typed) {
    QString kept = keepUnitCostFieldText(typed);
    bool hasDigit = false;
    for (QChar c : kept) hasDigit = hasDigit || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    if (!hasDigit) return std::nullopt;
    kept.replace(costDecimalMark(), QLatin1Char('.'));
    if (kept.startsWith(QLatin1Char('.'))) kept.prepend(QLatin1Char('0'));
    bool ok = false;
    const double v = kept.toDouble(&ok);
    if (!ok) return std::nullopt;
    return roundCost6(v);
}

}  // namespace pos::inventory
