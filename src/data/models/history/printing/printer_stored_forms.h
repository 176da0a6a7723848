#pragma once
// Stored forms of the printer records and enumerations.
#include "data/local/box/box_store.h"
#include "data/models/catalog/stored_type_ids.h"

namespace pos {

void registerPrinterAdapters(box::TypeRegistry& registry);  // 10-18, 25

}  // namespace pos
