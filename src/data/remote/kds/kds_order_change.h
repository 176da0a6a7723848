#pragma once
// A message of the shop's order topic as the kitchen display reads it: the event's name and what
// it names (orders, a new order, a setting changed by an employee).
#include "common/core/json.h"
#include "data/models/order/order.h"
#include "data/remote/kds/kds_setting.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct KdsOrderChangeGateway {
    std::optional<QString> orderId;
    std::optional<QString> shopId;
    std::vector<QString> orderIds;  // empty when missing
    bool isNew = false;
    std::optional<QString> employeeId;
    std::optional<KdsShopSettingKeyEnum> settingKey;  // absent when it names no known key
    std::optional<json::Json> settingValue;           // as received

    // Throws json::ReadError for a value of the wrong kind.
    static KdsOrderChangeGateway fromJson(const json::Json& j);
    bool operator==(const KdsOrderChangeGateway&) const = default;
};

struct KdsPublishOrderChangeEvent {
    std::optional<OrderEventEnum> event;        // absent when it names no member
    std::optional<KdsOrderChangeGateway> data;  // absent when missing

    // Throws json::ReadError for a payload that is not an object or has values of the wrong kind.
    static KdsPublishOrderChangeEvent fromJson(const json::Json& j);
    bool operator==(const KdsPublishOrderChangeEvent&) const = default;
};

}  // namespace pos
