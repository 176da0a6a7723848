#pragma once
// Field lists of the product and its sizes (read by product.cpp and by the streaming catalogue
// reader).
#include "common/core/codec.h"
#include "data/models/catalog/discount_model_fields.h"
#include "data/models/catalog/linked_product_fields.h"
#include "data/models/catalog/opening_hour_fields.h"
#include "data/models/catalog/product.h"
#include "data/models/catalog/product_option_fields.h"
#include "data/models/catalog/product_setting_price_fields.h"

namespace pos {

template <>
struct codec::Fields<ProductSize> {
    static constexpr std::string_view name = "ProductSize";
    static constexpr auto list = std::tuple{field(&ProductSize::id, "id"),
                                            field(&ProductSize::productId, "productId"),
                                            field(&ProductSize::size, "size"),
                                            field(&ProductSize::price, "price"),
                                            field(&ProductSize::linkedProductGroups, "linkedProductGroups"),
                                            field(&ProductSize::discount, "discount"),
                                            field(&ProductSize::sizeDescription, "sizeDescription"),
                                            field(&ProductSize::visibility, "visibility", strictEnum),
                                            field(&ProductSize::discounts, "discounts")};
};

template <>
struct codec::Fields<Product> {
    static constexpr std::string_view name = "Product";
    static constexpr auto list = std::tuple{field(&Product::id, "id"),
                                            field(&Product::name, "name", ownText),
                                            field(&Product::price, "price"),
                                            field(&Product::photo, "photo"),
                                            field(&Product::visibility, "visibility", strictEnum),
                                            field(&Product::description, "description"),
                                            field(&Product::takeawayAllowance, "takeawayAllowance"),
                                            field(&Product::isTopping, "isTopping"),
                                            field(&Product::tax, "tax"),
                                            field(&Product::thumbnail, "thumbnail"),
                                            field(&Product::applyToppingBySize, "applyToppingBySize"),
                                            field(&Product::isPriceIncludedTax, "isPriceIncludedTax"),
                                            field(&Product::productSizes, "productSizes"),
                                            field(&Product::productOptionTypes, "productOptionTypes"),
                                            field(&Product::linkedProductGroups, "linkedProductGroups"),
                                            field(&Product::quantity, "quantity"),
                                            field(&Product::totalPrice, "totalPrice"),
                                            field(&Product::priceWithoutDiscount, "priceWithoutDiscount"),
                                            field(&Product::taxAmount, "taxAmount"),
                                            field(&Product::discount, "discount"),
                                            field(&Product::type, "type"),
                                            field(&Product::isCreateQuickly, "isCreateQuickly"),
                                            field(&Product::isInventoryTracking, "isInventoryTracking"),
                                            field(&Product::openingHours, "openingHours"),
                                            field(&Product::settingPrices, "settingPrices"),
                                            field(&Product::priority, "priority"),
                                            field(&Product::discounts, "discounts"),
                                            field(&Product::skuCode, "skuCode"),
                                            field(&Product::seat, "seat"),
                                            field(&Product::backgroundColor, "backgroundColor"),
                                            field(&Product::fixedPrice, "fixedPrice")};
};

}  // namespace pos
