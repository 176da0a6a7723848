// The warehouse, vendor and unit operations on the wire, against the demo inventory service: the
// lists and the warehouse page, each one's road from creation to deletion, the unit code check,
// and the answers that make a whole list unreadable.
#include "data/models/inventory/graphql_call_shape.h"
#include "data/models/inventory/vendor_unit_operations.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using OJson = nlohmann::ordered_json;
using test::await;

class MasterDataWire : public test::DemoInventoryWire {
protected:

    std::vector<Query$GetWarehouses$getAllWarehouses> warehouses() {
        const auto r = await(query$GetWarehouses(*client));
        EXPECT_FALSE(r.hasException());
        return r.hasException() ? std::vector<Query$GetWarehouses$getAllWarehouses>{} : r.parsedData()->getAllWarehouses;
    }
    std::optional<Query$GetWarehouses$getAllWarehouses> warehouseNamed(const QString& name) {
        for (const auto& w : warehouses())
            if (w.name == name) return w;
        return std::nullopt;
    }
    std::vector<Query$GetUnits$getAllUnit> units() {
        const auto r = await(query$GetUnits(*client));
        EXPECT_FALSE(r.hasException());
        return r.hasException() ? std::vector<Query$GetUnits$getAllUnit>{} : r.parsedData()->getAllUnit;
    }
    std::optional<Query$GetUnits$getAllUnit> unitCoded(const QString& code) {
        for (const auto& u : units())
            if (u.code == code) return u;
        return std::nullopt;
    }
    std::optional<Query$GetVendors$getAllVendors> vendorNamed(const QString& name) {
        const auto r = await(query$GetVendors(*client));
        if (r.hasException()) return std::nullopt;
        for (const auto& v : r.parsedData()->getAllVendors)
            if (v.name == name) return v;
        return std::nullopt;
    }

};

TEST_F(MasterDataWire, TheWarehouseListWithAndWithoutLocationAndDeletion) {
    const auto list = warehouses();
    EXPECT_EQ(lastBody()["operationName"], "GetWarehouses");
    EXPECT_EQ(lastBody()["query"].get<std::string>(), document$Query$GetWarehouses().text.toStdString());
    EXPECT_EQ(lastBody()["variables"], OJson::object());
    ASSERT_EQ(list.size(), 3u);
    const auto& main = list[0];
    ASSERT_TRUE(main.location.has_value());
    EXPECT_EQ(main.location->country->name, QStringLiteral("Viet Nam"));
    EXPECT_EQ(main.location->district->value, QStringLiteral("760"));
    EXPECT_FALSE(main.location->city.has_value());
    EXPECT_FALSE(main.deletedAt.has_value());
    EXPECT_FALSE(list[1].location.has_value());
    EXPECT_TRUE(list[1].toJson()["location"].is_null());
    ASSERT_TRUE(list[2].deletedAt.has_value());
    EXPECT_EQ(list[2].toJson()["deletedAt"], "2026-06-30T17:00:00.000Z");
    EXPECT_EQ(keysOf(main.toJson()),
              (std::vector<std::string>{"id", "name", "code", "phoneNumber", "deletedAt", "location", "__typename"}));
}

