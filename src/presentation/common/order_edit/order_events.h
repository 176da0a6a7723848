#pragma once
// The events of the order-edit holder. Callbacks receive an error text, or nothing on success.
#include "data/models/catalog/product.h"
#include "data/models/history/table/tables.h"
#include "data/models/order/discount.h"
#include "data/models/order/extra_fee.h"
#include "data/models/order/order.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

using OrderCallback = std::function<void(std::optional<QString>)>;

// Loading and resetting.
struct AddOrderEvent {
    Order order;
    OrderCallback callback{};
};
struct AddOrderWithIdEvent {
    QString orderId;
    OrderCallback callback{};
};
struct OrderGetProductsEvent {
    std::vector<QString> productIds;
    OrderCallback callback{};
};
struct ResetOrderEvent {};
struct ResetOrderWithKeepTableEvent {};

// What the edit cart holds.
struct UpdateItemEvent {
    std::vector<Product> items;
};
struct OrderUpdateExtraFeeEvent {
    std::vector<ExtraFee> fees;
};
struct UpdateSelectExtraFeeEvent {
    std::vector<ExtraFee> fees;
};

// The loaded lines and the header.
struct OrderRemoveOrderItemEvent {
    QString id;
    QString reason;
    qint64 qty = 0;
    qint64 qtyRefundIngredient = 0;
    std::vector<OrderLinkedProductGroup> linkedProductGroups{};
    OrderCallback callback{};
};
struct OrderUndoOrderItemEvent {
    QString id;
    OrderCallback callback{};
};
struct OrderDuplicateItemEvent {
    QString id;
    QString shopId;
    OrderCallback callback{};
};
struct UpdateBillableMetadataEvent {
    QString id;
    std::optional<DateTime> startTime{};
    std::optional<DateTime> endTime{};
    OrderCallback callback{};  // told only of a refusal: an end not after the start
};
struct UpdateApprovedEvent {
    QString userId;
};
struct ToggleOrderPaymentUpdatedFlagEvent {};
struct UpdateOrderMetadataEvent {
    EditOrderMetadata metadata;
};

// Discounts, coupon and taxes.
struct UpdateSelectDiscountEvent {
    Discount discount;
};
struct OrderCheckCurrentDiscountEvent {};
struct OrderApplyDiscountEvent {};
struct OrderGetCouponEvent {
    OrderCallback callback{};
    QString code;
};
struct OrderRemoveCouponEvent {};
struct CalculateTaxOrderItemEvent {};

// Saving.
struct VoidOrderEvent {
    OrderCallback callback{};
};
struct OrderRecallEvent {
    OrderCallback callback{};
};
struct OrderCheckUniqueTicketEvent {
    qint64 ticketNumber = 0;
    OrderCallback callback{};
};

}  // namespace pos
