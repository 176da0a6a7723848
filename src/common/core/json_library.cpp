// The definitions of the specialisations json_library.h declares. Compiled on its own (not in a
// unity batch): it is the largest single piece of pos_core and builds beside the others.
#include "common/core/json_library.h"

POS_JSON_LIBRARY_INSTANCES()
