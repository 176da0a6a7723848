#pragma once
// The payment feature: the payment holders in the registry and the pieces of the payment screen
// (QML module "Pos.Features.Payment").
namespace pos {
class RouteRegistry;
namespace payment_feature {
inline constexpr const char* kModule = "Pos.Features.Payment";
// Registers the payment interactor (one), the two payment holders (a new one per screen) and
// the route "/payment" (the payment screen, opened with PaymentArgs).
void registerModule(RouteRegistry& routes);
}  // namespace payment_feature
}  // namespace pos
