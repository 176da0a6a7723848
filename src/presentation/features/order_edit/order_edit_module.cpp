#include "presentation/features/order_edit/order_edit_module.h"

#include "shell/routes/route_registry.h"

namespace pos::order_edit_feature {

void registerModule(RouteRegistry& routes) {
    // The order holder is a shared one; the feature adds only its route.
    routes.add(QStringLiteral("/editOrder"), [](const RouteSettings& s, const RouteEnvironment&) {
        const auto* a = routeArg<OrderEditArgs>(s.arguments);
        return RoutePage{s.name,
                         QStringLiteral("editOrder"),
                         Routes::qmlUrl(QStringLiteral("OrderEditScreen.qml"), QString::fromLatin1(kModule)),
                         {{QStringLiteral("fromPayment"), a ? a->fromPayment : false}},
                         RouteTransition::standard};
    });
    // The small-device catalogue that adds items to the edit; it takes no argument.
    routes.add(QStringLiteral("/addNewOrderItem"), [](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{s.name,
                         QStringLiteral("addNewOrderItem"),
                         Routes::qmlUrl(QStringLiteral("OrderAddItemScreen.qml"), QString::fromLatin1(kModule)),
                         {},
                         RouteTransition::standard};
    });
}

}  // namespace pos::order_edit_feature
