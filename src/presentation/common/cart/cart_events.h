#pragma once
// The events of the cart holder. Callbacks receive an error text, or nothing on success.
#include "data/models/catalog/cart_type.h"
#include "data/models/catalog/product.h"
#include "data/models/history/table/tables.h"
#include "data/models/order/customer.h"
#include "data/models/order/discount.h"
#include "data/models/order/extra_fee.h"
#include "data/remote/discount/discount_request.h"
#include "presentation/common/cart/catalogue_snapshot.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

using CartCallback = std::function<void(std::optional<QString>)>;

struct InitCartEvent {};
struct CreateNewCartEvent {};
struct UpdateActiveCardIdEvent {
    QString id;
};
struct RemoveCardEvent {
    QString id;
};
struct CreateNewCartVoidEvent {};
struct ClearAllCartVoidEvent {};
struct ClearCartEvent {};
struct ClearTableOrderCartEvent {};
struct AddItemEvent {
    Product product;
    bool isEdit = false;
    CartCallback callback{};
};
struct ReduceItemCartEvent {
    Product product;
    std::optional<std::vector<Product>> items{};
};
struct RemoveItemCartEvent {
    Product product;
};
struct ProductChangedEvent {
    CatalogueSnapshot catalogue;
};
struct AcknowledgeRemovedItemsEvent {};
struct UpdateCartTypeEvent {
    CartType type;
};
struct UpdateTableEvent {
    TableInfo table;
};
struct EditNumOfPeopleEvent {
    qint64 count = 1;
};
struct UpdateSeatEvent {
    qint64 seat = 1;
};
struct UpdateNoteEvent {
    QString note;
};
struct UpdateCustomerCartEvent {
    std::optional<Customer> customer;
};

// Discounts, coupons and fees.
struct UpdateDiscountEvent {
    Discount discount;
};
struct CheckCurrentDiscountEvent {};
// Asks for the discounts of the cart named (the active cart when none).
struct ApplyDiscountEvent {
    std::optional<QString> cartId{};
};
struct CartGetCouponEvent {
    QString code;
    CartCallback callback{};
};
struct CartRemoveCouponEvent {};
struct DiscountItemResult {
    std::optional<QString> error;
    std::optional<DiscountModel> discount;
};
struct CreateDiscountItemEvent {
    Product product;
    DiscountRequest discount;
    QString shopId;
    std::optional<QString> approvedById;
    std::function<void(DiscountItemResult)> callback{};
};
struct GetExtraFeesEvent {
    CartCallback callback{};
};
struct UpdateExtraFeeEvent {
    ExtraFee fee;
};
struct SelectExtraFeeEvent {
    std::vector<QString> ids;
};

// Placing the order.
struct PlaceOrderEvent {
    std::function<void(bool)> callback{};
};
// The cashier's answer to a placement the back office did not confirm (the state's
// `unconfirmed`): `orderId` is the shown order that is this sale; without one none of them is,
// and the sale is placed once the back office shows nothing else like it.
struct ResolvePlacementEvent {
    std::optional<QString> orderId{};
    std::function<void(bool)> callback{};
};
struct CheckUniqueTicketEvent {
    qint64 ticketNumber = 0;
    CartCallback callback{};
};
struct RemoveTicketNumberEvent {};

}  // namespace pos
