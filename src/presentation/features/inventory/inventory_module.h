#pragma once
// The inventory section: the application route "/inventory", whose root screen registers the
// section's repositories and holders on its first opening (shell/inventory_di.h) and runs every
// inventory page on a nested navigator of its own (shell/inventory_navigator.h).
namespace pos {
class RouteRegistry;
namespace inventory_feature {
inline constexpr const char* kModule = "Pos.Features.Inventory";
void registerModule(RouteRegistry& routes);
}  // namespace inventory_feature
}  // namespace pos
