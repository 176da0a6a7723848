#include "data/models/order/order_item.h"

#include "common/core/codec/json_reader.h"

namespace pos {

using rec::patch;
using rec::readField;
using rec::writeField;

template <>
struct codec::Fields<OrderOption> {
    static constexpr std::string_view name = "option";
    static constexpr auto list =
        std::tuple{field(&OrderOption::id, "id", looseEnum), field(&OrderOption::name, "name", looseEnum)};
};

POS_JSON_RECORD(OrderOption)

template <>
struct codec::Fields<OrderOptionType> {
    static constexpr std::string_view name = "option type";
    static constexpr auto list =
        std::tuple{field(&OrderOptionType::id, "id", looseEnum), field(&OrderOptionType::name, "name", looseEnum),
                   field(&OrderOptionType::options, "options", looseEnum)};
};

POS_JSON_RECORD(OrderOptionType)

OrderLinkProduct OrderLinkProduct::copyWith(const Patch& p) const {
    OrderLinkProduct c = *this;
    patch(c.productTax, p.productTax);
    patch(c.qtyRefundIngredient, p.qtyRefundIngredient);
    return c;
}

template <>
struct codec::Fields<OrderLinkProduct> {
    static constexpr std::string_view name = "linked product";
    static constexpr auto list = std::tuple{field(&OrderLinkProduct::id, "id", looseEnum),
                                            field(&OrderLinkProduct::price, "price", looseEnum),
                                            field(&OrderLinkProduct::productId, "productId", looseEnum),
                                            field(&OrderLinkProduct::productName, "productName", looseEnum),
                                            field(&OrderLinkProduct::qty, "qty", looseEnum),
                                            field(&OrderLinkProduct::name, "name", looseEnum),
                                            field(&OrderLinkProduct::linkedProductId, "linkedProductId", looseEnum),
                                            field(&OrderLinkProduct::linkedProductSizeId, "linkedProductSizeId", looseEnum),
                                            field(&OrderLinkProduct::taxAmount, "taxAmount", looseEnum),
                                            field(&OrderLinkProduct::productSizeId, "productSizeId", looseEnum),
                                            field(&OrderLinkProduct::productSizeName, "productSizeName", looseEnum),
                                            field(&OrderLinkProduct::isInventoryTracking, "isInventoryTracking", looseEnum),
                                            field(&OrderLinkProduct::qtyRefundIngredient, "qtyRefundIngredient", looseEnum),
                                            field(&OrderLinkProduct::metaData, "metaData", looseEnum),
                                            field(&OrderLinkProduct::optionTypes, "optionTypes", looseEnum)};
};

POS_JSON_RECORD(OrderLinkProduct)

OrderLinkedProductGroup OrderLinkedProductGroup::copyWith(std::vector<OrderLinkProduct> products) const {
    OrderLinkedProductGroup c = *this;
    c.linkedProducts = std::move(products);
    return c;
}

template <>
struct codec::Fields<OrderLinkedProductGroup> {
    static constexpr std::string_view name = "linked product group";
    static constexpr auto list =
        std::tuple{field(&OrderLinkedProductGroup::id, "id", looseEnum), field(&OrderLinkedProductGroup::name, "name", looseEnum),
                   field(&OrderLinkedProductGroup::linkedProducts, "linkedProducts", looseEnum)};
};

POS_JSON_RECORD(OrderLinkedProductGroup)

OrderItem OrderItem::copyWith(const Patch& p) const {
    OrderItem c = *this;
    patch(c.qty, p.qty);
    patch(c.deliveryQty, p.deliveryQty);
    patch(c.reason, p.reason);
    patch(c.taxAmount, p.taxAmount);
    patch(c.linkedProductGroups, p.linkedProductGroups);
    patch(c.metaData, p.metaData);
    patch(c.isUpdateMetadata, p.isUpdateMetadata);
    patch(c.deleteQty, p.deleteQty);
    patch(c.qtyRefundIngredient, p.qtyRefundIngredient);
    patch(c.splitId, p.splitId);
    patch(c.productTax, p.productTax);
    return c;
}

template <>
struct codec::Fields<OrderItem> {
    static constexpr std::string_view name = "order item";
    static constexpr auto list = std::tuple{field(&OrderItem::id, "id", looseEnum),
                                            field(&OrderItem::orderId, "orderId", looseEnum),
                                            field(&OrderItem::productId, "productId", looseEnum),
                                            field(&OrderItem::productName, "productName", looseEnum),
                                            field(&OrderItem::productSizeId, "productSizeId", looseEnum),
                                            field(&OrderItem::productSizeName, "productSizeName", looseEnum),
                                            field(&OrderItem::qty, "qty", looseEnum),
                                            field(&OrderItem::price, "price", looseEnum),
                                            field(&OrderItem::discountAmount, "discountAmount", looseEnum),
                                            field(&OrderItem::total, "total", looseEnum),
                                            field(&OrderItem::taxPercent, "taxPercent", looseEnum),
                                            field(&OrderItem::taxAmount, "taxAmount", looseEnum),
                                            field(&OrderItem::optionTypes, "optionTypes", looseEnum),
                                            field(&OrderItem::linkedProductGroups, "linkedProductGroups", looseEnum),
                                            field(&OrderItem::deliveryQty, "deliveryQty", looseEnum),
                                            field(&OrderItem::note, "note", looseEnum),
                                            field(&OrderItem::deletedAt, "deletedAt", looseEnum),
                                            field(&OrderItem::reason, "reason", looseEnum),
                                            field(&OrderItem::discounts, "discounts", looseEnum),
                                            field(&OrderItem::qtyRefunded, "qtyRefunded", looseEnum),
                                            field(&OrderItem::isInventoryTracking, "isInventoryTracking", looseEnum),
                                            field(&OrderItem::productType, "productType", looseEnum),
                                            field(&OrderItem::createdAt, "createdAt", looseEnum),
                                            field(&OrderItem::metaData, "metaData", looseEnum),
                                            field(&OrderItem::originPrice, "originPrice", looseEnum),
                                            field(&OrderItem::settingPrices, "settingPrices", looseEnum),
                                            field(&OrderItem::seat, "seat", looseEnum)};
};

POS_JSON_RECORD(OrderItem)

}  // namespace pos
