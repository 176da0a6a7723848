#pragma once
// Field list of the catalogue discount.
#include "common/core/codec.h"
#include "data/models/catalog/discount_model.h"

namespace pos {

template <>
struct codec::Fields<DiscountModel> {
    static constexpr std::string_view name = "DiscountModel";
    static constexpr auto list =
        std::tuple{field(&DiscountModel::id, "id"), field(&DiscountModel::price, "price"),
                   field(&DiscountModel::jsonOpeningHours, "jsonOpeningHours"), field(&DiscountModel::priority, "priority"),
                   field(&DiscountModel::discountAction, "discountAction")};
};

}  // namespace pos
