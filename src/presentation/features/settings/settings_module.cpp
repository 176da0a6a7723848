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
    return RoutePage{s.name,
                     QStringLiteral("setting"),
                     Routes::qmlUrl(QStringLiteral("SettingScreen.qml"), QString::fromLatin1(kModule)),
                     {{QStringLiteral("firstIndex"), optionalInt(args.firstIndex)},
                      {QStringLiteral("secondIndex"), optionalInt(args.secondIndex)}},
                     RouteTransition::standard};
}

RoutePage payoutPage(const RouteSettings& s, const RouteEnvironment&) {
    return RoutePage{s.name,
                     QStringLiteral("payout"),
                     Routes::qmlUrl(QStringLiteral("PayoutScreen.qml"), QString::fromLatin1(kModule)),
                     {},
                     RouteTransition::standard};
}
}  // namespace

void registerModule(RouteRegistry& routes) {
    // The screens' view models register themselves with QML (QML_ELEMENT); the settings holder and
    // the payment-terminal choice are shared holders.
    routes.add(QStringLiteral("/setting"), settingPage);
    routes.add(QStringLiteral("/payout"), payoutPage);
}

}  // namespace pos::settings_feature
