#include "data/remote/kds/kds_order_change.h"

#include "data/models/catalog/json_enum.h"

namespace pos {

using json::Json;

KdsOrderChangeGateway KdsOrderChangeGateway::fromJson(const Json& j) {
    json::requireObject(j, "KdsOrderChangeGateway");
    KdsOrderChangeGateway g;
    g.orderId = json::optString(j, "orderId");
    g.shopId = json::optString(j, "shopId");
    g.orderIds = json::list(j, "orderIds", json::stringElement<Json>);
    g.isNew = json::optBool(j, "isNew").value_or(false);
    g.employeeId = json::optString(j, "employeeId");
    g.settingKey = json::optEnum(j, "settingKey", kKdsShopSettingKeyNames);
    if (g.settingKey == KdsShopSettingKeyEnum::unknown) g.settingKey.reset();  // "unknown" is no key either
    g.settingValue = json::optValue(j, "settingValue");
    return g;
}

KdsPublishOrderChangeEvent KdsPublishOrderChangeEvent::fromJson(const Json& j) {
    json::requireObject(j, "KdsPublishOrderChangeEvent");
    KdsPublishOrderChangeEvent e;
    e.event = json::optEnum(j, "event", EnumInfo<OrderEventEnum>::strings);
    if (const Json* d = json::find(j, "data")) e.data = KdsOrderChangeGateway::fromJson(*d);
    return e;
}

}  // namespace pos
