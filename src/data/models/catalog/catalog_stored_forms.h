#pragma once
// Stored forms of the catalogue records cached in the product box.
#include "data/local/box/box_store.h"
#include "data/models/catalog/stored_type_ids.h"

namespace pos {

void registerCatalogAdapters(box::TypeRegistry& registry);  // 0-5, 7, 8, 19-23, 26, 29

}  // namespace pos
