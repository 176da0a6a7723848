#pragma once
// Field lists of the price schedule and the product's place in a category.
#include "common/core/codec.h"
#include "data/models/catalog/product_setting_price.h"

namespace pos {

template <>
struct codec::Fields<ProductSettingPrice> {
    static constexpr std::string_view name = "ProductSettingPrice";
    static constexpr auto list =
        std::tuple{field(&ProductSettingPrice::id, "id"), field(&ProductSettingPrice::name, "name"),
                   field(&ProductSettingPrice::startAt, "startAt"), field(&ProductSettingPrice::endAt, "endAt"),
                   field(&ProductSettingPrice::jsonOpeningHourPrices, "jsonOpeningHourPrices")};
};

template <>
struct codec::Fields<ProductPriority> {
    static constexpr std::string_view name = "ProductPriority";
    static constexpr auto list =
        std::tuple{field(&ProductPriority::shopId, "shopId"), field(&ProductPriority::channel, "channel"),
                   field(&ProductPriority::priority, "priority"), field(&ProductPriority::categoryId, "categoryId")};
};

}  // namespace pos
