#include "presentation/features/table_order/table_order_module.h"

#include "common/core/service_locator.h"
#include "data/models/history/table/tables.h"
#include "data/models/order/order.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/table_repository.h"
#include "presentation/features/table_order/split_order_cubit.h"
#include "presentation/features/table_order/table_order_cubit.h"
#include "presentation/features/table_order/table_order_interactor.h"
#include "shell/routes/route_args.h"
#include "shell/routes/route_registry.h"

namespace pos::table_order_feature {

void registerModule(RouteRegistry& routes) {
    // One page for both canvases: it lays itself out for small devices, where the route table
    // slides it up.
    routes.add(QStringLiteral("/tableOrder"), [](const RouteSettings& s, const RouteEnvironment&) {
        const auto* a = routeArg<TableOrderArgs>(s.arguments);
        if (!a || !a->table.canConvert<TableInfo>()) return Routes::errorPage(s.name);
        return RoutePage{s.name,
                         QStringLiteral("tableOrder"),
                         Routes::qmlUrl(QStringLiteral("TableOrderScreen.qml"), QString::fromLatin1(kModule)),
                         {{QStringLiteral("table"), a->table}},
                         RouteTransition::standard};
    });
    routes.add(QStringLiteral("/splitOrder"), [](const RouteSettings& s, const RouteEnvironment&) {
        const auto* a = routeArg<SplitOrderArgs>(s.arguments);
        if (!a || !a->order.canConvert<Order>()) return Routes::errorPage(s.name);
        return RoutePage{s.name,
                         QStringLiteral("splitOrder"),
                         Routes::qmlUrl(QStringLiteral("SplitOrderScreen.qml"), QString::fromLatin1(kModule)),
                         {{QStringLiteral("order"), a->order}},
                         RouteTransition::standard};
    });
    auto& l = getIt();
    if (!l.isRegistered<TableOrderInteractor>()) {
        l.registerFactory<TableOrderInteractor>([&l]() -> std::shared_ptr<TableOrderInteractor> {
            return std::make_shared<TableOrderInteractorImpl>(l.get<OrderRepository>(), l.get<TableRepository>());
        });
    }
    if (!l.isRegistered<TableOrderCubit>())
        l.registerFactory<TableOrderCubit>([&l] { return std::make_shared<TableOrderCubit>(l.get<TableOrderInteractor>()); });
    if (!l.isRegistered<SplitOrderCubit>())
        l.registerFactory<SplitOrderCubit>([&l] { return std::make_shared<SplitOrderCubit>(l.get<TableOrderInteractor>()); });
}

}  // namespace pos::table_order_feature
