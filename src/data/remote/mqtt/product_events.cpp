#include "data/remote/mqtt/product_events.h"

#include "data/models/catalog/json_enum.h"

namespace pos {

using json::Json;
using json::OJson;

PublishProductData PublishProductData::fromJson(const Json& j) {
    json::requireObject(j, "PublishProductData");
    PublishProductData d;
    d.channels = json::list(j, "channels", [](const Json& e) {
        if (!e.is_string()) json::wrongKind("channels", "a list of texts");
        auto c = enumFromString(kChannelNames, std::string_view(e.get_ref<const std::string&>()));
        if (!c) throw json::ReadError("'channels' holds a text that names no channel");
        return *c;
    });
    d.categoryId = json::optString(j, "categoryId");
    d.action = json::optEnum(j, "action", kCatalogActionNames);
    d.products = json::recordList<Product>(j, "products");
    d.visibility = json::optEnum(j, "visibility", kItemVisibilityNames);
    d.name = json::optString(j, "name");
    d.priority = json::optInt(j, "priority");
    d.productIds = json::list(j, "productIds", json::stringElement<Json>);
    d.jsonPriority = json::recordList<CategoryPriority>(j, "jsonPriority");
    return d;
}
OJson PublishProductData::toJson() const {
    OJson o = OJson::object();
    o["channels"] = json::listOf(channels, [](ChannelEnum c) { return json::enumValue(kChannelNames, c); });
    o["categoryId"] = json::str(categoryId);
    o["action"] = json::enumValue(kCatalogActionNames, action);
    o["products"] = json::records(products);
    o["visibility"] = json::enumValue(kItemVisibilityNames, visibility);
    o["name"] = json::str(name);
    o["priority"] = json::opt(priority);
    o["productIds"] = json::stringList(productIds);
    o["jsonPriority"] = json::records(jsonPriority);
    return o;
}

PublishProductRes PublishProductRes::fromJson(const Json& j) {
    json::requireObject(j, "PublishProductRes");
    return {json::optEnum(j, "catalogType", kCatalogTypeNames), json::optRecord<PublishProductData>(j, "data")};
}
OJson PublishProductRes::toJson() const {
    OJson o = OJson::object();
    o["catalogType"] = json::enumValue(kCatalogTypeNames, catalogType);
    o["data"] = json::record(data);
    return o;
}

PublishProductEvent PublishProductEvent::fromJson(const Json& j) {
    json::requireObject(j, "PublishProductEvent");
    return {json::optEnum(j, "event", kProductEventNames), json::optRecord<PublishProductRes>(j, "result")};
}
OJson PublishProductEvent::toJson() const {
    OJson o = OJson::object();
    o["event"] = json::enumValue(kProductEventNames, event);
    o["result"] = json::record(result);
    return o;
}

}  // namespace pos
