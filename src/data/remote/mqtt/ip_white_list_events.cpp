#include "data/remote/mqtt/ip_white_list_events.h"

#include "data/models/catalog/json_enum.h"

namespace pos {

using json::Json;
using json::OJson;

PublishIPWhiteListResult PublishIPWhiteListResult::fromJson(const Json& j) {
    json::requireObject(j, "PublishIPWhiteListResult");
    if (!json::find(j, "ipWhitelist")) throw json::ReadError("'ipWhitelist' is required");
    auto flag = json::optBool(j, "isCheckIpWhitelist");
    if (!flag) throw json::ReadError("'isCheckIpWhitelist' is required");
    return {json::list(j, "ipWhitelist", json::stringElement<Json>), *flag};
}
OJson PublishIPWhiteListResult::toJson() const {
    OJson o = OJson::object();
    o["ipWhitelist"] = json::stringList(ipWhitelist);
    o["isCheckIpWhitelist"] = isCheckIpWhitelist;
    return o;
}

PublishIPWhiteListEvent PublishIPWhiteListEvent::fromJson(const Json& j) {
    json::requireObject(j, "PublishIPWhiteListEvent");
    return {json::optEnum(j, "event", kIPWhiteListEventNames), json::optRecord<PublishIPWhiteListResult>(j, "result")};
}
OJson PublishIPWhiteListEvent::toJson() const {
    OJson o = OJson::object();
    o["event"] = json::enumValue(kIPWhiteListEventNames, event);
    o["result"] = json::record(result);
    return o;
}

}  // namespace pos
