#pragma once
// What the unit list's card shows of one unit, as QML reads it.
#include <QString>
#include <QVariantMap>
#include <optional>

namespace pos::inventory {

struct UnitModel;

namespace UnitCard {
// { id, name ("—" for none), code (as stored, empty for none), badge, isDefault, typeText,
// factorText (empty for none), canDelete, editable }. A unit is a default one only when its type
// says so; every other unit, one without a type included, is a manual one: it can be edited, and
// deleted only when the back end says it can (a missing answer is no).
QVariantMap of(const UnitModel& unit);
// The code badge: the code, else the name, else "?", upper-cased and cut to its first 4 characters.
QString badge(const UnitModel& unit);
// "×" and the factor (no decimals when whole, else exactly 2), or empty for none, 0 or less.
QString factorText(const std::optional<double>& factor);
}  // namespace UnitCard

}  // namespace pos::inventory
