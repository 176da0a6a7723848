#pragma once
// The cashier's shift: its holders (a new shift holder for every opening of the shift screens, a
// new history holder for every opening of the history sheet).
namespace pos {
class RouteRegistry;
namespace shift_feature {
inline constexpr const char* kModule = "Pos.Features.Shift";
void registerModule(RouteRegistry& routes);
}  // namespace shift_feature
}  // namespace pos
