#pragma once
// Field lists of the linked groups and their entries.
#include "common/core/codec.h"
#include "data/models/catalog/discount_model_fields.h"
#include "data/models/catalog/linked_product.h"
#include "data/models/catalog/product_option_fields.h"

namespace pos {

namespace linked_fields {

// A visibility the terminal does not know hides the entry; missing or null keeps it visible.
struct UnknownVisibilityHides {
    template <class In>
    static void read(In& v, std::string_view key, ItemVisibilityEnum& field) {
        if (v.isNull()) return;
        field = codec::readEnum<ItemVisibilityEnum>(v, key, codec::none).value_or(ItemVisibilityEnum::hidden);
    }
    static json::OJson write(const ItemVisibilityEnum& v);
};

// The metadata's JSON form is its one key; read here so the catalogue stands on its own.
struct Metadata {
    template <class In>
    static void read(In& v, std::string_view key, HeapOptional<LinkedProductMetadata>& field) {
        if (v.isNull()) {
            field.reset();
            return;
        }
        if (!v.isObject()) codec::wrongKind(key, "an object");
        LinkedProductMetadata m;
        v.members([&](std::string_view k, In& value) {
            if (k == "discountedPrice") codec::readInto(value, k, codec::none, m.discountedPrice);
        });
        field = m;
    }
    static json::OJson write(const HeapOptional<LinkedProductMetadata>& m);
};

}  // namespace linked_fields

template <>
struct codec::Fields<LinkedProduct> {
    static constexpr std::string_view name = "LinkedProduct";
    static constexpr auto list =
        std::tuple{field(&LinkedProduct::id, "id"),
                   field(&LinkedProduct::productId, "productId"),
                   field(&LinkedProduct::productSizeId, "productSizeId"),
                   field(&LinkedProduct::linkedProductId, "linkedProductId"),
                   field(&LinkedProduct::linkedProductSizeId, "linkedProductSizeId"),
                   field(&LinkedProduct::name, "name"),
                   field(&LinkedProduct::price, "price"),
                   field(&LinkedProduct::tax, "tax"),
                   field(&LinkedProduct::discount, "discount"),
                   custom<linked_fields::UnknownVisibilityHides>(&LinkedProduct::visibility, "visibility"),
                   field(&LinkedProduct::qty, "qty"),
                   field(&LinkedProduct::isInventoryTracking, "isInventoryTracking"),
                   field(&LinkedProduct::discounts, "discounts"),
                   custom<linked_fields::Metadata>(&LinkedProduct::metaData, "metaData"),
                   field(&LinkedProduct::productOptionTypes, "productOptionTypes")};
};

template <>
struct codec::Fields<LinkedProductGroup> {
    static constexpr std::string_view name = "LinkedProductGroup";
    static constexpr auto list = std::tuple{field(&LinkedProductGroup::id, "id"),
                                            field(&LinkedProductGroup::name, "name"),
                                            field(&LinkedProductGroup::maxTopping, "maxTopping"),
                                            field(&LinkedProductGroup::required, "required"),
                                            field(&LinkedProductGroup::linkedProducts, "linkedProducts"),
                                            field(&LinkedProductGroup::minTopping, "minTopping"),
                                            field(&LinkedProductGroup::type, "type", strictEnum)};
    static void finish(LinkedProductGroup& g) { g.sortLinkedProducts(); }
};

}  // namespace pos
