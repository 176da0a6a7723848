#include "presentation/features/onboarding/onboarding_module.h"

#include "shell/routes/route_registry.h"

namespace pos::onboarding_feature {

void registerModule(RouteRegistry& routes) {
    routes.add(QStringLiteral("/onboarding"), [](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{s.name,
                         QStringLiteral("onboarding"),
                         Routes::qmlUrl(QStringLiteral("OnboardingScreen.qml"), QString::fromLatin1(kModule)),
                         {},
                         RouteTransition::standard};
    });
}

}  // namespace pos::onboarding_feature
