#include "data/models/inventory/vendor_unit_operations.h"

namespace pos::inventory {

Variables$Query$GetDuplicateCode duplicateCodeVariables(const QString& typedCode) {
    return Variables$Query$GetDuplicateCode({.id = typedCode.trimmed()});
}

}  // namespace pos::inventory
