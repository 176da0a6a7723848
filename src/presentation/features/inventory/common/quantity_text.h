#pragma once
// A quantity as the inventory screens write it: a quantity in its unit, never a compact money
// figure ("2500 ml", not "2,5 N"), with the decimals the shop's language writes ("0,5" and "5"
// in Vietnamese and Spanish, "0.5" in English; never "5.0" or "-0").
#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace pos::inventory {

// The shortest text of the quantity (at most 6 decimals), no grouping.
QString quantityText(double quantity);
// The same with the decimal mark given (quantityDecimalMark(), read once for many figures).
QString quantityText(double quantity, QChar decimalMark);
// The decimal mark the shop's language writes in a quantity: ',' in Vietnamese and Spanish, '.'
// in English.
QChar quantityDecimalMark();
// A typed quantity: digits with one decimal mark, the language's or a point (a numeric pad's key
// types a point whatever the language; quantities have no grouping). None for a text that does
// not read as a number ("", ",", "2,5,5").
std::optional<double> typedQuantityNumber(const QString& text);
// The quantity, a space and its unit ("2500 ml"); the bare number without a unit; "-" for none.
QString quantityText(std::optional<double> quantity, const QString& unit);

// One quantity of a total over lines: the quantity (none counts 0) and its unit.
struct UnitQuantity {
    std::optional<double> quantity;
    QString unit;
};
// A total over lines never adds one unit to another: one sum per unit, in the order the units
// first come, each in its unit, joined by " · " ("-500 ml · -0,5 kg"; "5,5 kg" for one unit);
// "0" for no line. Each sum is rounded to `decimals` places.
QString perUnitTotalText(const std::vector<UnitQuantity>& lines, int decimals = 6);

}  // namespace pos::inventory
