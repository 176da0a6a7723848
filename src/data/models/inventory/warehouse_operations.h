#pragma once
// The warehouse operations of the inventory back end: GetWarehouses
// (graphql/queries/common_queries.graphql), GetWarehousesPaginated and SyncWarehouse
// (graphql/queries/get_warehouses_paginated.graphql), CreateWarehouse, UpdateWarehouse and
// DeleteWarehouse (graphql/mutations/warehouse_mutations.graphql), and the location inputs that
// the warehouse and vendor requests share.
//
// A warehouse's status travels as text: "active", "inactive" or "sync" (a synced warehouse; the
// inventory screens compare it without regard to case).
#include "data/models/inventory/audit_operations.h"
#include "data/models/inventory/graphql_family.h"

namespace pos::inventory {

// ---- Postal locations of the result records ------------------------------------------------

// One named place of a location (country, state, city, district or ward).
#define POS_GQL_LOCATION_PLACE(R)                                                                         \
    struct R {                                                                                            \
        std::optional<QString> name;                                                                      \
        std::optional<QString> value;                                                                     \
        QString __typename;                                                                               \
        static constexpr auto fields() {                                                                  \
            return std::tuple{::pos::gql::field(&R::name, "name"), ::pos::gql::field(&R::value, "value"), \
                              ::pos::gql::field(&R::__typename, "__typename")};                           \
        }                                                                                                 \
        POS_GQL_RESULT_RECORD(R);                                                                         \
    }

// The location record `L` and its five place records `L$country` … `L$ward`; every query that
// selects a location has records of its own, all of this shape.
#define POS_GQL_LOCATION_RECORDS(L)                                 \
    POS_GQL_LOCATION_PLACE(L##$country);                            \
    POS_GQL_LOCATION_PLACE(L##$state);                              \
    POS_GQL_LOCATION_PLACE(L##$city);                               \
    POS_GQL_LOCATION_PLACE(L##$district);                           \
    POS_GQL_LOCATION_PLACE(L##$ward);                               \
    struct L {                                                      \
        std::optional<L##$country> country;                         \
        std::optional<L##$state> state;                             \
        std::optional<L##$city> city;                               \
        std::optional<L##$district> district;                       \
        std::optional<L##$ward> ward;                               \
        std::optional<QString> address;                             \
        std::optional<QString> postalCode;                          \
        QString __typename;                                         \
        static constexpr auto fields() {                            \
            using ::pos::gql::field;                                \
            return std::tuple{field(&L::country, "country"),        \
                              field(&L::state, "state"),            \
                              field(&L::city, "city"),              \
                              field(&L::district, "district"),      \
                              field(&L::ward, "ward"),              \
                              field(&L::address, "address"),        \
                              field(&L::postalCode, "postalCode"),  \
                              field(&L::__typename, "__typename")}; \
        }                                                           \
        POS_GQL_RESULT_RECORD(L);                                   \
    }

#define POS_GQL_LOCATION_RECORDS_BODY(L)     \
    POS_GQL_RESULT_RECORD_BODY(L##$country)  \
    POS_GQL_RESULT_RECORD_BODY(L##$state)    \
    POS_GQL_RESULT_RECORD_BODY(L##$city)     \
    POS_GQL_RESULT_RECORD_BODY(L##$district) \
    POS_GQL_RESULT_RECORD_BODY(L##$ward)     \
    POS_GQL_RESULT_RECORD_BODY(L)

// ---- GetWarehouses -------------------------------------------------------------------------

POS_GQL_LOCATION_RECORDS(Query$GetWarehouses$getAllWarehouses$location);

struct Query$GetWarehouses$getAllWarehouses {
    std::optional<QString> id;
    QString name;
    std::optional<QString> code;
    QString phoneNumber;
    std::optional<DateTime> deletedAt;
    std::optional<Query$GetWarehouses$getAllWarehouses$location> location;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetWarehouses$getAllWarehouses;
        return std::tuple{field(&R::id, "id"),
                          field(&R::name, "name"),
                          field(&R::code, "code"),
                          field(&R::phoneNumber, "phoneNumber"),
                          field(&R::deletedAt, "deletedAt"),
                          field(&R::location, "location"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetWarehouses$getAllWarehouses);
};

struct Query$GetWarehouses {
    std::vector<Query$GetWarehouses$getAllWarehouses> getAllWarehouses;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetWarehouses;
        return std::tuple{field(&R::getAllWarehouses, "getAllWarehouses"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetWarehouses);
};

// ---- GetWarehousesPaginated ----------------------------------------------------------------

POS_GQL_LOCATION_RECORDS(Query$GetWarehousesPaginated$getWarehouses$data$location);

struct Query$GetWarehousesPaginated$getWarehouses$data {
    std::optional<QString> id;
    QString name;
    std::optional<QString> code;
    QString phoneNumber;
    QString type;
    QString status;
    std::optional<Query$GetWarehousesPaginated$getWarehouses$data$location> location;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetWarehousesPaginated$getWarehouses$data;
        return std::tuple{field(&R::id, "id"),
                          field(&R::name, "name"),
                          field(&R::code, "code"),
                          field(&R::phoneNumber, "phoneNumber"),
                          field(&R::type, "type"),
                          field(&R::status, "status"),
                          field(&R::location, "location"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetWarehousesPaginated$getWarehouses$data);
};

struct Query$GetWarehousesPaginated$getWarehouses {
    std::vector<Query$GetWarehousesPaginated$getWarehouses$data> data;
    qint64 total = 0;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetWarehousesPaginated$getWarehouses;
        return std::tuple{field(&R::data, "data"), field(&R::total, "total"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetWarehousesPaginated$getWarehouses);
};

struct Query$GetWarehousesPaginated {
    Query$GetWarehousesPaginated$getWarehouses getWarehouses;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetWarehousesPaginated;
        return std::tuple{field(&R::getWarehouses, "getWarehouses"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetWarehousesPaginated);
};

class Variables$Query$GetWarehousesPaginated : public gql::InputObject {
public:
    struct Args {
        qint64 start = 0;
        qint64 limit = 0;
        std::optional<QString> sort{};
        std::optional<QString> filter{};
    };
    explicit Variables$Query$GetWarehousesPaginated(const Args& args);
    using InputObject::InputObject;

    // The warehouse list's page: ten warehouses from `start` by name, and the search text in
    // lower case as the filter unless it is empty.
    static Variables$Query$GetWarehousesPaginated listPage(qint64 start, const QString& search);

    qint64 start() const { return optInteger("start").value_or(0); }
    qint64 limit() const { return optInteger("limit").value_or(0); }
    std::optional<QString> sort() const { return optText("sort"); }
    std::optional<QString> filter() const { return optText("filter"); }

    static constexpr std::array<std::string_view, 4> keys{"start", "limit", "sort", "filter"};
    bool operator==(const Variables$Query$GetWarehousesPaginated& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- SyncWarehouse and the mutations' results ----------------------------------------------

POS_GQL_FLAG_RESULT(Query$SyncWarehouse, syncWarehouse);
POS_GQL_FLAG_RESULT(Mutation$CreateWarehouse, createWarehouse);
POS_GQL_FLAG_RESULT(Mutation$UpdateWarehouse, updateWarehouse);
POS_GQL_FLAG_RESULT(Mutation$DeleteWarehouse, deleteWarehouse);

// ---- Location inputs (warehouse and vendor requests) ---------------------------------------

// One named place; `value` is written before `name`.
class Input$CreateLocationData : public gql::InputObject {
public:
    struct Args {
        QString value{};
        std::optional<QString> name{};
    };
    explicit Input$CreateLocationData(const Args& args);
    using InputObject::InputObject;
    QString value() const { return text("value"); }
    std::optional<QString> name() const { return optText("name"); }
    static constexpr std::array<std::string_view, 2> keys{"value", "name"};
    bool operator==(const Input$CreateLocationData& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

class Input$CreateLocationDto : public gql::InputObject {
public:
    struct Args {
        Input$CreateLocationData country{Input$CreateLocationData::Args{}};
        std::optional<Input$CreateLocationData> state{};
        std::optional<Input$CreateLocationData> city{};
        std::optional<Input$CreateLocationData> district{};
        std::optional<Input$CreateLocationData> ward{};
        std::optional<QString> address{};
        std::optional<QString> postalCode{};
    };
    explicit Input$CreateLocationDto(const Args& args);
    using InputObject::InputObject;
    Input$CreateLocationData country() const { return Input$CreateLocationData(gql::storedForm, nested("country")); }
    std::optional<Input$CreateLocationData> state() const { return place("state"); }
    std::optional<Input$CreateLocationData> city() const { return place("city"); }
    std::optional<Input$CreateLocationData> district() const { return place("district"); }
    std::optional<Input$CreateLocationData> ward() const { return place("ward"); }
    std::optional<QString> address() const { return optText("address"); }
    std::optional<QString> postalCode() const { return optText("postalCode"); }
    static constexpr std::array<std::string_view, 7> keys{"country", "state",   "city",      "district",
                                                          "ward",    "address", "postalCode"};
    bool operator==(const Input$CreateLocationDto& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }

private:
    std::optional<Input$CreateLocationData> place(std::string_view key) const;
};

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

// ---- Warehouse requests --------------------------------------------------------------------

struct WarehouseRequestArgs {
    std::optional<QString> postalCode{};
    QString name{};
    QString phoneNumber{};
    QString status{};
    std::optional<QString> code{};
    std::optional<Input$CreateLocationDto> location{};
};

class WarehouseRequestInput : public gql::InputObject {
public:
    using InputObject::InputObject;
    std::optional<QString> postalCode() const { return optText("postalCode"); }
    QString name() const { return text("name"); }
    QString phoneNumber() const { return text("phoneNumber"); }
    QString status() const { return text("status"); }
    std::optional<QString> code() const { return optText("code"); }
    std::optional<Input$CreateLocationDto> location() const;

protected:
    void putWarehouse(const WarehouseRequestArgs& args);
};

class Input$CreateWarehouseRequest : public WarehouseRequestInput {
public:
    using Args = WarehouseRequestArgs;
    explicit Input$CreateWarehouseRequest(const Args& args) { putWarehouse(args); }
    using WarehouseRequestInput::WarehouseRequestInput;
    static constexpr std::array<std::string_view, 6> keys{"postalCode", "name", "phoneNumber", "status", "code", "location"};
    bool operator==(const Input$CreateWarehouseRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

class Input$UpdateWarehouseRequest : public WarehouseRequestInput {
public:
    struct Args : WarehouseRequestArgs {
        QString id{};
    };
    explicit Input$UpdateWarehouseRequest(const Args& args);
    using WarehouseRequestInput::WarehouseRequestInput;
    QString id() const { return text("id"); }
    static constexpr std::array<std::string_view, 7> keys{"postalCode", "name",     "phoneNumber", "status",
                                                          "code",       "location", "id"};
    bool operator==(const Input$UpdateWarehouseRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

class Variables$Mutation$CreateWarehouse : public RequestVariables<Input$CreateWarehouseRequest> {
    using RequestVariables::RequestVariables;
};
class Variables$Mutation$UpdateWarehouse : public RequestVariables<Input$UpdateWarehouseRequest> {
    using RequestVariables::RequestVariables;
};
POS_GQL_ID_VARIABLES(Variables$Mutation$DeleteWarehouse);

// ---- Documents, result readers, options and call routines ----------------------------------

POS_GQL_OPERATION_WITHOUT_VARIABLES(Query$GetWarehouses);
POS_GQL_OPERATION(Query$GetWarehousesPaginated);
POS_GQL_OPERATION_WITHOUT_VARIABLES(Query$SyncWarehouse);
POS_GQL_OPERATION(Mutation$CreateWarehouse);
POS_GQL_OPERATION(Mutation$UpdateWarehouse);
POS_GQL_OPERATION(Mutation$DeleteWarehouse);

// The call routines: one request each, every failure inside the result.
QCoro::Task<gql::Result<Query$GetWarehouses>> query$GetWarehouses(gql::Client& client, Options$Query$GetWarehouses options = {});
QCoro::Task<gql::Result<Query$GetWarehousesPaginated>> query$GetWarehousesPaginated(gql::Client& client,
                                                                                    Options$Query$GetWarehousesPaginated options);
QCoro::Task<gql::Result<Query$SyncWarehouse>> query$SyncWarehouse(gql::Client& client, Options$Query$SyncWarehouse options);
QCoro::Task<gql::Result<Mutation$CreateWarehouse>> mutate$CreateWarehouse(gql::Client& client,
                                                                          Options$Mutation$CreateWarehouse options);
QCoro::Task<gql::Result<Mutation$UpdateWarehouse>> mutate$UpdateWarehouse(gql::Client& client,
                                                                          Options$Mutation$UpdateWarehouse options);
QCoro::Task<gql::Result<Mutation$DeleteWarehouse>> mutate$DeleteWarehouse(gql::Client& client,
                                                                          Options$Mutation$DeleteWarehouse options);

}  // namespace pos::inventory
