#pragma once
// This terminal as the back office knows it: the device name and the device id sent at login
// and, the id, in the "device-id" header of every request.
#include "common/core/json.h"

#include <QString>

namespace pos {

struct DeviceInformation {
    QString name;  // missing or null reads as the empty text
    QString uuid;

    static DeviceInformation fromJson(const json::Json& j) {
        json::requireObject(j, "DeviceInformation");
        return {json::optString(j, "name").value_or(QString()), json::optString(j, "uuid").value_or(QString())};
    }
    json::OJson toJson() const {
        json::OJson j = json::OJson::object();
        j["name"] = json::str(name);
        j["uuid"] = json::str(uuid);
        return j;
    }
    bool operator==(const DeviceInformation&) const = default;
};

}  // namespace pos
