#pragma once
// The order-edit screens: the desktop panel, the small-device screen of the route "/editOrder"
// (QML module "Pos.Features.OrderEdit") and their sheets (remove item, discount and coupon,
// extra fee, ticket, table, customer).
namespace pos {
class RouteRegistry;
namespace order_edit_feature {
inline constexpr const char* kModule = "Pos.Features.OrderEdit";
// Adds the routes "/editOrder" (an OrderEditArgs argument gives the from-payment flag; any other
// argument, or none, opens it with the flag off) and "/addNewOrderItem" (no argument).
void registerModule(RouteRegistry& routes);
}  // namespace order_edit_feature
}  // namespace pos
