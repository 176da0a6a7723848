#include "data/models/order/order_item.h"

namespace pos {

using rec::patch;
using rec::readField;
using rec::writeField;

OrderOption OrderOption::fromJson(const json::Json& j) {
    json::requireObject(j, "option");
    OrderOption r;
    readField(j, "id", r.id);
    readField(j, "name", r.name);
    return r;
}

json::OJson OrderOption::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "name", name);
    return o;
}

OrderOptionType OrderOptionType::fromJson(const json::Json& j) {
    json::requireObject(j, "option type");
    OrderOptionType r;
    readField(j, "id", r.id);
    readField(j, "name", r.name);
    readField(j, "options", r.options);
    return r;
}

json::OJson OrderOptionType::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "name", name);
    writeField(o, "options", options);
    return o;
}

OrderLinkProduct OrderLinkProduct::copyWith(const Patch& p) const {
    OrderLinkProduct c = *this;
    patch(c.productTax, p.productTax);
    patch(c.qtyRefundIngredient, p.qtyRefundIngredient);
    return c;
}

OrderLinkProduct OrderLinkProduct::fromJson(const json::Json& j) {
    json::requireObject(j, "linked product");
    OrderLinkProduct r;
    readField(j, "id", r.id);
    readField(j, "price", r.price);
    readField(j, "productId", r.productId);
    readField(j, "productName", r.productName);
    readField(j, "qty", r.qty);
    readField(j, "name", r.name);
    readField(j, "linkedProductId", r.linkedProductId);
    readField(j, "linkedProductSizeId", r.linkedProductSizeId);
    readField(j, "taxAmount", r.taxAmount);
    readField(j, "productSizeId", r.productSizeId);
    readField(j, "productSizeName", r.productSizeName);
    readField(j, "isInventoryTracking", r.isInventoryTracking);
    readField(j, "qtyRefundIngredient", r.qtyRefundIngredient);
    readField(j, "metaData", r.metaData);
    readField(j, "optionTypes", r.optionTypes);
    return r;
}

json::OJson OrderLinkProduct::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "price", price);
    writeField(o, "productId", productId);
    writeField(o, "productName", productName);
    writeField(o, "qty", qty);
    writeField(o, "name", name);
    writeField(o, "linkedProductId", linkedProductId);
    writeField(o, "linkedProductSizeId", linkedProductSizeId);
    writeField(o, "taxAmount", taxAmount);
    writeField(o, "productSizeId", productSizeId);
    writeField(o, "productSizeName", productSizeName);
    writeField(o, "isInventoryTracking", isInventoryTracking);
    writeField(o, "qtyRefundIngredient", qtyRefundIngredient);
    writeField(o, "metaData", metaData);
    writeField(o, "optionTypes", optionTypes);
    return o;
}

OrderLinkedProductGroup OrderLinkedProductGroup::copyWith(std::vector<OrderLinkProduct> products) const {
    OrderLinkedProductGroup c = *this;
    c.linkedProducts = std::move(products);
    return c;
}

OrderLinkedProductGroup OrderLinkedProductGroup::fromJson(const json::Json& j) {
    json::requireObject(j, "linked product group");
    OrderLinkedProductGroup r;
    readField(j, "id", r.id);
    readField(j, "name", r.name);
    readField(j, "linkedProducts", r.linkedProducts);
    return r;
}

json::OJson OrderLinkedProductGroup::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "name", name);
    writeField(o, "linkedProducts", linkedProducts);
    return o;
}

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

OrderItem OrderItem::fromJson(const json::Json& j) {
    json::requireObject(j, "order item");
    OrderItem r;
    readField(j, "id", r.id);
    readField(j, "orderId", r.orderId);
    readField(j, "productId", r.productId);
    readField(j, "productName", r.productName);
    readField(j, "productSizeId", r.productSizeId);
    readField(j, "productSizeName", r.productSizeName);
    readField(j, "qty", r.qty);
    readField(j, "price", r.price);
    readField(j, "discountAmount", r.discountAmount);
    readField(j, "total", r.total);
    readField(j, "taxPercent", r.taxPercent);
    readField(j, "taxAmount", r.taxAmount);
    readField(j, "optionTypes", r.optionTypes);
    readField(j, "linkedProductGroups", r.linkedProductGroups);
    readField(j, "deliveryQty", r.deliveryQty);
    readField(j, "note", r.note);
    readField(j, "deletedAt", r.deletedAt);
    readField(j, "reason", r.reason);
    readField(j, "discounts", r.discounts);
    readField(j, "qtyRefunded", r.qtyRefunded);
    readField(j, "isInventoryTracking", r.isInventoryTracking);
    readField(j, "productType", r.productType);
    readField(j, "createdAt", r.createdAt);
    readField(j, "metaData", r.metaData);
    readField(j, "originPrice", r.originPrice);
    readField(j, "settingPrices", r.settingPrices);
    readField(j, "seat", r.seat);
    return r;
}

json::OJson OrderItem::toJson() const {
    json::OJson o = json::OJson::object();
    writeField(o, "id", id);
    writeField(o, "orderId", orderId);
    writeField(o, "productId", productId);
    writeField(o, "productName", productName);
    writeField(o, "productSizeId", productSizeId);
    writeField(o, "productSizeName", productSizeName);
    writeField(o, "qty", qty);
    writeField(o, "price", price);
    writeField(o, "discountAmount", discountAmount);
    writeField(o, "total", total);
    writeField(o, "taxPercent", taxPercent);
    writeField(o, "taxAmount", taxAmount);
    writeField(o, "optionTypes", optionTypes);
    writeField(o, "linkedProductGroups", linkedProductGroups);
    writeField(o, "deliveryQty", deliveryQty);
    writeField(o, "note", note);
    writeField(o, "deletedAt", deletedAt);
    writeField(o, "reason", reason);
    writeField(o, "discounts", discounts);
    writeField(o, "qtyRefunded", qtyRefunded);
    writeField(o, "isInventoryTracking", isInventoryTracking);
    writeField(o, "productType", productType);
    writeField(o, "createdAt", createdAt);
    writeField(o, "metaData", metaData);
    writeField(o, "originPrice", originPrice);
    writeField(o, "settingPrices", settingPrices);
    writeField(o, "seat", seat);
    return o;
}

}  // namespace pos
