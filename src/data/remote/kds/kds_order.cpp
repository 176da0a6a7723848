#include "data/remote/kds/kds_order.h"

#include "data/models/catalog/json_enum.h"

namespace pos {

using json::Json;
using json::OJson;

KdsOrderItemOptionType KdsOrderItemOptionType::fromJson(const Json& j) {
    json::requireObject(j, "KdsOrderItemOptionType");
    return {json::optString(j, "name"), json::optList(j, "options", json::stringElement<Json>)};
}
OJson KdsOrderItemOptionType::toJson() const {
    OJson o = OJson::object();
    o["name"] = json::str(name);
    o["options"] = options ? json::stringList(*options) : OJson(nullptr);
    return o;
}

KdsOrderLinkedProduct KdsOrderLinkedProduct::fromJson(const Json& j) {
    json::requireObject(j, "KdsOrderLinkedProduct");
    return {json::optString(j, "name"), json::optInt(j, "qty"), json::recordList<KdsOrderItemOptionType>(j, "optionTypes")};
}
OJson KdsOrderLinkedProduct::toJson() const {
    OJson o = OJson::object();
    o["name"] = json::str(name);
    o["qty"] = json::opt(qty);
    o["optionTypes"] = json::records(optionTypes);
    return o;
}

KdsOrderItem KdsOrderItem::copyWith(std::optional<qint64> newDeliveryQty) const {
    KdsOrderItem c = *this;
    if (newDeliveryQty) c.deliveryQty = *newDeliveryQty;
    return c;
}
KdsOrderItem KdsOrderItem::fromJson(const Json& j) {
    json::requireObject(j, "KdsOrderItem");
    KdsOrderItem i;
    i.id = json::optString(j, "id");
    i.productId = json::optString(j, "productId");
    i.productName = json::optString(j, "productName");
    i.productSizeName = json::optString(j, "productSizeName");
    i.productSizeId = json::optString(j, "productSizeId");
    i.qty = json::optInt(j, "qty").value_or(0);
    i.deliveryQty = json::optInt(j, "deliveryQty").value_or(0);
    i.orderId = json::optString(j, "orderId");
    i.note = json::optString(j, "note");
    i.optionTypes = json::optRecordList<KdsOrderItemOptionType>(j, "optionTypes");
    i.linkedProducts = json::optRecordList<KdsOrderLinkedProduct>(j, "linkedProducts");
    i.isShow = json::optBool(j, "isShow").value_or(true);
    return i;
}
OJson KdsOrderItem::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["productId"] = json::str(productId);
    o["productName"] = json::str(productName);
    o["productSizeName"] = json::str(productSizeName);
    o["productSizeId"] = json::str(productSizeId);
    o["qty"] = qty;
    o["deliveryQty"] = deliveryQty;
    o["orderId"] = json::str(orderId);
    o["note"] = json::str(note);
    o["optionTypes"] = json::records(optionTypes);
    o["linkedProducts"] = json::records(linkedProducts);
    o["isShow"] = isShow;
    return o;
}

KdsOrder KdsOrder::copyWith(const Patch& p) const {
    KdsOrder c = *this;
    if (p.holdOrderTime) c.holdOrderTime = p.holdOrderTime;
    if (p.orderItems) c.orderItems = p.orderItems;
    if (p.priorityTime) c.priorityTime = p.priorityTime;
    return c;
}
KdsOrder KdsOrder::copyWithClearHoldOrderTime() const {
    KdsOrder c = *this;
    c.holdOrderTime.reset();
    return c;
}
KdsOrder KdsOrder::fromJson(const Json& j) {
    json::requireObject(j, "KdsOrder");
    KdsOrder o;
    o.id = json::optString(j, "id");
    o.note = json::optString(j, "note");
    o.tableId = json::optString(j, "tableId");
    o.tableName = json::optString(j, "tableName");
    o.status = json::optString(j, "status");
    o.shopId = json::optString(j, "shopId");
    o.toGo = json::optBool(j, "toGo");
    o.incrementId = json::optInt(j, "incrementId");
    o.ticketNumber = json::optInt(j, "ticketNumber");
    o.orderItems = json::optRecordList<KdsOrderItem>(j, "orderItems");
    o.createdAt = json::optDateTime(j, "createdAt");
    o.shiftId = json::optString(j, "shiftId");
    o.orderType = json::strictEnum(j, "orderType", EnumInfo<OrderItemTypeEnum>::strings);
    o.deletedAt = json::optDateTime(j, "deletedAt");
    o.itemQuantity = json::optInt(j, "itemQuantity");
    o.priorityTime = json::optDateTime(j, "priorityTime");
    o.position = json::optInt(j, "position");
    o.holdOrderTime = json::optDateTime(j, "holdOrderTime");
    return o;
}
OJson KdsOrder::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["note"] = json::str(note);
    o["tableId"] = json::str(tableId);
    o["tableName"] = json::str(tableName);
    o["status"] = json::str(status);
    o["shopId"] = json::str(shopId);
    o["toGo"] = json::opt(toGo);
    o["incrementId"] = json::opt(incrementId);
    o["ticketNumber"] = json::opt(ticketNumber);
    o["orderItems"] = json::records(orderItems);
    o["createdAt"] = json::dateTime(createdAt);
    o["shiftId"] = json::str(shiftId);
    o["orderType"] = json::enumValue(EnumInfo<OrderItemTypeEnum>::strings, orderType);
    o["deletedAt"] = json::dateTime(deletedAt);
    o["itemQuantity"] = json::opt(itemQuantity);
    o["priorityTime"] = json::dateTime(priorityTime);
    o["position"] = json::opt(position);
    o["holdOrderTime"] = json::dateTime(holdOrderTime);
    return o;
}

