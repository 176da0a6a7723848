#pragma once
// The kitchen display: its configuration (one for the process) and its order holder (a new one
// for every opening of the display).
namespace pos {
class RouteRegistry;
namespace kds_feature {
inline constexpr const char* kModule = "Pos.Features.Kds";
void registerModule(RouteRegistry& routes);
}  // namespace kds_feature
}  // namespace pos
