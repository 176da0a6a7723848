// The kitchen order holder against a scripted back end and a fake clock: loads with held and
// expiring orders, each action with its replies and errors, the merges, the policies and the
// five-minute schedule.
#include "presentation/features/kds/kds_order_bloc.h"
#include "common/core/cron_schedule.h"
#include "fakes/fake_clock.h"
#include "presentation/features/kds/fake_kds_repository.h"
#include "support/async_test.h"

#include "generated/s.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

using namespace pos;
using namespace pos::test;

namespace {

KdsOrderItem item(const char* id, qint64 qty, qint64 delivered = 0, bool shown = true) {
    KdsOrderItem i;
    i.id = QString::fromLatin1(id);
    i.qty = qty;
    i.deliveryQty = delivered;
    i.isShow = shown;
    return i;
}

KdsOrder order(const char* id, std::vector<KdsOrderItem> items = {item("x", 1)}) {
    KdsOrder o;
    o.id = QString::fromLatin1(id);
    for (auto& i : items) {
        if (i.id == QStringLiteral("x")) i.id = QString::fromLatin1(id) + QStringLiteral("-x");
        i.orderId = o.id;
    }
    o.orderItems = std::move(items);
    return o;
}

KdsOrder heldUntil(KdsOrder o, DateTime until) {
    o.holdOrderTime = until;
    return o;
}

std::vector<QString> ids(const std::vector<KdsOrder>& orders) {
    std::vector<QString> out;
    for (const auto& o : orders) out.push_back(o.id.value_or(QStringLiteral("<none>")));
    return out;
}

qint64 delivered(const std::vector<KdsOrder>& orders, const char* itemId) {
    for (const auto& o : orders)
        for (const auto& i : *o.orderItems)
            if (i.id == QString::fromLatin1(itemId)) return i.deliveryQty;
    return -1;
}

const DateTime kStart = DateTime::local(2024, 3, 1, 12, 1, 0);

struct KdsOrderBlocFixture {
    ScopedFakeClock clock{kStart};
    std::shared_ptr<FakeKdsRepository> repo = std::make_shared<FakeKdsRepository>();
    std::shared_ptr<KdsOrderBloc> bloc = std::make_shared<KdsOrderBloc>(repo);

