#pragma once
// The serving screen: its holder (a new one for every opening of the screen) over the one
// interactor of the process, and the route "/servingOrder".
namespace pos {
class RouteRegistry;
namespace serving_order_feature {
inline constexpr const char* kModule = "Pos.Features.ServingOrder";
void registerModule(RouteRegistry& routes);
}  // namespace serving_order_feature
}  // namespace pos
