#pragma once
// What the cart needs of the catalogue holder's state: whether the catalogue was loaded
// successfully, and its products. The composition feeds every catalogue state into
// CartBloc::onCatalogue.
#include "data/models/catalog/product.h"

#include <vector>

namespace pos {

struct CatalogueSnapshot {
    bool loaded = false;  // the state is a success of a load (not initial, loading or failed)
    std::vector<Product> products;
};

}  // namespace pos
