#include "presentation/features/serving_order/serving_order_module.h"

#include "common/core/service_locator.h"
#include "data/remote/serving_order_api.h"
#include "data/repositories/order/order_repository.h"
#include "presentation/features/serving_order/bloc/serving_order_bloc.h"
#include "presentation/features/serving_order/interactor/serving_order_interactor_impl.h"
#include "shell/routes/route_args.h"
#include "shell/routes/route_registry.h"

namespace pos::serving_order_feature {

void registerModule(RouteRegistry& routes) {
    routes.add(QStringLiteral("/servingOrder"), [](const RouteSettings& s, const RouteEnvironment&) {
        const auto* a = routeArg<ServingOrderArgs>(s.arguments);
        if (!a) return Routes::errorPage(s.name);
        return RoutePage{s.name,
                         QStringLiteral("servingOrder"),
                         Routes::qmlUrl(QStringLiteral("ServingOrderScreen.qml"), QString::fromLatin1(kModule)),
                         {{QStringLiteral("isRoot"), a->flag}},
                         RouteTransition::standard};
    });
    auto& l = getIt();
    if (!l.isRegistered<ServingOrderInteractor>())
        l.registerLazySingleton<ServingOrderInteractor>([&l] {
            return std::make_shared<ServingOrderInteractorImpl>(l.get<ServingOrderRepository>(), l.get<OrderRepository>());
        });
    if (!l.isRegistered<ServingOrderBloc>())
        l.registerFactory<ServingOrderBloc>([&l] { return std::make_shared<ServingOrderBloc>(l.get<ServingOrderInteractor>()); });
}

}  // namespace pos::serving_order_feature
