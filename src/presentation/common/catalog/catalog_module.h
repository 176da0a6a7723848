#pragma once
// Registers the catalogue holders: ProductInteractor and ProductBloc (singletons, made on the
// first lookup, before the cart holder that follows the catalogue), ProductDetailBloc, the
// customer and gift-card list holders (a new one per lookup) and HomeConfigCubit (one for the
// process on small devices, else a new one per home screen).
//
// Needs registered before the first lookup: DataManager, ProductRepository, CategoryRepository,
// CustomerRepository, GiftCardRepository; AppHandler is read for the small-device switch.
#include "common/core/service_locator.h"

namespace pos {

void registerCatalogHolders(ServiceLocator& locator);

}  // namespace pos
