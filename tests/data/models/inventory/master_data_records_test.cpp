// The warehouse, vendor and unit inputs as written (the location input they share among them),
// and the reading of their records: locations, deletion times, unit types and codes.
#include "data/models/inventory/vendor_unit_operations.h"

#include "common/core/json_library.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using OJson = nlohmann::ordered_json;

Input$CreateLocationData masterDataPlace(const char* value, std::optional<QString> name = std::nullopt) {
    return Input$CreateLocationData({.value = QString::fromUtf8(value), .name = std::move(name)});
}

TEST(LocationInputs, PlacesWriteValueFirstAndOnlyTheGivenKeys) {
    struct Case {
        const char* what;
        Input$CreateLocationDto input;
        const char* written;
    };
    Input$CreateLocationDto::Args full;
    full.country = masterDataPlace("VN", QStringLiteral("Viet Nam"));
    full.state = masterDataPlace("79");
    full.ward = masterDataPlace("26734", QStringLiteral("Ben Nghe"));
    full.address = QStringLiteral("12 Le Loi");
    full.postalCode = QStringLiteral("700000");
    const Case cases[] = {
        {"only a country", Input$CreateLocationDto({.country = masterDataPlace("VN")}), R"({"country":{"value":"VN"}})"},
        {"every key given", Input$CreateLocationDto(full),
         R"({"country":{"value":"VN","name":"Viet Nam"},"state":{"value":"79"},"ward":{"value":"26734","name":"Ben Nghe"},"address":"12 Le Loi","postalCode":"700000"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.input.toJson().dump(), c.written);
    }
    EXPECT_EQ(masterDataPlace("VN").toJson().dump(), R"({"value":"VN"})");
    const Input$CreateLocationDto read(full);
    EXPECT_EQ(read.country().name(), QStringLiteral("Viet Nam"));
    EXPECT_FALSE(read.city().has_value());
    EXPECT_EQ(read.ward()->value(), QStringLiteral("26734"));
}

TEST(LocationInputs, TheFormsLocationAlwaysHasACountryAndNoBlankPlaceOrName) {
    struct Case {
        const char* what;
        LocationTexts texts;
        const char* written;
    };
    LocationTexts named;
    named.country = {QStringLiteral("Viet Nam"), QStringLiteral("VN")};
    named.state = {QStringLiteral(""), QStringLiteral("79")};  // a value without a name
    named.city = {QStringLiteral("  "), QStringLiteral("")};   // a blank name and no value: left out
    named.district = {QStringLiteral("District 1"), QStringLiteral("")};
    named.address = QStringLiteral("12 Le Loi");
    const Case cases[] = {
        {"no location at all", LocationTexts{}, R"({"country":{"value":""}})"},
        {"places with and without names", named,
         R"({"country":{"value":"VN","name":"Viet Nam"},"state":{"value":"79"},"district":{"value":"","name":"District 1"},"address":"12 Le Loi"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(locationRequest(c.texts).toJson().dump(), c.written);
    }
}

TEST(WarehouseInputs, SchemaOrderTheIdLastAndAnAbsentCodeEqualToANullOne) {
    WarehouseRequestArgs base;
    base.name = QStringLiteral("Bar");
    base.phoneNumber = QStringLiteral("0281000002");
    base.status = QStringLiteral("active");
    base.location = locationRequest({});
    WarehouseRequestArgs nullCode = base;
    nullCode.code = std::nullopt;
    const Input$CreateWarehouseRequest without(base);
    const Input$CreateWarehouseRequest withNull(nullCode);
    EXPECT_EQ(without, withNull);
    EXPECT_EQ(without.hash(), withNull.hash());
    EXPECT_EQ(without.toJson().dump(), withNull.toJson().dump());
    EXPECT_EQ(without.toJson().dump(),
              R"({"name":"Bar","phoneNumber":"0281000002","status":"active","location":{"country":{"value":""}}})");
    EXPECT_FALSE(without.contains("code"));
    WarehouseRequestArgs coded = base;
    coded.code = QStringLiteral("WH02");
    EXPECT_NE(Input$CreateWarehouseRequest(coded), without);
    EXPECT_NE(Input$CreateWarehouseRequest(coded).hash(), without.hash());

    Input$UpdateWarehouseRequest::Args update;
    static_cast<WarehouseRequestArgs&>(update) = coded;
    update.id = QStringLiteral("wh-bar");
    const Input$UpdateWarehouseRequest edited(update);
    EXPECT_EQ(
        edited.toJson().dump(),
        R"({"name":"Bar","phoneNumber":"0281000002","status":"active","code":"WH02","location":{"country":{"value":""}},"id":"wh-bar"})");
    EXPECT_EQ(edited.location()->country().value(), QString());
    EXPECT_EQ(Variables$Mutation$UpdateWarehouse({.request = edited}).request(), edited);
    EXPECT_EQ(Variables$Mutation$DeleteWarehouse({.id = QStringLiteral("wh-bar")}).toJson().dump(), R"({"id":"wh-bar"})");
}

TEST(WarehouseInputs, TheListsPageVariables) {
    struct Case {
        const char* what;
        qint64 start;
        const char* search;
        const char* written;
    };
    const Case cases[] = {
        {"no search", 0, "", R"({"start":0,"limit":10,"sort":"name:asc"})"},
        {"third page, search in lower case", 20, "Main KITCHEN",
         R"({"start":20,"limit":10,"sort":"name:asc","filter":"main kitchen"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Variables$Query$GetWarehousesPaginated::listPage(c.start, QString::fromUtf8(c.search)).toJson().dump(),
                  c.written);
    }
}

TEST(VendorAndUnitInputs, VendorsAlwaysCarryALocationUnitsNameCodeId) {
    VendorRequestArgs noLocation;
    noLocation.name = QStringLiteral("Dairy");
    noLocation.phoneNumber = QStringLiteral("1");
    EXPECT_EQ(Input$CreateVendorRequest(noLocation).toJson().dump(), R"({"location":null,"name":"Dairy","phoneNumber":"1"})");
    EXPECT_FALSE(Input$CreateVendorRequest(noLocation).location().has_value());
    Input$UpdateVendorRequest::Args update;
    update.location = locationRequest({});
    update.name = QStringLiteral("Dairy");
    update.phoneNumber = QStringLiteral("1");
    update.code = QStringLiteral("V01");
    update.id = QStringLiteral("vendor-dairy");
    EXPECT_EQ(Input$UpdateVendorRequest(update).toJson().dump(),
              R"({"location":{"country":{"value":""}},"name":"Dairy","phoneNumber":"1","code":"V01","id":"vendor-dairy"})");
    EXPECT_EQ(Input$UpdateUnitRequest({.name = QStringLiteral("Cup"), .code = QStringLiteral("cup"), .id = QStringLiteral("u")})
                  .toJson()
                  .dump(),
              R"({"name":"Cup","code":"cup","id":"u"})");
    EXPECT_EQ(duplicateCodeVariables(QStringLiteral("  cup ")).toJson().dump(), R"({"id":"cup"})");
}

OJson masterDataPlaceJson(const char* name, const char* value) {
    return {{"name", name}, {"value", value}, {"__typename", "LocationData"}};
}

OJson masterDataWarehouse() {
    return {{"id", "wh-main"},
            {"name", "Main kitchen"},
            {"code", nullptr},
            {"phoneNumber", "0281000001"},
            {"deletedAt", "2026-06-30T17:00:00.000Z"},
            {"location",
             {{"country", masterDataPlaceJson("Viet Nam", "VN")},
              {"state", nullptr},
              {"city", nullptr},
              {"district", masterDataPlaceJson("District 1", "760")},
              {"address", "12 Le Loi"},
              {"postalCode", nullptr},
              {"__typename", "Location"}}},
            {"__typename", "Warehouse"}};
}

TEST(MasterDataRecords, LocationsAndDeletionTimesReadAndWriteBack) {
    const auto read = Query$GetWarehouses$getAllWarehouses::fromJson(masterDataWarehouse());
    ASSERT_TRUE(read.location.has_value());
    EXPECT_FALSE(read.location->ward.has_value());  // a missing key reads as no value
    EXPECT_EQ(read.location->district->name, QStringLiteral("District 1"));
    const auto written = read.toJson();
    EXPECT_TRUE(written["location"]["ward"].is_null());
    EXPECT_TRUE(written["code"].is_null());
    EXPECT_EQ(written["deletedAt"], "2026-06-30T17:00:00.000Z");
    EXPECT_EQ(DateTime::parse(QString::fromStdString(written["deletedAt"].get<std::string>())), read.deletedAt);
    EXPECT_EQ(Query$GetWarehouses$getAllWarehouses::fromJson(written), read);

    OJson bare = masterDataWarehouse();
    bare["location"] = nullptr;
    bare["deletedAt"] = nullptr;
    const auto noLocation = Query$GetWarehouses$getAllWarehouses::fromJson(bare).toJson();
    EXPECT_TRUE(noLocation.contains("location") && noLocation["location"].is_null());
    EXPECT_TRUE(noLocation["deletedAt"].is_null());

    // The vendor records have the same shape.
    const auto vendor = Query$GetVendors$getAllVendors::fromJson(masterDataWarehouse());
    EXPECT_EQ(vendor.toJson().dump(), written.dump());
}

TEST(MasterDataRecords, WhatFailsAWholeList) {
    const OJson unit = {{"id", "unit-kg"},   {"name", "Kilogram"}, {"code", "kg"},
                        {"type", "default"}, {"canDelete", false}, {"__typename", "Unit"}};
    struct Case {
        const char* what;
        const char* root;
        OJson element;
        bool fails;
    };
    OJson noCode = unit;
    noCode.erase("code");
    OJson oddType = unit;
    oddType["type"] = "imported";
    oddType.erase("canDelete");
    OJson vendorWithoutCode = masterDataWarehouse();
    vendorWithoutCode.erase("code");
    OJson badDeletedAt = masterDataWarehouse();
    badDeletedAt["deletedAt"] = "yesterday";
    OJson noPhone = masterDataWarehouse();
    noPhone["phoneNumber"] = nullptr;
    const Case cases[] = {
        {"a unit without code", "getAllUnit", noCode, true},
        {"a unit of another type and no canDelete", "getAllUnit", oddType, false},
        {"a vendor without code", "getAllVendors", vendorWithoutCode, false},
        {"a vendor whose deletedAt is no date-time", "getAllVendors", badDeletedAt, true},
        {"a warehouse without phone number", "getAllWarehouses", noPhone, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OJson data = {{c.root, OJson::array({c.element})}, {"__typename", "Query"}};
        const auto read = [&] {
            if (std::string_view(c.root) == "getAllUnit") return Query$GetUnits::fromJson(data).toJson();
            if (std::string_view(c.root) == "getAllVendors") return Query$GetVendors::fromJson(data).toJson();
            return Query$GetWarehouses::fromJson(data).toJson();
        };
        if (c.fails)
            EXPECT_THROW(read(), json::ReadError);
        else
            EXPECT_NO_THROW(read());
    }
    const auto odd = Query$GetUnits$getAllUnit::fromJson(oddType);
    EXPECT_EQ(odd.type, QStringLiteral("imported"));
    EXPECT_FALSE(odd.canDelete.has_value());
    for (const OJson& broken : {OJson{{"__typename", "Query"}}, OJson{{"getAllWarehouses", nullptr}, {"__typename", "Query"}}}) {
        EXPECT_THROW(Query$GetWarehouses::fromJson(broken), json::ReadError);
    }
    EXPECT_TRUE(
        Query$GetWarehouses::fromJson({{"getAllWarehouses", OJson::array()}, {"__typename", "Query"}}).getAllWarehouses.empty());
}

}  // namespace
}  // namespace pos::inventory
