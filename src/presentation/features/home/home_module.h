#pragma once
// The selling home: its screens (QML module "Pos.Features.Home") and the route "/home".
namespace pos {
class RouteRegistry;
namespace home_feature {
inline constexpr const char* kModule = "Pos.Features.Home";
// Adds the routes "/home" (the selling home; a HomeArgs argument asks for the printer check),
// "/chooseProduct" (the small-device home picking products for a table) and "/product" (the
// small-device product page).
void registerModule(RouteRegistry& routes);
}  // namespace home_feature
}  // namespace pos
