// The table-order holder against a scripted back end: the list load with its selection rules,
// the newest list and selection applied, solving a help request, and each table action with
// its checks, its request, the replies that count as done and the codes it reports.
#include "presentation/features/table_order/table_order_cubit.h"
#include "generated/s.h"
#include "presentation/common/table/fake_table_interactors.h"
#include "presentation/features/table_order/table_order_error.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

Order orderWith(const char* id) {
    Order o;
    o.id = QString::fromLatin1(id);
    return o;
}

struct TableOrderCubitFixture {
    std::shared_ptr<FakeTableOrderInteractor> api = std::make_shared<FakeTableOrderInteractor>();
    std::shared_ptr<TableOrderCubit> cubit = std::make_shared<TableOrderCubit>(api);

    // The table "t1" with orders o1, o2 listed and o1 selected.
    void openTable() {
        TableInfo table = tableInfo("t1", "T1");
        table.isHelp = true;
        cubit->setTable(table);
        api->orderLists.reply(okReply(std::vector<Order>{orderWith("o1"), orderWith("o2")}));
        api->orders.reply(okReply(orderWith("o1")));
        await(cubit->getOrders(QStringLiteral("t1")));
        ASSERT_TRUE(waitUntil([this] { return cubit->state().orderStatus == OrderDetailStatus::success; }));
        api->calls.clear();
    }
    QString selected() const { return cubit->state().order ? cubit->state().order->id.value_or("") : "<none>"; }
};

TEST(TableOrderCubitTest, ATableWithoutOrdersSelectsNothing) {
    TableOrderCubitFixture f;
    f.api->orderLists.reply(okReply(std::vector<Order>{}));
    await(f.cubit->getOrders(QStringLiteral("t1")));
    QTest::qWait(10);
    EXPECT_EQ(f.cubit->state().status, TableOrderStatus::success);
    EXPECT_TRUE(f.cubit->state().orders.empty());
    EXPECT_EQ(f.api->calls, std::vector<QString>{"list:t1"});
    EXPECT_EQ(f.selected(), "<none>");
}

TEST(TableOrderCubitTest, AReloadKeepsTheSelectedOrderWhileItIsStillAtTheTable) {
    const std::pair<std::vector<const char*>, QString> cases[] = {
        {{"o3", "o2"}, "order:o2"},  // still there
        {{"o3", "o4"}, "order:o3"},  // gone: the first one
    };
    for (const auto& [ids, expected] : cases) {
        TableOrderCubitFixture f;
        f.openTable();
        f.cubit->emitState(f.cubit->state().copyWithResetOrder({.order = orderWith("o2")}));
        std::vector<Order> orders;
        for (const char* id : ids) orders.push_back(orderWith(id));
        f.api->orderLists.reply(okReply(orders));
        await(f.cubit->getOrders(QStringLiteral("t1")));
        EXPECT_EQ(f.selected(), "<none>");  // cleared until the detail arrives
        ASSERT_TRUE(waitUntil([&] { return f.api->calls.size() == 2; }));
        EXPECT_EQ(f.api->calls[1], expected);
        EXPECT_EQ(f.cubit->orderIds().size(), 2u);
    }
}

TEST(TableOrderCubitTest, OnlyTheNewestListAndTheNewestSelectionAreApplied) {
    TableOrderCubitFixture f;
    f.openTable();
    auto olderList = f.api->orderLists.hold([] { return okReply(std::vector<Order>{orderWith("stale")}); });
    f.api->orderLists.reply(okReply(std::vector<Order>{orderWith("o2")}));
    f.api->orders.reply(okReply(orderWith("o2")));
    spawn(f.cubit->getOrders(QStringLiteral("t1")));
    await(f.cubit->getOrders(QStringLiteral("t1")));
    ASSERT_TRUE(waitUntil([&] { return f.selected() == "o2"; }));
    *olderList = true;
    QTest::qWait(30);
    EXPECT_EQ(f.cubit->orderIds(), std::vector<QString>{"o2"});
    EXPECT_EQ(f.selected(), "o2");

    auto first = f.api->orders.hold([] { return okReply(orderWith("o1")); });
    f.api->orders.reply(okReply(orderWith("o2")));
    spawn(f.cubit->selectOrder(QStringLiteral("o1")));
    await(f.cubit->selectOrder(QStringLiteral("o2")));
    *first = true;
    QTest::qWait(30);
    EXPECT_EQ(f.selected(), "o2");
    EXPECT_EQ(f.cubit->state().orderStatus, OrderDetailStatus::success);
}

