#include "presentation/features/inventory/inbound/unit_cost_text.h"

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
