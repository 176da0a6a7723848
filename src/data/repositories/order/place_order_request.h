#pragma once
// A sale as it leaves the terminal (one place-order body with its lines, linked products and
// options) and the back end's answer, which the payment calls share.
#include "common/core/json.h"
#include "common/network/base_response.h"
#include "data/models/order/billable_metadata.h"
#include "data/models/order/discount.h"
#include "data/models/order/order.h"
#include "data/models/order/order_item.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct ProductOption;
struct ProductOptionType;

struct OptionRequest {
    QString id;
    QString name;
    json::OJson toJson() const;
    bool operator==(const OptionRequest&) const = default;
};

struct OptionTypeRequest {
    QString id;  // the option type's optionTypeId
    QString name;
    std::vector<OptionRequest> options;
    json::OJson toJson() const;
    bool operator==(const OptionTypeRequest&) const = default;
};

// A catalogue option group as the order line sends it.
namespace ProductOptionExt {
OptionRequest orderRequest(const ProductOption& o);  // the option's own id and name
// "id" is the group's optionTypeId (not its id), then the selected options in list order.
OptionTypeRequest orderRequest(const ProductOptionType& g);
}  // namespace ProductOptionExt

struct LinkedProductRequest {
    QString id;
    QString name;
    QString productId;
    std::optional<QString> productSizeId;  // never filled by the builders
    QString linkedProductId;
    std::optional<QString> linkedProductSizeId;
    double price = 0;
    qint64 qty = 0;
    std::optional<QString> discountId;
    std::optional<LinkedProductMetadata> metaData;
    std::vector<OptionTypeRequest> optionTypes;
    json::OJson toJson() const;
    bool operator==(const LinkedProductRequest&) const = default;
};

struct LinkedProductGroupRequest {
    QString id;
    QString name;
    std::vector<LinkedProductRequest> linkedProducts;
    json::OJson toJson() const;
    bool operator==(const LinkedProductGroupRequest&) const = default;
};

// One order line; the same record serves a new sale, an edited order and the discount pricing.
struct OrderItemRequest {
    std::optional<QString> id{};
    QString productId{};
    QString productName{};
    std::optional<QString> productSizeId{};
    std::optional<QString> productSizeName{};
    qint64 qty = 0;
    double price = 0;
    std::optional<double> discountAmount{};
    std::optional<QString> note{};
    // Empty lists for a catalogue line; a gift-card line has neither and sends null.
    std::optional<std::vector<LinkedProductGroupRequest>> linkedProductGroups = std::vector<LinkedProductGroupRequest>{};
    std::optional<std::vector<OptionTypeRequest>> optionTypes = std::vector<OptionTypeRequest>{};
    std::vector<QString> discountIds{};
    std::optional<BillableProductMetadata> metaData{};
    std::optional<ProductType> productType{};
    std::optional<QString> seat{};
    json::OJson toJson() const;
    bool operator==(const OrderItemRequest&) const = default;
};

struct PlaceOrderRequest {
    std::optional<json::Json> quoteId;
    std::optional<QString> customerId;
    std::optional<QString> customerName;
    std::optional<QString> customerEmail;
    std::optional<QString> customerPhone;
    bool isGuest = false;
    std::optional<QString> note;
    double subTotal = 0;
    double grandTotal = 0;
    qint64 itemCount = 0;
    qint64 itemQuantity = 0;
    std::optional<double> discountAmount;
    double taxAmount = 0;
    std::optional<QString> tableId;
    std::optional<QString> tableName;
    std::optional<json::Json> stateId;
    std::optional<json::Json> cityId;
    std::optional<json::Json> address;
    QString paymentMethod = QStringLiteral("pay_later");
    std::optional<QString> shopId;
    std::optional<bool> toGo;
    std::vector<OrderItemRequest> orderItems;
    std::optional<double> extraFee;
    std::vector<QString> extraFeeIds;
    qint64 pax = 1;
    std::vector<QString> discountIds;
    std::optional<qint64> ticketNumber;
    OrderItemTypeEnum orderItemType = OrderItemTypeEnum::product;
    std::optional<Coupon> coupon;
    json::OJson toJson() const;
    bool operator==(const PlaceOrderRequest&) const = default;
};

// The answer to placing an order, and to the pay calls.
struct PlaceOrderRes {
    bool result = false;
    std::optional<QString> clientSecret;
    std::optional<json::Json> paymentIntentId;  // kept exactly as sent
    std::optional<QString> orderId;
    std::optional<QString> orderTransactionId;
    double placedTotal = 0;  // not in JSON: the request's grand total once placed

    struct Patch {
        std::optional<bool> result{};
        std::optional<QString> clientSecret{};
        std::optional<json::Json> paymentIntentId{};
        std::optional<QString> orderId{};
        std::optional<QString> orderTransactionId{};
        std::optional<double> placedTotal{};
    };
    PlaceOrderRes copyWith(const Patch& p) const;

    static PlaceOrderRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PlaceOrderRes&) const = default;
};

namespace PlaceOrderResExt {
// A sale counts as placed only when the back end said so and gave the new order's id: without
// the id nothing can be paid or printed, and the cashier must keep the cart.
bool isPlaced(const BaseResponse<PlaceOrderRes>& reply);
}  // namespace PlaceOrderResExt

}  // namespace pos