TEST(TableOrderCubitTest, FailedLoadsKeepTheListAndClearTheSelection) {
    TableOrderCubitFixture f;
    f.openTable();
    f.api->orderLists.then([]() -> BaseResponse<std::vector<Order>> { timeOut(); });
    await(f.cubit->getOrders(QStringLiteral("t1")));
    EXPECT_EQ(f.cubit->state().status, TableOrderStatus::failure);
    EXPECT_EQ(f.cubit->orderIds().size(), 2u);
    EXPECT_EQ(f.selected(), "o1");
    f.api->orders.then([]() -> BaseResponse<Order> { refuse("order_not_found"); });
    await(f.cubit->selectOrder(QStringLiteral("o2")));
    EXPECT_EQ(f.cubit->state().orderStatus, OrderDetailStatus::failure);
    EXPECT_EQ(f.selected(), "<none>");
    EXPECT_FALSE(f.cubit->state().isUpdated);
}

TEST(TableOrderCubitTest, SolvingTheHelpRequestCountsOnlyATrueAnswer) {
    const std::pair<std::function<BaseResponse<bool>()>, bool> cases[] = {
        {[] { return boolReply(true); }, true},
        {[] { return boolReply(false); }, false},
        {[] { return boolReply(std::nullopt); }, false},
        {[]() -> BaseResponse<bool> { refuse("error"); }, false},
    };
    for (const auto& [answer, solved] : cases) {
        TableOrderCubitFixture f;
        f.openTable();
        f.api->solves.then(answer);
        EXPECT_EQ(await(f.cubit->solvedTable()), solved);
        EXPECT_EQ(f.cubit->state().table->isHelp, !solved);
        EXPECT_EQ(f.cubit->state().isUpdated, solved);
    }
    TableOrderCubitFixture noTable;
    EXPECT_FALSE(await(noTable.cubit->solvedTable()));
    EXPECT_TRUE(noTable.api->calls.empty());
}

enum class Act { clear, mergeTable, mergeOrder, move, cancel };
const char* actName(Act a) {
    switch (a) {
    case Act::clear: return "clear";
    case Act::mergeTable: return "mergeTable";
    case Act::mergeOrder: return "mergeOrder";
    case Act::move: return "move";
    case Act::cancel: return "cancel";
    }
    return "";
}

QCoro::Task<> run(TableOrderCubit& c, Act a, QString arg, TableOrderCubit::Callback cb) {
    switch (a) {
    case Act::clear: co_await c.clearTable(cb); break;
    case Act::mergeTable: co_await c.mergeTable(arg, cb); break;
    case Act::mergeOrder: co_await c.mergeOrder(arg, cb); break;
    case Act::move: co_await c.moveOrder(arg, cb); break;
    case Act::cancel: co_await c.cancelOrder(std::nullopt, cb, arg); break;
    }
}

Operation<BaseResponse<bool>>& operationOf(FakeTableOrderInteractor& api, Act a) {
    switch (a) {
    case Act::clear: return api.clears;
    case Act::mergeTable: return api.tableMerges;
    case Act::mergeOrder: return api.orderMerges;
    case Act::move: return api.orderMoves;
    case Act::cancel: return api.orderCancels;
    }
    return api.clears;
}

struct Answer {
    const char* name;
    std::function<BaseResponse<bool>()> reply;
    QString reported;  // "<ok>" on success
};

