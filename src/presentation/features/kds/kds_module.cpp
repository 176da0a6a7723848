#include "presentation/features/kds/kds_module.h"

#include "common/core/service_locator.h"
#include "data/repositories/kds_repository.h"
#include "presentation/features/kds/kds_config_cubit.h"
#include "presentation/features/kds/kds_history_completed_bloc.h"
#include "presentation/features/kds/kds_order_bloc.h"
#include "shell/routes/route_args.h"
#include "shell/routes/route_registry.h"

namespace pos::kds_feature {

void registerModule(RouteRegistry& routes) {
    // The argument says whether the display is the root of the stack; the page is told whether
    // it was pushed (and so may go back).
    routes.add(QStringLiteral("/kds"), [](const RouteSettings& s, const RouteEnvironment&) {
        const auto* a = routeArg<ServingOrderArgs>(s.arguments);
        if (!a) return Routes::errorPage(s.name);
        return RoutePage{s.name,
                         QStringLiteral("kds"),
                         Routes::qmlUrl(QStringLiteral("KDSHomeScreen.qml"), QString::fromLatin1(kModule)),
                         {{QStringLiteral("isPushed"), !a->flag}},
                         RouteTransition::standard};
    });
    routes.add(QStringLiteral("/kdsSetting"), [](const RouteSettings& s, const RouteEnvironment&) {
        return RoutePage{s.name,
                         QStringLiteral("kdsSetting"),
                         Routes::qmlUrl(QStringLiteral("KDSSettingScreen.qml"), QString::fromLatin1(kModule)),
                         {},
                         RouteTransition::standard};
    });
    auto& l = getIt();
    if (!l.isRegistered<KdsConfigCubit>())
        l.registerLazySingleton<KdsConfigCubit>([&l] { return std::make_shared<KdsConfigCubit>(l.get<KdsRepository>()); });
    if (!l.isRegistered<KdsOrderBloc>())
        l.registerFactory<KdsOrderBloc>([&l] { return std::make_shared<KdsOrderBloc>(l.get<KdsRepository>()); });
    if (!l.isRegistered<KdsHistoryCompletedBloc>())
        l.registerFactory<KdsHistoryCompletedBloc>(
            [&l] { return std::make_shared<KdsHistoryCompletedBloc>(l.get<KdsRepository>()); });
}

}  // namespace pos::kds_feature
