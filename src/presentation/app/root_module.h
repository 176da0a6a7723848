#pragma once
// The root view's own route: "init", the splash that decides where the terminal starts.
namespace pos {
class RouteRegistry;
namespace root_view {
inline constexpr const char* kModule = "Pos.App";
void registerModule(RouteRegistry& routes);
}  // namespace root_view
}  // namespace pos
