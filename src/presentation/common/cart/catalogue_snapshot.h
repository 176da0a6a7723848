#pragma once
// What the cart needs of the catalogue holder's state: whether the catalogue was loaded
// successfully, and its products. The composition feeds every catalogue state into
// CartBloc::onCatalogue; the products are the state's own shared list, never a copy, so a
// keystroke in the search field costs the cart nothing.
#include "presentation/common/catalog/product_list.h"

namespace pos {

struct CatalogueSnapshot {
    bool loaded = false;  // the state is a success of a load (not initial, loading or failed)
    ProductList products;
};

}  // namespace pos
