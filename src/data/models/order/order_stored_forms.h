#pragma once
// Stored forms of the discount and time-billing records carried inside catalogue records.
#include "data/local/box/box_store.h"
#include "data/models/catalog/stored_type_ids.h"

namespace pos {

void registerOrderAdapters(box::TypeRegistry& registry);  // 6, 9, 24, 27, 28

}  // namespace pos
