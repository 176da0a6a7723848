#include "presentation/common/catalog/product_list.h"

#include "presentation/common/catalog/catalog_search_index.h"

#include "common/core/off_thread.h"

namespace pos {

ProductList::ProductList() : data_(std::make_shared<const Data>()) {}

ProductList::ProductList(std::vector<Product> products) {
    if (products.size() < kIndexOffThreadCount) {
        data_ = std::make_shared<const Data>(Data{std::move(products), nullptr});
        return;
    }
    // A large list is freed on a worker (the catalogue holder has that worker trim the heaps
    // once a large catalogue is held).
    data_ = std::shared_ptr<const Data>(new Data{std::move(products), nullptr},
                                        [](const Data* gone) { offthread::release([gone] { delete gone; }); });
}

const CatalogSearchIndex& ProductList::searchIndex() const {
    if (!data_->index) data_->index = std::make_shared<const CatalogSearchIndex>(data_->products);
    return *data_->index;
}

bool ProductList::operator==(const ProductList& o) const { return data_ == o.data_ || data_->products == o.data_->products; }

}  // namespace pos
