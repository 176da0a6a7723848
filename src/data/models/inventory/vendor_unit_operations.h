#pragma once
// The vendor and measure-unit operations of the inventory back end: GetVendors and GetUnits
// (graphql/queries/common_queries.graphql, beside GetWarehouses), GetDuplicateCode
// (graphql/queries/get_units.graphql), CreateVendor, UpdateVendor and DeleteVendor
// (graphql/mutations/vendor_mutations.graphql), CreateUnit, UpdateUnit and DeleteUnit
// (graphql/mutations/unit_mutations.graphql).
//
// A unit's type travels as text: "default" (a unit the back end provides) or "create_manual" (one
// the shop made); any other text is kept as it came. The unit inputs carry no type.
#include "data/models/inventory/warehouse_operations.h"

namespace pos::inventory {

// ---- GetVendors ----------------------------------------------------------------------------

POS_GQL_LOCATION_RECORDS(Query$GetVendors$getAllVendors$location);

struct Query$GetVendors$getAllVendors {
    std::optional<QString> id;
    QString name;
    std::optional<QString> code;
    QString phoneNumber;
    std::optional<DateTime> deletedAt;
    std::optional<Query$GetVendors$getAllVendors$location> location;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetVendors$getAllVendors;
        return std::tuple{field(&R::id, "id"),
                          field(&R::name, "name"),
                          field(&R::code, "code"),
                          field(&R::phoneNumber, "phoneNumber"),
                          field(&R::deletedAt, "deletedAt"),
                          field(&R::location, "location"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetVendors$getAllVendors);
};

struct Query$GetVendors {
    std::vector<Query$GetVendors$getAllVendors> getAllVendors;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetVendors;
        return std::tuple{field(&R::getAllVendors, "getAllVendors"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetVendors);
};

// ---- GetUnits ------------------------------------------------------------------------------

struct Query$GetUnits$getAllUnit {
    std::optional<QString> id;
    QString name;
    QString code;
    std::optional<QString> type;
    std::optional<bool> canDelete;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetUnits$getAllUnit;
        return std::tuple{field(&R::id, "id"),     field(&R::name, "name"),           field(&R::code, "code"),
                          field(&R::type, "type"), field(&R::canDelete, "canDelete"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetUnits$getAllUnit);
};

struct Query$GetUnits {
    std::vector<Query$GetUnits$getAllUnit> getAllUnit;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetUnits;
        return std::tuple{field(&R::getAllUnit, "getAllUnit"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetUnits);
};

// ---- GetDuplicateCode ----------------------------------------------------------------------

struct Query$GetDuplicateCode$getDuplicateCode {
    bool isDuplicate = false;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetDuplicateCode$getDuplicateCode;
        return std::tuple{field(&R::isDuplicate, "isDuplicate"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetDuplicateCode$getDuplicateCode);
};

struct Query$GetDuplicateCode {
    Query$GetDuplicateCode$getDuplicateCode getDuplicateCode;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetDuplicateCode;
        return std::tuple{field(&R::getDuplicateCode, "getDuplicateCode"), field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetDuplicateCode);
};

// The unit code to test travels in a variable named `id`; `duplicateCodeVariables` trims the typed text.
POS_GQL_ID_VARIABLES(Variables$Query$GetDuplicateCode);
Variables$Query$GetDuplicateCode duplicateCodeVariables(const QString& typedCode);

// ---- Vendor requests -----------------------------------------------------------------------

// Every vendor request carries `location`: the constructors store it always, as JSON null when
// none is given.
struct VendorRequestArgs {
    std::optional<Input$CreateLocationDto> location{};
    QString name{};
    QString phoneNumber{};
    std::optional<QString> code{};
};

class VendorRequestInput : public gql::InputObject {
public:
    using InputObject::InputObject;
    std::optional<Input$CreateLocationDto> location() const;
    QString name() const { return text("name"); }
    QString phoneNumber() const { return text("phoneNumber"); }
    std::optional<QString> code() const { return optText("code"); }

protected:
    void putVendor(const VendorRequestArgs& args);
};

class Input$CreateVendorRequest : public VendorRequestInput {
public:
    using Args = VendorRequestArgs;
    explicit Input$CreateVendorRequest(const Args& args) { putVendor(args); }
    using VendorRequestInput::VendorRequestInput;
    static constexpr std::array<std::string_view, 4> keys{"location", "name", "phoneNumber", "code"};
    bool operator==(const Input$CreateVendorRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

class Input$UpdateVendorRequest : public VendorRequestInput {
public:
    struct Args : VendorRequestArgs {
        QString id{};
    };
    explicit Input$UpdateVendorRequest(const Args& args);
    using VendorRequestInput::VendorRequestInput;
    QString id() const { return text("id"); }
    static constexpr std::array<std::string_view, 5> keys{"location", "name", "phoneNumber", "code", "id"};
    bool operator==(const Input$UpdateVendorRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- Unit requests -------------------------------------------------------------------------

class Input$CreateUnitRequest : public gql::InputObject {
public:
    struct Args {
        QString name{};
        QString code{};
    };
    explicit Input$CreateUnitRequest(const Args& args);
    using InputObject::InputObject;
    QString name() const { return text("name"); }
    QString code() const { return text("code"); }
    static constexpr std::array<std::string_view, 2> keys{"name", "code"};
    bool operator==(const Input$CreateUnitRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

class Input$UpdateUnitRequest : public gql::InputObject {
public:
    struct Args {
        QString name{};
        QString code{};
        QString id{};
    };
    explicit Input$UpdateUnitRequest(const Args& args);
    using InputObject::InputObject;
    QString name() const { return text("name"); }
    QString code() const { return text("code"); }
    QString id() const { return text("id"); }
    static constexpr std::array<std::string_view, 3> keys{"name", "code", "id"};
    bool operator==(const Input$UpdateUnitRequest& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

// ---- The mutations -------------------------------------------------------------------------

POS_GQL_FLAG_RESULT(Mutation$CreateVendor, createVendor);
POS_GQL_FLAG_RESULT(Mutation$UpdateVendor, updateVendor);
POS_GQL_FLAG_RESULT(Mutation$DeleteVendor, deleteVendor);
POS_GQL_FLAG_RESULT(Mutation$CreateUnit, createUnit);
POS_GQL_FLAG_RESULT(Mutation$UpdateUnit, updateUnit);
POS_GQL_FLAG_RESULT(Mutation$DeleteUnit, deleteUnit);

class Variables$Mutation$CreateVendor : public RequestVariables<Input$CreateVendorRequest> {
    using RequestVariables::RequestVariables;
};
class Variables$Mutation$UpdateVendor : public RequestVariables<Input$UpdateVendorRequest> {
    using RequestVariables::RequestVariables;
};
class Variables$Mutation$CreateUnit : public RequestVariables<Input$CreateUnitRequest> {
    using RequestVariables::RequestVariables;
};
class Variables$Mutation$UpdateUnit : public RequestVariables<Input$UpdateUnitRequest> {
    using RequestVariables::RequestVariables;
};
POS_GQL_ID_VARIABLES(Variables$Mutation$DeleteVendor);
POS_GQL_ID_VARIABLES(Variables$Mutation$DeleteUnit);

// ---- Documents, result readers, options and call routines ----------------------------------

POS_GQL_OPERATION_WITHOUT_VARIABLES(Query$GetVendors);
POS_GQL_OPERATION_WITHOUT_VARIABLES(Query$GetUnits);
POS_GQL_OPERATION(Query$GetDuplicateCode);
POS_GQL_OPERATION(Mutation$CreateVendor);
POS_GQL_OPERATION(Mutation$UpdateVendor);
POS_GQL_OPERATION(Mutation$DeleteVendor);
POS_GQL_OPERATION(Mutation$CreateUnit);
POS_GQL_OPERATION(Mutation$UpdateUnit);
POS_GQL_OPERATION(Mutation$DeleteUnit);

// The call routines: one request each, every failure inside the result. The unit list takes no
// options: it always sends the same request.
QCoro::Task<gql::Result<Query$GetVendors>> query$GetVendors(gql::Client& client, Options$Query$GetVendors options = {});
QCoro::Task<gql::Result<Query$GetUnits>> query$GetUnits(gql::Client& client);
QCoro::Task<gql::Result<Query$GetDuplicateCode>> query$GetDuplicateCode(gql::Client& client,
                                                                        Options$Query$GetDuplicateCode options);
QCoro::Task<gql::Result<Mutation$CreateVendor>> mutate$CreateVendor(gql::Client& client, Options$Mutation$CreateVendor options);
QCoro::Task<gql::Result<Mutation$UpdateVendor>> mutate$UpdateVendor(gql::Client& client, Options$Mutation$UpdateVendor options);
QCoro::Task<gql::Result<Mutation$DeleteVendor>> mutate$DeleteVendor(gql::Client& client, Options$Mutation$DeleteVendor options);
QCoro::Task<gql::Result<Mutation$CreateUnit>> mutate$CreateUnit(gql::Client& client, Options$Mutation$CreateUnit options);
QCoro::Task<gql::Result<Mutation$UpdateUnit>> mutate$UpdateUnit(gql::Client& client, Options$Mutation$UpdateUnit options);
QCoro::Task<gql::Result<Mutation$DeleteUnit>> mutate$DeleteUnit(gql::Client& client, Options$Mutation$DeleteUnit options);

}  // namespace pos::inventory
