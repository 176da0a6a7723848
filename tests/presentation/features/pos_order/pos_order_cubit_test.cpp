// The order-history list: paging, the query of each filter, day groups across time zones,
// refreshing one order, new online orders, failures, and replies of loads that a newer load
// overtook.
#include "presentation/features/pos_order/pos_order_cubit.h"
#include "common/core/async.h"
#include "fakes/fake_clock.h"
#include "pos_order_test_support.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

using Args = PosOrderCubit::LoadArgs;

class PosOrderCubitTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePosOrderInteractor> fake = std::make_shared<FakePosOrderInteractor>();
    std::shared_ptr<PosOrderCubit> cubit = std::make_shared<PosOrderCubit>(fake, false);

    void load(Args args = {}) { await(cubit->onGetPosOrders(QStringLiteral("shop-1"), std::move(args))); }
    void start(Args args = {}) { spawn(cubit->onGetPosOrders(QStringLiteral("shop-1"), std::move(args))); }
    std::vector<QString> listedIds() const {
        std::vector<QString> out;
        for (const auto& g : cubit->state().mapOrders.groups())
            for (const auto& o : g.orders()) out.push_back(*o.id);
        return out;
    }
};

const DateTime kNoon = DateTime::local(2024, 3, 5, 12, 0);

struct PageStep {
    int count;
    qint64 serverTotal;
    qint64 total;
    bool reachMax;
};
struct PagingCase {
    const char* name;
    std::vector<PageStep> steps;
};

