#pragma once
// The settings feature: its screens (QML module "Pos.Features.Settings") and its route.
namespace pos {
class RouteRegistry;
namespace settings_feature {
inline constexpr const char* kModule = "Pos.Features.Settings";
// Adds the route "/setting" (the settings screen, opened at the given menu indexes).
void registerModule(RouteRegistry& routes);
}  // namespace settings_feature
}  // namespace pos
