// The app-wide table holder against a scripted back end: group and table loads (a group
// failing, no groups), the whole map replaced, a load answered after a clear or for another
// shop dropped, the two-hourly refresh on the fake clock (only with a signed-in shop, never
// after close), and the choose-table sheet's selection.
#include "presentation/common/table/table_cubit.h"
#include "fake_table_interactors.h"
#include "fakes/fake_clock.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

struct Fixture {
    std::shared_ptr<FakeTableInteractor> api = std::make_shared<FakeTableInteractor>();
    std::optional<QString> signedIn = QStringLiteral("shop-1");
    std::shared_ptr<TableCubit> cubit = std::make_shared<TableCubit>(api, [this] { return signedIn; });
};

std::vector<QString> tableCubitKeysOf(const TableGroupMap& map) {
    std::vector<QString> keys;
    for (const auto& [id, tables] : map.entries()) keys.push_back(id);
    return keys;
}

struct GroupLoadCase {
    const char* name;
    std::function<void(FakeTableInteractor&)> script;
    TableGroupStatus status;
    std::vector<QString> groups;      // ids of tableGroups
    std::optional<QString> selected;  // id of tableGroup
    std::vector<QString> mapKeys;
    size_t tableRequests;
};

TEST(TableCubitTest, LoadsTheGroupsAndThenTheTablesOfEveryGroup) {
    const GroupLoadCase cases[] = {
        {"two groups",
         [](FakeTableInteractor& f) {
             f.groups.reply(okReply(std::vector<json::Json>{groupJson("g1", "Hall"), groupJson("g2", "Terrace")}));
             f.tables["g1"].reply(tablesReply({tableJson("t1", "T1"), tableJson("t2", "T2")}));
             f.tables["g2"].reply(tablesReply({tableJson("t3", "T3")}));
         },
         TableGroupStatus::success,
         {"g1", "g2"},
         QStringLiteral("g1"),
         {"g1", "g2"},
         2},
        {"a group without an id is not asked for",
         [](FakeTableInteractor& f) {
             f.groups.reply(okReply(std::vector<json::Json>{json::Json{{"name", "Bar"}}, groupJson("g2", "Terrace")}));
         },
         TableGroupStatus::success,
         {"", "g2"},
         std::nullopt,
         {"g2"},
         1},
        {"no groups keeps the earlier selection and asks for no tables",
         [](FakeTableInteractor& f) { f.groups.reply(okReply(std::vector<json::Json>{})); },
         TableGroupStatus::success,
         {},
         QStringLiteral("g0"),
         {},
         0},
        {"a reply without data reads as no groups",
         [](FakeTableInteractor& f) { f.groups.reply(BaseResponse<std::vector<json::Json>>{}); },
         TableGroupStatus::success,
         {},
         QStringLiteral("g0"),
         {},
         0},
        {"the groups request fails",
         [](FakeTableInteractor& f) { f.groups.then([]() -> BaseResponse<std::vector<json::Json>> { refuse("error"); }); },
         TableGroupStatus::failure,
         {},
         QStringLiteral("g0"),
         {},
         0},
        {"a group that does not read fails the load",
         [](FakeTableInteractor& f) {
             f.groups.reply(okReply(std::vector<json::Json>{json::Json{{"id", 5}}}));
         },
         TableGroupStatus::failure,
         {},
         QStringLiteral("g0"),
         {},
         0},
        {"one group's tables failing empties the whole map",
         [](FakeTableInteractor& f) {
             f.groups.reply(okReply(std::vector<json::Json>{groupJson("g1", "Hall"), groupJson("g2", "Terrace")}));
             f.tables["g1"].reply(tablesReply({tableJson("t1", "T1")}));
             f.tables["g2"].then([]() -> BaseResponse<KioskTableManagement> { timeOut(); });
         },
         TableGroupStatus::success,
         {"g1", "g2"},
         QStringLiteral("g1"),
         {},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.cubit->selectedTableGroup(tableGroup("g0", "Earlier"));
        f.cubit->emitState(f.cubit->state().copyWith({.tableGroupMap = TableGroupMap({{"old", {tableInfo("x", "X")}}})}));
        c.script(*f.api);
        const bool expectsMapChange = c.tableRequests > 0;
        await(f.cubit->getTableGroups(QStringLiteral("shop-1")));
        ASSERT_TRUE(waitUntil([&] {
            return !expectsMapChange || tableCubitKeysOf(f.cubit->state().tableGroupMap) != std::vector<QString>{"old"};
        }));
        const TableState& s = f.cubit->state();
        EXPECT_EQ(s.status, c.status);
        std::vector<QString> groupIds;
        for (const auto& g : s.tableGroups) groupIds.push_back(g.id.value_or(QString()));
        EXPECT_EQ(groupIds, c.groups);
        EXPECT_EQ(s.tableGroup ? s.tableGroup->id : std::nullopt, c.selected);
        if (expectsMapChange)
            EXPECT_EQ(tableCubitKeysOf(s.tableGroupMap), c.mapKeys);
        else
            EXPECT_EQ(tableCubitKeysOf(s.tableGroupMap), std::vector<QString>{"old"});  // untouched
        EXPECT_EQ(f.api->tableCalls.size(), c.tableRequests);
        for (const auto& call : f.api->tableCalls) {
            EXPECT_EQ(call.shopId, "shop-1");
            EXPECT_FALSE(call.filter);
            EXPECT_FALSE(call.includeOrderInfo);
        }
    }
}

TEST(TableCubitTest, AllTablesReplaceTheWholeMapInTheOrderAskedFor) {
    Fixture f;
    f.cubit->emitState(f.cubit->state().copyWith(
        {.tableGroupMap = TableGroupMap({{"g1", {tableInfo("x", "X")}}, {"g9", {tableInfo("y", "Y")}}}),
         .tableGroups = std::vector<TableGroup>{tableGroup("g1", "Hall"), tableGroup("g2", "Terrace")}}));
    f.api->tables["g2"].reply(tablesReply({tableJson("t3", "T3", "done")}));
    f.api->tables["g1"].reply(BaseResponse<KioskTableManagement>{});  // no data: an empty list
    await(f.cubit->getAllTables());                                   // every known group, with an empty shop id
    const auto& map = f.cubit->state().tableGroupMap;
    EXPECT_EQ(tableCubitKeysOf(map), (std::vector<QString>{"g1", "g2"}));
    EXPECT_TRUE(map.find("g1")->empty());
    ASSERT_EQ(map.find("g2")->size(), 1u);
    EXPECT_EQ(map.find("g2")->front().status, TableStatusEnum::done);
    EXPECT_EQ(f.api->tableCalls.at(0).shopId, "");

    await(f.cubit->getAllTables(QStringLiteral("shop-1"), {QStringLiteral("g2")}));
    EXPECT_EQ(tableCubitKeysOf(f.cubit->state().tableGroupMap), std::vector<QString>{"g2"});
}

TEST(TableCubitTest, ALoadAnsweredAfterASignOutOrAnotherShopsLoadIsDropped) {
    Fixture f;
    auto gate = f.api->groups.hold([] { return okReply(std::vector<json::Json>{groupJson("g-old", "Old shop")}); });
    spawn(f.cubit->getTableGroups(QStringLiteral("shop-old")));
    f.cubit->clearTables();
    *gate = true;
    ASSERT_TRUE(waitUntil([&] { return f.api->groups.script.empty(); }));
    QTest::qWait(20);
    EXPECT_EQ(f.cubit->state(), TableState{});
    EXPECT_TRUE(f.api->tableCalls.empty());

    auto slow = f.api->groups.hold([] { return okReply(std::vector<json::Json>{groupJson("g-a", "Shop A")}); });
    spawn(f.cubit->getTableGroups(QStringLiteral("shop-a")));
    f.api->groups.reply(okReply(std::vector<json::Json>{groupJson("g-b", "Shop B")}));
    await(f.cubit->getTableGroups(QStringLiteral("shop-b")));
    *slow = true;
    QTest::qWait(30);
    ASSERT_EQ(f.cubit->state().tableGroups.size(), 1u);
    EXPECT_EQ(f.cubit->state().tableGroups.front().id, "g-b");
}

TEST(TableCubitTest, SelectionAndClearing) {
    Fixture f;
    f.cubit->selectedTableGroup(tableGroup("g1", "Hall"));
    EXPECT_EQ(f.cubit->state().tableGroup->id, "g1");
    f.cubit->selectedTableGroup(std::nullopt);
    EXPECT_FALSE(f.cubit->state().tableGroup);
    f.cubit->emitState(f.cubit->state().copyWith(
        {.status = TableGroupStatus::success, .tableGroupMap = TableGroupMap(std::vector<TableGroupMap::Entry>{{"g1", {}}})}));
    f.cubit->clearTables();
    EXPECT_EQ(f.cubit->state(), TableState{});
}

TEST(TableCubitTest, TheTwoHourlyRefreshAsksForTheSignedInShopOnly) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 4, 13, 59, 59, 980));
    Fixture f;
    f.cubit->emitState(f.cubit->state().copyWith({.tableGroups = std::vector<TableGroup>{tableGroup("g1", "Hall")}}));
    // The holder's own timer wakes on the even hour.
    clock->set(DateTime::local(2024, 3, 4, 14, 0, 0, 0));
    ASSERT_TRUE(waitUntil([&] { return f.api->tableCalls.size() == 1; }, 3000));
    EXPECT_EQ(f.api->tableCalls[0].shopId, "shop-1");
    EXPECT_EQ(f.api->tableCalls[0].groupId, "g1");

    // Nobody signed in: nothing is asked, and never with an empty shop id.
    f.signedIn.reset();
    f.cubit->refreshOnSchedule();
    f.signedIn = QString();
    f.cubit->refreshOnSchedule();
    QTest::qWait(10);
    EXPECT_EQ(f.api->tableCalls.size(), 1u);
}

