#include "presentation/features/inventory/common/quantity_text.h"

#include "common/utils/app_language.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace pos::inventory {

QChar quantityDecimalMark() {
    const QString language = appLanguage();
    return language.startsWith(QLatin1String("vi")) || language.startsWith(QLatin1String("es")) ? QLatin1Char(',')
                                                                                                  : QLatin1Char('.');
}

std::optional<double> typedQuantityNumber(const QString& text) {
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString quantityText(double quantity) { return quantityText(quantity, quantityDecimalMark()); }

QString quantityText(double quantity, QChar decimalMark) {
    if (!std::isfinite(quantity)) return QStringLiteral("-");
    const double rounded = std::round(quantity * 1e6) / 1e6;
    QString text = QString::number(rounded, 'f', 6);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    if (decimalMark != QLatin1Char('.')) text.replace(QLatin1Char('.'), decimalMark);
    return text;
}

QString quantityText(std::optional<double> quantity, const QString& unit) {
    if (!quantity) return QStringLiteral("-");
    const QString number = quantityText(*quantity);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

QString perUnitTotalText(const std::vector<UnitQuantity>& lines, int decimals) {
    std::vector<std::pair<QString, double>> sums;
    for (const UnitQuantity& line : lines) {
        auto at = std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == line.unit; });
        if (at == sums.end()) at = sums.insert(sums.end(), {line.unit, 0.0});
        at->second += line.quantity.value_or(0);
    }
    if (sums.empty()) return quantityText(0.0);
    QStringList parts;
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 6));
    for (const auto& [unit, sum] : sums) parts << quantityText(std::optional<double>(std::round(sum * scale) / scale), unit);
    return parts.join(QStringLiteral(" \u00B7 "));
}

}  // namespace pos::inventory
