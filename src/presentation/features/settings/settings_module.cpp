#include "presentation/features/settings/settings_module.h"

#include "shell/routes/route_registry.h"

namespace pos::settings_feature {

namespace {
QVariant optionalInt(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }

// "/setting" takes no record (the first page) or a SettingScreenArgs; anything else is not found.
RoutePage settingPage(const RouteSettings& s, const RouteEnvironment&) {
    SettingScreenArgs args;
    if (s.arguments.has_value()) {
        const auto* a = routeArg<SettingScreenArgs>(s.arguments);
        if (!a) return Routes::errorPage(s.name);
        args = *a;
    }
    return RoutePage{s.name, QStringLiteral("setting"),
                     Routes::qmlUrl(QStringLiteral("SettingScreen.qml"), QString::fromLatin1(kModule)),
                     {{QStringLiteral("firstIndex"), optionalInt(args.firstIndex)},
                      {QStringLiteral("secondIndex"), optionalInt(args.secondIndex)}},
                     RouteTransition::standard};
}
}  // namespace

void registerModule(RouteRegistry& routes) {
    // The screen's view models register themselves with QML (QML_ELEMENT); the settings holder is
    // one of the shared holders, so the feature adds only its route.
    routes.add(QStringLiteral("/setting"), settingPage);
}

}  // namespace pos::settings_feature
