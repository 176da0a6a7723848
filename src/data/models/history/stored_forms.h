#pragma once
// The stored forms (box-store adapters) of every record and enumeration that can occur in the
// terminal's boxes, each under its fixed type identifier (stored_type_ids.h).
#include "data/local/box/box_store.h"
#include "data/models/catalog/catalog_stored_forms.h"
#include "data/models/catalog/stored_type_ids.h"
#include "data/models/history/printing/printer_stored_forms.h"
#include "data/models/order/order_stored_forms.h"

namespace pos {

// Registers the stored form of every type of the boxes, in identifier order. Runs once per
// store, before any box is opened; a second call throws box::RegistryError.
void registerAllAdapters(box::TypeRegistry& registry);

struct HiveRegistrar {
    static void registerAdapters(BoxStore& store) { registerAllAdapters(store.registry()); }
};

// The adapters by family (declared beside their records), for tests and for registries that
// need only some of them: registerCatalogAdapters, registerOrderAdapters, registerPrinterAdapters.

}  // namespace pos
