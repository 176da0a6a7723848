#pragma once
// The cart screens: the desktop cart panel beside the selling home, the small-device cart screen
// (QML module "Pos.Features.Cart") with the route "/cart", and their customer and guest sheets.
namespace pos {
class RouteRegistry;
namespace cart_feature {
inline constexpr const char* kModule = "Pos.Features.Cart";
// Adds the route "/cart" (a CartArgs argument gives the gift-card and table-order flags; any
// other argument, or none, opens the ordinary cart).
void registerModule(RouteRegistry& routes);
}  // namespace cart_feature
}  // namespace pos
