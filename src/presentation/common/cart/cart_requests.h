#pragma once
// The requests a cart sends: its lines (the same for placing the order and for asking the
// back end for the order-level discounts) and the place-order body with the amounts of the
// pricing chain.
#include "data/models/catalog/shop.h"
#include "data/repositories/order/place_order_request.h"
#include "presentation/common/cart/cart.h"

#include <optional>
#include <vector>

namespace pos::CartRequests {

OrderItemRequest orderItem(const Product& line, bool hasSeat);
std::vector<OrderItemRequest> orderItems(const std::vector<Product>& lines, bool hasSeat);

// The buyer's id, name and contacts on a sale; a sale without a customer carries none.
void setCustomer(PlaceOrderRequest& r, const std::optional<Customer>& customer);

// The place-order body of the state's active cart, for the stored shop.
PlaceOrderRequest placeOrder(const CartState& state, const std::optional<Shop>& shop);

}  // namespace pos::CartRequests
