// The table screen's holder against a scripted back end: the cache read at once (with and
// without filter and group) and written only for unfiltered group loads, the newest load
// applied, the counters per brand, clearing every table, and the help marks.
#include "presentation/features/table/kiosk_table_cubit.h"
#include "presentation/common/table/fake_table_interactors.h"
#include "presentation/features/pos_order/pos_order_test_support.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

std::vector<QString> namesOf(const std::vector<TableInfo>& tables) {
    std::vector<QString> out;
    for (const auto& t : tables) out.push_back(t.name.value_or(QStringLiteral("<none>")));
    return out;
}

struct Fixture {
    std::shared_ptr<FakeTableInteractor> api = std::make_shared<FakeTableInteractor>();
    std::optional<QString> stored = QStringLiteral("shop-stored");
    std::shared_ptr<KioskTableCubit> cubit = std::make_shared<KioskTableCubit>(api, [this] { return stored; });

    Fixture() {
        // Two groups cached; one table without a name.
        TableInfo nameless;
        nameless.id = QStringLiteral("t0");
        cubit->init(std::nullopt, std::vector<TableInfo>{tableInfo("s1", "Shown")},
                    TableGroupMap({{"g1", {tableInfo("t1", "Window 1"), tableInfo("t2", "Bar 2"), nameless}},
                                   {"g2", {tableInfo("t3", "window 3")}}}));
    }
};

struct CacheCase {
    const char* name;
    std::optional<QString> filter;
    std::optional<TableGroup> group;
    std::vector<QString> shownAtOnce;  // before the reply
    std::vector<QString> cachedKeysAfter;
    std::vector<QString> g1AfterReply;  // the cache of g1 once the reply is in
};

