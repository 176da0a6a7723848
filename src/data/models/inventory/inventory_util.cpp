#include "data/models/inventory/inventory_util.h"

#include "common/utils/money_format.h"

#include <QDateTime>
#include <QHash>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace pos::inventory {

namespace {

using QtyWide = unsigned __int128;

QString qtyText(const char* first, const char* last) { return QString::fromLatin1(first, qsizetype(last - first)); }

// "1e-07" as "1e-7", "1e+21" as it stands: the exponent without leading zeros.
QString exponentText(double qty) {
    std::array<char, 64> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), qty, std::chars_format::scientific);
    std::string text(buf.data(), res.ptr);
    const auto e = text.find('e');
    if (e != std::string::npos && e + 2 < text.size()) {
        std::size_t digits = e + 2;
        while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    }
    return QString::fromStdString(text);
}

// |x| (below 2^52) rounded at 6 decimals, half away from zero, through its exact decimal expansion.
double roundSixFromText(double ax) {
    std::array<char, 128> buf{};
    // Below 2^52 a double has at most 52 binary places, so 60 decimals print it exactly.
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), ax, std::chars_format::fixed, 60);
    const std::string_view text(buf.data(), std::size_t(res.ptr - buf.data()));
    const auto point = text.find('.');
    std::string digits(text.substr(0, point));
    digits += text.substr(point + 1, 6);
    const bool up = text[point + 7] >= '5';
    std::uint64_t n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (up) ++n;
    const std::string scaled = std::to_string(n) + "e-6";
    double out = 0;
    std::from_chars(scaled.data(), scaled.data() + scaled.size(), out);
    return out;
}

}  // namespace

QString InventoryUtil::generateTransactionCode(const DateTime& date, const QString& prefix) {
    QString head = prefix.trimmed().toUpper();
    if (head.isEmpty()) head = QStringLiteral("INV");
    const QDateTime at = date.toQDateTime();
    const QDate day = at.date();
    const QTime time = at.time();
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    auto two = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    return head + QLatin1Char('-') + QString::number(day.year()).rightJustified(4, QLatin1Char('0')) + two(day.month()) +
           two(day.day()) + two(hour12) + two(time.minute());
}

QString InventoryUtil::formatQty(double qty) {
    std::array<char, 64> buf{};
    const double ax = std::fabs(qty);
    if (ax == 0) return QStringLiteral("0");
    if (ax < 1e21 && qty == std::trunc(qty)) {
        const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), qty, std::chars_format::fixed);
        return qtyText(buf.data(), res.ptr);
    }
    if (ax >= 1e-6 && ax < 1e21) {
        const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), qty, std::chars_format::fixed);
        return qtyText(buf.data(), res.ptr);
    }
    return exponentText(qty);
}

double InventoryUtil::transferQuantityFraction(double qty) {
    if (!std::isfinite(qty)) return qty;
    const double ax = std::fabs(qty);
    if (ax >= 0x1p52) return qty;  // whole already
    double out = 0;
    if (ax < 0x1p33) {
        // ax = m · 2^e exactly; ax · 10^6 = m · 5^6 · 2^(e + 6), rounded on the exact value.
        int exp = 0;
        const double f = std::frexp(ax, &exp);
        const auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
        const int shift = -(exp - 53 + 6);  // positive: ax < 2^33 leaves at least 14 binary places
        const QtyWide v = QtyWide(m) * 15625u;
        QtyWide n = 0;
        if (shift < 128) {
            const QtyWide q = v >> shift;
            const QtyWide rest = v - (q << shift);
            const QtyWide half = QtyWide(1) << (shift - 1);
            n = q + (rest >= half ? 1 : 0);
        }
        out = double(static_cast<std::uint64_t>(n)) / 1e6;  // n < 2^53: exact, one rounding
    } else {
        out = roundSixFromText(ax);
    }
    return std::copysign(out, qty);
}

bool InventoryUtil::compareStockQty(std::optional<double> stock, std::optional<double> requested) {
    if (!stock || !requested) return false;
    const double a = Ex::toPrecision(*stock);
    const double b = Ex::toPrecision(*requested);
    return a > 0 && b > 0 && b <= a;
}

IngredientStockMap InventoryUtil::mapIngredientQuantities(const std::vector<IngredientModel>& ingredients,
                                                          const std::vector<TransactionItemModel>& lines,
                                                          const std::vector<IngredientQuantityItemModel>& stockRows,
                                                          bool isFormWarehouse) {
    IngredientStockMap out;
    if (ingredients.empty()) return out;
    if (isFormWarehouse && stockRows.empty()) return out;

    const QString none;
    QHash<QString, const IngredientQuantityItemModel*> stockById;
    stockById.reserve(qsizetype(stockRows.size()));
    for (const auto& row : stockRows) stockById.insert(row.ingredientId ? *row.ingredientId : none, &row);
    QHash<QString, const TransactionItemModel*> lineById;
    lineById.reserve(qsizetype(lines.size()));
    for (const auto& line : lines) lineById.insert(line.ingredientId ? *line.ingredientId : none, &line);

    out.reserve(ingredients.size());
    for (const auto& ingredient : ingredients) {
        const QString& key = ingredient.id ? *ingredient.id : none;
        const IngredientQuantityItemModel* stock = stockById.value(key, nullptr);
        const TransactionItemModel* line = lineById.value(key, nullptr);

        const double stockRatio = stock && stock->ratio ? *stock->ratio : 1.0;
        double quantities[4] = {stock ? stock->inStockQty.value_or(0) : 0.0, stock ? stock->lostQty.value_or(0) : 0.0,
                                stock ? stock->defectiveQty.value_or(0) : 0.0, stock ? stock->requestedQty.value_or(0) : 0.0};
        const double lineRatio = line && line->ratio ? *line->ratio : 1.0;
        QString unit;
        if (line && line->measureUnitCode)
            unit = *line->measureUnitCode;
        else if (ingredient.purchaseMeasureCode)
            unit = *ingredient.purchaseMeasureCode;

        // A ratio that is not a number differs from every other, itself included.
        if (!(lineRatio == stockRatio)) {
            for (double& q : quantities) q = transferQuantityFraction(q * lineRatio / stockRatio);
        }
        auto entry = IngredientTransactionModel::fromIngredient(ingredient, unit, quantities[0], quantities[1], quantities[2],
                                                                quantities[3], lineRatio);
        entry.costPerUnit = convertDollar(ingredient.costPerUnit.value_or(0));
        out.put(key, std::move(entry));
    }
    return out;
}

}  // namespace pos::inventory
