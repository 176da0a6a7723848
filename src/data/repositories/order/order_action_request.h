#pragma once
// The small bodies and answers of the order actions outside selling and refunds (payments
// recalled, cancel, tip, online orders, owner change, waiting count) and of the table actions
// (merge tables or orders, move, split).
#include "common/core/json.h"
#include "data/models/order/order.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct RecallPaymentRequest {
    QString orderId{};
    std::optional<QString> approvedById{};
    json::OJson toJson() const;
    bool operator==(const RecallPaymentRequest&) const = default;
};

struct RecallPaymentRes {
    std::optional<bool> result;
    std::optional<std::vector<QString>> transactionIds;
    static RecallPaymentRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const RecallPaymentRes&) const = default;
};

struct CancelOrderRequest {
    QString orderId{};
    std::optional<QString> reason{};
    std::optional<QString> approvedById{};
    json::OJson toJson() const;
    bool operator==(const CancelOrderRequest&) const = default;
};

struct AdjustTipRequest {
    QString orderTransactionId{};
    double newTip = 0;  // cents
    std::optional<QString> approvedById{};

    // The tip as typed in currency units (3.5) goes out in whole cents (350).
    static AdjustTipRequest fromTyped(QString orderTransactionId, double typedTip, std::optional<QString> approvedById);
    json::OJson toJson() const;
    bool operator==(const AdjustTipRequest&) const = default;
};

// The status must be one of the order statuses: an unknown one fails the whole reply.
struct ConfirmOrderRes {
    std::optional<OrderStatusEnum> orderStatus;
    static ConfirmOrderRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ConfirmOrderRes&) const = default;
};

struct TransferOrderRequest {
    QString orderId{};
    QString employeeId{};
    json::OJson toJson() const;
    bool operator==(const TransferOrderRequest&) const = default;
};

struct CountOnlineOrder {
    qint64 count = 0;
    static CountOnlineOrder fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const CountOnlineOrder&) const = default;
};

struct MergeTableRequest {
    QString oldTableId;
    QString newTableId;
    json::OJson toJson() const;
    bool operator==(const MergeTableRequest&) const = default;
};

struct MergeOrderRequest {
    QString fromOrderId;
    QString toOrderId;
    json::OJson toJson() const;
    bool operator==(const MergeOrderRequest&) const = default;
};

struct MoveOrderRequest {
    QString orderId;
    QString oldTableId;
    QString newTableId;
    json::OJson toJson() const;
    bool operator==(const MoveOrderRequest&) const = default;
};

struct SplitOrderItemRequest {
    QString orderItemId;
    qint64 qty = 0;
    qint64 deliveryQty = 0;
    json::OJson toJson() const;
    bool operator==(const SplitOrderItemRequest&) const = default;
};

struct SplitOrderListItemRequest {
    std::vector<SplitOrderItemRequest> items;
    json::OJson toJson() const;
    bool operator==(const SplitOrderListItemRequest&) const = default;
};

struct SplitOrderRequest {
    QString orderId{};
    std::vector<SplitOrderListItemRequest> splitOrders{};

    // The parts of the split screen after the first (which stays on the order), empty ones left out.
    static SplitOrderRequest fromParts(QString orderId, const std::vector<std::vector<SplitOrderItemRequest>>& parts);
    json::OJson toJson() const;
    bool operator==(const SplitOrderRequest&) const = default;
};

}  // namespace pos
