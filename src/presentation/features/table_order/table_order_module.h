#pragma once
// The table-order feature: the table-order and split-order holders and their interactor, each
// made anew for every opening of its screen. The screens come with their own routes.
namespace pos {
class RouteRegistry;
namespace table_order_feature {
inline constexpr const char* kModule = "Pos.Features.TableOrder";
void registerModule(RouteRegistry& routes);
}  // namespace table_order_feature
}  // namespace pos
