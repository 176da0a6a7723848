#include "presentation/features/table_order/table_order_module.h"

#include "common/core/service_locator.h"
#include "data/repositories/order_repository.h"
#include "data/repositories/table_repository.h"
#include "presentation/features/table_order/split_order_cubit.h"
#include "presentation/features/table_order/table_order_cubit.h"
#include "presentation/features/table_order/table_order_interactor.h"
#include "shell/routes/route_registry.h"

namespace pos::table_order_feature {

void registerModule(RouteRegistry&) {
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
