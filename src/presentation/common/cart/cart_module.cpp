#include "presentation/common/cart/cart_module.h"

#include "common/core/service_locator.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/order_repository.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/extra_fee/extra_fee_bloc.h"
#include "presentation/common/gc_cart/gc_cart_bloc.h"

namespace pos {

void registerCartHolders(ServiceLocator& l) {
    l.registerLazySingleton<DiscountInteractor>([&l]() -> std::shared_ptr<DiscountInteractor> {
        return std::make_shared<DiscountInteractorImpl>(l.get<DiscountRepository>());
    });
    l.registerLazySingleton<CartInteractor>([&l]() -> std::shared_ptr<CartInteractor> {
        return std::make_shared<CartInteractorImpl>(l.get<OrderRepository>(), l.get<DiscountRepository>(),
                                                    l.get<AppRepository>(), l.get<DataManager>());
    });
    l.registerLazySingleton<GCCartInteractor>([&l]() -> std::shared_ptr<GCCartInteractor> {
        return std::make_shared<GCCartInteractorImpl>(l.get<OrderRepository>(), l.get<DataManager>());
    });
    l.registerLazySingleton<ExtraFeeInteractor>([&l]() -> std::shared_ptr<ExtraFeeInteractor> {
        return std::make_shared<ExtraFeeInteractorImpl>(l.get<AppRepository>());
    });
    l.registerLazySingleton<DiscountBloc>([&l] { return std::make_shared<DiscountBloc>(l.get<DiscountInteractor>()); });
    l.registerLazySingleton<CartBloc>(
        [&l] { return std::make_shared<CartBloc>(l.get<CartInteractor>(), l.get<DiscountBloc>()); });
    l.registerLazySingleton<GCCartBloc>([&l] { return std::make_shared<GCCartBloc>(l.get<GCCartInteractor>()); });
    l.registerFactory<ExtraFeeBloc>([&l] { return std::make_shared<ExtraFeeBloc>(l.get<ExtraFeeInteractor>()); });
}

}  // namespace pos
