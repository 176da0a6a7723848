#include "presentation/features/home/home_module.h"

#include "shell/routes/route_registry.h"

namespace pos::home_feature {

void registerModule(RouteRegistry& routes) {
    // The holders are the shared ones (catalogue, carts, user) plus a home layout holder that
    // the screen's view model takes from the registry for itself.
    routes.add(QStringLiteral("/home"), [](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{s.name, QStringLiteral("home"),
                         Routes::qmlUrl(QStringLiteral("HomeScreen.qml"), QString::fromLatin1(kModule)),
                         {{QStringLiteral("checkPrinters"), routeArg<HomeArgs>(s.arguments) != nullptr}},
                         RouteTransition::standard};
    });
}

}  // namespace pos::home_feature
