#pragma once
// The vendor and measure-unit operations of the inventory back end: GetVendors and GetUnits
// (graphql/queries/common_queries.graphql, beside GetWarehouses), GetDuplicateCode
// (graphql/queries/get_units.graphql), CreateVendor, UpdateVendor and DeleteVendor
// (graphql/mutations/vendor_mutations.graphql), CreateUnit, UpdateUnit and DeleteUnit
// (graphql/mutations/unit_mutations.graphql). Their records are generated
// (generated/master_data_operations.h).
#include "data/models/inventory/warehouse_operations.h"

namespace pos::inventory {

// The fields of a vendor request; an edited vendor has them too, with its `id` last.
using VendorRequestArgs = Input$CreateVendorRequest::Args;

// The unit code to test travels in a variable named `id`; `duplicateCodeVariables` trims the typed text.
Variables$Query$GetDuplicateCode duplicateCodeVariables(const QString& typedCode);

}  // namespace pos::inventory
