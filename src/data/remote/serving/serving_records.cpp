#include "data/remote/serving/serving_records.h"

#include "data/models/catalog/json_enum.h"

namespace pos {

using json::Json;
using json::OJson;

ServingOrderItemOptionType ServingOrderItemOptionType::fromJson(const Json& j) {
    json::requireObject(j, "ServingOrderItemOptionType");
    return {json::optString(j, "name"), json::optList(j, "options", json::stringElement<Json>)};
}
OJson ServingOrderItemOptionType::toJson() const {
    OJson o = OJson::object();
    o["name"] = json::str(name);
    o["options"] = options ? json::stringList(*options) : OJson(nullptr);
    return o;
}

ServingOrderLinkedProduct ServingOrderLinkedProduct::fromJson(const Json& j) {
    json::requireObject(j, "ServingOrderLinkedProduct");
    return {json::optString(j, "name"), json::optInt(j, "qty"), json::recordList<ServingOrderItemOptionType>(j, "optionTypes")};
}
OJson ServingOrderLinkedProduct::toJson() const {
    OJson o = OJson::object();
    o["name"] = json::str(name);
    o["qty"] = json::opt(qty);
    o["optionTypes"] = json::records(optionTypes);
    return o;
}

ServingOrderItem ServingOrderItem::copyWith(std::optional<qint64> newDeliveryQty) const {
    ServingOrderItem c = *this;
    if (newDeliveryQty) c.deliveryQty = newDeliveryQty;
    return c;
}
ServingOrderItem ServingOrderItem::fromJson(const Json& j) {
    json::requireObject(j, "ServingOrderItem");
    ServingOrderItem i;
    i.id = json::optString(j, "id");
    i.productId = json::optString(j, "productId");
    i.productName = json::optString(j, "productName");
    i.productSizeName = json::optString(j, "productSizeName");
    i.qty = json::optInt(j, "qty");
    i.deliveryQty = json::optInt(j, "deliveryQty");
    i.note = json::optString(j, "note");
    i.optionTypes = json::optRecordList<ServingOrderItemOptionType>(j, "optionTypes");
    i.linkedProducts = json::optRecordList<ServingOrderLinkedProduct>(j, "linkedProducts");
    return i;
}
OJson ServingOrderItem::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["productId"] = json::str(productId);
    o["productName"] = json::str(productName);
    o["productSizeName"] = json::str(productSizeName);
    o["qty"] = json::opt(qty);
    o["deliveryQty"] = json::opt(deliveryQty);
    o["note"] = json::str(note);
    o["optionTypes"] = json::records(optionTypes);
    o["linkedProducts"] = json::records(linkedProducts);
    return o;
}

ServingOrder ServingOrder::copyWith(std::optional<std::vector<ServingOrderItem>> items) const {
    ServingOrder c = *this;
    if (items) c.orderItems = std::move(items);
    return c;
}
ServingOrder ServingOrder::fromJson(const Json& j) {
    json::requireObject(j, "ServingOrder");
    ServingOrder o;
    o.id = json::optString(j, "id");
    o.incrementId = json::optInt(j, "incrementId");
    o.itemQuantity = json::optInt(j, "itemQuantity");
    o.orderItems = json::optRecordList<ServingOrderItem>(j, "orderItems");
    o.createdAt = json::optDateTime(j, "createdAt");
    o.toGo = json::optBool(j, "toGo");
    o.tableId = json::optString(j, "tableId");
    o.tableName = json::optString(j, "tableName");
    o.ticketNumber = json::optInt(j, "ticketNumber");
    o.note = json::optString(j, "note");
    return o;
}
OJson ServingOrder::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["incrementId"] = json::opt(incrementId);
    o["itemQuantity"] = json::opt(itemQuantity);
    o["orderItems"] = json::records(orderItems);
    o["createdAt"] = json::dateTime(createdAt);
    o["toGo"] = json::opt(toGo);
    o["tableId"] = json::str(tableId);
    o["tableName"] = json::str(tableName);
    o["ticketNumber"] = json::opt(ticketNumber);
    o["note"] = json::str(note);
    return o;
}

ServingTableOrder ServingTableOrder::copyWith(std::optional<std::vector<ServingOrderItem>> newItems) const {
    ServingTableOrder c = *this;
    if (newItems) c.items = std::move(newItems);
    return c;
}
ServingTableOrder ServingTableOrder::fromJson(const Json& j) {
    json::requireObject(j, "ServingTableOrder");
    return {json::optString(j, "id"), json::optInt(j, "incrementId"), json::optBool(j, "toGo"),
            json::optRecordList<ServingOrderItem>(j, "items")};
}
OJson ServingTableOrder::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["incrementId"] = json::opt(incrementId);
    o["toGo"] = json::opt(toGo);
    o["items"] = json::records(items);
    return o;
}

