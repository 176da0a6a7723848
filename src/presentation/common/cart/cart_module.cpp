#include "presentation/common/cart/cart_module.h"

#include "common/core/service_locator.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/order/order_repository.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/extra_fee/extra_fee_bloc.h"
#include "presentation/common/gc_cart/gc_cart_bloc.h"

namespace pos {

void registerCartHolders(ServiceLocator& l) {
    l.registerLazySingleton<DiscountInteractor>([&l]() -> std::shared_ptr<DiscountInteractor> {
        return std::make_shared<DiscountInteractorImpl>(l.get<DiscountRepository>());
    });
    // As with the catalogue source: a composition that brings its own cart requests keeps them.
    if (!l.isRegistered<CartInteractor>()) {
        l.registerLazySingleton<CartInteractor>([&l]() -> std::shared_ptr<CartInteractor> {
            return std::make_shared<CartInteractorImpl>(l.get<OrderRepository>(), l.get<DiscountRepository>(),
                                                        l.get<AppRepository>(), l.get<DataManager>());
        });
    }
    l.registerLazySingleton<GCCartInteractor>([&l]() -> std::shared_ptr<GCCartInteractor> {
        return std::make_shared<GCCartInteractorImpl>(l.get<OrderRepository>(), l.get<DataManager>());
    });
    l.registerLazySingleton<ExtraFeeInteractor>([&l]() -> std::shared_ptr<ExtraFeeInteractor> {
        return std::make_shared<ExtraFeeInteractorImpl>(l.get<AppRepository>());
    });
    l.registerLazySingleton<DiscountBloc>([&l] { return std::make_shared<DiscountBloc>(l.get<DiscountInteractor>()); });
    l.registerLazySingleton<CartBloc>([&l]() -> std::shared_ptr<CartBloc> {
        // The catalogue holder comes first; the link lives exactly as long as the cart holder.
        struct Linked {
            std::shared_ptr<CartBloc> cart;
            Subscription catalogue;
        };
        auto products = l.isRegistered<ProductBloc>() ? l.get<ProductBloc>() : nullptr;
        auto linked = std::make_shared<Linked>();
        linked->cart = std::make_shared<CartBloc>(l.get<CartInteractor>(), l.get<DiscountBloc>());
        if (products) {
            std::weak_ptr<CartBloc> weak = linked->cart;
            linked->catalogue = followCatalogue(*products, [weak](CatalogueSnapshot snapshot) {
                if (auto cart = weak.lock()) cart->onCatalogue(std::move(snapshot));
            });
        }
        return std::shared_ptr<CartBloc>(linked, linked->cart.get());
    });
    l.registerLazySingleton<GCCartBloc>([&l] { return std::make_shared<GCCartBloc>(l.get<GCCartInteractor>()); });
    l.registerFactory<ExtraFeeBloc>([&l] { return std::make_shared<ExtraFeeBloc>(l.get<ExtraFeeInteractor>()); });
}

namespace {

CatalogueSnapshot snapshotOf(const ProductState& s) { return CatalogueSnapshot{s.status == ProductStatus::success, s.products}; }

// What a keystroke, a category tap or a sort changes; equal in two states emitted in a row
// only when the second one is the same state again.
bool sameView(const ProductState& a, const ProductState& b) {
    return a.filter == b.filter && a.category == b.category && a.menu == b.menu && a.sort == b.sort &&
           a.categoryFilter == b.categoryFilter && a.categories == b.categories && a.menus == b.menus && a.isV2 == b.isV2;
}

}  // namespace

Subscription followCatalogue(ProductBloc& products, std::function<void(CatalogueSnapshot)> sink) {
    auto last = std::make_shared<ProductState>(products.state());
    sink(snapshotOf(*last));
    return products.listen([sink, last](const ProductState& s) {
        const bool newList = !s.products.sameList(last->products);
        const bool newStatus = s.status != last->status;
        const bool again = !newList && !newStatus && sameView(s, *last);
        *last = s;
        if (!newList && !newStatus && !again) return;
        sink(snapshotOf(s));
    });
}

}  // namespace pos
