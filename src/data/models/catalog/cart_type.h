#pragma once
// The service kind of a cart. It lives with the shop settings, which name the default kind;
// the order records reuse it.
#include "common/core/json.h"

#include <QString>
#include <optional>

namespace pos {

enum class CartType { dineIn, toGo };
inline constexpr EnumEntry<CartType> kCartTypeNames[] = {
    {CartType::dineIn, "dine_in"},
    {CartType::toGo, "to_go"},
};
inline std::optional<CartType> cartTypeFromString(const QString& text) { return enumFromString(kCartTypeNames, text); }
inline QString toString(CartType value) { return QString::fromLatin1(enumToString(kCartTypeNames, value)); }

}  // namespace pos
