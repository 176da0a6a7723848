#pragma once
// The table screen's feature: its holder, made anew for every opening of the screen. The
// screen comes with its own route.
namespace pos {
class RouteRegistry;
namespace table_feature {
inline constexpr const char* kModule = "Pos.Features.Table";
void registerModule(RouteRegistry& routes);
}  // namespace table_feature
}  // namespace pos
