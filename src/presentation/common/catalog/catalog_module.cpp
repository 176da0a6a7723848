#include "presentation/common/catalog/catalog_module.h"

#include "data/local/manager/data_manager.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/product_repository.h"
#include "presentation/common/catalog/customer_bloc.h"
#include "presentation/common/catalog/gift_card_bloc.h"
#include "presentation/common/catalog/home_config_cubit.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/catalog/product_detail_bloc.h"
#include "presentation/common/catalog/product_interactor.h"
#include "shell/config/config.h"
#include "shell/window/app_handler.h"

namespace pos {

namespace {
bool configuredHomeV2() {
    try {
        return Config::isInitialized() && Config::isHomeV2();
    } catch (...) {
        return false;
    }
}
}  // namespace

void registerCatalogHolders(ServiceLocator& l) {
    // A composition that brings its own catalogue source (a test's, a demo's) keeps it.
    if (!l.isRegistered<ProductInteractor>()) {
        l.registerLazySingleton<ProductInteractor>([&l]() -> std::shared_ptr<ProductInteractor> {
            return std::make_shared<ProductInteractorImpl>(l.get<ProductRepository>(), l.get<CategoryRepository>());
        });
    }
    l.registerLazySingleton<ProductBloc>([&l] {
        ProductBlocOptions options;
        options.isHomeV2 = configuredHomeV2;
        return std::make_shared<ProductBloc>(l.get<DataManager>(), l.get<ProductInteractor>(), options);
    });

    l.registerFactory<ProductDetailBloc>(
        [&l] { return std::make_shared<ProductDetailBloc>(l.get<DataManager>(), l.get<ProductInteractor>()); });
    l.registerLazySingleton<CustomerInteractor>([&l]() -> std::shared_ptr<CustomerInteractor> {
        return std::make_shared<CustomerInteractorImpl>(l.get<CustomerRepository>());
    });
    l.registerLazySingleton<GiftCardInteractor>([&l]() -> std::shared_ptr<GiftCardInteractor> {
        return std::make_shared<GiftCardInteractorImpl>(l.get<GiftCardRepository>());
    });
    l.registerFactory<CustomerBloc>([&l] { return std::make_shared<CustomerBloc>(l.get<CustomerInteractor>()); });
    l.registerFactory<GiftCardBloc>([&l] { return std::make_shared<GiftCardBloc>(l.get<GiftCardInteractor>()); });

    const auto isSmallDevice = [&l] { return l.isRegistered<AppHandler>() && l.get<AppHandler>()->isSmallDevice(); };
    auto onlyOne = std::make_shared<std::shared_ptr<HomeConfigCubit>>();
    l.registerFactory<HomeConfigCubit>([&l, isSmallDevice, onlyOne] {
        const auto make = [&l, isSmallDevice] {
            return std::make_shared<HomeConfigCubit>(l.get<DataManager>(), HomeConfigOptions{isSmallDevice, configuredHomeV2});
        };
        if (!isSmallDevice()) return make();
        if (!*onlyOne) *onlyOne = make();
        return *onlyOne;
    });
}

}  // namespace pos
