#include "data/models/catalog/product_setting_price.h"

#include "data/models/catalog/json_enum.h"

namespace pos {

ProductSettingPrice ProductSettingPrice::fromJson(const json::Json& j) {
    json::requireObject(j, "ProductSettingPrice");
    ProductSettingPrice r;
    r.id = json::optString(j, "id");
    r.name = json::optString(j, "name");
    r.startAt = json::optDateTime(j, "startAt");
    r.endAt = json::optDateTime(j, "endAt");
    r.jsonOpeningHourPrices = json::recordList<OpeningHour>(j, "jsonOpeningHourPrices");
    return r;
}

json::OJson ProductSettingPrice::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["startAt"] = json::dateTime(startAt);
    o["endAt"] = json::dateTime(endAt);
    o["jsonOpeningHourPrices"] = json::records(jsonOpeningHourPrices);
    return o;
}

ProductPriority ProductPriority::fromJson(const json::Json& j) {
    json::requireObject(j, "ProductPriority");
    ProductPriority r;
    r.shopId = json::optString(j, "shopId");
    r.channel = json::optEnum(j, "channel", kChannelNames);
    r.priority = json::optInt(j, "priority");
    r.categoryId = json::optString(j, "categoryId");
    return r;
}

json::OJson ProductPriority::toJson() const {
    json::OJson o = json::OJson::object();
    o["shopId"] = json::str(shopId);
    o["channel"] = json::enumValue(kChannelNames, channel);
    o["priority"] = json::opt(priority);
    o["categoryId"] = json::str(categoryId);
    return o;
}

}  // namespace pos
