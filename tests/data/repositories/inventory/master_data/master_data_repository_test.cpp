// The master-data repositories against the demo inventory service: the whole lists (a unit of a
// foreign kind fails the list, which stays a failure and not an empty list), the warehouse and
// ingredient pages with their end flags, the duplicate checks, the saves with what they send
// (the location's parts, a vendor without a location, the warehouse's status), a false answer
// and a failed request.
#include "data/models/inventory/warehouse_operations.h"
#include "data/remote/inventory/demo_inventory.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using OJson = nlohmann::ordered_json;
using test::await;

class MasterDataRepositories : public ::testing::Test {
protected:
    static void TearDownTestSuite() {
        delete service;
        delete backoffice;
        service = nullptr;
        backoffice = nullptr;
    }
    void SetUp() override {
        if (!service) {
            backoffice = new test::DemoBackoffice();
            service = new test::DemoInventory();
        }
        ASSERT_TRUE(backoffice->running());
        ASSERT_TRUE(service->running());
        service->reset();
        useUser(QStringLiteral("user-manager"), QStringLiteral("shop-hcm"), QStringLiteral("tenant-demo"));
        InventoryClientOptions o;
        o.endpoint = service->endpoint();
        o.readAccessToken = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::as_const(token); };
        o.readTenantId = [this] { return tenant; };
        client = std::make_shared<InventoryGraphQLClient>(std::move(o));
        lists = std::make_unique<InventoryRepositoryImpl>(client);
        ingredients = std::make_unique<IngredientRepositoryImpl>(client);
        warehouses = std::make_unique<WarehouseRepositoryImpl>(client);
        vendors = std::make_unique<VendorRepositoryImpl>(client);
        units = std::make_unique<UnitRepositoryImpl>(client);
    }
    void useUser(const QString& user, const QString& shop, const QString& tenantId) {
        token = backoffice->token(user, shop);
        tenant = tenantId;
    }
    OJson lastBody() { return OJson::parse(service->lastRequest().value("body", std::string("{}"))); }
    void fault(const char* operation, const char* kind, OJson body = nullptr) {
        nlohmann::json f = {{"operationName", operation}, {"kind", kind}, {"times", 1}};
        if (!body.is_null()) f["body"] = nlohmann::json::parse(body.dump());
        service->fault(f);
    }

    static inline test::DemoBackoffice* backoffice = nullptr;
    static inline test::DemoInventory* service = nullptr;
    std::optional<QString> token;
    QString tenant;
    std::shared_ptr<InventoryGraphQLClient> client;
    std::unique_ptr<InventoryRepositoryImpl> lists;
    std::unique_ptr<IngredientRepositoryImpl> ingredients;
    std::unique_ptr<WarehouseRepositoryImpl> warehouses;
    std::unique_ptr<VendorRepositoryImpl> vendors;
    std::unique_ptr<UnitRepositoryImpl> units;
};

TEST_F(MasterDataRepositories, WholeListsReadTheirRecordsAndAFailureIsNotAnEmptyList) {
    const auto vendorList = await(lists->getAllVendors());
    ASSERT_FALSE(vendorList.failed()) << vendorList.failure->toStdString();
    ASSERT_EQ(vendorList.value->size(), 3u);
    EXPECT_EQ(vendorList.value->at(0).id, QStringLiteral("vendor-dairy"));
    EXPECT_TRUE(vendorList.value->at(0).location.has_value());
    const auto warehouseList = await(lists->getAllWarehouses());
    ASSERT_FALSE(warehouseList.failed());
    ASSERT_FALSE(warehouseList.value->empty());
    for (const auto& w : *warehouseList.value) {
        EXPECT_FALSE(w.status.has_value()) << "the whole list asks for no status";
        EXPECT_FALSE(WarehouseModelExt::isSyncStatus(w));
    }
    const auto unitList = await(lists->getAllUnits());
    ASSERT_FALSE(unitList.failed()) << unitList.failure->toStdString();
    EXPECT_EQ(unitList.value->size(), 8u);
    // A unit of a kind that is neither "default" nor "create_manual" fails the list.
    fault("GetUnits", "answer",
          {{"data", {{"getAllUnit", {{{"id", "unit-tbsp"}, {"name", "Tablespoon"}, {"code", "tbsp"}, {"type", "imported"},
                                       {"canDelete", true}, {"__typename", "GetAllUnitResult"}}}}}}});
    const auto oddUnits = await(lists->getAllUnits());
    EXPECT_TRUE(oddUnits.failed());
    EXPECT_FALSE(oddUnits.value.has_value());

    useUser(QStringLiteral("user-second-manager"), QStringLiteral("shop-nyc"), QStringLiteral("tenant-second"));
    const auto secondUnits = await(lists->getAllUnits());
    ASSERT_FALSE(secondUnits.failed()) << secondUnits.failure->toStdString();
    EXPECT_EQ(secondUnits.value->size(), 6u);
    const auto noVendors = await(lists->getAllVendors());
    EXPECT_FALSE(noVendors.failed()) << "an empty answer is not a failure";
    EXPECT_TRUE(noVendors.value->empty());

    fault("GetVendors", "errors");
    const auto failed = await(lists->getAllVendors());
    EXPECT_TRUE(failed.failed());
    EXPECT_FALSE(failed.value.has_value());
    fault("GetWarehouses", "empty");
    EXPECT_TRUE(await(lists->getAllWarehouses()).failed()) << "no data is a failure too";
}

