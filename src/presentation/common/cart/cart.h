#pragma once
// One new sale that the back end does not know yet (a cart), and the set of open sales. Carts
// live in memory only; every amount they show comes from the pricing chain.
#include "common/core/json_fwd.h"
#include "data/models/catalog/cart_type.h"
#include "data/models/catalog/product.h"
#include "data/models/history/table/tables.h"
#include "data/models/order/customer.h"
#include "data/models/order/discount.h"
#include "data/models/order/extra_fee.h"
#include "data/repositories/order/place_order_request.h"
#include "presentation/common/cart/placement_lookup.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace pos {

struct Cart {
    std::vector<Product> items;
    CartType type = CartType::dineIn;
    std::optional<TableInfo> selectedTable;
    QString note;
    std::vector<ExtraFee> extraFeesSelected;
    qint64 numOfPeople = 1;
    std::vector<Discount> discountsSelected;
    double discountAmount = 0;
    std::optional<double> taxAmount;
    std::optional<qint64> ticketNumber;
    std::optional<Customer> customer;
    QString error;  // always empty: every copy resets it
    std::optional<Coupon> coupon;
    bool isEdit = false;
    qint64 seat = 1;

    // Given values replace; omitted ones keep. Amounts, customer, coupon and isEdit stay.
    struct Patch {
        std::optional<std::vector<Discount>> discountsSelected{};
        std::optional<std::vector<ExtraFee>> extraFeesSelected{};
        std::optional<std::vector<Product>> items{};
        std::optional<QString> note{};
        std::optional<qint64> numOfPeople{};
        std::optional<qint64> seat{};
        std::optional<TableInfo> selectedTable{};
        std::optional<qint64> ticketNumber{};
        std::optional<CartType> type{};
    };
    Cart copyWith(const Patch& p) const;

    // Getters may give an absent value, so these fields can be cleared.
    struct NullablePatch {
        std::function<std::optional<Coupon>()> coupon{};
        std::function<std::optional<Customer>()> customer{};
        std::function<std::optional<double>()> taxAmount{};
        std::function<std::optional<qint64>()> ticketNumber{};
        std::optional<double> discountAmount{};
        std::optional<std::vector<Discount>> discountsSelected{};
        std::optional<CartType> type{};
    };
    Cart copyWithNullable(const NullablePatch& p) const;

    json::OJson toJson() const;
    bool operator==(const Cart&) const = default;
};

// The cart every getter works on when the active id names none.
const Cart& emptyCart();

enum class CartStatus { initial, loading, success, failure };

// Carts by id, in the order of the tabs.
using CartMap = std::vector<std::pair<QString, Cart>>;

struct CartState {
    CartMap carts;
    QString activeCartId;
    std::vector<ExtraFee> extraFees;
    CartStatus status = CartStatus::initial;
    std::vector<CartType> types;
    CartType typeDefault = CartType::dineIn;
    QString error;
    CartStatus statusExtraFee = CartStatus::initial;
    std::optional<PlaceOrderRes> order;
    bool enableSeat = false;
    // The cart `order` was placed from: that cart is not placed a second time.
    std::optional<QString> orderCartId;
    // `order` was not confirmed by its reply (lost, cut or unreadable) but found on the back
    // office afterwards.
    bool placedAfterCheck = false;
    // With the error "order_not_confirmed": the orders of the history the back office cannot
    // tell apart from the active cart's sale, for the cashier to decide.
    std::vector<PlacedCandidate> unconfirmed;
    // Names of lines a catalogue change took out of the carts, for the cashier to see; cleared
    // when acknowledged.
    QStringList removedItems;
    // Why the last discount request of the active cart failed (its discounts stay as they were).
    QString discountError;

    static CartState initial();  // one empty dine-in cart under a new id, no active id

    struct Patch {
        std::optional<QString> activeCartId{};
        std::optional<CartMap> carts{};
        std::optional<bool> enableSeat{};
        std::optional<QString> error{};
        std::optional<std::vector<ExtraFee>> extraFees{};
        std::optional<PlaceOrderRes> order{};
        std::optional<CartStatus> status{};
        std::optional<CartStatus> statusExtraFee{};
        std::optional<CartType> typeDefault{};
        std::optional<std::vector<CartType>> types{};
        std::optional<QStringList> removedItems{};
        std::optional<QString> discountError{};
    };
    CartState copyWith(const Patch& p) const;
    bool operator==(const CartState&) const = default;
};

namespace CartMapExt {
const Cart* find(const CartMap& carts, const QString& id);
// Stores `cart` under `id`: an existing entry keeps its place, a new id goes to the end.
CartMap put(CartMap carts, const QString& id, Cart cart);
CartMap remove(CartMap carts, const QString& id);
}  // namespace CartMapExt

namespace CartExt {
bool validate(const Cart& c);
bool hasBillableItem(const Cart& c);
std::vector<ExtraFee> extraFeeApplies(const Cart& c, const std::vector<ExtraFee>& shopFees);
double subTotal(const Cart& c);
double totalTaxAmount(const Cart& c);
double extraFee(const Cart& c, const std::vector<ExtraFee>& applying);
qint64 itemQuantity(const Cart& c);
}  // namespace CartExt

namespace CartStateExt {
const Cart& activeCart(const CartState& s);
bool hasSeat(const CartState& s);
bool invalidDineIn(const CartState& s);
bool invalidTogo(const CartState& s);
bool validate(const CartState& s);
bool hasBillableItem(const CartState& s);
double subTotal(const CartState& s);
double totalTaxAmount(const CartState& s);
// The lines' sum as the lines show it: with their tax where the prices hold it.
double shownSubTotal(const CartState& s);
std::vector<ExtraFee> extraFeeApplies(const CartState& s);
double extraFee(const CartState& s);
double totalAmount(const CartState& s);
}  // namespace CartStateExt

// A new line or cart id.
QString newUuid();

}  // namespace pos
