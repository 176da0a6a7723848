#include "data/models/inventory/warehouse_operations.h"

#include "data/models/inventory/graphql_engine.h"

namespace pos::inventory {

POS_GQL_LOCATION_RECORDS_BODY(Query$GetWarehouses$getAllWarehouses$location)
POS_GQL_RESULT_RECORD_BODY(Query$GetWarehouses$getAllWarehouses)
POS_GQL_RESULT_RECORD_BODY(Query$GetWarehouses)
POS_GQL_LOCATION_RECORDS_BODY(Query$GetWarehousesPaginated$getWarehouses$data$location)
POS_GQL_RESULT_RECORD_BODY(Query$GetWarehousesPaginated$getWarehouses$data)
POS_GQL_RESULT_RECORD_BODY(Query$GetWarehousesPaginated$getWarehouses)
POS_GQL_RESULT_RECORD_BODY(Query$GetWarehousesPaginated)
POS_GQL_RESULT_RECORD_BODY(Query$SyncWarehouse)
POS_GQL_RESULT_RECORD_BODY(Mutation$CreateWarehouse)
POS_GQL_RESULT_RECORD_BODY(Mutation$UpdateWarehouse)
POS_GQL_RESULT_RECORD_BODY(Mutation$DeleteWarehouse)

Variables$Query$GetWarehousesPaginated::Variables$Query$GetWarehousesPaginated(const Args& args) {
    put("start", args.start);
    put("limit", args.limit);
    put("sort", args.sort);
    put("filter", args.filter);
}

Variables$Query$GetWarehousesPaginated Variables$Query$GetWarehousesPaginated::listPage(qint64 start, const QString& search) {
    Args args;
    args.start = start;
    args.limit = 10;
    args.sort = QStringLiteral("name:asc");
    if (!search.isEmpty()) args.filter = search.toLower();
    return Variables$Query$GetWarehousesPaginated(args);
}

Input$CreateLocationData::Input$CreateLocationData(const Args& args) {
    put("value", args.value);
    put("name", args.name);
}

Input$CreateLocationDto::Input$CreateLocationDto(const Args& args) {
    put("country", args.country);
    put("state", args.state);
    put("city", args.city);
    put("district", args.district);
    put("ward", args.ward);
    put("address", args.address);
    put("postalCode", args.postalCode);
}

std::optional<Input$CreateLocationData> Input$CreateLocationDto::place(std::string_view key) const {
    if (!contains(key) || value(key).is_null()) return std::nullopt;
    return Input$CreateLocationData(gql::storedForm, nested(key));
}

namespace {
std::optional<Input$CreateLocationData> locationPlaceInput(const LocationPlaceText& place, bool always) {
    const bool named = !place.name.trimmed().isEmpty();
    if (!always && !named && place.value.isEmpty()) return std::nullopt;
    Input$CreateLocationData::Args args;
    args.value = place.value;
    if (named) args.name = place.name;
    return Input$CreateLocationData(args);
}
}  // namespace

Input$CreateLocationDto locationRequest(const LocationTexts& location) {
    Input$CreateLocationDto::Args args;
    args.country = *locationPlaceInput(location.country, true);
    args.state = locationPlaceInput(location.state, false);
    args.city = locationPlaceInput(location.city, false);
    args.district = locationPlaceInput(location.district, false);
    args.ward = locationPlaceInput(location.ward, false);
    args.address = location.address;
    args.postalCode = location.postalCode;
    return Input$CreateLocationDto(args);
}

std::optional<Input$CreateLocationDto> WarehouseRequestInput::location() const {
    if (!contains("location") || value("location").is_null()) return std::nullopt;
    return Input$CreateLocationDto(gql::storedForm, nested("location"));
}

void WarehouseRequestInput::putWarehouse(const WarehouseRequestArgs& args) {
    put("postalCode", args.postalCode);
    put("name", args.name);
    put("phoneNumber", args.phoneNumber);
    put("status", args.status);
    put("code", args.code);
    put("location", args.location);
}

Input$UpdateWarehouseRequest::Input$UpdateWarehouseRequest(const Args& args) {
    putWarehouse(args);
    put("id", args.id);
}

namespace {
const QString kWarehouseListQuery = QStringLiteral(":/inventory/graphql/queries/common_queries.graphql");
const QString kWarehousePageQueries = QStringLiteral(":/inventory/graphql/queries/get_warehouses_paginated.graphql");
const QString kWarehouseMutations = QStringLiteral(":/inventory/graphql/mutations/warehouse_mutations.graphql");
}  // namespace

POS_GQL_OPERATION_WITHOUT_VARIABLES_BODY(Query$GetWarehouses, kWarehouseListQuery, "GetWarehouses", query$GetWarehouses)
POS_GQL_OPERATION_BODY(Query$GetWarehousesPaginated, kWarehousePageQueries, "GetWarehousesPaginated",
                       query$GetWarehousesPaginated)
POS_GQL_OPERATION_WITHOUT_VARIABLES_BODY(Query$SyncWarehouse, kWarehousePageQueries, "SyncWarehouse", query$SyncWarehouse)
POS_GQL_OPERATION_BODY(Mutation$CreateWarehouse, kWarehouseMutations, "CreateWarehouse", mutate$CreateWarehouse)
POS_GQL_OPERATION_BODY(Mutation$UpdateWarehouse, kWarehouseMutations, "UpdateWarehouse", mutate$UpdateWarehouse)
POS_GQL_OPERATION_BODY(Mutation$DeleteWarehouse, kWarehouseMutations, "DeleteWarehouse", mutate$DeleteWarehouse)

}  // namespace pos::inventory