TEST(TableOrderCubitTest, AnActionIsDoneOnlyWhenItsReplySucceededAndIsNotFalse) {
    const Answer answers[] = {
        {"true", [] { return boolReply(true); }, "<ok>"},
        {"no data", [] { return boolReply(std::nullopt); }, "<ok>"},
        {"false", [] { return boolReply(false); }, "error"},
        {"not a success", [] { return boolReply(true, false); }, "error"},
        {"an error body", []() -> BaseResponse<bool> { refuse("order_is_serving"); }, "order_is_serving"},
        {"a body naming no code", []() -> BaseResponse<bool> { refuseWithBody("{}", json::Json::object()); }, "error"},
    };
    // Whether a done action marks the state updated and reloads the table's orders.
    const std::tuple<Act, const char*, bool, bool> acts[] = {
        {Act::clear, "", false, false}, {Act::mergeTable, "t2", true, true},   {Act::mergeOrder, "o2", true, true},
        {Act::move, "t2", true, true},  {Act::cancel, "no show", true, false},
    };
    for (const auto& [act, arg, marks, reloads] : acts) {
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(actName(act)) + ": " + a.name);
            TableOrderCubitFixture f;
            f.openTable();
            operationOf(*f.api, act).then(a.reply);
            f.api->orderLists.reply(okReply(std::vector<Order>{orderWith("o1")}));
            QString got = "<no callback>";
            int answered = 0;
            await(run(*f.cubit, act, QString::fromLatin1(arg), [&](std::optional<QString> e) {
                got = e.value_or("<ok>");
                ++answered;
            }));
            EXPECT_EQ(answered, 1);
            EXPECT_EQ(got, a.reported);
            const bool done = a.reported == "<ok>";
            EXPECT_EQ(f.cubit->state().isUpdated, done && marks);
            QTest::qWait(5);
            const bool listed = std::find(f.api->calls.begin(), f.api->calls.end(), "list:t1") != f.api->calls.end();
            EXPECT_EQ(listed, done && reloads);
        }
    }
}

TEST(TableOrderCubitTest, TheRequestsCarryTheTableAndTheSelectedOrder) {
    TableOrderCubitFixture f;
    f.openTable();
    f.api->tableMerges.reply(boolReply(true));
    f.api->orderMerges.reply(boolReply(true));
    f.api->orderMoves.reply(boolReply(true));
    f.api->orderCancels.reply(boolReply(true));
    f.api->orderCancels.reply(boolReply(true));
    f.api->clears.reply(boolReply(true));
    const auto ignore = [](std::optional<QString>) {};
    // A done merge or move reloads the list (empty here) and so clears the selection: pick o1 again.
    const auto reselect = [&f] { f.cubit->emitState(f.cubit->state().copyWithResetOrder({.order = orderWith("o1")})); };
    await(f.cubit->mergeTable(QStringLiteral("t2"), ignore));
    reselect();
    await(f.cubit->mergeOrder(QStringLiteral("o2"), ignore));
    reselect();
    await(f.cubit->moveOrder(QStringLiteral("t3"), ignore));
    reselect();
    await(f.cubit->cancelOrder(std::nullopt, ignore, QStringLiteral("no show")));
    await(f.cubit->cancelOrder(QStringLiteral("mgr-1"), ignore, QStringLiteral("wrong table")));
    await(f.cubit->clearTable(ignore));
    EXPECT_EQ(f.api->mergeTables, (std::vector<MergeTableRequest>{{"t2", "t1"}}));
    EXPECT_EQ(f.api->mergeOrders, (std::vector<MergeOrderRequest>{{"o2", "o1"}}));
    EXPECT_EQ(f.api->moves, (std::vector<MoveOrderRequest>{{"o1", "t1", "t3"}}));
    EXPECT_EQ(f.api->cancels, (std::vector<CancelOrderRequest>{{"o1", QStringLiteral("no show"), std::nullopt},
                                                               {"o1", QStringLiteral("wrong table"), QStringLiteral("mgr-1")}}));
    EXPECT_EQ(f.api->calls.back(), "clear:t1");
}

struct CheckCase {
    const char* name;
    bool withTable;
    bool withOrder;
    Act act;
    const char* arg;
    QString reported;
};