    ~KdsOrderBlocFixture() { bloc->close(); }
    const KdsOrderState& state() const { return bloc->state(); }
    void settle() {
        ASSERT_TRUE(waitUntil([this] { return bloc->runningHandlers() == 0; }));
    }
    // Puts the lists in place as a load would.
    void show(std::vector<KdsOrder> active, std::vector<KdsOrder> held = {}) {
        bloc->emitState(state().copyWith({.orders = std::move(active), .holdOrders = std::move(held)}));
    }
    template <class E>
    QString act(E event) {
        QString got = QStringLiteral("<no callback>");
        int calls = 0;
        event.callback = [&](std::optional<QString> e) {
            ++calls;
            got = e.value_or(QStringLiteral("<ok>"));
        };
        bloc->add(std::move(event));
        EXPECT_TRUE(waitUntil([&] { return calls > 0; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
        return got;
    }
    template <class E>
    KdsServeOutcome serve(E event) {
        KdsServeOutcome got{QStringLiteral("<no callback>"), std::nullopt, false};
        int calls = 0;
        event.callback = [&](KdsServeOutcome o) {
            ++calls;
            got = std::move(o);
        };
        bloc->add(std::move(event));
        EXPECT_TRUE(waitUntil([&] { return calls > 0; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
        return got;
    }
    // Selecting replaces the state whose list is searched, so the order is taken out first.
    void select(const char* id) {
        const auto& orders = state().orders;
        const auto found =
            std::find_if(orders.begin(), orders.end(), [&](const auto& o) { return o.id == QString::fromLatin1(id); });
        if (found != orders.end()) bloc->add(KdsOrderSelectOrder{*found});
    }
};

TEST(KdsOrderBlocTest, ALoadSplitsHeldOrdersOffAndTakesThemBackOnceTheirTimeHasPassed) {
    KdsOrderBlocFixture f;
    const DateTime now = f.clock->now();
    f.repo->orders.reply(okReply(std::vector<KdsOrder>{order("plain"), heldUntil(order("soon"), now.addSecs(60).toUtc()),
                                                       heldUntil(order("past"), now.addSecs(-1)), heldUntil(order("now"), now),
                                                       order("finished", {item("f1", 1, 1)})}));
    f.bloc->add(KdsOrderGetOrders{});
    f.settle();
    EXPECT_EQ(f.state().status, KdsOrderStatus::success);
    // A hold time at or before now is over; a full load keeps even finished orders.
    EXPECT_EQ(ids(f.state().orders), (std::vector<QString>{"plain", "past", "now", "finished"}));
    EXPECT_EQ(ids(f.state().holdOrders), (std::vector<QString>{"soon"}));

    f.clock->advanceMs(61'000);
    f.repo->orders.reply(okReply(std::vector<KdsOrder>{order("plain"), heldUntil(order("soon"), now.addSecs(60))}));
    f.bloc->add(KdsOrderGetOrders{});
    f.settle();
    EXPECT_EQ(ids(f.state().orders), (std::vector<QString>{"plain", "soon"}));
    EXPECT_TRUE(f.state().holdOrders.empty());
}

TEST(KdsOrderBlocTest, AFailedLoadKeepsTheListsAndTheSelection) {
    KdsOrderBlocFixture f;
    f.show({order("a")}, {heldUntil(order("h"), kStart.addSecs(600))});
    f.select("a");
    f.repo->orders.then([]() -> BaseResponse<std::vector<KdsOrder>> { timeOut(); });
    f.bloc->add(KdsOrderGetOrders{});
    f.settle();
    EXPECT_EQ(f.state().status, KdsOrderStatus::failure);
    EXPECT_EQ(ids(f.state().orders), (std::vector<QString>{"a"}));
    EXPECT_EQ(ids(f.state().holdOrders), (std::vector<QString>{"h"}));
    EXPECT_EQ(f.state().selectedOrder->id, "a");
}

TEST(KdsOrderBlocTest, SummaryLoads) {
    KdsSummaryItem tea;
    tea.productName = QStringLiteral("Tea");
    tea.qty = 3;
    struct Case {
        const char* name;
        std::function<BaseResponse<KdsSummary>()> reply;
        KdsOrderSummaryStatus status;
        qint64 hidden;
        size_t items;
    } cases[] = {
        {"items and hidden count",
         [tea] {
             return okReply(KdsSummary{{tea, tea}, 3});
         },
         KdsOrderSummaryStatus::success, 3, 2},
        {"no data", [] { return BaseResponse<KdsSummary>{}; }, KdsOrderSummaryStatus::success, 0, 0},
        {"failure empties it", []() -> BaseResponse<KdsSummary> { timeOut(); }, KdsOrderSummaryStatus::failure, 0, 0},
    };
    for (const auto& c : cases) {
        KdsOrderBlocFixture f;
        f.bloc->emitState(f.state().copyWith({.hiddenItems = 9, .summaryItems = std::vector<KdsSummaryItem>{tea}}));
        f.repo->summary.then(c.reply);
        f.bloc->add(KdsOrderGetSummaryItems{});
        f.settle();
        EXPECT_EQ(f.state().summaryStatus, c.status) << c.name;
        EXPECT_EQ(f.state().hiddenItems, c.hidden) << c.name;
        EXPECT_EQ(f.state().summaryItems.size(), c.items) << c.name;
    }
}

TEST(KdsOrderBlocTest, LoadingAllLoadsOrdersThenSummaryAndDropsWhatComesWhileALoadRuns) {
    KdsOrderBlocFixture f;
    const auto gate = f.repo->orders.hold([] { return okReply(std::vector<KdsOrder>{order("a")}); });
    f.bloc->add(KdsLoadAllOrderEvent{});
    EXPECT_EQ(f.state().status, KdsOrderStatus::loading);
    f.bloc->add(KdsLoadAllOrderEvent{});
    f.bloc->add(KdsOrderGetOrders{});
    *gate = true;
    f.settle();
    EXPECT_EQ(f.repo->calls, (QStringList{"getOrders", "getSummaryItems", "getSummaryItems"}));
    EXPECT_EQ(ids(f.state().orders), (std::vector<QString>{"a"}));
}

// ---- serving one item ----

TEST(KdsOrderBlocTest, ServingAnItemMergesTheReplyAndDropsFinishedOrders) {
    struct Case {
        const char* name;
        std::vector<KdsOrder> before;
        const char* itemId;
        std::vector<QString> after;
        qint64 deliveredAfter;  // of itemId, -1 when its order left
    } cases[] = {
        {"the last unserved item finishes the order", {order("a", {item("a1", 1)}), order("b")}, "a1", {"b"}, -1},
        {"other items still open", {order("a", {item("a1", 2), item("a2", 1)})}, "a1", {"a"}, 1},
        {"what is left is made elsewhere", {order("a", {item("a1", 1), item("a2", 1, 0, false)})}, "a1", {}, -1},
        {"never above the quantity", {order("a", {item("a1", 1, 1), item("a2", 1)})}, "a1", {"a"}, 1},
        {"an unknown item changes nothing but drops finished orders",
         {order("a"), order("done", {item("d1", 1, 1)})},
         "zz",
         {"a"},
         -1},
    };
    for (const auto& c : cases) {
        KdsOrderBlocFixture f;
        f.show(c.before);
        f.repo->served.reply(okReply(json::parse(R"({"id":"a","incrementId":7,"orderItems":[{"productName":"Tea","qty":1}]})")));
        const KdsServeOutcome out = f.serve(KdsServedItemOrderEvent{QString::fromLatin1(c.itemId), {}});
        EXPECT_FALSE(out.error) << c.name;
        ASSERT_TRUE(out.order) << c.name;
        EXPECT_EQ(out.order->incrementId, 7) << c.name;
        EXPECT_EQ(out.order->orderItems.size(), 1u) << c.name;
        EXPECT_FALSE(out.isDone);
        EXPECT_EQ(ids(f.state().orders), c.after) << c.name;
        EXPECT_EQ(delivered(f.state().orders, c.itemId), c.deliveredAfter) << c.name;
        EXPECT_EQ(f.repo->calls, QStringList{QStringLiteral("servedItem ") + c.itemId}) << c.name;
    }
}

TEST(KdsOrderBlocTest, AServedUnitCountsOnceWhenARefetchAlreadyBroughtIt) {
    KdsOrderBlocFixture f;
    f.show({order("a", {item("a1", 3)})});
    // The live event's refetch lands while the serve's reply is still out.
    const auto gate = f.repo->served.hold([] { return okReply(json::parse("{}")); });
    f.bloc->add(KdsServedItemOrderEvent{QStringLiteral("a1"), {}});
    f.repo->byIds.reply(okReply(std::vector<KdsOrder>{order("a", {item("a1", 3, 1)})}));
    f.bloc->add(KdsSyncServingOrderEvent{{QStringLiteral("a")}});
    ASSERT_TRUE(waitUntil([&] { return delivered(f.state().orders, "a1") == 1; }));
    *gate = true;
    f.settle();
    EXPECT_EQ(delivered(f.state().orders, "a1"), 1);
}

TEST(KdsOrderBlocTest, ServeAndCompleteErrors) {
    net::HttpResponse notJson;
    notJson.statusCode = 502;
    notJson.rawBody = "<html>Bad gateway</html>";
    struct Case {
        const char* name;
        std::function<BaseResponse<ServedOrderPrintJson>()> reply;
        QString error;
    } cases[] = {
        {"no data", [] { return BaseResponse<ServedOrderPrintJson>{}; }, "error"},
        {"null data", [] { return okReply(json::Json(nullptr)); }, "error"},
        {"the back end's code", []() -> BaseResponse<ServedOrderPrintJson> { refuse("order_item_is_served"); },
         "order_item_is_served"},
        {"a JSON body without a code",
         []() -> BaseResponse<ServedOrderPrintJson> { refuseWithBody(R"({"message":"x"})", json::parse(R"({"message":"x"})")); },
         "error"},
        {"a body that is not JSON",
         [notJson]() -> BaseResponse<ServedOrderPrintJson> {
             throw net::HttpClientFailure(net::FailureKind::badResponse, QStringLiteral("Bad gateway"), notJson);
         },
         "error"},
    };
    for (const auto& c : cases) {
        for (const bool complete : {false, true}) {
            KdsOrderBlocFixture f;
            const std::vector<KdsOrder> shown{order("a", {item("a1", 2)})};
            f.show(shown);
            (complete ? f.repo->completed : f.repo->served).then(c.reply);
            const KdsServeOutcome out = complete ? f.serve(KdsCompleteOrderEvent{shown[0], {}})
                                                 : f.serve(KdsServedItemOrderEvent{QStringLiteral("a1"), {}});
            EXPECT_EQ(out.error, c.error) << c.name << (complete ? " (complete)" : " (serve)");
            EXPECT_FALSE(out.order) << c.name;
            EXPECT_EQ(f.state().orders, shown) << c.name;
            EXPECT_EQ(f.repo->calls.size(), 1) << c.name << ": nothing refetched or sent again";
        }
    }
}

TEST(KdsOrderBlocTest, CompletingAnOrderRemovesItAndHandsOverTheTicket) {
    KdsOrderBlocFixture f;
    f.show({order("a", {item("a1", 2), item("a2", 1, 0, false)}), order("b")});
    f.repo->completed.reply(okReply(json::parse(R"({"id":"a","ticketNumber":12})")));
    const KdsServeOutcome out = f.serve(KdsCompleteOrderEvent{f.state().orders[0], {}});
    EXPECT_FALSE(out.error);
    ASSERT_TRUE(out.order);
    EXPECT_EQ(out.order->ticketNumber, 12);
    EXPECT_EQ(ids(f.state().orders), (std::vector<QString>{"b"}));
    EXPECT_EQ(f.repo->calls, QStringList{"servedAllByOrder a"});

    KdsOrder noId = order("c");
    noId.id.reset();
    EXPECT_EQ(f.serve(KdsCompleteOrderEvent{noId, {}}).error, "error");
    EXPECT_EQ(f.repo->calls.size(), 1) << "an order without id is never sent";
}

TEST(KdsOrderBlocTest, ATicketThatCannotBeReadStillCountsTheServe) {
    KdsOrderBlocFixture f;
    f.show({order("a", {item("a1", 2)})});
    f.repo->served.reply(okReply(json::parse(R"({"incrementId":"seven"})")));
    const KdsServeOutcome out = f.serve(KdsServedItemOrderEvent{QStringLiteral("a1"), {}});
    EXPECT_FALSE(out.error);
    EXPECT_FALSE(out.order);
    EXPECT_EQ(delivered(f.state().orders, "a1"), 1);
}

TEST(KdsOrderBlocTest, AServeOrCompleteWithoutReplyRefetchesTheOrderBeforeAnotherTapIsAccepted) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "serve");
        KdsOrderBlocFixture f;
        f.show({order("a", {item("a1", 2), item("a2", 1)}), order("b", {item("b1", 1)})});
        (complete ? f.repo->completed : f.repo->served).then([]() -> BaseResponse<ServedOrderPrintJson> { timeOut(); });
        // The refetch waits, so the order stays uncertain for a while.
        const auto gate = f.repo->byIds.hold([] {
            return okReply(std::vector<KdsOrder>{order("a", {item("a1", 2, 1), item("a2", 1)})});
        });
        const KdsOrder a = f.state().orders[0];
        const KdsServeOutcome first =
            complete ? f.serve(KdsCompleteOrderEvent{a, {}}) : f.serve(KdsServedItemOrderEvent{QStringLiteral("a1"), {}});
        ASSERT_TRUE(first.error);
        EXPECT_TRUE(first.error->contains("receive timed out")) << first.error->toStdString() << ": the failure's text";
        EXPECT_TRUE(f.bloc->isUncertain(QStringLiteral("a")));

        // Taps on that order are refused meanwhile; the other order is served as usual.
        EXPECT_EQ(f.serve(KdsServedItemOrderEvent{QStringLiteral("a2"), {}}).error, "error");
        EXPECT_EQ(f.serve(KdsCompleteOrderEvent{a, {}}).error, "error");
        EXPECT_FALSE(f.serve(KdsServedItemOrderEvent{QStringLiteral("b1"), {}}).error);

        *gate = true;
        ASSERT_TRUE(waitUntil([&] { return !f.bloc->isUncertain(QStringLiteral("a")); }));
        f.settle();
        EXPECT_EQ(delivered(f.state().orders, "a1"), 1) << "the refetched order shows what the back end has";
        EXPECT_FALSE(f.serve(KdsServedItemOrderEvent{QStringLiteral("a2"), {}}).error);
        const QStringList sent = f.repo->calls.filter(QRegularExpression("^(servedItem|servedAllByOrder)"));
        EXPECT_EQ(sent, (QStringList{complete ? "servedAllByOrder a" : "servedItem a1", "servedItem b1", "servedItem a2"}))
            << "nothing was sent again by itself";
        EXPECT_EQ(f.repo->count("getOrdersByIds a"), 1);
    }
}

TEST(KdsOrderBlocTest, AnOrderStaysUncertainUntilAFetchSentAfterTheFailureAnswers) {
    KdsOrderBlocFixture f;
    f.show({order("a", {item("a1", 2)})});
    // A full load already on its way when the serve fails does not settle the order, and the
    // reload asked for by the failed refetch is dropped while it runs.
    const auto loadGate = f.repo->orders.hold([] { return okReply(std::vector<KdsOrder>{order("a", {item("a1", 2)})}); });
    f.bloc->add(KdsOrderGetOrders{});
    f.repo->served.then([]() -> BaseResponse<ServedOrderPrintJson> {
        throw net::HttpClientFailure(net::FailureKind::connectionError, QStringLiteral("closed"));
    });
    f.repo->byIds.then([]() -> BaseResponse<std::vector<KdsOrder>> { timeOut(); });
    const auto refetchGate = f.repo->byIds.hold([] { return okReply(std::vector<KdsOrder>{order("a", {item("a1", 2, 1)})}); });
    f.serve(KdsServedItemOrderEvent{QStringLiteral("a1"), {}});
    ASSERT_TRUE(waitUntil([&] { return f.repo->count("getOrdersByIds a") == 1; }));
    *loadGate = true;
    // That load asks for the order once more.
    ASSERT_TRUE(waitUntil([&] { return f.repo->count("getOrdersByIds a") == 2; }));
    EXPECT_EQ(f.repo->count("getOrders"), 1);
    EXPECT_TRUE(f.bloc->isUncertain(QStringLiteral("a")));
    EXPECT_EQ(f.serve(KdsServedItemOrderEvent{QStringLiteral("a1"), {}}).error, "error");
    *refetchGate = true;
    ASSERT_TRUE(waitUntil([&] { return !f.bloc->isUncertain(QStringLiteral("a")); }));
    EXPECT_EQ(delivered(f.state().orders, "a1"), 1);
    EXPECT_EQ(f.repo->count("servedItem"), 1);
}

TEST(KdsOrderBlocTest, ServesRunOneAfterAnotherInTapOrder) {
    KdsOrderBlocFixture f;
    f.show({order("a", {item("a1", 3)})});
    const auto gate = f.repo->served.hold([] { return okReply(json::parse("{}")); });
    f.bloc->add(KdsServedItemOrderEvent{QStringLiteral("a1"), {}});
    f.bloc->add(KdsServedItemOrderEvent{QStringLiteral("a1"), {}});
    QTest::qWait(20);
    EXPECT_EQ(f.repo->count("servedItem"), 1) << "the second waits for the first";
    *gate = true;
    f.settle();
    EXPECT_EQ(f.repo->count("servedItem"), 2);
    EXPECT_EQ(delivered(f.state().orders, "a1"), 2);
}

// ---- priority and position ----

TEST(KdsOrderBlocTest, PriorityToggles) {
    const DateTime was = kStart.addSecs(-300).toUtc();
    const DateTime granted = kStart.toUtc();
    struct Case {
        const char* name;
        std::optional<DateTime> before;
        std::optional<DateTime> replied;
        bool sent;
        std::optional<DateTime> after;
    } cases[] = {
        {"an order without priority is prioritised", std::nullopt, granted, true, granted},
        {"a prioritised order loses it", was, std::nullopt, false, was},
    };
    for (const auto& c : cases) {
        KdsOrderBlocFixture f;
        KdsOrder a = order("a");
        a.priorityTime = c.before;
        f.show({a, order("b")});
        f.select("a");
        f.repo->priority.reply(okReply(KdsPriorityRes{c.replied}));
        const auto reload = f.repo->orders.hold([] { return okReply(std::vector<KdsOrder>{}); });
        EXPECT_EQ(f.act(KdsSetPriorityEvent{}), "<ok>") << c.name;
        ASSERT_EQ(f.repo->priorities.size(), 1u);
        EXPECT_EQ(f.repo->priorities[0].isPriority, c.sent) << c.name;
        EXPECT_EQ(f.repo->priorities[0].orderId, "a");
        // Until the reload (the back end decides the order) the reply's time is shown.
        EXPECT_EQ(f.state().orders[0].priorityTime, c.after) << c.name;
        EXPECT_EQ(f.repo->calls.last(), "getOrders") << c.name;
        *reload = true;
        f.settle();
    }
}

TEST(KdsOrderBlocTest, PriorityErrors) {
    KdsOrderBlocFixture f;
    f.show({order("a")});
    EXPECT_EQ(f.act(KdsSetPriorityEvent{}), "error") << "nothing selected";
    f.select("a");
    f.repo->priority.reply(BaseResponse<KdsPriorityRes>{});
    EXPECT_EQ(f.act(KdsSetPriorityEvent{}), "error");
    f.repo->priority.then([]() -> BaseResponse<KdsPriorityRes> { refuse("order_not_found"); });
    EXPECT_EQ(f.act(KdsSetPriorityEvent{}), "order_not_found");
    EXPECT_EQ(f.repo->calls, (QStringList{"setPriority a", "setPriority a"})) << "no reload after an error";
}

TEST(KdsOrderBlocTest, MovingAnOrder) {
    using P = KdsOrderPositionEnum;
    struct Case {
        const char* name;
        const char* selected;
        P move;
        std::function<BaseResponse<bool>()> reply;  // none: nothing is sent
        QString answer;
        std::optional<QString> swapTo;
        std::vector<QString> after;
        bool reloads;
    } cases[] = {
        {"forward on the first", "a", P::forward, nullptr, "error", {}, {"a", "b", "c"}, false},
        {"backward on the last", "c", P::backward, nullptr, "error", {}, {"a", "b", "c"}, false},
        {"forward on the third", "c", P::forward, [] { return okReply(true); }, "<ok>", "b", {"a", "c", "b"}, false},
        {"backward on the first", "a", P::backward, [] { return okReply(true); }, "<ok>", "b", {"b", "a", "c"}, false},
        {"to the front", "c", P::to_front, [] { return okReply(true); }, "<ok>", {}, {"a", "b", "c"}, true},
        {"to the back", "a", P::to_back, [] { return okReply(true); }, "<ok>", {}, {"a", "b", "c"}, true},
        {"refused", "c", P::forward, [] { return okReply(false); }, "error", "b", {"a", "b", "c"}, true},
        {"no data", "c", P::forward, [] { return BaseResponse<bool>{}; }, "error", "b", {"a", "b", "c"}, true},
        {"failure",
         "b",
         P::forward,
         []() -> BaseResponse<bool> { refuse("order_not_found"); },
         "order_not_found",
         "a",
         {"a", "b", "c"},
         true},
    };
    for (const auto& c : cases) {
        KdsOrderBlocFixture f;
        f.show({order("a"), order("b"), order("c")});
        f.select(c.selected);
        if (c.reply) f.repo->position.then(c.reply);
        const auto reload = f.repo->orders.hold([] {
            return okReply(std::vector<KdsOrder>{order("a"), order("b"), order("c")});
        });
        EXPECT_EQ(f.act(KdsPositionOrderEvent{c.move, {}}), c.answer) << c.name;
        ASSERT_EQ(f.repo->positions.size(), c.reply ? 1u : 0u) << c.name;
        if (c.reply) {
            EXPECT_EQ(f.repo->positions[0].orderId, QString::fromLatin1(c.selected)) << c.name;
            EXPECT_EQ(f.repo->positions[0].positionKey, c.move) << c.name;
            EXPECT_EQ(f.repo->positions[0].swapToOrderId, c.swapTo) << c.name;
        }
        EXPECT_EQ(ids(f.state().orders), c.after) << c.name;
        EXPECT_EQ(f.repo->count("getOrders"), c.reloads ? 1 : 0) << c.name;
        *reload = true;
        f.settle();
    }
}

TEST(KdsOrderBlocTest, AnExchangeIsMatchedByIdInTheListOfTheMomentTheReplyArrives) {
    {
        KdsOrderBlocFixture f;
        f.show({order("a"), order("b"), order("c")});
        f.select("c");
        const auto gate = f.repo->position.hold([] { return okReply(true); });
        f.bloc->add(KdsPositionOrderEvent{KdsOrderPositionEnum::forward, {}});
        f.show({order("new"), order("a"), order("b"), order("c")});  // an order arrived meanwhile
        *gate = true;
        f.settle();
        EXPECT_EQ(ids(f.state().orders), (std::vector<QString>{"new", "a", "c", "b"}));
        EXPECT_EQ(f.repo->count("getOrders"), 0);
    }
    {
        KdsOrderBlocFixture f;
        f.show({order("a"), order("b"), order("c")});
        f.select("c");
        const auto gate = f.repo->position.hold([] { return okReply(true); });
        QString answer;
        f.bloc->add(
            KdsPositionOrderEvent{KdsOrderPositionEnum::forward, [&](std::optional<QString> e) { answer = e.value_or("<ok>"); }});
        f.show({order("a"), order("c")});  // the neighbour was completed meanwhile
        f.repo->orders.reply(okReply(std::vector<KdsOrder>{order("c"), order("a")}));
        *gate = true;
        f.settle();
        EXPECT_EQ(answer, "<ok>");
        EXPECT_EQ(f.repo->count("getOrders"), 1) << "the list reloads instead";
        EXPECT_EQ(ids(f.state().orders), (std::vector<QString>{"c", "a"}));
    }
}

// ---- hold and release ----

TEST(KdsOrderBlocTest, PuttingOnHold) {
    const DateTime until = DateTime::local(2024, 3, 1, 12, 30);
    struct Case {
        const char* name;
        std::function<BaseResponse<bool>()> reply;
        QString answer;
        bool moved;
    } cases[] = {
        {"accepted", [] { return okReply(true); }, "<ok>", true},
        {"refused: the drawer stays open", [] { return okReply(false); }, "error", false},
        {"no data", [] { return BaseResponse<bool>{}; }, "error", false},
        {"failure", []() -> BaseResponse<bool> { refuse("order_not_found"); }, "order_not_found", false},
    };
    for (const auto& c : cases) {
        KdsOrderBlocFixture f;
        f.show({order("a"), order("b")}, {heldUntil(order("h"), until)});
        f.repo->hold.then(c.reply);
        EXPECT_EQ(f.act(KdsHoldOrderEvent{QStringLiteral("a"), until, f.state().orders[0], {}}), c.answer) << c.name;
        ASSERT_EQ(f.repo->holds.size(), 1u);
        EXPECT_TRUE(f.repo->holds[0].holdDateTime.isUtc()) << c.name;
        EXPECT_EQ(f.repo->holds[0].holdDateTime.epochMicros(), until.epochMicros()) << c.name;
        if (c.moved) {
            EXPECT_EQ(ids(f.state().orders), (std::vector<QString>{"b"}));
            EXPECT_EQ(ids(f.state().holdOrders), (std::vector<QString>{"h", "a"}));
            EXPECT_EQ(f.state().holdOrders[1].holdOrderTime, until.toUtc());
        } else {
            EXPECT_EQ(ids(f.state().orders), (std::vector<QString>{"a", "b"})) << c.name;
            EXPECT_EQ(ids(f.state().holdOrders), (std::vector<QString>{"h"})) << c.name;
        }
    }
}

TEST(KdsOrderBlocTest, ReleasingAHeldOrder) {
    const DateTime until = DateTime::local(2024, 3, 1, 12, 30);
    struct Case {
        const char* name;
        std::function<BaseResponse<bool>()> reply;
        QString answer;
        bool released;
    } cases[] = {
        {"accepted", [] { return okReply(true); }, "<ok>", true},
        {"refused", [] { return okReply(false); }, "error", false},
        {"no data", [] { return BaseResponse<bool>{}; }, "error", false},
        {"failure", []() -> BaseResponse<bool> { refuse("order_not_held"); }, "order_not_held", false},
    };
    for (const auto& c : cases) {
        KdsOrderBlocFixture f;
        f.show({order("a")}, {heldUntil(order("h"), until), heldUntil(order("k"), until)});
        f.repo->release.then(c.reply);
        EXPECT_EQ(f.act(KdsReleaseOrderEvent{QStringLiteral("h"), f.state().holdOrders[0], {}}), c.answer) << c.name;
        EXPECT_EQ(ids(f.state().orders), c.released ? (std::vector<QString>{"a", "h"}) : (std::vector<QString>{"a"})) << c.name;
        EXPECT_EQ(ids(f.state().holdOrders), c.released ? (std::vector<QString>{"k"}) : (std::vector<QString>{"h", "k"}))
            << c.name;
        if (c.released) {
            EXPECT_FALSE(f.state().orders[1].holdOrderTime);
        }
    }
}

TEST(KdsOrderBlocTest, AHoldOrReleaseNeverLeavesTwoCardsOfOneOrder) {
    const DateTime until = DateTime::local(2024, 3, 1, 12, 30);
    KdsOrderBlocFixture f;
    // A live refetch already placed the orders where the replies would put them.
    f.show({order("a"), order("r")}, {heldUntil(order("b"), until), heldUntil(order("a"), until)});
    f.act(KdsHoldOrderEvent{QStringLiteral("a"), until, order("a"), {}});
    f.act(KdsReleaseOrderEvent{QStringLiteral("r"), order("r"), {}});
    EXPECT_EQ(ids(f.state().orders), (std::vector<QString>{"r"}));
    EXPECT_EQ(ids(f.state().holdOrders), (std::vector<QString>{"b", "a"}));
}

// ---- refetching single orders ----

TEST(KdsOrderBlocTest, RefetchedOrdersGoWhereAFullLoadWouldPutThem) {
    const DateTime later = kStart.addSecs(600);
    struct Case {
        const char* name;
        std::vector<KdsOrder> fetched;
        std::vector<QString> active;
        std::vector<QString> held;
    } cases[] = {
        {"replaced in place, new ones appended in reply order",
         {order("n2"), order("b", {item("b1", 2, 1)}), order("n1")},
         {"a", "b", "c", "n2", "n1"},
         {"h"}},
        {"a finished order drops out", {order("b", {item("b1", 1, 1)})}, {"a", "c"}, {"h"}},
        {"a later duplicate wins", {order("n", {item("n1", 1, 1)}), order("n")}, {"a", "b", "c", "n"}, {"h"}},
        {"put on hold elsewhere: out of the active list", {heldUntil(order("b"), later)}, {"a", "c"}, {"h", "b"}},
        {"held again: replaces its held copy", {heldUntil(order("h", {item("h1", 3)}), later)}, {"a", "b", "c"}, {"h"}},
        {"released elsewhere: leaves the held list", {order("h")}, {"a", "b", "c", "h"}, {}},
        {"a passed hold time counts as released", {heldUntil(order("h"), kStart.addSecs(-1))}, {"a", "b", "c", "h"}, {}},
        {"nothing came back", {}, {"a", "b", "c"}, {"h"}},
    };
    for (const auto& c : cases) {
        KdsOrderBlocFixture f;
        f.show({order("a"), order("b", {item("b1", 2)}), order("c")}, {heldUntil(order("h"), later)});
        f.repo->byIds.reply(okReply(c.fetched));
        f.bloc->add(KdsSyncServingOrderEvent{{QStringLiteral("b"), QStringLiteral("h")}});
        f.settle();
        EXPECT_EQ(ids(f.state().orders), c.active) << c.name;
        EXPECT_EQ(ids(f.state().holdOrders), c.held) << c.name;
        EXPECT_EQ(f.repo->calls, (QStringList{"getOrdersByIds b,h", "getSummaryItems"})) << c.name;
    }
}

TEST(KdsOrderBlocTest, RefetchWithoutIdsSendsNothingAndAFailedOneReloadsEverything) {
    KdsOrderBlocFixture f;
    f.bloc->add(KdsSyncServingOrderEvent{});
    f.settle();
    EXPECT_TRUE(f.repo->calls.isEmpty());
    f.repo->byIds.then([]() -> BaseResponse<std::vector<KdsOrder>> { timeOut(); });
    f.bloc->add(KdsSyncServingOrderEvent{{QStringLiteral("a")}});
    f.settle();
    EXPECT_EQ(f.repo->calls, (QStringList{"getOrdersByIds a", "getOrders", "getSummaryItems"}));
}

// ---- serving everything, selection ----

TEST(KdsOrderBlocTest, ServingEverything) {
    struct Case {
        std::function<BaseResponse<bool>()> reply;
        QString answer;
    } cases[] = {
        {[] { return okReply(true); }, "<ok>"},
        {[] { return okReply(false); }, "error"},
        {[] { return BaseResponse<bool>{}; }, "error"},
        {[]() -> BaseResponse<bool> { refuse("not_allowed"); }, "not_allowed"},
    };
    for (const auto& c : cases) {
        KdsOrderBlocFixture f;
        f.show({order("a")});
        f.repo->servedAllOrders.then(c.reply);
        EXPECT_EQ(f.act(KdsOrderClearOrders{}), c.answer);
        EXPECT_EQ(ids(f.state().orders), (std::vector<QString>{"a"})) << "the caller reloads";
        EXPECT_EQ(f.repo->calls, QStringList{"servedAll"});
    }
}

TEST(KdsOrderBlocTest, TheSelectionIsEmptiedOnlyByClearingIt) {
    KdsOrderBlocFixture f;
    f.show({order("a")});
    f.select("a");
    f.settle();
    EXPECT_EQ(f.state().copyWith({.selectedOrder = std::nullopt}).selectedOrder->id, "a");
    f.repo->orders.reply(okReply(std::vector<KdsOrder>{}));
    f.bloc->add(KdsOrderGetOrders{});
    f.settle();
    EXPECT_EQ(f.state().selectedOrder->id, "a") << "a load keeps the selected copy";
    f.bloc->add(KdsOrderClearSelectedOrder{});
    f.settle();
    EXPECT_FALSE(f.state().selectedOrder);
}

// ---- the schedule ----

TEST(KdsOrderBlocTest, TheScheduleReloadsAtEveryFifthMinuteUntilTheHolderCloses) {
    KdsOrderBlocFixture f;
    const std::pair<DateTime, bool> minutes[] = {
        {DateTime::local(2024, 3, 1, 12, 4, 59), false}, {DateTime::local(2024, 3, 1, 12, 5, 0), true},
        {DateTime::local(2024, 3, 1, 12, 5, 40), false},  // that minute already ran
        {DateTime::local(2024, 3, 1, 12, 7, 0), false},  {DateTime::local(2024, 3, 1, 13, 0, 0), true},
        {DateTime::local(2024, 3, 1, 13, 55, 1), true},
    };
    int loads = 0;
    for (const auto& [at, fires] : minutes) {
        f.clock->set(at);
        f.bloc->schedule().wake();
        f.settle();
        loads += fires;
        EXPECT_EQ(f.repo->count("getOrders"), loads) << at.toIso().toStdString();
        EXPECT_EQ(f.repo->count("getSummaryItems"), loads) << at.toIso().toStdString();
    }
    f.bloc->close();
    EXPECT_FALSE(f.bloc->schedule().isActive());
    f.clock->set(DateTime::local(2024, 3, 1, 14, 0, 0));
    f.bloc->schedule().wake();
    QTest::qWait(10);
    EXPECT_EQ(f.repo->count("getOrders"), loads);
}

TEST(KdsOrderStateTest, WhetherTheSelectedOrderMayMove) {
    KdsOrder p1 = order("p1");
    p1.priorityTime = kStart;
    const std::vector<KdsOrder> listed{p1, order("a"), order("b"), order("c")};
    KdsOrder stale = order("b");
    stale.note = QStringLiteral("changed since");
    struct Case {
        const char* name;
        std::optional<KdsOrder> selected;
        bool forward, backward;
    } cases[] = {
        {"nothing selected", std::nullopt, false, false},
        {"a prioritised order", p1, false, false},
        {"the first order that is not prioritised", order("a"), false, true},
        {"the middle", order("b"), true, true},
        {"the last", order("c"), true, false},
        {"a copy that no longer matches", stale, false, false},
    };
    for (const auto& c : cases) {
        KdsOrderState s;
        s.orders = listed;
        s.selectedOrder = c.selected;
        EXPECT_EQ(KdsOrderStateX::canForwardOrder(s), c.forward) << c.name;
        EXPECT_EQ(KdsOrderStateX::canBackwardOrder(s), c.backward) << c.name;
    }
    KdsOrderState empty;
    empty.selectedOrder = order("a");
    EXPECT_FALSE(KdsOrderStateX::canForwardOrder(empty));
    EXPECT_FALSE(KdsOrderStateX::canBackwardOrder(empty));
}

TEST(KdsOrderBlocTest, ErrorMessages) {
    const S s;
    EXPECT_EQ(kdsOrderErrorMessage(QStringLiteral("order_item_is_served")), s.kdsOrderItemIsServed());
    for (const char* other : {"error", "receive timed out", ""})
        EXPECT_EQ(kdsOrderErrorMessage(QString::fromLatin1(other)), s.networkFailed());
}

}  // namespace
