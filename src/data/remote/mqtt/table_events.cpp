#include "data/remote/mqtt/table_events.h"

#include "data/models/catalog/json_enum.h"

namespace pos {

using json::Json;
using json::OJson;

HelpTable HelpTable::fromJson(const Json& j) {
    json::requireObject(j, "HelpTable");
    return {json::optString(j, "shopId"), json::optString(j, "tableId"), json::optString(j, "tableName")};
}
OJson HelpTable::toJson() const {
    OJson o = OJson::object();
    o["shopId"] = json::str(shopId);
    o["tableId"] = json::str(tableId);
    o["tableName"] = json::str(tableName);
    return o;
}

HelpTableEvent HelpTableEvent::fromJson(const Json& j) {
    json::requireObject(j, "HelpTableEvent");
    return {json::optString(j, "event"), json::optRecord<HelpTable>(j, "data")};
}
OJson HelpTableEvent::toJson() const {
    OJson o = OJson::object();
    o["event"] = json::str(event);
    o["data"] = json::record(data);
    return o;
}

}  // namespace pos
