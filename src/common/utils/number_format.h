#pragma once
// Quantities and compact numbers.
#include <QString>

namespace pos {

// A quantity with at most two decimals and no trailing zeros ("2", "1.5", "1.25", "-1.5").
QString toQuantityFormat(double value);

// The short compact form of a number in the current application language
// (English: 1234 -> "1.23K", 1000 -> "1K", 12.5 -> "12.5").
QString formatNumber(double value);
// The same for a given language code ("en", "es", "vi"; anything else reads as English).
QString formatNumber(double value, const QString& languageCode);

namespace Ex {
inline QString toQuantityFormat(double value) { return pos::toQuantityFormat(value); }
}  // namespace Ex

}  // namespace pos
