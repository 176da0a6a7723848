#include "data/remote/mqtt/order_events.h"

#include "data/models/catalog/json_enum.h"

namespace pos {

using json::Json;
using json::OJson;

WaitingOrderGateway WaitingOrderGateway::fromJson(const Json& j) {
    json::requireObject(j, "WaitingOrderGateway");
    WaitingOrderGateway g;
    g.orderId = json::optString(j, "orderId");
    g.incrementId = json::optInt(j, "incrementId");
    g.shopId = json::optString(j, "shopId");
    g.count = json::optInt(j, "count").value_or(0);
    return g;
}
OJson WaitingOrderGateway::toJson() const {
    OJson o = OJson::object();
    o["orderId"] = json::str(orderId);
    o["incrementId"] = json::opt(incrementId);
    o["shopId"] = json::str(shopId);
    o["count"] = count;
    return o;
}

PublishOrderEvent PublishOrderEvent::fromJson(const Json& j) {
    json::requireObject(j, "PublishOrderEvent");
    return {json::optEnum(j, "event", EnumInfo<OrderEventEnum>::strings), json::optRecord<WaitingOrderGateway>(j, "data")};
}
OJson PublishOrderEvent::toJson() const {
    OJson o = OJson::object();
    o["event"] = json::enumValue(EnumInfo<OrderEventEnum>::strings, event);
    o["data"] = json::record(data);
    return o;
}

KdsOrderChangeGateway KdsOrderChangeGateway::fromJson(const Json& j) {
    json::requireObject(j, "KdsOrderChangeGateway");
    KdsOrderChangeGateway g;
    g.orderId = json::optString(j, "orderId");
    g.shopId = json::optString(j, "shopId");
    g.orderIds = json::list(j, "orderIds", json::stringElement<Json>);
    g.isNew = json::optBool(j, "isNew").value_or(false);
    g.employeeId = json::optString(j, "employeeId");
    g.settingKey = json::optEnum(j, "settingKey", kKdsShopSettingKeyNames);
    g.settingValue = json::optValue(j, "settingValue");
    return g;
}
OJson KdsOrderChangeGateway::toJson() const {
    OJson o = OJson::object();
    o["orderId"] = json::str(orderId);
    o["shopId"] = json::str(shopId);
    o["orderIds"] = json::stringList(orderIds);
    o["isNew"] = isNew;
    o["employeeId"] = json::str(employeeId);
    o["settingKey"] = json::enumValue(kKdsShopSettingKeyNames, settingKey);
    o["settingValue"] = settingValue ? json::toOrdered(*settingValue) : OJson(nullptr);
    return o;
}

KdsPublishOrderChangeEvent KdsPublishOrderChangeEvent::fromJson(const Json& j) {
    json::requireObject(j, "KdsPublishOrderChangeEvent");
    return {json::optEnum(j, "event", EnumInfo<OrderEventEnum>::strings), json::optRecord<KdsOrderChangeGateway>(j, "data")};
}
OJson KdsPublishOrderChangeEvent::toJson() const {
    OJson o = OJson::object();
    o["event"] = json::enumValue(EnumInfo<OrderEventEnum>::strings, event);
    o["data"] = json::record(data);
    return o;
}

PublishOrderChangeEvent PublishOrderChangeEvent::fromJson(const Json& j) {
    json::requireObject(j, "PublishOrderChangeEvent");
    return {json::optEnum(j, "event", EnumInfo<OrderEventEnum>::strings), json::optRecord<OrderChangeGateway>(j, "data")};
}
OJson PublishOrderChangeEvent::toJson() const {
    OJson o = OJson::object();
    o["event"] = json::enumValue(EnumInfo<OrderEventEnum>::strings, event);
    o["data"] = json::record(data);
    return o;
}

}  // namespace pos
