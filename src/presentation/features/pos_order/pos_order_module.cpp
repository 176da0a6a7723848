#include "presentation/features/pos_order/pos_order_module.h"

#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "data/local/manager/app_preferences.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/features/pos_order/change_owner/change_owner_bloc.h"
#include "presentation/features/pos_order/detail/deduct_charge_memory.h"
#include "presentation/features/pos_order/detail/order_history_printer.h"
#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"
#include "presentation/features/pos_order/pos_order_cubit.h"
#include "presentation/features/pos_order/pos_order_interactor.h"
#include "shell/routes/route_args.h"
#include "shell/routes/route_registry.h"

namespace pos::pos_order_feature {

void registerModule(RouteRegistry& routes) {
    auto& l = getIt();
    if (!l.isRegistered<PosOrderInteractor>()) {
        l.registerFactory<PosOrderInteractor>([&l]() -> std::shared_ptr<PosOrderInteractor> {
            return std::make_shared<PosOrderInteractorImpl>(l.get<OrderRepository>(), l.get<PaymentRepository>(),
                                                            l.get<ShiftRepository>());
        });
    }
    // One memory for the process, over the preference store: a restart keeps it.
    if (!l.isRegistered<DeductChargeMemory>()) {
        l.registerLazySingleton<DeductChargeMemory>([&l] {
            std::shared_ptr<PreferenceStore> store;
            if (l.isRegistered<DataManager>()) store = l.get<DataManager>()->preferences().sharedStore();
            return std::make_shared<DeductChargeMemory>(store);
        });
    }
    if (!l.isRegistered<PosOrderCubit>())
        l.registerFactory<PosOrderCubit>(
            [&l] { return std::make_shared<PosOrderCubit>(l.get<PosOrderInteractor>(), Project::isDrevik()); });
    if (!l.isRegistered<PosOrderDetailBloc>()) {
        l.registerFactory<PosOrderDetailBloc>([&l] {
            // The printer holder registers its side of the printing when it is there.
            std::shared_ptr<OrderHistoryPrinter> printer =
                l.isRegistered<OrderHistoryPrinter>() ? l.get<OrderHistoryPrinter>() : nullptr;
            return std::make_shared<PosOrderDetailBloc>(l.get<PosOrderInteractor>(), l.get<PaymentInteractor>(), printer,
                                                        l.get<DeductChargeMemory>());
        });
    }
    if (!l.isRegistered<ChangeOwnerBloc>())
        l.registerFactory<ChangeOwnerBloc>([&l] { return std::make_shared<ChangeOwnerBloc>(l.get<PosOrderInteractor>()); });

    routes.add(QStringLiteral("/posOrder"), [](const RouteSettings& s, const RouteEnvironment&) {
        const auto* a = routeArg<PosOrderArgs>(s.arguments);
        if (!a) return Routes::errorPage(s.name);
        return RoutePage{s.name,
                         QStringLiteral("posOrder"),
                         Routes::qmlUrl(QStringLiteral("history/PosOrderScreen.qml"), QString::fromLatin1(kModule)),
                         {{QStringLiteral("isOnlineOrder"), a->isOnlineOrder}},
                         RouteTransition::standard};
    });
    // Small devices: the detail slides up with a detail holder of its own.
    routes.add(QStringLiteral("/posOrderDetail"), [](const RouteSettings& s, const RouteEnvironment&) {
        const auto* a = routeArg<PosOrderDetailNestedArgs>(s.arguments);
        if (!a) return Routes::errorPage(s.name, RouteTransition::slide);
        return RoutePage{s.name,
                         QStringLiteral("posOrderDetail"),
                         Routes::qmlUrl(QStringLiteral("detail/PosOrderDetailScreen.qml"), QString::fromLatin1(kModule)),
                         {{QStringLiteral("orderId"), a->orderId}, {QStringLiteral("title"), a->title}},
                         RouteTransition::slide};
    });
}

}  // namespace pos::pos_order_feature
