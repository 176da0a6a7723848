#include "data/models/history/stored_forms.h"

namespace pos {

void registerAllAdapters(box::TypeRegistry& r) {
    registerCatalogAdapters(r);
    registerOrderAdapters(r);
    registerPrinterAdapters(r);
}

}  // namespace pos