TEST_F(MasterDataRepositories, WarehousePagesSetTheirEndFlagOnlyFromRows) {
    const auto first = await(warehouses->getWarehouses(std::nullopt, 1, 0));
    ASSERT_FALSE(first.failed()) << first.failure->toStdString();
    const OJson vars = lastBody()["variables"];
    EXPECT_EQ(vars.dump(), R"({"start":0,"limit":1,"sort":"name:asc"})") << "no filter when none is given";
    const qint64 total = first.value->total;
    ASSERT_GT(total, 1);
    EXPECT_EQ(first.value->warehouses.size(), 1u);
    EXPECT_FALSE(first.value->hasReachMax);
    EXPECT_TRUE(first.value->warehouses.at(0).status.has_value());

    const auto last = await(warehouses->getWarehouses(std::nullopt, 1, total - 1));
    ASSERT_FALSE(last.failed());
    EXPECT_EQ(last.value->warehouses.size(), 1u);
    EXPECT_TRUE(last.value->hasReachMax);
    const auto beyond = await(warehouses->getWarehouses(std::nullopt, 2, total + 10));
    ASSERT_FALSE(beyond.failed());
    EXPECT_TRUE(beyond.value->warehouses.empty());
    EXPECT_TRUE(beyond.value->hasReachMax) << "an empty page is the end";

    const auto searched = await(warehouses->getWarehouses(QStringLiteral("main"), 10, 0));
    ASSERT_FALSE(searched.failed());
    EXPECT_EQ(lastBody()["variables"]["filter"], "main");

    fault("GetWarehousesPaginated", "errors");
    const auto failed = await(warehouses->getWarehouses(std::nullopt, 10, 0));
    EXPECT_TRUE(failed.failed());
    EXPECT_FALSE(failed.value.has_value()) << "a failed page says nothing of an end";
}

TEST_F(MasterDataRepositories, IngredientPagesAndTheDuplicateChecks) {
    const auto page = await(ingredients->getIngredients(2, 0));
    ASSERT_FALSE(page.failed()) << page.failure->toStdString();
    EXPECT_EQ(lastBody()["variables"].dump(), R"({"start":0,"limit":2})");
    EXPECT_LE(page.value->data.size(), 2u);
    EXPECT_GE(page.value->total, qint64(page.value->data.size()));
    ASSERT_FALSE(page.value->data.empty());
    const IngredientModel& first = page.value->data.front();
    EXPECT_FALSE(first.requestQuantity.has_value());
    ASSERT_TRUE(first.recipeMeasures.has_value());
    for (const auto& m : *first.recipeMeasures) EXPECT_FALSE(m.ingredientId.has_value());

    const QString sku = first.sku.value_or(QString());
    ASSERT_FALSE(sku.isEmpty());
    const auto used = await(ingredients->isDuplicateSku(sku));
    ASSERT_FALSE(used.failed());
    EXPECT_TRUE(*used.value);
    const auto free = await(ingredients->isDuplicateSku(QStringLiteral("NO-SUCH-SKU-1")));
    ASSERT_FALSE(free.failed());
    EXPECT_FALSE(*free.value);
    fault("GetDuplicateSku", "errors");
    const auto unknown = await(ingredients->isDuplicateSku(QStringLiteral("NO-SUCH-SKU-2")));
    EXPECT_TRUE(unknown.failed()) << "a failed check is not a free SKU";

    const auto unitCode = await(units->isDuplicateCode(QStringLiteral("kg")));
    ASSERT_FALSE(unitCode.failed());
    EXPECT_TRUE(*unitCode.value);
    EXPECT_EQ(lastBody()["variables"].dump(), R"({"id":"kg"})");
    fault("GetDuplicateCode", "errors");
    EXPECT_TRUE(await(units->isDuplicateCode(QStringLiteral("zz"))).failed());

    fault("GetIngredients", "errors");
    const auto failed = await(ingredients->getIngredients(10, 0, QStringLiteral("salt")));
    EXPECT_TRUE(failed.failed());
    EXPECT_EQ(lastBody()["variables"]["filter"], "salt");
}

