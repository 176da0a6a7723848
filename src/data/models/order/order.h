#pragma once
// A sale as the back end keeps it once placed: customer, totals, status, lines, money movements,
// table, discounts, coupon, gift cards and the data of orders from the Drevik channel; with the
// enumerations that describe orders.
#include "data/models/catalog/cart_type.h"
#include "data/models/order/customer.h"
#include "data/models/order/discount.h"
#include "data/models/order/order_item.h"
#include "data/models/order/order_transaction.h"
#include "data/models/order/record_codec.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class OrderStatusEnum { draft, confirm, reject, processing, completed, canceled, failed, waiting, refunded, recalled };
template <>
struct EnumInfo<OrderStatusEnum> {
    static constexpr std::string_view typeName = "OrderStatusEnum";
    static constexpr EnumEntry<OrderStatusEnum> strings[] = {
        {OrderStatusEnum::draft, "draft"},         {OrderStatusEnum::confirm, "confirm"},
        {OrderStatusEnum::reject, "reject"},       {OrderStatusEnum::processing, "processing"},
        {OrderStatusEnum::completed, "completed"}, {OrderStatusEnum::canceled, "canceled"},
        {OrderStatusEnum::failed, "failed"},       {OrderStatusEnum::waiting, "waiting"},
        {OrderStatusEnum::refunded, "refunded"},   {OrderStatusEnum::recalled, "recalled"},
    };
};
POS_RECORD_ENUM_FUNCTIONS(OrderStatusEnum, orderStatus)

enum class OrderItemTypeEnum { product, gift_card };
template <>
struct EnumInfo<OrderItemTypeEnum> {
    static constexpr std::string_view typeName = "OrderItemTypeEnum";
    static constexpr EnumEntry<OrderItemTypeEnum> strings[] = {{OrderItemTypeEnum::product, "product"},
                                                               {OrderItemTypeEnum::gift_card, "gift_card"}};
};
POS_RECORD_ENUM_FUNCTIONS(OrderItemTypeEnum, orderItemType)

// CartType itself lives with the shop settings; its text form and label live here.
template <>
struct EnumInfo<CartType> {
    static constexpr std::string_view typeName = "CartType";
    static constexpr const auto& strings = kCartTypeNames;
    static constexpr std::string_view members[] = {"dineIn", "toGo"};
};
inline QString enumName(CartType value) { return enum_detail::name(value); }

enum class OrderEventEnum {
    waiting,
    item_change,
    count_online_order,
    served_all,
    hold,
    priority,
    recall,
    position,
    setting,
    hold_expired,
    kds_item_change
};
template <>
struct EnumInfo<OrderEventEnum> {
    static constexpr std::string_view typeName = "OrderEventEnum";
    static constexpr EnumEntry<OrderEventEnum> strings[] = {
        {OrderEventEnum::waiting, "waiting"},
        {OrderEventEnum::item_change, "item_change"},
        {OrderEventEnum::count_online_order, "count_online_order"},
        {OrderEventEnum::served_all, "served_all"},
        {OrderEventEnum::hold, "hold"},
        {OrderEventEnum::priority, "priority"},
        {OrderEventEnum::recall, "recall"},
        {OrderEventEnum::position, "position"},
        {OrderEventEnum::setting, "setting"},
        {OrderEventEnum::hold_expired, "hold_expired"},
        {OrderEventEnum::kds_item_change, "kds_item_change"},
    };
};
POS_RECORD_ENUM_FUNCTIONS(OrderEventEnum, orderEvent)

// Reasons offered when a line is voided; no JSON form.
enum class VoidItemReasonEnum { no_response_from_customer, customer_require_to_cancel, item_out_of_stock, other };
template <>
struct EnumInfo<VoidItemReasonEnum> {
    static constexpr std::string_view typeName = "VoidItemReasonEnum";
    static constexpr EnumEntry<VoidItemReasonEnum> strings[] = {
        {VoidItemReasonEnum::no_response_from_customer, "no_response_from_customer"},
        {VoidItemReasonEnum::customer_require_to_cancel, "customer_require_to_cancel"},
        {VoidItemReasonEnum::item_out_of_stock, "item_out_of_stock"},
        {VoidItemReasonEnum::other, "other"},
    };
};
POS_RECORD_ENUM_FUNCTIONS(VoidItemReasonEnum, voidItemReason)

// Data of an order received through the Drevik ordering channel.
struct DrevikExternalOrderData {
    std::optional<QString> ipPC;
    std::optional<QString> pcName;
    std::optional<QString> username;
    std::optional<QString> tenantId;

    static DrevikExternalOrderData fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const DrevikExternalOrderData&) const = default;
};

struct Order {
    std::optional<QString> id;
    std::optional<QString> quoteId;
    std::optional<QString> customerId;
    std::optional<QString> customerName;
    std::optional<QString> customerPhone;
    std::optional<QString> customerEmail;
    std::optional<bool> isGuest;
    std::optional<QString> note;
    std::optional<double> subTotal;
    double grandTotal = 0;
    std::optional<qint64> itemCount;
    std::optional<qint64> itemQuantity;
    std::optional<double> discountAmount;
    std::optional<double> taxAmount;
    std::optional<OrderStatusEnum> status;
    std::optional<QString> shopId;
    std::optional<bool> toGo;
    std::vector<OrderItem> orderItems;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<qint64> incrementId;
    std::optional<double> extraFee;
    std::optional<QString> tableId;
    std::optional<QString> tableName;
    std::vector<OrderTransaction> orderTransactions;
    std::vector<QString> extraFeeIds;
    qint64 pax = 1;
    std::vector<QString> discountIds;
    std::optional<QString> reason;
    std::optional<qint64> ticketNumber;
    std::optional<DateTime> deliveryTime;
    std::optional<DateTime> deletedAt;
    std::vector<GiftCardGroup> giftCardGroups;
    std::optional<OrderItemTypeEnum> orderItemType;
    std::optional<double> giftCardAmount;
    std::optional<QString> guestEmail;
    bool isNeedCompleteItem = false;
    std::optional<Coupon> coupon;
    std::optional<QString> tenantId;
    std::optional<DrevikExternalOrderData> externalData;
    qint64 numberOfPrinted = 0;
    std::optional<QString> createdBy;  // the employee who created the order

    struct Patch {
        std::optional<std::vector<OrderItem>> orderItems{};
        std::optional<OrderStatusEnum> status{};
    };
    Order copyWith(const Patch& p) const;

    static Order fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const Order&) const = default;
};

}  // namespace pos
