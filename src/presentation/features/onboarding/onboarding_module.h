#pragma once
// The onboarding feature: the sign-in screens (QML module "Pos.Features.Onboarding") and route.
namespace pos {
class RouteRegistry;
namespace onboarding_feature {
inline constexpr const char* kModule = "Pos.Features.Onboarding";
// Adds the route "/onboarding".
void registerModule(RouteRegistry& routes);
}  // namespace onboarding_feature
}  // namespace pos
