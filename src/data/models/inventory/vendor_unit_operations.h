#pragma once
// The vendor and measure-unit operations of the inventory back end (master_data.graphql):
// GetVendors and GetUnits, GetDuplicateCode, CreateVendor, UpdateVendor and DeleteVendor,
// CreateUnit, UpdateUnit and DeleteUnit. Their records are generated
// (master_data_graphql.h).
#include "data/models/inventory/warehouse_operations.h"

namespace pos::inventory {

// The fields of a vendor request; an edited vendor has them too, with its `id` last.
using VendorRequestArgs = Input$CreateVendorRequest::Args;

// The unit code to test travels in a variable named `id`; `duplicateCodeVariables` trims the typed text.
Variables$Query$GetDuplicateCode duplicateCodeVariables(const QString& typedCode);

}  // namespace pos::inventory
