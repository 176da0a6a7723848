#include "presentation/features/shift_start/shift_start_module.h"

#include "shell/routes/route_registry.h"

namespace pos::shift_start_feature {

void registerModule(RouteRegistry& routes) {
    routes.add(QStringLiteral("/startShift"), [](const RouteSettings& s, const RouteEnvironment&) {
        const auto* a = routeArg<StartShiftArgs>(s.arguments);
        return RoutePage{s.name,
                         QStringLiteral("startShift"),
                         Routes::qmlUrl(QStringLiteral("StartShiftScreen.qml"), QString::fromLatin1(kModule)),
                         {{QStringLiteral("newShift"), a ? a->newShift : false}},
                         RouteTransition::standard};
    });
}

}  // namespace pos::shift_start_feature
