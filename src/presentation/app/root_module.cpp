#include "presentation/app/root_module.h"

#include "shell/routes/route_registry.h"

namespace pos::root_view {

void registerModule(RouteRegistry& routes) {
    routes.add(QStringLiteral("init"), [](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{s.name,
                         QStringLiteral("splash"),
                         Routes::qmlUrl(QStringLiteral("SplashPage.qml"), QString::fromLatin1(kModule)),
                         {},
                         RouteTransition::standard};
    });
}

}  // namespace pos::root_view