TEST_F(MasterDataWire, ThePageSendsTenByNameAndOnlyAGivenSearch) {
    struct Case {
        const char* what;
        Variables$Query$GetWarehousesPaginated vars;
        std::vector<std::string> keys;
        std::vector<QString> names;
        qint64 total;
    };
    const Case cases[] = {
        {"no search",
         Variables$Query$GetWarehousesPaginated::listPage(0, QString()),
         {"start", "limit", "sort"},
         {QStringLiteral("Bar"), QStringLiteral("Main kitchen")},
         2},
        {"a search in capitals",
         Variables$Query$GetWarehousesPaginated::listPage(0, QStringLiteral("KITCHEN")),
         {"start", "limit", "sort", "filter"},
         {QStringLiteral("Main kitchen")},
         1},
        {"past the end", Variables$Query$GetWarehousesPaginated::listPage(10, QString()), {"start", "limit", "sort"}, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = await(query$GetWarehousesPaginated(*client, Options$Query$GetWarehousesPaginated(c.vars)));
        ASSERT_FALSE(r.hasException()) << r.exception()->toString().toStdString();
        EXPECT_EQ(keysOf(lastBody()["variables"]), c.keys);
        EXPECT_EQ(lastBody()["variables"]["limit"], 10);
        EXPECT_EQ(lastBody()["variables"]["sort"], "name:asc");
        const auto& page = r.parsedData()->getWarehouses;
        EXPECT_EQ(page.total, c.total);
        std::vector<QString> names;
        for (const auto& w : page.data) names.push_back(w.name);
        EXPECT_EQ(names, c.names);
    }
    const auto r = await(query$GetWarehousesPaginated(
        *client, Options$Query$GetWarehousesPaginated(Variables$Query$GetWarehousesPaginated::listPage(0, QString()))));
    const auto& bar = r.parsedData()->getWarehouses.data[0];
    EXPECT_EQ(bar.status, QStringLiteral("active"));
    EXPECT_EQ(bar.type, QStringLiteral("store"));
    EXPECT_FALSE(bar.location.has_value());
}

TEST_F(MasterDataWire, AWarehouseFromCreationThroughSyncToDeletion) {
    WarehouseRequestArgs args;
    args.name = QStringLiteral("Cold room");
    args.phoneNumber = QStringLiteral("0281000010");
    args.status = QStringLiteral("active");
    LocationTexts texts;
    texts.country = {QStringLiteral("Viet Nam"), QStringLiteral("VN")};
    texts.ward = {QString(), QStringLiteral("26734")};
    args.location = locationRequest(texts);
    const auto created = await(mutate$CreateWarehouse(
        *client,
        Options$Mutation$CreateWarehouse(Variables$Mutation$CreateWarehouse({.request = Input$CreateWarehouseRequest(args)}))));
    ASSERT_FALSE(created.hasException()) << created.exception()->toString().toStdString();
    EXPECT_TRUE(created.parsedData()->createWarehouse);
    EXPECT_EQ(
        lastBody()["variables"].dump(),
        R"({"request":{"name":"Cold room","phoneNumber":"0281000010","status":"active","location":{"country":{"value":"VN","name":"Viet Nam"},"ward":{"value":"26734"}}}})");
    auto cold = warehouseNamed(QStringLiteral("Cold room"));
    ASSERT_TRUE(cold && cold->id && cold->location);
    EXPECT_FALSE(cold->code.has_value());
    EXPECT_FALSE(cold->location->ward->name.has_value());

    Input$UpdateWarehouseRequest::Args edit;
    static_cast<WarehouseRequestArgs&>(edit) = args;
    edit.code = QStringLiteral("WH01");  // the main kitchen's code
    edit.status = QStringLiteral("inactive");
    edit.id = *cold->id;
    const auto update = [&] {
        return await(mutate$UpdateWarehouse(*client, Options$Mutation$UpdateWarehouse(Variables$Mutation$UpdateWarehouse(
                                                         {.request = Input$UpdateWarehouseRequest(edit)}))));
    };
    const auto refused = update();
    ASSERT_TRUE(refused.hasException());
    EXPECT_EQ(refused.exception()->code(), QStringLiteral("DUPLICATE_CODE"));
    edit.code = QStringLiteral("WH10");
    const auto updated = update();
    ASSERT_FALSE(updated.hasException());
    EXPECT_EQ(keysOf(lastBody()["variables"]["request"]),
              (std::vector<std::string>{"name", "phoneNumber", "status", "code", "location", "id"}));
    EXPECT_EQ(warehouseNamed(QStringLiteral("Cold room"))->code, QStringLiteral("WH10"));

    const auto synced = await(query$SyncWarehouse(*client, Options$Query$SyncWarehouse()));
    ASSERT_FALSE(synced.hasException());
    EXPECT_TRUE(synced.parsedData()->syncWarehouse);
    EXPECT_EQ(lastBody()["variables"], OJson::object());
    const auto page = await(query$GetWarehousesPaginated(
        *client,
        Options$Query$GetWarehousesPaginated(Variables$Query$GetWarehousesPaginated::listPage(0, QStringLiteral("airport")))));
    ASSERT_EQ(page.parsedData()->getWarehouses.data.size(), 1u);
    EXPECT_EQ(page.parsedData()->getWarehouses.data[0].status.toLower(), QStringLiteral("sync"));

    const auto remove = [&](const QString& id) {
        return await(
            mutate$DeleteWarehouse(*client, Options$Mutation$DeleteWarehouse(Variables$Mutation$DeleteWarehouse({.id = id}))));
    };
    const auto deleted = remove(*cold->id);
    ASSERT_FALSE(deleted.hasException());
    EXPECT_TRUE(deleted.parsedData()->deleteWarehouse);
    EXPECT_TRUE(warehouseNamed(QStringLiteral("Cold room"))->deletedAt.has_value());
    EXPECT_FALSE(remove(*cold->id).parsedData()->deleteWarehouse);  // already deleted
    EXPECT_FALSE(remove(QStringLiteral("wh-none")).parsedData()->deleteWarehouse);
}

TEST_F(MasterDataWire, AVendorWithoutLocationOrCodeAndItsEdits) {
    const auto listed = vendorNamed(QStringLiteral("Highland Roasters"));
    ASSERT_TRUE(listed.has_value());
    EXPECT_FALSE(listed->code.has_value());  // a vendor may lack a code
    EXPECT_FALSE(listed->location.has_value());
    EXPECT_TRUE(vendorNamed(QStringLiteral("Fresh Farm Dairy"))->location->state.has_value());
    EXPECT_TRUE(vendorNamed(QStringLiteral("Closed sugar mill"))->deletedAt.has_value());

    VendorRequestArgs args;
    args.name = QStringLiteral("Spice market");
    args.phoneNumber = QStringLiteral("0283000010");
    const auto created = await(mutate$CreateVendor(
        *client, Options$Mutation$CreateVendor(Variables$Mutation$CreateVendor({.request = Input$CreateVendorRequest(args)}))));
    ASSERT_FALSE(created.hasException()) << created.exception()->toString().toStdString();
    EXPECT_EQ(lastBody()["variables"].dump(),
              R"({"request":{"location":null,"name":"Spice market","phoneNumber":"0283000010"}})");
    const auto spice = vendorNamed(QStringLiteral("Spice market"));
    ASSERT_TRUE(spice && spice->id);
    EXPECT_FALSE(spice->location.has_value());

    Input$UpdateVendorRequest::Args edit;
    static_cast<VendorRequestArgs&>(edit) = args;
    edit.location =
        locationRequest({.country = {QStringLiteral("Viet Nam"), QStringLiteral("VN")}, .address = QStringLiteral("Ben Thanh")});
    edit.code = QStringLiteral("V10");
    edit.id = *spice->id;
    const auto updated = await(mutate$UpdateVendor(
        *client, Options$Mutation$UpdateVendor(Variables$Mutation$UpdateVendor({.request = Input$UpdateVendorRequest(edit)}))));
    ASSERT_FALSE(updated.hasException());
    EXPECT_EQ(keysOf(lastBody()["variables"]["request"]),
              (std::vector<std::string>{"location", "name", "phoneNumber", "code", "id"}));
    const auto edited = vendorNamed(QStringLiteral("Spice market"));
    EXPECT_EQ(edited->code, QStringLiteral("V10"));
    EXPECT_EQ(edited->location->address, QStringLiteral("Ben Thanh"));

    const auto deleted =
        await(mutate$DeleteVendor(*client, Options$Mutation$DeleteVendor(Variables$Mutation$DeleteVendor({.id = *spice->id}))));
    ASSERT_FALSE(deleted.hasException());
    EXPECT_TRUE(vendorNamed(QStringLiteral("Spice market"))->deletedAt.has_value());
}

TEST_F(MasterDataWire, UnitsTheirTypesTheCodeCheckAndWhatMayBeDeleted) {
    const auto box = unitCoded(QStringLiteral("box"));
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->type, QStringLiteral("default"));
    EXPECT_EQ(box->canDelete, false);
    EXPECT_EQ(unitCoded(QStringLiteral("tbsp"))->type, QStringLiteral("create_manual"));
    EXPECT_EQ(unitCoded(QStringLiteral("cup"))->canDelete, true);

    const auto duplicate = [&](const QString& typed) {
        const auto r = await(query$GetDuplicateCode(*client, Options$Query$GetDuplicateCode(duplicateCodeVariables(typed))));
        EXPECT_EQ(keysOf(lastBody()["variables"]), std::vector<std::string>{"id"});
        return gql::settle<bool>(gql::CallShape::listSilent, r,
                                 [](const Query$GetDuplicateCode& d) { return d.getDuplicateCode.isDuplicate; });
    };
    EXPECT_EQ(duplicate(QStringLiteral(" KG ")).value, true);
    EXPECT_EQ(lastBody()["variables"]["id"], "KG");
    EXPECT_EQ(duplicate(QStringLiteral("jar")).value, false);

    const auto create = [&](const char* code) {
        return await(mutate$CreateUnit(
            *client,
            Options$Mutation$CreateUnit(Variables$Mutation$CreateUnit(
                {.request = Input$CreateUnitRequest({.name = QStringLiteral("Jar"), .code = QString::fromUtf8(code)})}))));
    };
    ASSERT_FALSE(create("jar").hasException());
    EXPECT_EQ(lastBody()["variables"].dump(), R"({"request":{"name":"Jar","code":"jar"}})");
    const auto again = create("JAR");
    ASSERT_TRUE(again.hasException());
    EXPECT_EQ(again.exception()->code(), QStringLiteral("DUPLICATE_CODE"));
    const auto jar = unitCoded(QStringLiteral("jar"));
    ASSERT_TRUE(jar && jar->id);
    EXPECT_EQ(jar->type, QStringLiteral("create_manual"));

    const auto updated = await(mutate$UpdateUnit(
        *client, Options$Mutation$UpdateUnit(Variables$Mutation$UpdateUnit(
                     {.request = Input$UpdateUnitRequest(
                          {.name = QStringLiteral("Glass jar"), .code = QStringLiteral("jar"), .id = *jar->id})}))));
    ASSERT_FALSE(updated.hasException());
    EXPECT_EQ(keysOf(lastBody()["variables"]["request"]), (std::vector<std::string>{"name", "code", "id"}));
    EXPECT_EQ(unitCoded(QStringLiteral("jar"))->name, QStringLiteral("Glass jar"));

    const auto remove = [&](const QString& id) {
        return await(mutate$DeleteUnit(*client, Options$Mutation$DeleteUnit(Variables$Mutation$DeleteUnit({.id = id}))));
    };
    const auto refused = remove(*box->id);
    ASSERT_TRUE(refused.hasException());
    EXPECT_EQ(refused.exception()->code(), QStringLiteral("UNIT_IN_USE"));
    ASSERT_FALSE(remove(*jar->id).hasException());
    EXPECT_FALSE(unitCoded(QStringLiteral("jar")).has_value());
}

