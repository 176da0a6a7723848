// The master-data records: strict reading, every key written in field order, the address line
// and the synchronised-warehouse test.
#include "data/models/inventory/master_data.h"

#include "common/core/json.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using OJson = nlohmann::ordered_json;

json::Json masterJson(const char* text) { return json::parse(text); }

TEST(MasterDataRecords, DisplayAddressRunsFromTheStreetOutwardsAndSkipsUnnamedParts) {
    struct Case {
        const char* name;
        LocationModel location;
        const char* shown;
    };
    const LocationDataModel unnamedWard{.name = QString(), .value = QStringLiteral("w-1")};
    const Case cases[] = {
        {"city and country", {.country = LocationDataModel{.name = QStringLiteral("Vietnam")},
                              .city = LocationDataModel{.name = QStringLiteral("Hanoi")}},
         "Hanoi, Vietnam"},
        {"nothing", {}, ""},
        {"ward without a name", {.ward = unnamedWard, .address = QStringLiteral("12 Main St")}, "12 Main St"},
        {"every part", {.country = LocationDataModel{.name = QStringLiteral("C")},
                        .state = LocationDataModel{.name = QStringLiteral("S")},
                        .city = LocationDataModel{.name = QStringLiteral("Ci")},
                        .district = LocationDataModel{.name = QStringLiteral("D")},
                        .ward = LocationDataModel{.name = QStringLiteral("W"), .value = QStringLiteral("w")},
                        .address = QStringLiteral("1 Road"),
                        .postalCode = QStringLiteral("100000")},
         "1 Road, W, D, Ci, S, C"},
        {"empty address", {.country = LocationDataModel{.name = QStringLiteral("C")}, .address = QString()}, "C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocationModelExt::displayAddress(c.location), QString::fromUtf8(c.shown)) << c.name;
}

TEST(MasterDataRecords, SyncStatusIsTheOneWordInAnyCapitals) {
    const std::pair<std::optional<QString>, bool> cases[] = {
        {QStringLiteral("sync"), true},     {QStringLiteral("SYNC"), true},    {QStringLiteral("Sync"), true},
        {QStringLiteral("synced"), false},  {QStringLiteral("active"), false}, {std::nullopt, false},
    };
    for (const auto& [status, sync] : cases)
        EXPECT_EQ(WarehouseModelExt::isSyncStatus({.status = status}), sync) << status.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(MasterDataRecords, UnitTypeReadsOnlyItsTwoWireTexts) {
    EXPECT_EQ(UnitModel::fromJson(masterJson(R"({"type":"create_manual"})")).type, TypeUnitEnum::createManual);
    EXPECT_EQ(UnitModel::fromJson(masterJson(R"({"type":"default"})")).type, TypeUnitEnum::defaultValue);
    for (const char* bad : {R"({"type":"Create_manual"})", R"({"type":"manual"})", R"({"type":"DEFAULT"})", R"({"type":1})"})
        EXPECT_THROW(UnitModel::fromJson(masterJson(bad)), json::ReadError) << bad;
    const UnitModel none = UnitModel::fromJson(masterJson(R"({"id":"u","code":"kg"})"));
    EXPECT_FALSE(none.type.has_value());
    EXPECT_EQ(none.toJson().dump(),
              R"({"id":"u","name":null,"code":"kg","symbol":null,"type":null,"conversionFactor":null,"deletedAt":null,"canDelete":null})");
}

TEST(MasterDataRecords, IngredientDefaultsAndNumbersOfEitherKind) {
    const IngredientModel salt = IngredientModel::fromJson(masterJson(R"({"id":"i","costPerUnit":12})"));
    EXPECT_FALSE(salt.active);
    EXPECT_FALSE(salt.recipeMeasures.has_value());
    EXPECT_DOUBLE_EQ(*salt.costPerUnit, 12.0);
    const OJson written = salt.toJson();
    EXPECT_TRUE(written["recipeMeasures"].is_null());
    EXPECT_EQ(written["active"], false);
    EXPECT_EQ(written["costPerUnit"], 12.0);
    EXPECT_THROW(IngredientModel::fromJson(masterJson(R"({"costPerUnit":"12"})")), json::ReadError);
    EXPECT_THROW(IngredientModel::fromJson(masterJson(R"({"name":3})")), json::ReadError);
    // A measure whose unit has a foreign type fails the whole ingredient.
    EXPECT_THROW(IngredientModel::fromJson(masterJson(R"({"recipeMeasures":[{"measureUnit":{"type":"x"}}]})")), json::ReadError);

    const IngredientModel full = IngredientModel::fromJson(masterJson(
        R"({"id":"i","name":"Salt","purchaseMeasureCode":"kg","purchaseMeasureUnit":{"id":"u","name":"Kilogram","code":"kg"},
            "canDelete":true,"costPerUnit":2.5,"warningStock":3,"sku":"S-1","active":true,
            "recipeMeasures":[{"measureUnitCode":"g","ratio":1000,"measureUnit":{"code":"g"}}]})"));
    EXPECT_TRUE(full.active);
    ASSERT_TRUE(full.recipeMeasures.has_value());
    ASSERT_EQ(full.recipeMeasures->size(), 1u);
    EXPECT_DOUBLE_EQ(*full.recipeMeasures->at(0).ratio, 1000.0);
    EXPECT_EQ(IngredientModel::fromJson(json::toUnordered(full.toJson())), full);
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "purchaseMeasureCode", "purchaseMeasureUnit", "canDelete",
                                              "costPerUnit", "warningStock", "requestQuantity", "sku", "recipeMeasures",
                                              "active"}));
}

