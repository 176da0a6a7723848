#pragma once
// Enumerations shared by the catalogue records and by the order records that copy catalogue
// data: the kind of a product, whether an item is offered, and the sales channel.
#include "common/core/codec.h"

#include <QString>
#include <optional>

namespace pos {

// Members keep their wire names; the box store keeps their positions (0..5).
enum class ProductType { product, gift_card, bundle, simple, billable, configurable };
POS_ENUM_TABLE(ProductType, kProductTypeNames,
               {
                   {ProductType::product, "product"},
                   {ProductType::gift_card, "gift_card"},
                   {ProductType::bundle, "bundle"},
                   {ProductType::simple, "simple"},
                   {ProductType::billable, "billable"},
                   {ProductType::configurable, "configurable"},
               });

enum class ItemVisibilityEnum { visible, hidden, unavailable };
POS_ENUM_TABLE(ItemVisibilityEnum, kItemVisibilityNames,
               {
                   {ItemVisibilityEnum::visible, "visible"},
                   {ItemVisibilityEnum::hidden, "hidden"},
                   {ItemVisibilityEnum::unavailable, "unavailable"},
               });

enum class ChannelEnum { pos, web };
POS_ENUM_TABLE(ChannelEnum, kChannelNames,
               {
                   {ChannelEnum::pos, "pos"},
                   {ChannelEnum::web, "web"},
               });

std::optional<ProductType> productTypeFromString(const QString& text);
std::optional<ItemVisibilityEnum> itemVisibilityFromString(const QString& text);
std::optional<ChannelEnum> channelFromString(const QString& text);
QString toString(ProductType value);
QString toString(ItemVisibilityEnum value);
QString toString(ChannelEnum value);

// Members by their stored byte; a byte outside the members reads as the first member.
ProductType productTypeFromIndex(int index);
ItemVisibilityEnum itemVisibilityFromIndex(int index);
ChannelEnum channelFromIndex(int index);
inline int toIndex(ProductType v) { return static_cast<int>(v); }
inline int toIndex(ItemVisibilityEnum v) { return static_cast<int>(v); }
inline int toIndex(ChannelEnum v) { return static_cast<int>(v); }

namespace ProductTypeExt {
// Badge of a product tile: "Combo" for bundles, "Service" for billable items, else empty.
QString title(ProductType type);
}  // namespace ProductTypeExt

namespace ItemVisibilityEnumX {
// Not offered for choice: hidden or unavailable.
inline bool invalid(ItemVisibilityEnum v) { return v != ItemVisibilityEnum::visible; }
}  // namespace ItemVisibilityEnumX

}  // namespace pos
