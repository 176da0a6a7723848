#pragma once
// The manager's shift-management area: its route "/shift-management" and its holder (a new one
// for every opening of the area).
namespace pos {
class RouteRegistry;
namespace shift_management_feature {
inline constexpr const char* kModule = "Pos.Features.ShiftManagement";
void registerModule(RouteRegistry& routes);
}  // namespace shift_management_feature
}  // namespace pos
