#include "presentation/common/catalog/product_list.h"

#include "presentation/common/catalog/catalog_search_index.h"

namespace pos {

ProductList::ProductList() : data_(std::make_shared<const Data>()) {}

ProductList::ProductList(std::vector<Product> products)
    : data_(std::make_shared<const Data>(Data{std::move(products), nullptr})) {}

const CatalogSearchIndex& ProductList::searchIndex() const {
    if (!data_->index) data_->index = std::make_shared<const CatalogSearchIndex>(data_->products);
    return *data_->index;
}

bool ProductList::operator==(const ProductList& o) const { return data_ == o.data_ || data_->products == o.data_->products; }

}  // namespace pos