bool KdsOrderX::hasShowOrderItemAndServing(const KdsOrder& o) {
    if (!o.orderItems) return false;
    for (const auto& i : *o.orderItems)
        if (i.isShow && i.deliveryQty < i.qty) return true;
    return false;
}

bool KdsOrderX::isServing(const KdsOrder& o) {
    if (!o.orderItems) return false;
    for (const auto& i : *o.orderItems)
        if (i.deliveryQty < i.qty) return true;
    return false;
}

KdsOrderTypeStyle KdsOrderX::checkOrderType(const KdsOrder& o, const KdsTransitionTimeSetting& times, const DateTime& now) {
    if (o.priorityTime) return KdsOrderTypeStyle::priority;
    if (!o.createdAt) return KdsOrderTypeStyle::normal;
    const qint64 ageMicros = now.epochMicros() - o.createdAt->epochMicros();
    const TransitionTimeValue& t = o.toGo.value_or(false) ? times.toGo : times.dineIn;
    constexpr qint64 second = 1000000;
    if (t.turnRedAfter > 0 && ageMicros >= t.turnRedAfter * second) return KdsOrderTypeStyle::red;
    if (t.turnYellowAfter > 0 && ageMicros >= t.turnYellowAfter * second) return KdsOrderTypeStyle::yellow;
    return KdsOrderTypeStyle::normal;
}

KdsSummaryItem KdsSummaryItem::fromJson(const Json& j) {
    json::requireObject(j, "KdsSummaryItem");
    return {json::optString(j, "productId"), json::optString(j, "productName"), json::optString(j, "productSizeName"),
            json::optString(j, "productSizeId"), json::optInt(j, "qty")};
}
OJson KdsSummaryItem::toJson() const {
    OJson o = OJson::object();
    o["productId"] = json::str(productId);
    o["productName"] = json::str(productName);
    o["productSizeName"] = json::str(productSizeName);
    o["productSizeId"] = json::str(productSizeId);
    o["qty"] = json::opt(qty);
    return o;
}

KdsSummary KdsSummary::fromJson(const Json& j) {
    json::requireObject(j, "KdsSummary");
    return {json::recordList<KdsSummaryItem>(j, "summaryItems"), json::optInt(j, "hiddenItems").value_or(0)};
}
OJson KdsSummary::toJson() const {
    OJson o = OJson::object();
    o["summaryItems"] = json::records(summaryItems);
    o["hiddenItems"] = hiddenItems;
    return o;
}

OJson KdsOrderByIdRequest::toJson() const {
    OJson o = OJson::object();
    o["orderIds"] = json::stringList(orderIds);
    return o;
}

OJson KdsRecallOrderItem::toJson() const {
    OJson o = OJson::object();
    o["orderItemId"] = json::str(orderItemId);
    o["qty"] = qty;
    return o;
}

OJson KdsRecallOrderRequest::toJson() const {
    OJson o = OJson::object();
    o["orderId"] = json::str(orderId);
    o["orderItems"] = json::records(orderItems);
    return o;
}

OJson KdsHoldOrderRequest::toJson() const {
    OJson o = OJson::object();
    o["orderId"] = json::str(orderId);
    o["holdDateTime"] = holdDateTime.toIso().toStdString();
    return o;
}

OJson KdsReleaseOrderRequest::toJson() const {
    OJson o = OJson::object();
    o["orderId"] = json::str(orderId);
    return o;
}

OJson KdsPriorityRequest::toJson() const {
    OJson o = OJson::object();
    o["isPriority"] = json::opt(isPriority);
    o["orderId"] = json::str(orderId);
    return o;
}

KdsPriorityRes KdsPriorityRes::fromJson(const Json& j) {
    json::requireObject(j, "KdsPriorityRes");
    return {json::optDateTime(j, "priorityTime")};
}
OJson KdsPriorityRes::toJson() const {
    OJson o = OJson::object();
    o["priorityTime"] = json::dateTime(priorityTime);
    return o;
}

OJson KdsPositionOrderRequest::toJson() const {
    if (!positionKey) throw json::ReadError("KdsPositionOrderRequest: positionKey is required");
    OJson o = OJson::object();
    o["orderId"] = json::str(orderId);
    o["positionKey"] = json::enumValue(kKdsOrderPositionNames, *positionKey);
    o["swapToOrderId"] = json::str(swapToOrderId);
    return o;
}

}  // namespace pos
