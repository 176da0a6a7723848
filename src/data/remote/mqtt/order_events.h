#pragma once
// Pushed on "order_shop". The one message is read by three readers, each with its own record
// and each taking only what it needs: the root view (waiting orders and the online count), the
// kitchen display and the serving screen.
#include "common/core/json.h"
#include "data/models/history/table/tables.h"
#include "data/models/order/order.h"
#include "data/remote/kds/kds_setting.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct WaitingOrderGateway {
    std::optional<QString> orderId;
    std::optional<qint64> incrementId;
    std::optional<QString> shopId;
    qint64 count = 0;  // online orders waiting
    static WaitingOrderGateway fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const WaitingOrderGateway&) const = default;
};

struct PublishOrderEvent {
    std::optional<OrderEventEnum> event;
    std::optional<WaitingOrderGateway> data;
    static PublishOrderEvent fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishOrderEvent&) const = default;
};

struct KdsOrderChangeGateway {
    std::optional<QString> orderId;
    std::optional<QString> shopId;
    std::vector<QString> orderIds;
    bool isNew = false;
    std::optional<QString> employeeId;
    std::optional<KdsShopSettingKeyEnum> settingKey;  // unmatched text reads as absent
    std::optional<json::Json> settingValue;
    static KdsOrderChangeGateway fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const KdsOrderChangeGateway&) const = default;
};

struct KdsPublishOrderChangeEvent {
    std::optional<OrderEventEnum> event;
    std::optional<KdsOrderChangeGateway> data;
    static KdsPublishOrderChangeEvent fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const KdsPublishOrderChangeEvent&) const = default;
};

// The serving screen's reading of the message: which orders changed (OrderChangeGateway).
struct PublishOrderChangeEvent {
    std::optional<OrderEventEnum> event;
    std::optional<OrderChangeGateway> data;
    static PublishOrderChangeEvent fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishOrderChangeEvent&) const = default;
};

}  // namespace pos
