#pragma once
// The kitchen display's own view of an order, its lines and the item summary; and the request
// and reply records of the order actions (fetch by ids, recall, hold, release, priority, position).
#include "common/core/date_time.h"
#include "common/core/json.h"
#include "data/models/order/order.h"
#include "data/remote/kds/kds_setting.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct KdsOrderItemOptionType {
    std::optional<QString> name;
    std::optional<std::vector<QString>> options;
    static KdsOrderItemOptionType fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const KdsOrderItemOptionType&) const = default;
};

struct KdsOrderLinkedProduct {
    std::optional<QString> name;
    std::optional<qint64> qty;
    std::vector<KdsOrderItemOptionType> optionTypes;
    static KdsOrderLinkedProduct fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const KdsOrderLinkedProduct&) const = default;
};

struct KdsOrderItem {
    std::optional<QString> id;
    std::optional<QString> productId;
    std::optional<QString> productName;
    std::optional<QString> productSizeName;
    std::optional<QString> productSizeId;
    qint64 qty = 0;
    qint64 deliveryQty = 0;  // units already delivered
    std::optional<QString> orderId;
    std::optional<QString> note;
    std::optional<std::vector<KdsOrderItemOptionType>> optionTypes;
    std::optional<std::vector<KdsOrderLinkedProduct>> linkedProducts;
    bool isShow = true;  // made on this display

    KdsOrderItem copyWith(std::optional<qint64> newDeliveryQty) const;
    static KdsOrderItem fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const KdsOrderItem&) const = default;
};

struct KdsOrder {
    std::optional<QString> id;
    std::optional<QString> note;
    std::optional<QString> tableId;
    std::optional<QString> tableName;
    std::optional<QString> status;
    std::optional<QString> shopId;
    std::optional<bool> toGo;
    std::optional<qint64> incrementId;
    std::optional<qint64> ticketNumber;  // a to-go order's ticket, which a runner calls out
    std::optional<std::vector<KdsOrderItem>> orderItems;
    std::optional<DateTime> createdAt;
    std::optional<QString> shiftId;
    std::optional<OrderItemTypeEnum> orderType;  // a text other than the two fails the read
    std::optional<DateTime> deletedAt;
    std::optional<qint64> itemQuantity;
    std::optional<DateTime> priorityTime;
    std::optional<qint64> position;
    std::optional<DateTime> holdOrderTime;

    struct Patch {
        std::optional<DateTime> holdOrderTime{};
        std::optional<std::vector<KdsOrderItem>> orderItems{};
        std::optional<DateTime> priorityTime{};
    };
    // A field not given (or given empty) keeps its value.
    KdsOrder copyWith(const Patch& p) const;
    KdsOrder copyWithClearHoldOrderTime() const;
    static KdsOrder fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const KdsOrder&) const = default;
};

// A card's colour, most urgent first.
enum class KdsOrderTypeStyle { priority, red, yellow, normal };

namespace KdsOrderX {
// Some line made here still has units to deliver.
bool hasShowOrderItemAndServing(const KdsOrder& o);
// Some line, made here or not, still has units to deliver.
bool isServing(const KdsOrder& o);
// The card's colour at `now` for the display's transition times.
KdsOrderTypeStyle checkOrderType(const KdsOrder& o, const KdsTransitionTimeSetting& times, const DateTime& now);
}  // namespace KdsOrderX

struct KdsSummaryItem {
    std::optional<QString> productId;
    std::optional<QString> productName;
    std::optional<QString> productSizeName;
    std::optional<QString> productSizeId;
    std::optional<qint64> qty;
    static KdsSummaryItem fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const KdsSummaryItem&) const = default;
};

struct KdsSummary {
    std::vector<KdsSummaryItem> summaryItems;
    qint64 hiddenItems = 0;
    static KdsSummary fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const KdsSummary&) const = default;
};

// ---- order action requests and the priority reply ----

struct KdsOrderByIdRequest {
    std::vector<QString> orderIds;
    json::OJson toJson() const;
    bool operator==(const KdsOrderByIdRequest&) const = default;
};

struct KdsRecallOrderItem {
    std::optional<QString> orderItemId;
    qint64 qty = 0;
    json::OJson toJson() const;
    bool operator==(const KdsRecallOrderItem&) const = default;
};

struct KdsRecallOrderRequest {
    std::optional<QString> orderId;
    std::vector<KdsRecallOrderItem> orderItems;
    KdsRecallOrderRequest copyWith(std::vector<KdsRecallOrderItem> items) const { return {orderId, std::move(items)}; }
    json::OJson toJson() const;
    bool operator==(const KdsRecallOrderRequest&) const = default;
};

struct KdsHoldOrderRequest {
    std::optional<QString> orderId;
    DateTime holdDateTime;  // the caller passes the instant in UTC
    json::OJson toJson() const;
    bool operator==(const KdsHoldOrderRequest&) const = default;
};

struct KdsReleaseOrderRequest {
    std::optional<QString> orderId;
    json::OJson toJson() const;
    bool operator==(const KdsReleaseOrderRequest&) const = default;
};

struct KdsPriorityRequest {
    std::optional<bool> isPriority;
    std::optional<QString> orderId;
    json::OJson toJson() const;
    bool operator==(const KdsPriorityRequest&) const = default;
};

struct KdsPriorityRes {
    std::optional<DateTime> priorityTime;
    static KdsPriorityRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const KdsPriorityRes&) const = default;
};

enum class KdsOrderPositionEnum { backward, forward, to_back, to_front };
inline constexpr EnumEntry<KdsOrderPositionEnum> kKdsOrderPositionNames[] = {
    {KdsOrderPositionEnum::backward, "backward"},
    {KdsOrderPositionEnum::forward, "forward"},
    {KdsOrderPositionEnum::to_back, "to_back"},
    {KdsOrderPositionEnum::to_front, "to_front"},
};

struct KdsPositionOrderRequest {
    std::optional<QString> orderId;
    std::optional<KdsOrderPositionEnum> positionKey;  // required when written
    std::optional<QString> swapToOrderId;
    // Throws json::ReadError without a position key.
    json::OJson toJson() const;
    bool operator==(const KdsPositionOrderRequest&) const = default;
};

}  // namespace pos
