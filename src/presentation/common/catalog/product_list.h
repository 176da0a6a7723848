#pragma once
// The catalogue's products as the catalogue holder's states carry them: one immutable list shared
// by every copy of a state, so a state copy (a keystroke, a category tap, the minute schedule)
// never copies the catalogue, and the search index built for a list serves it until the list is
// replaced.
#include "data/models/catalog/product.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace pos {

class CatalogSearchIndex;

class ProductList {
public:
    // From this many products on, the catalogue holder has the index made on a worker, and the
    // last copy of a list lets its products go on a worker (freeing a large catalogue takes
    // longer than a frame).
    static constexpr std::size_t kIndexOffThreadCount = 2000;

    ProductList();
    ProductList(std::vector<Product> products);  // NOLINT: a list reads as one
    ProductList(std::initializer_list<Product> products) : ProductList(std::vector<Product>(products)) {}

    const std::vector<Product>& vector() const { return data_->products; }
    std::size_t size() const { return data_->products.size(); }
    bool empty() const { return data_->products.empty(); }
    const Product& operator[](std::size_t i) const { return data_->products[i]; }
    std::vector<Product>::const_iterator begin() const { return data_->products.begin(); }
    std::vector<Product>::const_iterator end() const { return data_->products.end(); }

    // The search index of this list, built on the first call and kept with the list.
    const CatalogSearchIndex& searchIndex() const;

    // Same list object, or equal products.
    bool operator==(const ProductList& o) const;
    // The very same list (a copy of a state), without looking at the products.
    bool sameList(const ProductList& o) const { return data_ == o.data_; }

private:
    struct Data {
        std::vector<Product> products;
        mutable std::shared_ptr<const CatalogSearchIndex> index;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace pos