TEST_F(MasterDataRepositories, SavesSendTheRecordAndSucceedOnlyOnTrue) {
    const LocationModel location{.country = LocationDataModel{.name = QStringLiteral("Vietnam"), .value = QStringLiteral("VN")},
                                 .city = LocationDataModel{.name = QStringLiteral("Hanoi"), .value = QString()},
                                 .district = LocationDataModel{.name = QString(), .value = QString()},
                                 .ward = LocationDataModel{.name = QString(), .value = QStringLiteral("w-1")},
                                 .address = QStringLiteral("1 Road")};
    const WarehouseModel warehouse{.name = QStringLiteral("Cold room"),
                                   .phoneNumber = QStringLiteral("0900"),
                                   .type = QStringLiteral("cold"),
                                   .location = location};
    ASSERT_TRUE(await(warehouses->createWarehouse(warehouse)));
    const OJson request = lastBody()["variables"]["request"];
    EXPECT_EQ(request["status"], "active") << "a warehouse without a status is active";
    EXPECT_FALSE(request.contains("type"));
    EXPECT_FALSE(request.contains("code")) << "an absent code is left out";
    EXPECT_FALSE(request.contains("postalCode"));
    EXPECT_EQ(request["location"].dump(),
              R"({"country":{"value":"VN","name":"Vietnam"},"city":{"value":"","name":"Hanoi"},"ward":{"value":"w-1","name":""},"address":"1 Road"})");

    // A vendor without a location sends only an empty country; an empty code is sent.
    ASSERT_TRUE(await(vendors->createVendor(
        {.name = QStringLiteral("Fresh farm"), .code = QString(), .phoneNumber = QStringLiteral("0911")})));
    const OJson vendorRequest = lastBody()["variables"]["request"];
    EXPECT_EQ(vendorRequest["location"].dump(), R"({"country":{"value":""}})");
    EXPECT_EQ(vendorRequest["code"], "");
    // Refused by the back end (no phone number, sent as ""): not saved.
    EXPECT_FALSE(await(vendors->createVendor({.name = QStringLiteral("No phone")})));
    EXPECT_EQ(lastBody()["variables"]["request"]["phoneNumber"], "");

    ASSERT_TRUE(await(units->createUnit({.name = QStringLiteral("Jar"), .code = QStringLiteral("jar"),
                                         .symbol = QStringLiteral("j"), .type = TypeUnitEnum::createManual})));
    EXPECT_EQ(lastBody()["variables"]["request"].dump(), R"({"name":"Jar","code":"jar"})");
    EXPECT_FALSE(await(units->createUnit({.name = QStringLiteral("Kilo again"), .code = QStringLiteral("kg")})))
        << "a code in use is refused";

    // The back end answers false without an error: not saved.
    fault("UpdateVendor", "answer", OJson{{"data", {{"updateVendor", false}, {"__typename", "Mutation"}}}});
    EXPECT_FALSE(await(vendors->updateVendor({.id = QStringLiteral("vendor-dairy"), .name = QStringLiteral("Dairy")})));
    fault("DeleteUnit", "answer", OJson{{"data", {{"deleteUnit", false}, {"__typename", "Mutation"}}}});
    EXPECT_FALSE(await(units->deleteUnit(QStringLiteral("u-cup"))));
    fault("SyncWarehouse", "answer", OJson{{"data", {{"syncWarehouse", false}, {"__typename", "Query"}}}});
    EXPECT_FALSE(await(warehouses->syncWarehouses()));
    EXPECT_TRUE(await(warehouses->syncWarehouses()));
    fault("DeleteWarehouse", "errors");
    EXPECT_FALSE(await(warehouses->deleteWarehouse(QStringLiteral("wh-bar"))));
    EXPECT_TRUE(await(warehouses->deleteWarehouse(QStringLiteral("wh-bar"))));
}

TEST(MasterDataLocation, PartsWithoutValueOrNameAreLeftOutAndTheCountryIsAlwaysSent) {
    struct Case {
        const char* name;
        std::optional<LocationModel> location;
        const char* sent;
    };
    const Case cases[] = {
        {"none", std::nullopt, R"({"country":{"value":""}})"},
        {"empty ward", LocationModel{.ward = LocationDataModel{.name = QString(), .value = QString()}}, R"({"country":{"value":""}})"},
        {"ward with a name only", LocationModel{.ward = LocationDataModel{.name = QStringLiteral("Ward 1")}},
         R"({"country":{"value":""},"ward":{"value":"","name":"Ward 1"}})"},
        {"value without a name", LocationModel{.state = LocationDataModel{.value = QStringLiteral("s")}},
         R"({"country":{"value":""},"state":{"value":"s"}})"},
        {"empty texts kept", LocationModel{.address = QString(), .postalCode = QString()},
         R"({"country":{"value":""},"address":"","postalCode":""})"},
    };
    for (const auto& c : cases) EXPECT_EQ(toLocationInput(c.location).toJson().dump(), c.sent) << c.name;
}

}  // namespace
}  // namespace pos::inventory
