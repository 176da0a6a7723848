#pragma once
// The tabs of the shift's sold-items panel, in their order.
#include <QString>
#include <array>

namespace pos {

class S;

enum class ShiftItemType { item, topping, stock };
inline constexpr std::array<ShiftItemType, 3> kShiftItemTypes{ShiftItemType::item, ShiftItemType::topping, ShiftItemType::stock};

QString toString(ShiftItemType v);  // "ShiftItemType.item"

namespace ShiftItemTypeExt {
// The tab's title in the current language.
QString toName(ShiftItemType v, const S& s);
}  // namespace ShiftItemTypeExt

}  // namespace pos
