// The serving holder against a scripted back end and a fake clock: the three tab loads, the
// serves with their replies and errors, clearing, the live merges into the tab on screen, the
// held-back serve after a lost reply and the five-minute schedule.
#include "presentation/features/serving_order/bloc/serving_order_bloc.h"
#include "common/core/cron_schedule.h"
#include "fakes/fake_clock.h"
#include "presentation/features/serving_order/fake_serving_order_interactor.h"
#include "presentation/features/serving_order/serving_test_records.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace pos;
using namespace pos::test;
using namespace pos::test::serving;

namespace {

const DateTime kStart = DateTime::local(2024, 3, 1, 12, 1, 0);

template <class T>
BaseResponse<ServingOrderRes<T>> rows(std::vector<T> list) {
    ServingOrderRes<T> r;
    r.data = std::move(list);
    return okReply(r);
}

struct Fixture {
    ScopedFakeClock clock{kStart};
    std::shared_ptr<FakeServingOrderInteractor> api = std::make_shared<FakeServingOrderInteractor>();
    std::shared_ptr<ServingOrderBloc> bloc = std::make_shared<ServingOrderBloc>(api);

    ~Fixture() { bloc->close(); }
    const ServingOrderState& state() const { return bloc->state(); }
    void settle() {
        ASSERT_TRUE(waitUntil([this] { return bloc->runningHandlers() == 0; }));
    }
    void show(ServingOrderState::Patch p) { bloc->emitState(state().copyWith(p)); }
    template <class E>
    ServingServeOutcome serve(E event) {
        ServingServeOutcome got{QStringLiteral("<no callback>"), std::nullopt, false};
        int calls = 0;
        event.callback = [&](ServingServeOutcome o) {
            ++calls;
            got = std::move(o);
        };
        bloc->add(std::move(event));
        EXPECT_TRUE(waitUntil([&] { return calls > 0; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
        return got;
    }
    ServingTableOutcome serveTable(QString tableId) {
        ServingTableOutcome got{QStringLiteral("<no callback>"), {}};
        int calls = 0;
        bloc->add(ServedAllTableEvent{std::move(tableId), [&](ServingTableOutcome o) {
                                          ++calls;
                                          got = std::move(o);
                                      }});
        EXPECT_TRUE(waitUntil([&] { return calls > 0; }));
        settle();
        EXPECT_EQ(calls, 1);
        return got;
    }
    QString clear() {
        QString got = QStringLiteral("<no callback>");
        int calls = 0;
        bloc->add(ClearServingOrderEvent{[&](std::optional<QString> e) {
            ++calls;
            got = e.value_or(QStringLiteral("<ok>"));
        }});
        EXPECT_TRUE(waitUntil([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        return got;
    }
};

[[noreturn]] void lostReply() { throw net::HttpClientFailure(net::FailureKind::receiveTimeout, QStringLiteral("timed out")); }

}  // namespace

TEST(ServingOrderBlocTest, EachTabLoadsItsOwnListAndSetsTheShownTab) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> script;
        std::function<void(Fixture&)> load;
        ServingOrderTab tab;
        ServingOrderStatus status;
        size_t rows;
    } cases[] = {
        {"orders", [](Fixture& f) { f.api->byOrders.reply(rows(std::vector<ServingOrder>{sOrder("a", {row("a1", "p", 1)})})); },
         [](Fixture& f) { f.bloc->add(GetServingOrderEvent{QStringLiteral("shop-1")}); }, ServingOrderTab::orders,
         ServingOrderStatus::success, 1},
        {"tables",
         [](Fixture& f) {
             f.api->byTables.reply(rows(std::vector<ServingTable>{table("t", {}), table("u", {})}));
         },
         [](Fixture& f) { f.bloc->add(GetServingOrderByTableEvent{QStringLiteral("shop-1")}); }, ServingOrderTab::tables,
         ServingOrderStatus::success, 2},
        {"items", [](Fixture& f) { f.api->byItems.reply(rows(std::vector<ServingItemProduct>{product("p", {})})); },
         [](Fixture& f) { f.bloc->add(GetServingOrderByItemEvent{QStringLiteral("shop-1")}); }, ServingOrderTab::items,
         ServingOrderStatus::success, 1},
        {"orders without data", [](Fixture& f) { f.api->byOrders.reply(okReply(ServingOrderRes<ServingOrder>{})); },
         [](Fixture& f) { f.bloc->add(GetServingOrderEvent{QStringLiteral("shop-1")}); }, ServingOrderTab::orders,
         ServingOrderStatus::success, 0},
        {"tables failing",
         [](Fixture& f) { f.api->byTables.then([]() -> BaseResponse<ServingOrderRes<ServingTable>> { timeOut(); }); },
         [](Fixture& f) { f.bloc->add(GetServingOrderByTableEvent{QStringLiteral("shop-1")}); }, ServingOrderTab::tables,
         ServingOrderStatus::failure, 1},
        {"items failing",
         [](Fixture& f) { f.api->byItems.then([]() -> BaseResponse<ServingOrderRes<ServingItemProduct>> { refuse("x"); }); },
         [](Fixture& f) { f.bloc->add(GetServingOrderByItemEvent{QStringLiteral("shop-1")}); }, ServingOrderTab::items,
         ServingOrderStatus::failure, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        // A failed load keeps what the list held.
        f.show({.servingOrdersByTable = std::vector<ServingTable>{table("old", {})},
                .servingOrderItems = std::vector<ServingItemProduct>{product("old", {})}});
        c.script(f);
        std::vector<ServingOrderStatus> seen;
        auto sub = f.bloc->listen([&](const ServingOrderState& s) {
            seen.push_back(c.tab == ServingOrderTab::orders   ? s.status
                           : c.tab == ServingOrderTab::tables ? s.byTableStatus
                                                              : s.byItemStatus);
        });
        c.load(f);
        f.settle();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), ServingOrderStatus::loading);
        EXPECT_EQ(seen.back(), c.status);
        EXPECT_EQ(f.state().currentTab, c.tab);
        EXPECT_EQ(f.state().shopId, QStringLiteral("shop-1"));
        const size_t n = c.tab == ServingOrderTab::orders   ? f.state().servingOrders.size()
                         : c.tab == ServingOrderTab::tables ? f.state().servingOrdersByTable.size()
                                                            : f.state().servingOrderItems.size();
        EXPECT_EQ(n, c.rows);
    }
}

TEST(ServingOrderBlocTest, TheLoadThatFinishesLastSetsTheTab) {
    Fixture f;
    auto tablesGate = f.api->byTables.hold([] { return rows(std::vector<ServingTable>{}); });
    f.bloc->add(GetServingOrderByTableEvent{QStringLiteral("s")});
    f.bloc->add(GetServingOrderByItemEvent{QStringLiteral("s")});
    ASSERT_TRUE(waitUntil([&] { return f.state().byItemStatus == ServingOrderStatus::success; }));
    EXPECT_EQ(f.state().currentTab, ServingOrderTab::items);
    EXPECT_EQ(f.state().byTableStatus, ServingOrderStatus::loading);
    *tablesGate = true;
    f.settle();
    EXPECT_EQ(f.state().currentTab, ServingOrderTab::tables);
}

TEST(ServingOrderBlocTest, ServingOneUnitChangesTheListOnlyOnSuccess) {
    struct Case {
        const char* what;
        std::function<BaseResponse<ServedOrderPrintJson>()> reply;
        QString error;
        std::optional<qint64> delivered;
    } cases[] = {
        {"served", [] { return okReply(FakeServingOrderInteractor::ticket("ticket-1")); }, QString(), 1},
        {"no data", [] { return BaseResponse<ServedOrderPrintJson>{}; }, QStringLiteral("error"), 0},
        {"refused with a code", []() -> BaseResponse<ServedOrderPrintJson> { refuse("order_item_not_found"); },
         QStringLiteral("order_item_not_found"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.show({.servingOrders = std::vector<ServingOrder>{sOrder("a", {row("a1", "p", 3)})}});
        f.api->served.then(c.reply);
        const ServingServeOutcome o = f.serve(ServedItemByOrderEvent{QStringLiteral("a1"), {}});
        EXPECT_EQ(o.error.value_or(QString()), c.error);
        EXPECT_EQ(o.order.has_value(), c.error.isEmpty());
        if (o.order) {
            EXPECT_EQ(o.order->id, QStringLiteral("ticket-1"));
        }
        EXPECT_EQ(f.state().servingOrders[0].orderItems->at(0).deliveryQty, c.delivered);
        EXPECT_EQ(f.api->calls, QStringList({"servedItem a1"}));
        EXPECT_EQ(ServingOrderStateExt::unservedItems(f.state()), 3 - c.delivered.value_or(0));
    }
}

TEST(ServingOrderBlocTest, ALiveUnitArrivingDuringTheServeIsNotCountedTwice) {
    Fixture f;
    f.show({.servingOrders = std::vector<ServingOrder>{sOrder("a", {row("a1", "p", 3)})}});
    auto gate = f.api->served.hold([] { return okReply(FakeServingOrderInteractor::ticket("t")); });
    ServingServeOutcome got;
    bool answered = false;
    f.bloc->add(ServedItemByOrderEvent{QStringLiteral("a1"), [&](ServingServeOutcome o) {
                                           got = o;
                                           answered = true;
                                       }});
    // The back end's own event about this serve is merged before its reply comes.
    f.show({.servingOrders = std::vector<ServingOrder>{sOrder("a", {row("a1", "p", 3, 1)})}});
    *gate = true;
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_EQ(f.state().servingOrders[0].orderItems->at(0).deliveryQty, 1);
}

TEST(ServingOrderBlocTest, ServingTheLastUnitOfATableReportsDone) {
    Fixture f;
    f.show({.servingOrdersByTable =
                std::vector<ServingTable>{table("t1", {tOrder("a", {row("a1", "p", 1)}), tOrder("b", {row("b1", "p", 2)})}),
                                          table("t2", {tOrder("c", {row("c1", "p", 1)})})}});
    ServingServeOutcome first = f.serve(ServedItemByTableEvent{QStringLiteral("a1"), {}});
    EXPECT_FALSE(first.isDone);
    EXPECT_EQ(ids(f.state().servingOrdersByTable), QStringList({"t1[b]", "t2[c]"}));
    ServingServeOutcome last = f.serve(ServedItemByTableEvent{QStringLiteral("c1"), {}});
    EXPECT_TRUE(last.isDone);
    EXPECT_TRUE(last.order.has_value());
    EXPECT_EQ(ids(f.state().servingOrdersByTable), QStringList({"t1[b]"}));
}

TEST(ServingOrderBlocTest, ServingAnItemThatLeftTheListStillSucceedsAndReloadsTheTab) {
    Fixture f;
    f.show({.servingOrderItems = std::vector<ServingItemProduct>{product("p", {entry("a", "a1", "p", 2)})},
            .shopId = QStringLiteral("shop-1"),
            .currentTab = ServingOrderTab::items});
    auto gate = f.api->served.hold([] { return okReply(FakeServingOrderInteractor::ticket("t")); });
    ServingServeOutcome got{QStringLiteral("<none>"), std::nullopt, false};
    bool answered = false;
    f.bloc->add(ServedItemByItemEvent{QStringLiteral("a1"), [&](ServingServeOutcome o) {
                                          got = o;
                                          answered = true;
                                      }});
    f.show({.servingOrderItems = std::vector<ServingItemProduct>{}});
    *gate = true;
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    f.settle();
    EXPECT_FALSE(got.error.has_value());
    EXPECT_TRUE(got.order.has_value());  // printed: the back end recorded the serve
    EXPECT_EQ(f.api->calls, QStringList({"servedItem a1", "getOrderByItem shop-1"}));
}

TEST(ServingOrderBlocTest, ServedAllOfAnOrderAndOfATable) {
    Fixture f;
    f.show({.servingOrders = std::vector<ServingOrder>{sOrder("a", {row("a1", "p", 3)}), sOrder("b", {row("b1", "p", 1)})},
            .servingOrdersByTable = std::vector<ServingTable>{table("t1", {tOrder("a", {row("a1", "p", 3)})}),
                                                              table("t2", {tOrder("b", {row("b1", "p", 1)})})}});
    const ServingServeOutcome order = f.serve(ServedAllOrderEvent{QStringLiteral("a"), {}});
    EXPECT_FALSE(order.error);
    EXPECT_EQ(ids(f.state().servingOrders), QStringList({"b"}));
    EXPECT_EQ(f.api->calls.last(), QStringLiteral("servedAllByOrder a"));

    f.api->servedTable.reply(okReply(
        std::vector<ServedOrderPrintJson>{FakeServingOrderInteractor::ticket("x"), FakeServingOrderInteractor::ticket("y")}));
    const ServingTableOutcome tableServed = f.serveTable(QStringLiteral("t1"));
    EXPECT_FALSE(tableServed.error);
    EXPECT_EQ(tableServed.orders.size(), 2u);
    EXPECT_EQ(ids(f.state().servingOrdersByTable), QStringList({"t2[b]"}));

    f.api->servedTable.then([] { return BaseResponse<std::vector<ServedOrderPrintJson>>{}; });
    EXPECT_EQ(f.serveTable(QStringLiteral("t2")).error, QStringLiteral("error"));
    EXPECT_EQ(ids(f.state().servingOrdersByTable), QStringList({"t2[b]"}));
}

TEST(ServingOrderBlocTest, ClearAnswersOnlyTrueAsSuccessAndEmitsNothing) {
    struct Case {
        std::function<BaseResponse<bool>()> reply;
        QString expected;
    } cases[] = {
        {[] { return okReply(true); }, QStringLiteral("<ok>")},
        {[] { return okReply(false); }, QStringLiteral("error")},
        {[] { return BaseResponse<bool>{}; }, QStringLiteral("error")},
        {[]() -> BaseResponse<bool> { refuse("not_allowed"); }, QStringLiteral("not_allowed")},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.api->clear.then(c.reply);
        int emits = 0;
        auto sub = f.bloc->listen([&](const ServingOrderState&) { ++emits; });
        EXPECT_EQ(f.clear(), c.expected);
        EXPECT_EQ(emits, 0);
    }
}

TEST(ServingOrderBlocTest, ASyncMergesIntoTheShownTabOnlyOneOrderAtATime) {
    Fixture f;
    const auto before = std::vector<ServingOrder>{sOrder("a", {row("a1", "p1", 1)})};
    f.show({.servingOrders = before,
            .servingOrdersByTable = std::vector<ServingTable>{table("t1", {tOrder("a", {row("a1", "p1", 1)})})},
            .currentTab = ServingOrderTab::tables});
    Order cancelled = order("a", {line("a1", "p1", 1)}, "t1");
    cancelled.status = OrderStatusEnum::canceled;
    f.api->byIds.reply(okReply(std::vector<Order>{cancelled, order("b", {line("b1", "p1", 2)}, "t2")}));
    int emits = 0;
    auto sub = f.bloc->listen([&](const ServingOrderState&) { ++emits; });
    f.bloc->add(SyncServingOrderEvent{{QStringLiteral("a"), QStringLiteral("b")}});
    f.settle();
    EXPECT_EQ(f.api->calls, QStringList({"getOrderByIds a,b"}));
    EXPECT_EQ(emits, 2);  // one state per merged order
    EXPECT_EQ(ids(f.state().servingOrdersByTable), QStringList({"t2[b]"}));
    EXPECT_EQ(f.state().servingOrders, before);  // the hidden tabs keep what they held

    // Nothing is asked without ids; a failing refetch changes nothing.
    f.bloc->add(SyncServingOrderEvent{});
    f.api->byIds.then([]() -> BaseResponse<std::vector<Order>> { refuse("x"); });
    f.bloc->add(SyncServingOrderEvent{{QStringLiteral("b")}});
    f.settle();
    EXPECT_EQ(f.api->count(QStringLiteral("getOrderByIds")), 2);
    EXPECT_EQ(ids(f.state().servingOrdersByTable), QStringList({"t2[b]"}));
}

TEST(ServingOrderBlocTest, SyncsRunOneAfterTheOther) {
    Fixture f;
    auto gate = f.api->byIds.hold([] { return okReply(std::vector<Order>{order("a", {line("a1", "p", 1)})}); });
    f.api->byIds.reply(okReply(std::vector<Order>{order("b", {line("b1", "p", 1)})}));
    f.bloc->add(SyncServingOrderEvent{{QStringLiteral("a")}});
    f.bloc->add(SyncServingOrderEvent{{QStringLiteral("b")}});
    QTest::qWait(30);
    EXPECT_EQ(f.api->calls, QStringList({"getOrderByIds a"}));
    *gate = true;
    f.settle();
    EXPECT_EQ(ids(f.state().servingOrders), QStringList({"a", "b"}));
}

TEST(ServingOrderBlocTest, AServeWhoseReplyWasLostRefetchesItsOrderAndHoldsFurtherServesBack) {
    Fixture f;
    f.show({.servingOrders = std::vector<ServingOrder>{sOrder("a", {row("a1", "p", 3), row("a2", "p", 1)})}});
    f.api->served.then([]() -> BaseResponse<ServedOrderPrintJson> { lostReply(); });
    auto refetch = f.api->byIds.hold([] {
        return okReply(std::vector<Order>{order("a", {line("a1", "p", 3, 1), line("a2", "p", 1)})});
    });
    const ServingServeOutcome lost = f.serve(ServedItemByOrderEvent{QStringLiteral("a1"), {}});
    EXPECT_TRUE(lost.error.has_value());
    EXPECT_TRUE(f.bloc->isUncertain(QStringLiteral("a")));
    EXPECT_EQ(f.api->calls, QStringList({"servedItem a1", "getOrderByIds a"}));
    // Another tap on the same order is refused until the refetch has answered; nothing is resent.
    EXPECT_EQ(f.serve(ServedItemByOrderEvent{QStringLiteral("a2"), {}}).error, QStringLiteral("error"));
    EXPECT_EQ(f.serve(ServedAllOrderEvent{QStringLiteral("a"), {}}).error, QStringLiteral("error"));
    EXPECT_EQ(f.api->count(QStringLiteral("servedItem")), 1);
    *refetch = true;
    f.settle();
    EXPECT_FALSE(f.bloc->isUncertain(QStringLiteral("a")));
    EXPECT_EQ(f.state().servingOrders[0].orderItems->at(0).deliveryQty, 1);  // the back end's count
    EXPECT_FALSE(f.serve(ServedItemByOrderEvent{QStringLiteral("a2"), {}}).error.has_value());
}

TEST(ServingOrderBlocTest, ARefusedServeIsNotHeldBack) {
    Fixture f;
    f.show({.servingOrders = std::vector<ServingOrder>{sOrder("a", {row("a1", "p", 3)})}});
    f.api->served.then([]() -> BaseResponse<ServedOrderPrintJson> { refuse("bad"); });
    EXPECT_EQ(f.serve(ServedItemByOrderEvent{QStringLiteral("a1"), {}}).error, QStringLiteral("bad"));
    EXPECT_FALSE(f.bloc->isUncertain(QStringLiteral("a")));
    EXPECT_EQ(f.api->count(QStringLiteral("getOrderByIds")), 0);
}

TEST(ServingOrderBlocTest, TheScheduleReloadsTheShownTabAtEveryFifthMinuteOnceTheShopIsKnown) {
    Fixture f;
    // 12:01: not a fifth minute.
    f.bloc->schedule().wake();
    // 12:05 before any load: skipped, never asked with an empty shop.
    f.clock->set(DateTime::local(2024, 3, 1, 12, 5, 0));
    f.bloc->schedule().wake();
    f.settle();
    EXPECT_TRUE(f.api->calls.isEmpty());

    f.bloc->add(GetServingOrderByTableEvent{QStringLiteral("shop-1")});
    f.settle();
    f.clock->set(DateTime::local(2024, 3, 1, 12, 6, 0));
    f.bloc->schedule().wake();
    f.clock->set(DateTime::local(2024, 3, 1, 12, 10, 0));
    f.bloc->schedule().wake();
    f.bloc->schedule().wake();  // once in that minute
    f.settle();
    EXPECT_EQ(f.api->calls, QStringList({"getOrderByTable shop-1", "getOrderByTable shop-1"}));

    f.bloc->close();
    EXPECT_FALSE(f.bloc->schedule().isActive());
    f.clock->set(DateTime::local(2024, 3, 1, 12, 15, 0));
    f.bloc->schedule().wake();
    EXPECT_EQ(f.api->count(QStringLiteral("getOrderByTable")), 2);
}

TEST(ServingOrderBlocTest, AServeStillAnswersAfterTheHolderClosed) {
    Fixture f;
    f.show({.servingOrders = std::vector<ServingOrder>{sOrder("a", {row("a1", "p", 3)})}});
    auto gate = f.api->served.hold([] { return okReply(FakeServingOrderInteractor::ticket("t")); });
    int answers = 0;
    f.bloc->add(ServedItemByOrderEvent{QStringLiteral("a1"), [&](ServingServeOutcome o) {
                                           ++answers;
                                           EXPECT_TRUE(o.order.has_value());
                                       }});
    f.bloc->close();
    *gate = true;
    ASSERT_TRUE(waitUntil([&] { return answers == 1; }));
    EXPECT_EQ(f.state().servingOrders[0].orderItems->at(0).deliveryQty, 0);  // nothing emitted after close
}
