#include "presentation/features/shift/shift_item_type.h"

#include "generated/s.h"

namespace pos {

QString toString(ShiftItemType v) {
    switch (v) {
    case ShiftItemType::item: return QStringLiteral("ShiftItemType.item");
    case ShiftItemType::topping: return QStringLiteral("ShiftItemType.topping");
    case ShiftItemType::stock: return QStringLiteral("ShiftItemType.stock");
    }
    return {};
}

QString ShiftItemTypeExt::toName(ShiftItemType v, const S& s) {
    switch (v) {
    case ShiftItemType::item: return s.soldItemTab();
    case ShiftItemType::topping: return s.soldToppingTab();
    case ShiftItemType::stock: return s.stockDetailsTab();
    }
    return {};
}

}  // namespace pos
