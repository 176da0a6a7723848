#pragma once
// The order-history feature: its holders (the list, the order detail and their interactor).
// The screens come with their own routes.
namespace pos {
class RouteRegistry;
namespace pos_order_feature {
inline constexpr const char* kModule = "Pos.Features.PosOrder";
// Registers the interactor and both holders as factories: each screen gets its own.
void registerModule(RouteRegistry& routes);
}  // namespace pos_order_feature
}  // namespace pos
