#include "presentation/features/kds/kds_module.h"

#include "common/core/service_locator.h"
#include "data/repositories/kds_repository.h"
#include "presentation/features/kds/kds_config_cubit.h"
#include "presentation/features/kds/kds_order_bloc.h"
#include "shell/routes/route_registry.h"

namespace pos::kds_feature {

void registerModule(RouteRegistry&) {
    auto& l = getIt();
    if (!l.isRegistered<KdsConfigCubit>())
        l.registerLazySingleton<KdsConfigCubit>([&l] { return std::make_shared<KdsConfigCubit>(l.get<KdsRepository>()); });
    if (!l.isRegistered<KdsOrderBloc>())
        l.registerFactory<KdsOrderBloc>([&l] { return std::make_shared<KdsOrderBloc>(l.get<KdsRepository>()); });
}

}  // namespace pos::kds_feature
