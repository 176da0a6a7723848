#include "presentation/features/inventory/inventory_module.h"

#include "shell/routes/route_registry.h"
#include "shell/routes/routes.h"

namespace pos::inventory_feature {

void registerModule(RouteRegistry& routes) {
    // Nothing of the section is registered here: its root screen does that on the first opening.
    routes.add(QStringLiteral("/inventory"), [](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{s.name,
                         QStringLiteral("inventory"),
                         Routes::qmlUrl(QStringLiteral("shell/InventoryRootScreen.qml"), QString::fromLatin1(kModule)),
                         {},
                         RouteTransition::standard};
    });
}

}  // namespace pos::inventory_feature
