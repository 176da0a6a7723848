#include "presentation/features/report/report_module.h"

#include "shell/routes/route_registry.h"

namespace pos::report_feature {

void registerModule(RouteRegistry& routes) {
    routes.add(QStringLiteral("/report"), [](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{s.name,
                         QStringLiteral("report"),
                         Routes::qmlUrl(QStringLiteral("ReportScreen.qml"), QString::fromLatin1(kModule)),
                         {},
                         RouteTransition::standard};
    });
}

}  // namespace pos::report_feature
