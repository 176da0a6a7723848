#include "presentation/common/order_edit/order_edit_module.h"

#include "common/core/service_locator.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/product_repository.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/order_edit/order_edit_interactor.h"

namespace pos {

void registerOrderEditHolders(ServiceLocator& l) {
    l.registerLazySingleton<OrderEditInteractor>([&l]() -> std::shared_ptr<OrderEditInteractor> {
        return std::make_shared<OrderEditInteractorImpl>(l.get<ProductRepository>(), l.get<OrderRepository>(),
                                                         l.get<AuthRepository>(), l.get<DiscountRepository>());
    });
    l.registerLazySingleton<OrderBloc>(
        [&l] { return std::make_shared<OrderBloc>(l.get<CartBloc>(), l.get<DiscountBloc>(), l.get<OrderEditInteractor>()); });
}

}  // namespace pos
