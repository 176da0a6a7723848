#pragma once
// A pushed catalogue change in the catalogue holder's terms, and what it does to the held
// categories and to the product cache. Pure functions: the holder applies their answer.
#include "data/remote/mqtt/product_events.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct TransformCatalogChangeData {
    bool isRemove = false;                 // deleted, hidden, or no longer on the pos channel
    std::vector<Product> productsToWrite;  // the products not hidden, names decoded
    Category category;                     // built from the message
    std::vector<QString> itemIds;          // every product's id, hidden ones too
    std::vector<QString> idsToDelete;      // the message's ids, then the hidden products'
};

// The new categories, the products to write to the cache and the ids to drop from it.
struct CatalogChangeResult {
    std::vector<Category> categories;
    std::vector<Product> productsToWrite;
    std::vector<QString> idsToDelete;
};

namespace CatalogChange {
// Names travel as Base64 of their UTF-8 bytes; a text that is not that is used as it came.
QString decodeText(const std::optional<QString>& text);
TransformCatalogChangeData transform(const PublishProductData& data);
CatalogChangeResult productChange(const std::vector<Category>& categories, const PublishProductData& data,
                                  const TransformCatalogChangeData& change);
CatalogChangeResult categoryChange(const std::vector<Category>& categories, const PublishProductData& data,
                                   const TransformCatalogChangeData& change);
}  // namespace CatalogChange

}  // namespace pos
