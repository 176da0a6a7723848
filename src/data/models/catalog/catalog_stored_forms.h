#pragma once
// Stored forms of the catalogue records cached in the product box.
#include "data/local/box/box_store.h"
#include "data/models/catalog/stored_type_ids.h"

#include <vector>

namespace pos {

void registerCatalogAdapters(box::TypeRegistry& registry);  // 0-5, 7, 8, 19-23, 26, 29

struct Product;
// The field of a stored product that holds its name (read alone: box::BoxBase::fieldOfEach).
inline constexpr quint8 kProductNameField = 1;
// Products whose option groups and linked groups are still held as a reply's JSON text hold them
// as their stored bytes instead, as products read from the box do: the same lists in about two
// thirds of the memory, which the box then writes without encoding them again. Lists decoded,
// changed or held stored already stay as they are. `registry` holds the catalogue's stored forms
// (a box store's).
void holdGroupsStored(std::vector<Product>& products, const box::TypeRegistry& registry);

}  // namespace pos