TEST(TableCubitTest, AClosedHolderIsNeverCalledByItsSchedule) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 4, 13, 59, 59, 980));
    Fixture f;
    f.cubit->emitState(f.cubit->state().copyWith({.tableGroups = std::vector<TableGroup>{tableGroup("g1", "Hall")}}));
    f.cubit->close();
    clock->set(DateTime::local(2024, 3, 4, 14, 0, 0, 0));
    QTest::qWait(80);
    f.cubit->refreshOnSchedule();
    EXPECT_TRUE(f.api->tableCalls.empty());
}

TEST(SelectTableCubitTest, SelectingNothingKeepsTheSelection) {
    SelectTableCubit sheet(QStringLiteral("t9"), QStringLiteral("t1"));
    EXPECT_EQ(sheet.state(), (SelectTableState{QStringLiteral("t1"), QStringLiteral("t9")}));
    const std::pair<std::optional<QString>, QString> steps[] = {
        {QStringLiteral("t2"), "t2"}, {std::nullopt, "t2"}, {QStringLiteral("t3"), "t3"}};
    for (const auto& [id, expected] : steps) {
        sheet.selectTable(id);
        EXPECT_EQ(sheet.state().selectedId, expected);
        EXPECT_EQ(sheet.state().disableId, "t9");
    }
}

}  // namespace
