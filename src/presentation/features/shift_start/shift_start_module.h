#pragma once
// The shift-start feature: the start-shift screen (QML module "Pos.Features.ShiftStart") and
// its route.
namespace pos {
class RouteRegistry;
namespace shift_start_feature {
inline constexpr const char* kModule = "Pos.Features.ShiftStart";
// Adds the route "/startShift" (a StartShiftArgs chooses a new shift; none: continue).
void registerModule(RouteRegistry& routes);
}  // namespace shift_start_feature
}  // namespace pos