TEST_F(PosOrderCubitTest, PagesCountTheirOrdersAndStopAtTheEnd) {
    const std::vector<PagingCase> cases = {
        {"three pages up to the server's total", {{10, 25, 10, false}, {10, 25, 20, false}, {5, 25, 25, true}}},
        {"an empty page ends the list whatever the server says", {{10, 40, 10, false}, {0, 40, 10, true}}},
        {"a first page holding everything", {{4, 4, 4, true}}},
        {"nothing at all", {{0, 0, 0, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake = std::make_shared<FakePosOrderInteractor>();
        cubit = std::make_shared<PosOrderCubit>(fake, false);
        int next = 1;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const PageStep& s = c.steps[i];
            fake->pages.reply(pageOf(run(next, s.count, kNoon.addSecs(-86400 * qint64(i))), s.serverTotal));
            next += s.count;
            std::optional<QString> called = QStringLiteral("not called");
            Args a{.callback = [&](std::optional<QString> e) { called = e; }};
            if (i == 0) a.pageIndex = 1;
            load(a);
            EXPECT_EQ(called, std::nullopt);
            EXPECT_EQ(fake->pageQueries.back().pageIndex, qint64(i + 1));
            EXPECT_EQ(cubit->state().page, qint64(i + 1));
            EXPECT_EQ(cubit->total(), s.total);
            EXPECT_EQ(cubit->state().hasReachMax, s.reachMax);
            EXPECT_EQ(cubit->state().status, PosOrderStatus::success);
            EXPECT_EQ(cubit->state().mapOrders.orderCount(), s.total);
        }
    }
}

struct QueryCase {
    const char* name;
    Args args;
    QString status;
    std::optional<QString> type;
    std::optional<DateTime> date;
    QString filter;
    bool isMyOrder;
};

TEST_F(PosOrderCubitTest, EachFilterGoesIntoTheQueryAndStaysForTheNextLoads) {
    const std::vector<QueryCase> cases = {
        {"defaults", {.pageIndex = 1}, "all", std::nullopt, std::nullopt, "", true},
        {"status",
         {.orderStatus = PosOrderStatusEnum::refunded, .pageIndex = 1},
         "refunded",
         std::nullopt,
         std::nullopt,
         "",
         true},
        {"type with the status kept",
         {.pageIndex = 1, .type = PosOrderTypeEnum::to_go},
         "refunded",
         "to_go",
         std::nullopt,
         "",
         true},
        {"local date", {.date = "2024-03-05", .pageIndex = 1}, "refunded", "to_go", DateTime::local(2024, 3, 5), "", true},
        {"search and owner",
         {.filter = "Lan", .isMyOrder = false, .pageIndex = 1},
         "refunded",
         "to_go",
         DateTime::local(2024, 3, 5),
         "Lan",
         false},
        {"an empty date clears it", {.date = "", .pageIndex = 1}, "refunded", "to_go", std::nullopt, "Lan", false},
        {"a date that does not parse is not sent",
         {.date = "soon", .pageIndex = 1},
         "refunded",
         "to_go",
         std::nullopt,
         "Lan",
         false},
        {"all types sends none",
         {.orderStatus = PosOrderStatusEnum::waiting, .pageIndex = 1, .type = PosOrderTypeEnum::all},
         "waiting",
         std::nullopt,
         std::nullopt,
         "Lan",
         false},
        {"the next page keeps every filter", {}, "waiting", std::nullopt, std::nullopt, "Lan", false},
    };
    fake->pages.fallback = pageOf({}, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake->pages.reply(pageOf(run(int(fake->pageQueries.size()) * 10 + 1, 10, kNoon), 100));
        load(c.args);
        const PosOrderPageQuery& q = fake->pageQueries.back();
        EXPECT_EQ(q.orderStatus, c.status);
        EXPECT_EQ(q.type, c.type);
        EXPECT_EQ(q.date.has_value(), c.date.has_value());
        if (q.date && c.date) {
            EXPECT_EQ(q.date->epochMicros(), c.date->epochMicros());
        }
        EXPECT_EQ(q.filter, c.filter);
        EXPECT_EQ(q.isMyOrder, c.isMyOrder);
        EXPECT_EQ(q.shopId, "shop-1");
        EXPECT_EQ(q.pageSize, 10);
        EXPECT_FALSE(q.isGetOrderItem);
    }
    EXPECT_EQ(fake->pageQueries.back().pageIndex, 2) << "the last case asked for the page after the first";
}

TEST_F(PosOrderCubitTest, TheDrevikListAsksForTheOrderLines) {
    cubit = std::make_shared<PosOrderCubit>(fake, true);
    fake->pages.reply(pageOf({}, 0));
    load({.pageIndex = 1});
    EXPECT_TRUE(fake->pageQueries.back().isGetOrderItem);
    EXPECT_TRUE(cubit->state().isGetOrderItem);
}

TEST_F(PosOrderCubitTest, LoadingTheFirstPageClearsTheNewOrderMarkOnlyForWaitingOrAll) {
    const std::vector<std::pair<PosOrderStatusEnum, bool>> cases = {{PosOrderStatusEnum::waiting, false},
                                                                    {PosOrderStatusEnum::all, false},
                                                                    {PosOrderStatusEnum::completed, true},
                                                                    {PosOrderStatusEnum::serving, true}};
    for (const auto& [status, kept] : cases) {
        SCOPED_TRACE(toString(status).toStdString());
        cubit = std::make_shared<PosOrderCubit>(fake, false);
        fake->pages.reply(pageOf({}, 0));
        load({.orderStatus = PosOrderStatusEnum::completed, .pageIndex = 1});
        PosOrder waiting = listed("w1", 99, kNoon, OrderStatusEnum::waiting);
        fake->details.reply(okReply(waiting));
        await(cubit->onNewWaitingOrder("w1"));
        ASSERT_TRUE(cubit->state().hasNewOrder);
        fake->pages.reply(pageOf({}, 0));
        load({.orderStatus = status, .pageIndex = 1});
        EXPECT_EQ(cubit->state().hasNewOrder, kept);
    }
}

struct ZoneCase {
    const char* zone;
    std::vector<std::pair<DateTime, QString>> created;  // creation instant and the day it is listed under
};

TEST_F(PosOrderCubitTest, OrdersAreGroupedByTheLocalDayOfTheirCreation) {
    const std::vector<ZoneCase> cases = {
        {"Asia/Ho_Chi_Minh",
         {{DateTime::utcOf(2024, 3, 4, 23, 30), "2024-03-05T00:00:00.000"},
          {DateTime::utcOf(2024, 3, 4, 16, 30), "2024-03-04T00:00:00.000"},
          {DateTime::utcOf(2024, 3, 4, 17, 30), "2024-03-05T00:00:00.000"}}},
        {"America/New_York",
         {{DateTime::utcOf(2024, 3, 4, 23, 30), "2024-03-04T00:00:00.000"},
          {DateTime::utcOf(2024, 3, 5, 4, 30), "2024-03-04T00:00:00.000"},
          {DateTime::utcOf(2024, 3, 5, 5, 30), "2024-03-05T00:00:00.000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        LocalZone zone(c.zone);
        cubit = std::make_shared<PosOrderCubit>(fake, false);
        std::vector<PosOrder> page;
        for (size_t i = 0; i < c.created.size(); ++i)
            page.push_back(listed(QStringLiteral("z%1").arg(i), qint64(i + 1), c.created[i].first));
        fake->pages.reply(pageOf(page, qint64(page.size())));
        load({.pageIndex = 1});
        for (size_t i = 0; i < c.created.size(); ++i) {
            const auto* day = cubit->state().mapOrders.day(c.created[i].second);
            ASSERT_NE(day, nullptr) << c.created[i].second.toStdString();
            EXPECT_TRUE(
                std::any_of(day->begin(), day->end(), [&](const PosOrder& o) { return o.id == QStringLiteral("z%1").arg(i); }));
        }
    }
}

TEST_F(PosOrderCubitTest, DaysKeepTheirFirstArrivalAndOrdersSortByNumberWithinADay) {
    LocalZone zone("Europe/Berlin");
    ScopedFakeClock clock(DateTime::local(2024, 3, 6, 9, 0));
    const DateTime today = DateTime::local(2024, 3, 5, 20, 0);
    const DateTime yesterday = DateTime::local(2024, 3, 4, 20, 0);
    fake->pages.reply(pageOf({listed("a", 7, today), listed("b", 12, today.addSecs(-60)), listed("c", 3, yesterday),
                              listed("d", 9, today.addSecs(-120)), listed("n", 1, std::nullopt)},
                             10));
    load({.pageIndex = 1});
    const auto& groups = cubit->state().mapOrders.groups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].day, "2024-03-05T00:00:00.000");
    EXPECT_EQ(groups[1].day, "2024-03-04T00:00:00.000");
    EXPECT_EQ(groups[2].day, "2024-03-06T00:00:00.000") << "no creation time: the current local day";
    EXPECT_EQ(idsOf(groups[0].orders()), (std::vector<QString>{"b", "d", "a"}));

    // The next page merges into the groups, skips what is listed, and adds a day at the end.
    fake->pages.reply(
        pageOf({listed("e", 10, today), listed("a", 7, today), listed("f", 2, DateTime::local(2024, 3, 1, 8))}, 10));
    load();
    const auto& after = cubit->state().mapOrders.groups();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(idsOf(after[0].orders()), (std::vector<QString>{"b", "e", "d", "a"}));
    EXPECT_EQ(after[3].day, "2024-03-01T00:00:00.000");
    EXPECT_EQ(cubit->state().mapOrders.orderCount(), 7);
    EXPECT_EQ(cubit->total(), 8) << "the count is of orders received, repeats included";
}

TEST_F(PosOrderCubitTest, RefreshingAnOrderTakesItsTransactionsOrAddsIt) {
    LocalZone zone("Asia/Ho_Chi_Minh");
    const DateTime day1 = DateTime::local(2024, 3, 5, 10, 0);
    const DateTime day2 = DateTime::local(2024, 3, 4, 10, 0);
    PosOrder a = listed("a", 5, day1);
    a.customerName = QStringLiteral("listed name");
    fake->pages.reply(pageOf({a, listed("b", 4, day1), listed("c", 3, day2)}, 3));
    load({.pageIndex = 1});

    // Listed: only the transactions change.
    PosOrder loaded = listed("a", 5, day1, OrderStatusEnum::refunded);
    loaded.customerName = QStringLiteral("new name");
    OrderTransaction t;
    t.id = QStringLiteral("t-1");
    t.amount = 500;
    loaded.orderTransactions = {t};
    fake->details.reply(okReply(loaded));
    await(cubit->onRefreshOrder("a"));
    const auto* first = cubit->state().mapOrders.day("2024-03-05T00:00:00.000");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->at(0).orderTransactions.size(), 1u);
    EXPECT_EQ(first->at(0).customerName, QStringLiteral("listed name"));
    EXPECT_EQ(first->at(0).status, OrderStatusEnum::completed);

    // Not listed: added to its day, in number order.
    fake->details.reply(okReply(listed("x", 6, day2)));
    await(cubit->onRefreshOrder("x"));
    EXPECT_EQ(idsOf(*cubit->state().mapOrders.day("2024-03-04T00:00:00.000")), (std::vector<QString>{"x", "c"}));

    // Listed under another day: moved, and an emptied day goes.
    fake->details.reply(okReply(listed("c", 3, day1)));
    await(cubit->onRefreshOrder("c"));
    EXPECT_EQ(idsOf(*cubit->state().mapOrders.day("2024-03-05T00:00:00.000")), (std::vector<QString>{"a", "b", "c"}));
    EXPECT_EQ(idsOf(*cubit->state().mapOrders.day("2024-03-04T00:00:00.000")), (std::vector<QString>{"x"}));
    fake->details.reply(okReply(listed("x", 6, day1)));
    await(cubit->onRefreshOrder("x"));
    EXPECT_EQ(cubit->state().mapOrders.day("2024-03-04T00:00:00.000"), nullptr);
    EXPECT_EQ(cubit->state().mapOrders.groups().size(), 1u);

    // A failed or empty reload changes nothing.
    const auto before = cubit->state().mapOrders;
    fake->details.then([]() -> BaseResponse<PosOrder> { refuse("order_not_found"); });
    await(cubit->onRefreshOrder("a"));
    fake->details.reply(BaseResponse<PosOrder>{});
    await(cubit->onRefreshOrder("a"));
    EXPECT_EQ(cubit->state().mapOrders, before);
}

struct NewOrderCase {
    PosOrderStatusEnum status;
    PosOrderTypeEnum type;
    std::optional<bool> toGo;
    bool inserted;
};

TEST_F(PosOrderCubitTest, ANewOnlineOrderIsListedOnlyWhereTheFiltersShowIt) {
    const std::vector<NewOrderCase> cases = {
        {PosOrderStatusEnum::all, PosOrderTypeEnum::all, true, true},
        {PosOrderStatusEnum::waiting, PosOrderTypeEnum::all, false, true},
        {PosOrderStatusEnum::waiting, PosOrderTypeEnum::to_go, true, true},
        {PosOrderStatusEnum::waiting, PosOrderTypeEnum::to_go, false, false},
        {PosOrderStatusEnum::all, PosOrderTypeEnum::dine_in, true, false},
        {PosOrderStatusEnum::all, PosOrderTypeEnum::dine_in, std::nullopt, true},
        {PosOrderStatusEnum::completed, PosOrderTypeEnum::all, true, false},
        {PosOrderStatusEnum::serving, PosOrderTypeEnum::dine_in, false, false},
        {PosOrderStatusEnum::refunded, PosOrderTypeEnum::all, false, false},
        {PosOrderStatusEnum::failed, PosOrderTypeEnum::to_go, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toString(c.status).toStdString() + " " + toString(c.type).toStdString());
        cubit = std::make_shared<PosOrderCubit>(fake, false);
        fake->pages.reply(pageOf({listed("old", 1, kNoon)}, 1));
        load({.orderStatus = c.status, .pageIndex = 1, .type = c.type});
        fake->details.reply(okReply(listed("new", 2, kNoon, OrderStatusEnum::waiting, c.toGo)));
        await(cubit->onNewWaitingOrder("new"));
        EXPECT_EQ(cubit->state().mapOrders.contains("new"), c.inserted);
        EXPECT_EQ(cubit->state().hasNewOrder, !c.inserted);
    }
    // An order that is no longer waiting is ignored.
    cubit = std::make_shared<PosOrderCubit>(fake, false);
    fake->details.reply(okReply(listed("done", 3, kNoon, OrderStatusEnum::completed)));
    await(cubit->onNewWaitingOrder("done"));
    EXPECT_TRUE(cubit->state().mapOrders.empty());
    EXPECT_FALSE(cubit->state().hasNewOrder);
}

struct FailureCase {
    const char* name;
    std::function<BaseResponse<PaginationResponse<PosOrder>>()> fail;
    QString text;
    bool failureShown;
};

TEST_F(PosOrderCubitTest, AFailedLoadReportsItsCodeAndKeepsTheList) {
    const std::vector<FailureCase> cases = {
        {"the back end's code", []() -> BaseResponse<PaginationResponse<PosOrder>> { refuse("order_not_found"); },
         "order_not_found", true},
        {"a body that is not JSON",
         []() -> BaseResponse<PaginationResponse<PosOrder>> { refuseWithBody("<html>busy</html>", std::nullopt); }, "error",
         true},
        {"the shift ran out", []() -> BaseResponse<PaginationResponse<PosOrder>> { refuse("not_in_shift"); }, "not_in_shift",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cubit = std::make_shared<PosOrderCubit>(fake, false);
        fake->pages.reply(pageOf(run(1, 10, kNoon), 30));
        load({.pageIndex = 1});
        fake->pages.then(c.fail);
        std::optional<QString> got;
        load({.callback = [&](std::optional<QString> e) { got = e; }});
        EXPECT_EQ(got, c.text);
        EXPECT_EQ(cubit->state().status, c.failureShown ? PosOrderStatus::failure : PosOrderStatus::success);
        EXPECT_EQ(cubit->state().mapOrders.orderCount(), 10);
        EXPECT_EQ(cubit->state().page, 1);
    }
    // A transport failure gives its own text.
    fake->pages.then([]() -> BaseResponse<PaginationResponse<PosOrder>> { timeOut(); });
    std::optional<QString> got;
    load({.callback = [&](std::optional<QString> e) { got = e; }});
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->contains("timed out")) << got->toStdString();
}

// Which of two overlapping loads lands: the second load is a reload from page 1 in every case.
struct StaleCase {
    const char* name;
    std::optional<qint64> firstPage;  // the overtaken load: page 1 (absent: the next page)
    bool firstFails;
    bool firstAnswersLast;
};

TEST_F(PosOrderCubitTest, OnlyTheNewestLoadLands) {
    const std::vector<StaleCase> cases = {
        {"a reload overtaken, answering first", 1, false, false},
        {"a reload overtaken, answering last", 1, false, true},
        {"a further page overtaken by a reload", std::nullopt, false, true},
        {"an overtaken load that fails", 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake = std::make_shared<FakePosOrderInteractor>();
        cubit = std::make_shared<PosOrderCubit>(fake, false);
        fake->pages.reply(pageOf(run(1, 10, kNoon), 50));
        load({.pageIndex = 1});

        int oldCalls = 0, newCalls = 0;
        const auto oldGate = fake->pages.hold([&c]() -> BaseResponse<PaginationResponse<PosOrder>> {
            if (c.firstFails) refuse("error");
            return pageOf(run(100, 10, kNoon), 50);
        });
        start({.callback = [&](std::optional<QString>) { ++oldCalls; },
               .orderStatus = PosOrderStatusEnum::completed,
               .pageIndex = c.firstPage});
        const auto newGate = fake->pages.hold([] { return pageOf(run(200, 3, kNoon), 3); });
        start({.callback = [&](std::optional<QString>) { ++newCalls; },
               .orderStatus = PosOrderStatusEnum::refunded,
               .pageIndex = 1});
        ASSERT_EQ(fake->pages.calls, 3);
        if (c.firstAnswersLast) {
            *newGate = true;
            ASSERT_TRUE(waitUntil([&] { return newCalls == 1; }));
            *oldGate = true;
        } else {
            *oldGate = true;
            spin(30);
            *newGate = true;
            ASSERT_TRUE(waitUntil([&] { return newCalls == 1; }));
        }
        spin(30);
        EXPECT_EQ(oldCalls, 0) << "the overtaken load reports nothing";
        EXPECT_EQ(listedIds(), (std::vector<QString>{"o202", "o201", "o200"}));
        EXPECT_EQ(cubit->total(), 3);
        EXPECT_TRUE(cubit->state().hasReachMax);
        EXPECT_EQ(cubit->state().status, PosOrderStatus::success);
        EXPECT_EQ(cubit->state().currentStatus, PosOrderStatusEnum::refunded);
    }
}

TEST_F(PosOrderCubitTest, AFurtherPageWhileALoadRunsIsDropped) {
    fake->pages.reply(pageOf(run(1, 10, kNoon), 50));
    load({.pageIndex = 1});
    const auto gate = fake->pages.hold([] { return pageOf(run(11, 10, kNoon), 50); });
    start();
    int dropped = 0;
    load({.callback = [&](std::optional<QString>) { ++dropped; }});  // a second pull while the first is out
    EXPECT_EQ(fake->pages.calls, 2) << "not asked twice";
    *gate = true;
    ASSERT_TRUE(waitUntil([&] { return cubit->state().page == 2; }));
    EXPECT_EQ(cubit->total(), 20);
    EXPECT_EQ(dropped, 0);
    fake->pages.reply(pageOf(run(21, 10, kNoon), 50));
    load();
    EXPECT_EQ(cubit->state().page, 3) << "once the page is in, the next one may go";
}

TEST_F(PosOrderCubitTest, AReplyAfterTheScreenClosedChangesNothing) {
    const auto gate = fake->pages.hold([] { return pageOf(run(1, 10, kNoon), 10); });
    start({.pageIndex = 1});
    const auto detailGate = fake->details.hold([] { return okReply(listed("x", 1, kNoon, OrderStatusEnum::waiting)); });
    spawn(cubit->onNewWaitingOrder("x"));
    cubit->close();
    const PosOrderState before = cubit->state();
    *gate = true;
    *detailGate = true;
    spin(60);
    EXPECT_EQ(cubit->state(), before);
    EXPECT_TRUE(cubit->state().mapOrders.empty());
}

}  // namespace
