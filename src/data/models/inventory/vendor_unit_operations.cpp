#include "data/models/inventory/vendor_unit_operations.h"

#include "data/models/inventory/graphql_engine.h"

namespace pos::inventory {

POS_GQL_LOCATION_RECORDS_BODY(Query$GetVendors$getAllVendors$location)
POS_GQL_RESULT_RECORD_BODY(Query$GetVendors$getAllVendors)
POS_GQL_RESULT_RECORD_BODY(Query$GetVendors)
POS_GQL_RESULT_RECORD_BODY(Query$GetUnits$getAllUnit)
POS_GQL_RESULT_RECORD_BODY(Query$GetUnits)
POS_GQL_RESULT_RECORD_BODY(Query$GetDuplicateCode$getDuplicateCode)
POS_GQL_RESULT_RECORD_BODY(Query$GetDuplicateCode)
POS_GQL_RESULT_RECORD_BODY(Mutation$CreateVendor)
POS_GQL_RESULT_RECORD_BODY(Mutation$UpdateVendor)
POS_GQL_RESULT_RECORD_BODY(Mutation$DeleteVendor)
POS_GQL_RESULT_RECORD_BODY(Mutation$CreateUnit)
POS_GQL_RESULT_RECORD_BODY(Mutation$UpdateUnit)
POS_GQL_RESULT_RECORD_BODY(Mutation$DeleteUnit)

Variables$Query$GetDuplicateCode duplicateCodeVariables(const QString& typedCode) {
    return Variables$Query$GetDuplicateCode({.id = typedCode.trimmed()});
}

std::optional<Input$CreateLocationDto> VendorRequestInput::location() const {
    if (!contains("location") || value("location").is_null()) return std::nullopt;
    return Input$CreateLocationDto(gql::storedForm, nested("location"));
}

void VendorRequestInput::putVendor(const VendorRequestArgs& args) {
    if (args.location)
        put("location", *args.location);
    else
        put("location", json::OJson(nullptr));
    put("name", args.name);
    put("phoneNumber", args.phoneNumber);
    put("code", args.code);
}

Input$UpdateVendorRequest::Input$UpdateVendorRequest(const Args& args) {
    putVendor(args);
    put("id", args.id);
}

Input$CreateUnitRequest::Input$CreateUnitRequest(const Args& args) {
    put("name", args.name);
    put("code", args.code);
}

Input$UpdateUnitRequest::Input$UpdateUnitRequest(const Args& args) {
    put("name", args.name);
    put("code", args.code);
    put("id", args.id);
}

namespace {
const QString kVendorUnitListQueries = QStringLiteral(":/inventory/graphql/queries/common_queries.graphql");
const QString kUnitCodeQuery = QStringLiteral(":/inventory/graphql/queries/get_units.graphql");
const QString kVendorMutations = QStringLiteral(":/inventory/graphql/mutations/vendor_mutations.graphql");
const QString kUnitMutations = QStringLiteral(":/inventory/graphql/mutations/unit_mutations.graphql");
}  // namespace

POS_GQL_OPERATION_WITHOUT_VARIABLES_BODY(Query$GetVendors, kVendorUnitListQueries, "GetVendors", query$GetVendors)
POS_GQL_OPERATION_BODY(Query$GetDuplicateCode, kUnitCodeQuery, "GetDuplicateCode", query$GetDuplicateCode)
POS_GQL_OPERATION_BODY(Mutation$CreateVendor, kVendorMutations, "CreateVendor", mutate$CreateVendor)
POS_GQL_OPERATION_BODY(Mutation$UpdateVendor, kVendorMutations, "UpdateVendor", mutate$UpdateVendor)
POS_GQL_OPERATION_BODY(Mutation$DeleteVendor, kVendorMutations, "DeleteVendor", mutate$DeleteVendor)
POS_GQL_OPERATION_BODY(Mutation$CreateUnit, kUnitMutations, "CreateUnit", mutate$CreateUnit)
POS_GQL_OPERATION_BODY(Mutation$UpdateUnit, kUnitMutations, "UpdateUnit", mutate$UpdateUnit)
POS_GQL_OPERATION_BODY(Mutation$DeleteUnit, kUnitMutations, "DeleteUnit", mutate$DeleteUnit)

const gql::Document& document$Query$GetUnits() {
    static const gql::Document d = gql::loadDocument(kVendorUnitListQueries, QStringLiteral("GetUnits"));
    return d;
}
Query$GetUnits _parserFn$Query$GetUnits(const json::OJson& data) { return Query$GetUnits::fromJson(data); }
Options$Query$GetUnits::Options$Query$GetUnits()
    : gql::OperationOptions<Query$GetUnits>{&document$Query$GetUnits(), gql::noVariables(), &_parserFn$Query$GetUnits} {}
QCoro::Task<gql::Result<Query$GetUnits>> query$GetUnits(gql::Client& client) {
    return gql::run<Query$GetUnits>(client, Options$Query$GetUnits());
}

}  // namespace pos::inventory