TEST(MasterDataRecords, WarehouseDeletionTimeIsParsedAndVendorsKeepTheirText) {
    const char* text = R"({"id":"w","deletedAt":"2024-03-01T08:30:00Z","location":{"city":{"name":"Hanoi","value":"hn"}}})";
    const WarehouseModel warehouse = WarehouseModel::fromJson(masterJson(text));
    ASSERT_TRUE(warehouse.deletedAt.has_value());
    EXPECT_EQ(warehouse.deletedAt->msecsSinceEpoch(), DateTime::utcOf(2024, 3, 1, 8, 30).msecsSinceEpoch());
    EXPECT_EQ(warehouse.toJson()["deletedAt"], "2024-03-01T08:30:00.000Z");
    EXPECT_EQ(warehouse.toJson()["location"]["city"]["value"], "hn");
    EXPECT_TRUE(warehouse.toJson()["location"]["ward"].is_null());
    const VendorModel vendor = VendorModel::fromJson(masterJson(text));
    EXPECT_EQ(vendor.toJson()["deletedAt"], "2024-03-01T08:30:00Z");
    EXPECT_THROW(WarehouseModel::fromJson(masterJson(R"({"deletedAt":"yesterday"})")), json::ReadError);
    EXPECT_THROW(WarehouseModel::fromJson(masterJson(R"({"location":"Hanoi"})")), json::ReadError);
    EXPECT_EQ(WarehouseModel::fromJson(masterJson(R"({"location":null,"status":null})")), WarehouseModel{});
}

TEST(MasterDataRecords, IngredientPageWritesItsRowsAndTotal) {
    const IngredientListModel page{.data = {IngredientModel{.id = QStringLiteral("a")}, IngredientModel{.id = QStringLiteral("b")}},
                                   .total = 57};
    const OJson written = page.toJson();
    ASSERT_EQ(written["data"].size(), 2u);
    EXPECT_EQ(written["data"][1]["id"], "b");
    EXPECT_EQ(written["total"], 57);
    EXPECT_TRUE(IngredientListModel::empty().data.empty());
    EXPECT_EQ(IngredientListModel::empty().total, 0);
    EXPECT_TRUE(WarehouseListResult::empty().hasReachMax);
    EXPECT_EQ(WarehouseListResult::empty().total, 0);
}

}  // namespace
}  // namespace pos::inventory
