#include "data/models/catalog/opening_hour.h"

#include "data/models/catalog/json_enum.h"

namespace pos {

SizePrice SizePrice::fromJson(const json::Json& j) {
    json::requireObject(j, "SizePrice");
    SizePrice r;
    r.sizeId = json::optString(j, "sizeId");
    r.price = json::optDouble(j, "price");
    r.sizeName = json::optString(j, "sizeName");
    return r;
}

json::OJson SizePrice::toJson() const {
    json::OJson o = json::OJson::object();
    o["sizeId"] = json::str(sizeId);
    o["price"] = json::opt(price);
    o["sizeName"] = json::str(sizeName);
    return o;
}

TimeRange TimeRange::fromJson(const json::Json& j) {
    json::requireObject(j, "TimeRange");
    TimeRange r;
    r.id = json::optString(j, "id");
    r.fromHour = json::optString(j, "fromHour");
    r.toHour = json::optString(j, "toHour");
    r.price = json::optDouble(j, "price");
    r.sizePrices = json::recordList<SizePrice>(j, "sizePrices");
    return r;
}

json::OJson TimeRange::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["fromHour"] = json::str(fromHour);
    o["toHour"] = json::str(toHour);
    o["price"] = json::opt(price);
    o["sizePrices"] = json::records(sizePrices);
    return o;
}

OpeningHour OpeningHour::fromJson(const json::Json& j) {
    json::requireObject(j, "OpeningHour");
    OpeningHour r;
    r.type = json::optInt(j, "type");
    r.name = json::optString(j, "name");
    r.timeRanges = json::recordList<TimeRange>(j, "timeRanges");
    return r;
}

json::OJson OpeningHour::toJson() const {
    json::OJson o = json::OJson::object();
    o["type"] = json::opt(type);
    o["name"] = json::str(name);
    o["timeRanges"] = json::records(timeRanges);
    return o;
}

}  // namespace pos
