#pragma once
// The serving screen's records: the unserved order lines in three views (by order, by table,
// by product) inside a reply that also counts unserved and delayed items. Lists that are missing
// stay absent unless a field says otherwise.
#include "common/core/date_time.h"
#include "common/core/json.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct ServingOrderItemOptionType {
    std::optional<QString> name;
    std::optional<std::vector<QString>> options;
    static ServingOrderItemOptionType fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ServingOrderItemOptionType&) const = default;
};

struct ServingOrderLinkedProduct {
    std::optional<QString> name;
    std::optional<qint64> qty;
    std::vector<ServingOrderItemOptionType> optionTypes;  // missing reads as empty
    static ServingOrderLinkedProduct fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ServingOrderLinkedProduct&) const = default;
};

struct ServingOrderItem {
    std::optional<QString> id;
    std::optional<QString> productId;
    std::optional<QString> productName;
    std::optional<QString> productSizeName;
    std::optional<qint64> qty;
    std::optional<qint64> deliveryQty;
    std::optional<QString> note;
    std::optional<std::vector<ServingOrderItemOptionType>> optionTypes;
    std::optional<std::vector<ServingOrderLinkedProduct>> linkedProducts;
    ServingOrderItem copyWith(std::optional<qint64> newDeliveryQty) const;
    static ServingOrderItem fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ServingOrderItem&) const = default;
};

struct ServingOrder {
    std::optional<QString> id;
    std::optional<qint64> incrementId;
    std::optional<qint64> itemQuantity;
    std::optional<std::vector<ServingOrderItem>> orderItems;
    std::optional<DateTime> createdAt;
    std::optional<bool> toGo;
    std::optional<QString> tableId;
    std::optional<QString> tableName;
    std::optional<qint64> ticketNumber;
    std::optional<QString> note;
    ServingOrder copyWith(std::optional<std::vector<ServingOrderItem>> items) const;
    static ServingOrder fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ServingOrder&) const = default;
};

struct ServingTableOrder {
    std::optional<QString> id;
    std::optional<qint64> incrementId;
    std::optional<bool> toGo;
    std::optional<std::vector<ServingOrderItem>> items;
    ServingTableOrder copyWith(std::optional<std::vector<ServingOrderItem>> newItems) const;
    static ServingTableOrder fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ServingTableOrder&) const = default;
};

struct ServingTable {
    std::optional<QString> tableId;
    std::optional<QString> tableName;
    std::optional<DateTime> createdAt;
    std::optional<qint64> itemQuantity;
    std::optional<std::vector<ServingTableOrder>> orders;
    ServingTable copyWith(std::vector<ServingTableOrder> newOrders, std::optional<qint64> newItemQuantity = std::nullopt) const;
    static ServingTable fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ServingTable&) const = default;
};

struct ServingOrderItemByItems {
    std::optional<QString> id;
    std::optional<QString> productSizeName;
    std::optional<QString> note;
    std::optional<qint64> qty;
    std::optional<qint64> deliveryQty;
    std::optional<std::vector<ServingOrderItemOptionType>> optionTypes;
    std::optional<std::vector<ServingOrderLinkedProduct>> linkedProducts;
    // Filled by the serving holder from an order event's line; no JSON form.
    std::optional<QString> productId;
    std::optional<QString> productName;
    ServingOrderItemByItems copyWith(std::optional<qint64> newDeliveryQty) const;
    static ServingOrderItemByItems fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ServingOrderItemByItems&) const = default;
};

struct ServingOrderByItems {
    std::optional<QString> id;
    std::optional<QString> tableName;
    std::optional<qint64> incrementId;
    std::optional<bool> toGo;
    std::optional<ServingOrderItemByItems> item;
    std::optional<qint64> ticketNumber;
    ServingOrderByItems copyWith(std::optional<ServingOrderItemByItems> newItem) const;
    static ServingOrderByItems fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ServingOrderByItems&) const = default;
};

struct ServingItemProduct {
    std::optional<QString> productName;
    std::optional<QString> productId;
    std::optional<std::vector<ServingOrderByItems>> orders;
    ServingItemProduct copyWith(std::optional<std::vector<ServingOrderByItems>> newOrders) const;
    static ServingItemProduct fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ServingItemProduct&) const = default;
};

// The reply of the three reads.
template <class T>
struct ServingOrderRes {
    std::optional<qint64> unservedItems;
    std::optional<qint64> delayedItems;
    std::optional<std::vector<T>> data;
    static ServingOrderRes fromJson(const json::Json& j);
    bool operator==(const ServingOrderRes&) const = default;
};

namespace ServingOrderExt {
bool isServing(const ServingOrder& o);
}
namespace ServingTableOrderExt {
bool isServing(const ServingTableOrder& o);
}
namespace ServingItemProductExt {
bool isServing(const ServingItemProduct& p);
}
namespace ServingTableExt {
bool isValid(const ServingTable& t);
}

}  // namespace pos
