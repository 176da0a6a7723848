#pragma once
// The report feature: today's report screen (QML module "Pos.Features.Report") and its route.
namespace pos {
class RouteRegistry;
namespace report_feature {
inline constexpr const char* kModule = "Pos.Features.Report";
// Adds the route "/report".
void registerModule(RouteRegistry& routes);
}  // namespace report_feature
}  // namespace pos
