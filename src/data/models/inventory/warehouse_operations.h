#pragma once
// The warehouse operations of the inventory back end (master_data.graphql):
// GetWarehouses, GetWarehousesPaginated and SyncWarehouse, CreateWarehouse, UpdateWarehouse and
// DeleteWarehouse, and the location inputs that the warehouse and vendor requests share. Their
// records are generated (master_data_graphql.h); this header adds the forms'
// location texts and what the requests send for them.
#include "data/models/inventory/master_data_graphql.h"

namespace pos::inventory {

// The fields of a warehouse request; an edited warehouse has them too, with its `id` last.
using WarehouseRequestArgs = Input$CreateWarehouseRequest::Args;

// A location as the warehouse and vendor forms hold it: each place's name and value (empty when
// not chosen), the street address and the postal code.
struct LocationPlaceText {
    QString name{};
    QString value{};
};
struct LocationTexts {
    LocationPlaceText country{};
    LocationPlaceText state{};
    LocationPlaceText city{};
    LocationPlaceText district{};
    LocationPlaceText ward{};
    std::optional<QString> address{};
    std::optional<QString> postalCode{};
};
// The location a request sends for it: the country always (a value of "" when it has neither
// name nor value), each other place only when it has a name or a value, a blank name never.
Input$CreateLocationDto locationRequest(const LocationTexts& location);

}  // namespace pos::inventory