TEST(TableOrderCubitTest, TheChecksReportWithoutARequest) {
    const CheckCase cases[] = {
        {"merge a table with itself", true, true, Act::mergeTable, "t1", "table_duplicate"},
        {"move an order to its own table", true, true, Act::move, "t1", "table_duplicate"},
        {"merge an order with itself", true, true, Act::mergeOrder, "o1", "order_duplicate"},
        {"merge an order into nothing", true, true, Act::mergeOrder, "", "error"},
        {"merge an order without a selection", true, false, Act::mergeOrder, "o2", "error"},
        {"move without a selection", true, false, Act::move, "t2", "error"},
        {"cancel without a selection", true, false, Act::cancel, "why", "error"},
        {"clear without a table", false, false, Act::clear, "", "error"},
        {"merge tables without a table", false, false, Act::mergeTable, "t2", "error"},
        {"move without a table", false, true, Act::move, "t2", "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableOrderCubitFixture f;
        if (c.withTable) f.cubit->setTable(tableInfo("t1", "T1"));
        if (c.withOrder) f.cubit->emitState(f.cubit->state().copyWithResetOrder({.order = orderWith("o1")}));
        QString got = "<no callback>";
        await(run(*f.cubit, c.act, QString::fromLatin1(c.arg), [&got](std::optional<QString> e) { got = e.value_or("<ok>"); }));
        EXPECT_EQ(got, c.reported);
        EXPECT_TRUE(f.api->calls.empty());
        EXPECT_FALSE(f.cubit->state().isUpdated);
    }
}

TEST(TableOrderCubitTest, RefreshAndMarkUpdatedOnlyEverTurnTheFlagOn) {
    TableOrderCubitFixture f;
    f.openTable();
    f.cubit->markUpdated();
    EXPECT_TRUE(f.cubit->state().isUpdated);
    f.api->orderLists.reply(okReply(std::vector<Order>{}));
    f.cubit->refreshTable();
    ASSERT_TRUE(waitUntil([&] { return !f.api->calls.empty(); }));
    EXPECT_EQ(f.api->calls.front(), "list:t1");
    EXPECT_TRUE(f.cubit->state().isUpdated);
}

TEST(TableOrderErrorTypeTest, EveryCodeHasItsMessageAndUnknownCodesTheFallback) {
    const std::pair<const char*, TableOrderErrorType> named[] = {
        {"order_is_serving", TableOrderErrorType::order_is_serving},
        {"table_duplicate", TableOrderErrorType::table_duplicate},
        {"from_or_to_orders", TableOrderErrorType::from_or_to_orders},
        {"change_not_saved", TableOrderErrorType::change_not_saved},
        {"change_state_unknown", TableOrderErrorType::change_state_unknown},
        {"error", TableOrderErrorType::error},
    };
    for (const auto& [code, type] : named) {
        EXPECT_EQ(tableOrderErrorTypeFromString(QString::fromLatin1(code)), type) << code;
        EXPECT_EQ(toString(type), QString::fromLatin1(code));
    }
    EXPECT_EQ(tableOrderErrorMessage("order_is_serving", "fallback"), "Order is serving!");
    EXPECT_EQ(tableOrderErrorMessage("order_has_been_paid", "fallback"), "Order has been paid!");
    EXPECT_EQ(tableOrderErrorMessage("order_had_paid", "fallback"), "Order has been paid!");
    EXPECT_EQ(tableOrderErrorMessage("from_or_to_orders", "fallback"), "The number of orders to merge is not correct");
    EXPECT_EQ(tableOrderErrorMessage("error", "fallback"), "Something went wrong, please try again!");
    EXPECT_EQ(tableOrderErrorMessage("change_not_saved", "fallback"), S::current().tableChangeNotSaved());
    EXPECT_EQ(tableOrderErrorMessage("change_state_unknown", "fallback"), S::current().tableChangeMayBeSaved());
    EXPECT_EQ(tableOrderErrorMessage("no_such_code", "fallback"), "fallback");
}

}  // namespace