TEST_F(MasterDataWire, AnswersThatLeaveNoListToRead) {
    const OJson unitWithoutCode = {
        {"id", "u"}, {"name", "Cup"}, {"type", "create_manual"}, {"canDelete", true}, {"__typename", "Unit"}};
    const OJson vendorWithoutCode = {{"id", "v"},           {"name", "Dairy"},       {"phoneNumber", "1"}, {"deletedAt", nullptr},
                                     {"location", nullptr}, {"__typename", "Vendor"}};
    struct Case {
        const char* what;
        const char* operation;
        OJson data;
        bool fails;
    };
    const Case cases[] = {
        {"a unit without code", "GetUnits", {{"getAllUnit", OJson::array({unitWithoutCode})}, {"__typename", "Query"}}, true},
        {"a vendor without code",
         "GetVendors",
         {{"getAllVendors", OJson::array({vendorWithoutCode})}, {"__typename", "Query"}},
         false},
        {"a null warehouse list", "GetWarehouses", {{"getAllWarehouses", nullptr}, {"__typename", "Query"}}, true},
        {"an empty unit list", "GetUnits", {{"getAllUnit", OJson::array()}, {"__typename", "Query"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        service->fault({{"operationName", c.operation}, {"kind", "answer"}, {"times", 1}, {"body", {{"data", c.data}}}});
        const auto read = [&]() -> std::size_t {
            const std::string_view op = c.operation;
            if (op == "GetUnits") {
                const auto r = await(query$GetUnits(*client));
                return r.parsedData()->getAllUnit.size();
            }
            if (op == "GetVendors") {
                const auto r = await(query$GetVendors(*client));
                return r.parsedData()->getAllVendors.size();
            }
            const auto r = await(query$GetWarehouses(*client));
            return r.parsedData()->getAllWarehouses.size();
        };
        if (c.fails)
            EXPECT_THROW(read(), pos::json::ReadError);
        else
            EXPECT_NO_THROW(read());
    }
}

}  // namespace
}  // namespace pos::inventory
