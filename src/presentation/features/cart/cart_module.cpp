#include "presentation/features/cart/cart_module.h"

#include "shell/routes/route_registry.h"

namespace pos::cart_feature {

void registerModule(RouteRegistry& routes) {
    // The cart holder and the customer list holder are shared ones (the registry makes a new
    // customer list holder for each cart view), so the feature adds only its route.
    routes.add(QStringLiteral("/cart"), [](const RouteSettings& s, const RouteEnvironment&) {
        CartArgs args;
        if (const auto* a = routeArg<CartArgs>(s.arguments)) args = *a;
        return RoutePage{
            s.name,
            QStringLiteral("cart"),
            Routes::qmlUrl(QStringLiteral("CartScreen.qml"), QString::fromLatin1(kModule)),
            {{QStringLiteral("isGiftCardCart"), args.isGiftCardCart}, {QStringLiteral("tableOrder"), args.showBottomBar}},
            RouteTransition::standard};
    });
}

}  // namespace pos::cart_feature
