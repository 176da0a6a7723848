#pragma once
// Registers the selling holders shared by every screen: discounts, carts, the gift-card cart,
// and the extra-fee list made anew for each sheet. All are made on first use; the cart holder
// is made after the catalogue holder and follows its states from then on.
#include "common/core/state_holder.h"
#include "presentation/common/cart/catalogue_snapshot.h"

#include <functional>

#include <memory>

namespace pos {
class ServiceLocator;
class ProductBloc;
void registerCartHolders(ServiceLocator& l);

// Hands the catalogue states that can change what a cart may hold to the cart holder: a new
// product list, a change of the load status, and a state emitted again unchanged (the minute
// schedule, a pushed change). Search, category and sort changes say nothing new about the
// products and are not passed on, so a keystroke does not walk the catalogue for the carts.
// The current state is handed over at once. `sink` is the cart holder's onCatalogue.
Subscription followCatalogue(ProductBloc& products, std::function<void(CatalogueSnapshot)> sink);
}  // namespace pos
