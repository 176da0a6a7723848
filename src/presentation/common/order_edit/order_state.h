#pragma once
// The state of the order being edited: the loaded order with its removal marks, the lines added
// to it (mirrored from the edit cart), the shop's and the chosen fees, the discounts and coupon
// with the back end's amounts, and the header of the edit. The getters price it on every read
// through the pricing chain, like a cart.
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

struct Shop;

// `loading` only while an apply-discount request runs.
enum class OrderStatus { initial, loading };

struct OrderState {
    OrderStatus status = OrderStatus::initial;
    std::optional<Order> order;
    std::vector<ExtraFee> extraFees;
    std::vector<ExtraFee> extraFeesSelected;
    std::vector<Product> addOrderItems;
    std::vector<Discount> discountsSelected;
    double discountAmount = 0;
    std::optional<double> taxAmount;
    std::vector<Product> products;
    std::optional<QString> approvedById;
    bool orderPaymentUpdatedFlag = false;
    std::optional<Coupon> coupon;
    EditOrderMetadata metadata{false, std::nullopt, std::nullopt, std::nullopt, std::nullopt};

    static OrderState initial() { return {}; }

    // Given values replace, omitted ones keep; never clears, never touches the amounts.
    struct Patch {
        std::optional<std::vector<Product>> addOrderItems{};
        std::optional<QString> approvedById{};
        std::optional<Coupon> coupon{};
        std::optional<std::vector<Discount>> discountsSelected{};
        std::optional<std::vector<ExtraFee>> extraFees{};
        std::optional<std::vector<ExtraFee>> extraFeesSelected{};
        std::optional<EditOrderMetadata> metadata{};
        std::optional<Order> order{};
        std::optional<bool> orderPaymentUpdatedFlag{};
        std::optional<std::vector<Product>> products{};
        std::optional<OrderStatus> status{};
    };
    OrderState copyWith(const Patch& p) const;

    // The only way to set the amounts or clear the coupon or the tax: a given callback's result,
    // absent included, becomes the value.
    struct NullablePatch {
        std::function<std::optional<Coupon>()> coupon{};
        std::optional<double> discountAmount{};
        std::optional<std::vector<Discount>> discountsSelected{};
        std::optional<OrderStatus> status{};
        std::function<std::optional<double>()> taxAmount{};
    };
    OrderState copyWithNullable(const NullablePatch& p) const;

    bool operator==(const OrderState&) const = default;
};

namespace OrderStateExt {
// One line to price per loaded line still remaining (quantity less the marked quantity), then
// one per added line.
std::vector<ItemToCalPrice> items(const OrderState& s);
// A loaded line's unit price and tax as it was sold (see the .cpp for the tax rule).
ItemToCalPrice itemToCalPrice(const OrderState& s, const OrderItem& line);
double subTotal(const OrderState& s);
double totalTaxAmount(const OrderState& s);
std::vector<ExtraFee> extraFeeApplies(const OrderState& s);
double extraFee(const OrderState& s);
double totalAmount(const OrderState& s);
bool hasBillableItem(const OrderState& s);
bool invalidDineIn(const OrderState& s);
bool invalidTogo(const OrderState& s);
bool invalidCustomer(const OrderState& s);
// Seat numbers are sent and shown: the shop numbers seats, the brand has them, the edit is dine-in.
bool hasSeat(const OrderState& s, const std::optional<Shop>& shop, bool brandHasSeats);
// The catalogue record of a product id among the fetched ones.
const Product* product(const OrderState& s, const std::optional<QString>& productId);
}  // namespace OrderStateExt

namespace OrderItemEditExt {
qint64 deleteQty(const OrderItem& line);
// Quantity still on the order once the marks are applied.
qint64 remainingQty(const OrderItem& line);
}  // namespace OrderItemEditExt

}  // namespace pos
