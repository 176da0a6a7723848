#include "data/models/catalog/product_type.h"

#include "generated/s.h"

namespace pos {

std::optional<ProductType> productTypeFromString(const QString& text) { return enumFromString(kProductTypeNames, text); }
std::optional<ItemVisibilityEnum> itemVisibilityFromString(const QString& text) {
    return enumFromString(kItemVisibilityNames, text);
}
std::optional<ChannelEnum> channelFromString(const QString& text) { return enumFromString(kChannelNames, text); }

QString toString(ProductType value) { return QString::fromLatin1(enumToString(kProductTypeNames, value)); }
QString toString(ItemVisibilityEnum value) { return QString::fromLatin1(enumToString(kItemVisibilityNames, value)); }
QString toString(ChannelEnum value) { return QString::fromLatin1(enumToString(kChannelNames, value)); }

ProductType productTypeFromIndex(int index) {
    return index >= 0 && index <= 5 ? static_cast<ProductType>(index) : ProductType::product;
}
ItemVisibilityEnum itemVisibilityFromIndex(int index) {
    return index >= 0 && index <= 2 ? static_cast<ItemVisibilityEnum>(index) : ItemVisibilityEnum::visible;
}
ChannelEnum channelFromIndex(int index) { return index >= 0 && index <= 1 ? static_cast<ChannelEnum>(index) : ChannelEnum::pos; }

namespace ProductTypeExt {
QString title(ProductType type) {
    switch (type) {
    case ProductType::bundle: return S::current().combo();
    case ProductType::billable: return S::current().service();
    default: return {};
    }
}
}  // namespace ProductTypeExt

}  // namespace pos
