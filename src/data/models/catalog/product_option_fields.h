#pragma once
// Field lists of the option groups and their values.
#include "common/core/codec.h"
#include "data/models/catalog/product_option.h"

namespace pos {

template <>
struct codec::Fields<ProductOption> {
    static constexpr std::string_view name = "ProductOption";
    static constexpr auto list =
        std::tuple{field(&ProductOption::id, "id"), field(&ProductOption::productOptionTypeId, "productOptionTypeId"),
                   field(&ProductOption::optionId, "optionId"), field(&ProductOption::name, "name")};
};

template <>
struct codec::Fields<ProductOptionType> {
    static constexpr std::string_view name = "ProductOptionType";
    static constexpr auto list = std::tuple{field(&ProductOptionType::id, "id"),
                                            field(&ProductOptionType::productId, "productId"),
                                            field(&ProductOptionType::optionTypeId, "optionTypeId"),
                                            field(&ProductOptionType::name, "name"),
                                            field(&ProductOptionType::isMultiChoice, "isMultiChoice"),
                                            field(&ProductOptionType::productOptions, "productOptions"),
                                            field(&ProductOptionType::maximum, "maximum")};
    static void finish(ProductOptionType& t) { t.sortOptions(); }
};

}  // namespace pos