ServingTable ServingTable::copyWith(std::vector<ServingTableOrder> newOrders, std::optional<qint64> newItemQuantity) const {
    ServingTable c = *this;
    c.orders = std::move(newOrders);
    if (newItemQuantity) c.itemQuantity = newItemQuantity;
    return c;
}
ServingTable ServingTable::fromJson(const Json& j) {
    json::requireObject(j, "ServingTable");
    return {json::optString(j, "tableId"), json::optString(j, "tableName"), json::optDateTime(j, "createdAt"),
            json::optInt(j, "itemQuantity"), json::optRecordList<ServingTableOrder>(j, "orders")};
}
OJson ServingTable::toJson() const {
    OJson o = OJson::object();
    o["tableId"] = json::str(tableId);
    o["tableName"] = json::str(tableName);
    o["createdAt"] = json::dateTime(createdAt);
    o["itemQuantity"] = json::opt(itemQuantity);
    o["orders"] = json::records(orders);
    return o;
}

ServingOrderItemByItems ServingOrderItemByItems::copyWith(std::optional<qint64> newDeliveryQty) const {
    ServingOrderItemByItems c = *this;
    if (newDeliveryQty) c.deliveryQty = newDeliveryQty;
    return c;
}
ServingOrderItemByItems ServingOrderItemByItems::fromJson(const Json& j) {
    json::requireObject(j, "ServingOrderItemByItems");
    ServingOrderItemByItems i;
    i.id = json::optString(j, "id");
    i.productSizeName = json::optString(j, "productSizeName");
    i.note = json::optString(j, "note");
    i.qty = json::optInt(j, "qty");
    i.deliveryQty = json::optInt(j, "deliveryQty");
    i.optionTypes = json::optRecordList<ServingOrderItemOptionType>(j, "optionTypes");
    i.linkedProducts = json::optRecordList<ServingOrderLinkedProduct>(j, "linkedProducts");
    return i;
}
OJson ServingOrderItemByItems::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["productSizeName"] = json::str(productSizeName);
    o["note"] = json::str(note);
    o["qty"] = json::opt(qty);
    o["deliveryQty"] = json::opt(deliveryQty);
    o["optionTypes"] = json::records(optionTypes);
    o["linkedProducts"] = json::records(linkedProducts);
    return o;
}

ServingOrderByItems ServingOrderByItems::copyWith(std::optional<ServingOrderItemByItems> newItem) const {
    ServingOrderByItems c = *this;
    if (newItem) c.item = std::move(newItem);
    return c;
}
ServingOrderByItems ServingOrderByItems::fromJson(const Json& j) {
    json::requireObject(j, "ServingOrderByItems");
    return {json::optString(j, "id"),
            json::optString(j, "tableName"),
            json::optInt(j, "incrementId"),
            json::optBool(j, "toGo"),
            json::optRecord<ServingOrderItemByItems>(j, "item"),
            json::optInt(j, "ticketNumber")};
}
OJson ServingOrderByItems::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["tableName"] = json::str(tableName);
    o["incrementId"] = json::opt(incrementId);
    o["toGo"] = json::opt(toGo);
    o["item"] = json::record(item);
    o["ticketNumber"] = json::opt(ticketNumber);
    return o;
}

ServingItemProduct ServingItemProduct::copyWith(std::optional<std::vector<ServingOrderByItems>> newOrders) const {
    ServingItemProduct c = *this;
    if (newOrders) c.orders = std::move(newOrders);
    return c;
}
ServingItemProduct ServingItemProduct::fromJson(const Json& j) {
    json::requireObject(j, "ServingItemProduct");
    return {json::optString(j, "productName"), json::optString(j, "productId"),
            json::optRecordList<ServingOrderByItems>(j, "orders")};
}
OJson ServingItemProduct::toJson() const {
    OJson o = OJson::object();
    o["productName"] = json::str(productName);
    o["productId"] = json::str(productId);
    o["orders"] = json::records(orders);
    return o;
}

template <class T>
ServingOrderRes<T> ServingOrderRes<T>::fromJson(const Json& j) {
    json::requireObject(j, "ServingOrderRes");
    return {json::optInt(j, "unservedItems"), json::optInt(j, "delayedItems"), json::optRecordList<T>(j, "data")};
}
template struct ServingOrderRes<ServingOrder>;
template struct ServingOrderRes<ServingTable>;
template struct ServingOrderRes<ServingItemProduct>;

namespace {
bool open(const std::optional<qint64>& qty, const std::optional<qint64>& delivered) {
    return delivered.value_or(0) < qty.value_or(0);
}
bool anyOpen(const std::optional<std::vector<ServingOrderItem>>& items) {
    if (!items) return false;
    for (const auto& i : *items)
        if (open(i.qty, i.deliveryQty)) return true;
    return false;
}
}  // namespace

bool ServingOrderExt::isServing(const ServingOrder& o) { return anyOpen(o.orderItems); }
bool ServingTableOrderExt::isServing(const ServingTableOrder& o) { return anyOpen(o.items); }
bool ServingItemProductExt::isServing(const ServingItemProduct& p) {
    if (!p.orders) return false;
    for (const auto& o : *p.orders)
        if (o.item && open(o.item->qty, o.item->deliveryQty)) return true;
    return false;
}
bool ServingTableExt::isValid(const ServingTable& t) { return t.orders && !t.orders->empty(); }

}  // namespace pos
