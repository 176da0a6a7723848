#include "common/core/project.h"
#include "data/repositories/table_repository.h"
#include "remote_area_fixture.h"

namespace pos {
namespace {

using json::Json;

TEST(TableRecords, TablesReplyKeepsAbsenceCountReplyReadsZero) {
    const auto tables = KioskTableManagement::fromJson(json::parse(std::string_view(R"({"occupiedTables":2.8})")));
    EXPECT_FALSE(tables.freeTables);
    EXPECT_EQ(tables.occupiedTables, 2);
    EXPECT_FALSE(tables.tables);
    const auto counts = KioskCountTableByStatus::fromJson(json::parse(std::string_view(R"({"bookedTables":1})")));
    EXPECT_EQ(counts, (KioskCountTableByStatus{0, 0, 1, 0}));
    EXPECT_EQ(json::dump(KioskTableManagement{}.toJson()),
              R"({"freeTables":null,"occupiedTables":null,"bookedTables":null,"doneTables":null,"tables":null})");
}

class TableApiTest : public test::RemoteAreaTest {
protected:
    void SetUp() override {
        test::RemoteAreaTest::SetUp();
        repo = std::make_unique<TableRepositoryImpl>(std::make_shared<TableApiImpl>(client, demo.baseUrl()));
    }
    void TearDown() override { Project::resetOverride(); }
    QString target() { return QString::fromStdString(last()["target"].get<std::string>()); }
    std::unique_ptr<TableRepository> repo;
};

TEST_F(TableApiTest, QueryLeavesOutAbsentValuesAndSendsFalse) {
    answer("/api/v1/kiosk/management/tables", ok({{"tables", Json::array({{{"id", "t1"}}})}}));
    const auto r = test::run(repo->getTables({"shop-hcm", "g1", std::nullopt, std::nullopt}));
    EXPECT_EQ(target(), "/api/v1/kiosk/management/tables?shopId=shop-hcm&tableGroupId=g1");
    ASSERT_TRUE(r.data && r.data->tables);
    EXPECT_EQ(r.data->tables->size(), 1u);
    answer("/api/v1/kiosk/management/tables", ok(Json::object()));
    test::run(repo->getTables({}));
    EXPECT_EQ(target(), "/api/v1/kiosk/management/tables");
    answer("/api/v1/kiosk/management/tables", ok(Json::object()));
    test::run(repo->getTables({std::nullopt, std::nullopt, std::nullopt, false}));
    EXPECT_EQ(target(), "/api/v1/kiosk/management/tables?includeOrderInfo=false");
}

TEST_F(TableApiTest, BrandPicksTheTablesPath) {
    Project::overrideForTests("ombrix");
    answer("/api/v2/kiosk/management/tables", ok(Json::object()));
    test::run(repo->getTables({"s", std::nullopt, std::nullopt, true}));
    EXPECT_EQ(last()["path"], "/api/v2/kiosk/management/tables");
}

TEST_F(TableApiTest, TableActionsAndGroups) {
    answer("/api/v1/kiosk/management/clear/t1", ok(true));
    EXPECT_EQ(test::run(repo->clearTable("t1")).data, true);
    EXPECT_EQ(last()["method"], "PUT");
    EXPECT_EQ(last()["body"], "");
    answer("/api/v1/kiosk/management/tables/solve/t1", ok(false));
    EXPECT_EQ(test::run(repo->solveTable("t1")).data, false);
    answer("/api/v1/kiosk/management/group-table", ok(Json::object()));
    const auto groups = test::run(repo->getTableGroups(std::nullopt));
    EXPECT_EQ(target(), "/api/v1/kiosk/management/group-table");
    ASSERT_TRUE(groups.data);
    EXPECT_TRUE(groups.data->empty());
}

}  // namespace
}  // namespace pos
