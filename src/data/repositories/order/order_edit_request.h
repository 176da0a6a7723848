#pragma once
// The bodies and answers of the calls that change an order before it is paid: saving an edit,
// pricing discounts, re-applying cart rules at payment, ticket numbers and extra fees.
#include "data/repositories/order/place_order_request.h"

namespace pos {

struct DeleteOrderItemRequest {
    QString id{};
    qint64 qty = 0;
    std::optional<QString> reason{};
    qint64 qtyRefundIngredient = 0;
    std::optional<ProductType> productType{};
    std::vector<OrderLinkedProductGroup> linkedProductGroups{};
    json::OJson toJson() const;
    bool operator==(const DeleteOrderItemRequest&) const = default;
};

// The body of both the void (save the edit) and the recall call.
struct VoidOrderRequest {
    QString orderId{};
    std::vector<DeleteOrderItemRequest> deleteOrderItems{};
    std::vector<OrderItemRequest> orderItems{};
    std::vector<QString> extraFeeIds{};
    std::vector<QString> discountIds{};
    std::optional<QString> approvedById{};
    std::optional<Coupon> coupon{};
    std::optional<bool> toGo{};
    std::optional<QString> tableId{};
    std::optional<QString> tableName{};
    std::optional<qint64> ticketNumber{};
    std::optional<QString> customerId{};
    std::optional<QString> customerName{};
    std::optional<QString> customerPhone{};
    std::optional<QString> customerEmail{};
    json::OJson toJson() const;
    bool operator==(const VoidOrderRequest&) const = default;
};

struct ApplyDiscountRequest {
    std::vector<OrderItemRequest> orderItems{};
    std::vector<QString> discountIds{};
    std::optional<QString> shopId{};
    std::optional<Coupon> coupon{};
    json::OJson toJson() const;
    bool operator==(const ApplyDiscountRequest&) const = default;
};

struct ApplyDiscountRes {
    std::optional<double> discountedAmount;
    std::optional<double> taxAmount;
    std::vector<QString> discountErrorIds;
    static ApplyDiscountRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ApplyDiscountRes&) const = default;
};

struct HandleDiscountRequest {
    QString orderId{};
    std::vector<QString> discountIds{};
    std::optional<Coupon> coupon{};
    json::OJson toJson() const;
    bool operator==(const HandleDiscountRequest&) const = default;
};

struct ExpiredDiscount {
    std::optional<QString> id;
    std::optional<QString> name;
    static ExpiredDiscount fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ExpiredDiscount&) const = default;
};

struct HandleDiscountRes {
    std::optional<Order> order;  // absent: the call failed, whatever the envelope says
    std::vector<ExpiredDiscount> expiredDiscount;
    static HandleDiscountRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const HandleDiscountRes&) const = default;
};

struct CheckUniqueTicketRequest {
    qint64 ticketNumber = 0;
    std::optional<QString> shopId{};
    std::optional<QString> orderId{};  // null for a new sale
    json::OJson toJson() const;
    bool operator==(const CheckUniqueTicketRequest&) const = default;
};

struct UpdateExtraFeesRequest {
    std::optional<QString> orderId{};
    std::vector<QString> extraFeeIds{};
    json::OJson toJson() const;
    bool operator==(const UpdateExtraFeesRequest&) const = default;
};

}  // namespace pos