TEST(KioskTableCubitTest, TheCacheShowsAtOnceAndIsWrittenOnlyForUnfilteredGroupLoads) {
    const CacheCase cases[] = {
        {"a group without filter",
         std::nullopt,
         tableGroup("g1", "Hall"),
         {"Window 1", "Bar 2", "<none>"},
         {"g1", "g2"},
         {"Fresh"}},
        {"a group with a filter",
         QStringLiteral("WIN"),
         tableGroup("g1", "Hall"),
         {"Window 1"},
         {"g1", "g2"},
         {"Window 1", "Bar 2", "<none>"}},
        {"all groups with a filter",
         QStringLiteral("window"),
         std::nullopt,
         {"Window 1", "window 3"},
         {"g1", "g2"},
         {"Window 1", "Bar 2", "<none>"}},
        {"an empty filter keeps only named tables",
         QString(),
         std::nullopt,
         {"Window 1", "Bar 2", "window 3"},
         {"g1", "g2"},
         {"Window 1", "Bar 2", "<none>"}},
        {"all groups without filter: shown, not written",
         std::nullopt,
         std::nullopt,
         {"Window 1", "Bar 2", "<none>", "window 3"},
         {"g1", "g2"},
         {"Window 1", "Bar 2", "<none>"}},
        {"nothing cached matches: the screen keeps its tables",
         QStringLiteral("patio"),
         std::nullopt,
         {"Shown"},
         {"g1", "g2"},
         {"Window 1", "Bar 2", "<none>"}},
        {"a group not cached yet is written",
         std::nullopt,
         tableGroup("g3", "Roof"),
         {"Shown"},
         {"g1", "g2", "g3"},
         {"Window 1", "Bar 2", "<none>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const QString key = c.group ? *c.group->id : QString();
        auto gate = f.api->tables[key].hold([] { return tablesReply({tableJson("f1", "Fresh")}); });
        spawn(f.cubit->getTables(c.filter, QStringLiteral("shop-1"), c.group));
        EXPECT_EQ(namesOf(f.cubit->state().tables), c.shownAtOnce);
        EXPECT_EQ(f.cubit->state().status, KioskTableStatus::loading);
        *gate = true;
        ASSERT_TRUE(waitUntil([&] { return f.cubit->state().status == KioskTableStatus::success; }));
        const auto& s = f.cubit->state();
        EXPECT_EQ(namesOf(s.tables), std::vector<QString>{"Fresh"});
        EXPECT_EQ(s.filter, c.filter);
        EXPECT_EQ(s.tableGroup, c.group);
        std::vector<QString> keys;
        for (const auto& [id, tables] : s.tableGroupMap.entries()) keys.push_back(id);
        EXPECT_EQ(keys, c.cachedKeysAfter);
        EXPECT_EQ(namesOf(*s.tableGroupMap.find("g1")), c.g1AfterReply);
        ASSERT_EQ(f.api->tableCalls.size(), 1u);
        EXPECT_EQ(f.api->tableCalls[0].shopId, "shop-1");
        EXPECT_EQ(f.api->tableCalls[0].groupId, c.group ? c.group->id : std::nullopt);
        EXPECT_EQ(f.api->tableCalls[0].filter, c.filter);
    }
}

TEST(KioskTableCubitTest, AFailedLoadKeepsWhatIsOnScreenAndAnEmptyReplyReplacesIt) {
    Fixture f;
    f.api->tables["g1"].then([]() -> BaseResponse<KioskTableManagement> { timeOut(); });
    await(f.cubit->getTables(std::nullopt, QStringLiteral("shop-1"), tableGroup("g1", "Hall")));
    EXPECT_EQ(f.cubit->state().status, KioskTableStatus::failure);
    EXPECT_EQ(namesOf(f.cubit->state().tables), (std::vector<QString>{"Window 1", "Bar 2", "<none>"}));
    EXPECT_FALSE(f.cubit->state().tableGroup);  // the group of the last successful load stays

    f.api->tables[""].reply(tablesReply({}));
    await(f.cubit->getTables(QStringLiteral("patio"), QStringLiteral("shop-1"), std::nullopt));
    EXPECT_EQ(f.cubit->state().status, KioskTableStatus::success);
    EXPECT_TRUE(f.cubit->state().tables.empty());
}

TEST(KioskTableCubitTest, OnlyTheNewestLoadIsApplied) {
    Fixture f;
    auto older = f.api->tables[""].hold([] { return tablesReply({tableJson("a", "Wi")}); });
    f.api->tables[""].reply(tablesReply({tableJson("b", "Window")}));
    spawn(f.cubit->getTables(QStringLiteral("wi"), QStringLiteral("shop-1"), std::nullopt));
    await(f.cubit->getTables(QStringLiteral("window"), QStringLiteral("shop-1"), std::nullopt));
    *older = true;
    QTest::qWait(30);
    EXPECT_EQ(namesOf(f.cubit->state().tables), std::vector<QString>{"Window"});
    EXPECT_EQ(f.cubit->state().filter, "window");
}

struct CounterCase {
    const char* brand;
    bool includeStatusCount;
    bool countFails;
    std::array<qint64, 4> expected;  // free, occupied, booked, done
};

TEST(KioskTableCubitTest, CountersComeFromTheRepliesTheBrandTakesThemFrom) {
    const CounterCase cases[] = {
        {"vantorel", false, false, {5, 4, 3, 2}}, {"vantorel", true, false, {5, 4, 3, 2}},  // the tables reply answers last
        {"ombrix", false, false, {9, 9, 9, 9}},                                             // untouched
        {"ombrix", true, false, {1, 2, 3, 4}},    {"ombrix", true, true, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + (c.includeStatusCount ? " with counts" : "") + (c.countFails ? " failing" : ""));
        BrandScope brand(c.brand);
        Fixture f;
        f.cubit->emitState(f.cubit->state().copyWith({.bookedTables = 9, .doneTables = 9, .freeTables = 9, .occupiedTables = 9}));
        if (c.countFails)
            f.api->counts.then([]() -> BaseResponse<KioskCountTableByStatus> { refuse("error"); });
        else
            f.api->counts.reply(okReply(KioskCountTableByStatus{1, 2, 3, 4}));
        auto gate = f.api->tables["g1"].hold([] { return tablesReply({tableJson("t1", "T1")}, 5, 4, 3, 2); });
        spawn(f.cubit->getTables(std::nullopt, QStringLiteral("shop-1"), tableGroup("g1", "Hall"), c.includeStatusCount));
        QTest::qWait(10);  // the count answers first
        *gate = true;
        ASSERT_TRUE(waitUntil([&] { return f.cubit->state().status == KioskTableStatus::success; }));
        const auto& s = f.cubit->state();
        EXPECT_EQ((std::array<qint64, 4>{s.freeTables, s.occupiedTables, s.bookedTables, s.doneTables}), c.expected);
        EXPECT_EQ(f.api->counts.calls, c.includeStatusCount ? 1 : 0);
        EXPECT_EQ(f.api->tableCalls.at(0).includeOrderInfo, QString::fromLatin1(c.brand) == "ombrix");
    }
}

struct ClearCase {
    const char* name;
    std::function<BaseResponse<bool>()> answer;
    QString callback;
    int reloads;
};

TEST(KioskTableCubitTest, ClearingEveryTableReloadsOnlyOnATrueAnswer) {
    const ClearCase cases[] = {
        {"true", [] { return boolReply(true); }, "<ok>", 1},
        {"false", [] { return boolReply(false); }, "error", 0},
        {"no data", [] { return boolReply(std::nullopt); }, "error", 0},
        {"refused", []() -> BaseResponse<bool> { refuse("table_not_found"); }, "<failure>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.api->tables["g1"].reply(tablesReply({tableJson("t1", "T1")}));
        await(f.cubit->getTables(QStringLiteral("T"), QStringLiteral("shop-1"), tableGroup("g1", "Hall")));
        f.api->tableCalls.clear();
        f.api->clears.then(c.answer);
        QString got = "<no callback>";
        await(f.cubit->clearAllTable([&got](std::optional<QString> e) { got = e.value_or("<ok>"); }));
        if (c.callback == "<failure>")
            EXPECT_FALSE(got == "<ok>" || got == "error" || got == "<no callback>") << got.toStdString();
        else
            EXPECT_EQ(got, c.callback);
        QTest::qWait(10);
        ASSERT_EQ(f.api->tableCalls.size(), size_t(c.reloads));
        if (c.reloads) {
            EXPECT_EQ(f.api->tableCalls[0].shopId, "shop-stored");
            EXPECT_EQ(f.api->tableCalls[0].filter, "T");
            EXPECT_EQ(f.api->tableCalls[0].groupId, "g1");
            EXPECT_EQ(f.api->counts.calls, 0);
        }
    }
}

TEST(KioskTableCubitTest, HelpMarksTheTablesOnScreenOnly) {
    Fixture f;
    f.cubit->init(std::nullopt, std::vector<TableInfo>{tableInfo("t1", "A"), tableInfo("t2", "B"), tableInfo("t1", "C")},
                  std::nullopt);
    const auto cacheBefore = f.cubit->state().tableGroupMap;
    const std::pair<QString, std::vector<bool>> steps[] = {
        {"t1", {true, false, true}}, {"nope", {true, false, true}}, {"", {true, false, true}}, {"t2", {true, true, true}}};
    for (const auto& [id, marks] : steps) {
        f.cubit->helpTable(id);
        std::vector<bool> got;
        for (const auto& t : f.cubit->state().tables) got.push_back(t.isHelp);
        EXPECT_EQ(got, marks) << id.toStdString();
    }
    EXPECT_EQ(namesOf(f.cubit->state().tables), (std::vector<QString>{"A", "B", "C"}));
    EXPECT_EQ(f.cubit->state().tableGroupMap, cacheBefore);
}

TEST(KioskTableCubitTest, InitKeepsWhatItIsNotGiven) {
    Fixture f;
    f.cubit->init(tableGroup("g2", "Terrace"), std::nullopt, std::nullopt);
    EXPECT_EQ(f.cubit->state().tableGroup->id, "g2");
    EXPECT_EQ(namesOf(f.cubit->state().tables), std::vector<QString>{"Shown"});
    EXPECT_EQ(f.cubit->state().tableGroupMap.size(), 2u);
}

}  // namespace
