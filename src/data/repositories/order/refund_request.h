#pragma once
// Refunds: what may be refunded (the two reads), the three refund bodies and their answer.
#include "data/repositories/order/refund.h"
#include "data/models/order/order_item.h"
#include "data/models/order/payment_method.h"
#include "data/models/order/refund_type.h"
#include "data/repositories/order/place_order_request.h"

namespace pos {

struct IngredientRefundRequest {
    QString orderItemId;
    qint64 qty = 1;
    std::optional<ProductType> productType;
    std::vector<OrderLinkedProductGroup> linkedProductGroups;

    IngredientRefundRequest copyWith(std::optional<std::vector<OrderLinkedProductGroup>> groups,
                                     std::optional<qint64> newQty) const;
    json::OJson toJson() const;
    bool operator==(const IngredientRefundRequest&) const = default;
};

struct RefundOrderRequest {
    QString orderId{};
    std::optional<QString> reason{};
    std::optional<QString> approvedById{};
    std::optional<RefundTypeEnum> refundType{};
    std::vector<IngredientRefundRequest> ingredientsRefunds{};
    std::optional<bool> isAcceptCash{};
    json::OJson toJson() const;
    bool operator==(const RefundOrderRequest&) const = default;
};

struct RefundItemModel {
    QString id{};
    std::optional<double> amount{};
    std::optional<bool> isRefundIngredient{};
    std::optional<ProductType> productType{};
    std::optional<std::vector<OrderLinkedProductGroup>> linkedProductGroups{};
    json::OJson toJson() const;
    bool operator==(const RefundItemModel&) const = default;
};

struct ListRefundItem {
    std::vector<RefundItemModel> orderItems;
    std::vector<RefundItemModel> extraFees;
    std::optional<double> tipAmount;
    double totalAmount = 0;
    json::OJson toJson() const;
    bool operator==(const ListRefundItem&) const = default;

    // A refund by amount: no entries, no tip, just the total (cents).
    static ListRefundItem byAmount(double totalCents);
};

struct RefundItemsRequest {
    std::optional<QString> orderId{};
    std::optional<QString> approvedById{};
    std::optional<QString> reason{};
    std::optional<RefundTypeEnum> refundType{};
    double amount = 0;
    ListRefundItem refundItem{};
    std::optional<std::vector<RefundItemModel>> orderTransactions{};  // null for a cash refund
    std::optional<bool> isAcceptCash{};

    RefundItemsRequest copyWith(std::optional<std::vector<RefundItemModel>> transactions) const;
    json::OJson toJson() const;
    bool operator==(const RefundItemsRequest&) const = default;
};

struct RefundPaymentRes {
    std::optional<double> amount;
    std::optional<PaymentMethodTypeEnum> paymentMethod;
    std::optional<QString> orderTransactionId;
    std::optional<PaymentProvider> payment;
    bool isRefunded = false;  // not in JSON
    std::optional<QString> paymentType;

    RefundPaymentRes copyWithRefunded() const;
    static RefundPaymentRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const RefundPaymentRes&) const = default;
};

struct RefundRes {
    std::optional<bool> result;
    std::vector<RefundPaymentRes> paid;
    std::vector<RefundPaymentRes> remain;
    std::vector<QString> creditTransactions;
    static RefundRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const RefundRes&) const = default;
};

namespace RefundResExt {
// Done only when the back end says so and no payment is left to refund.
bool isComplete(const RefundRes& r);
}  // namespace RefundResExt

struct TransactionRefundRes {
    std::vector<TransactionToRefund> data;
    double remainAmount = 0;
    bool isAcceptCash = false;
    static TransactionRefundRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const TransactionRefundRes&) const = default;
};

struct ItemToToRefundRes {
    std::vector<ItemToRefund> items;
    std::optional<RefundTypeEnum> type;
    static ItemToToRefundRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ItemToToRefundRes&) const = default;
};

}  // namespace pos
