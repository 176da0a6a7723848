// The in-and-out history holders over a scripted repository, on the fake clock: the opening
// range and its text, the page arithmetic, restarted loads (the newest answer wins), the strict
// end of the appended list and callbacks that are always answered.
#include "common/core/async.h"
#include "data/repositories/inventory/in_out/in_out_repository.h"
#include "fakes/fake_clock.h"
#include "fakes/log_capture.h"
#include "generated/s.h"
#include "presentation/features/inventory/in_out/inv_in_out_bloc.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <deque>
#include <stdexcept>

namespace pos::inventory {
namespace {

// `total` rows, "R0" … ; a filtered query's rows carry its code as their ingredient name. A call
// waits while the repository is held, and a scripted failure is raised in place of a page.
class ScriptedInOutRepository final : public InvInOutRepository {
public:
    struct Call {
        InOutTransactionsQuery query;
        std::shared_ptr<bool> open;
    };
    qint64 total = 0;
    bool holdCalls = false;
    std::deque<QString> failures;
    std::vector<Call> calls;

    QCoro::Task<InvInOutResult> getTransactions(InOutTransactionsQuery query) override {
        auto open = std::make_shared<bool>(!holdCalls);
        calls.push_back({query, open});
        std::optional<QString> failure;
        if (!failures.empty()) {
            failure = failures.front();
            failures.pop_front();
        }
        const qint64 rowsTotal = total;
        const auto tick = std::chrono::milliseconds(1);
        while (!*open) co_await delay(tick);
        if (failure) throw std::runtime_error(failure->toStdString());
        InvInOutResult page;
        for (qint64 i = query.start; i < std::min(rowsTotal, query.start + query.limit); ++i) {
            InOutTransactionItemModel row;
            row.code = QStringLiteral("R%1").arg(i);
            row.ingredientName = query.transactionCode;
            page.transactions.push_back(row);
        }
        page.total = rowsTotal;
        const auto n = qint64(page.transactions.size());
        page.hasReachMax = n == 0 || rowsTotal < query.start + n;
        co_return page;
    }
    void release(std::size_t call) { *calls.at(call).open = true; }
};

template <class S>
struct InOutRecorder {
    std::vector<S> states;
    Subscription subscription;
    template <class H>
    explicit InOutRecorder(H& holder) : subscription(holder.listen([this](const S& s) { states.push_back(s); })) {}
};

std::vector<QString> inOutCodes(const std::vector<InOutTransactionItemModel>& rows) {
    std::vector<QString> out;
    for (const auto& r : rows) out.push_back(r.code.value_or(QString()));
    return out;
}

class InvInOutBlocTest : public ::testing::Test {
protected:
    test::ScopedFakeClock clock{DateTime::local(2024, 3, 13, 10, 30)};
    std::shared_ptr<ScriptedInOutRepository> repo = std::make_shared<ScriptedInOutRepository>();
    std::shared_ptr<InvInOutBloc> bloc = std::make_shared<InvInOutBloc>(repo);
    void TearDown() override {
        for (auto& c : repo->calls) *c.open = true;
        test::waitUntil([this] { return bloc->runningHandlers() == 0; });
        bloc->close();
    }
    void settle() {
        ASSERT_TRUE(test::waitUntil([this] { return bloc->runningHandlers() == 0; }));
    }
};

TEST_F(InvInOutBlocTest, OpensOnTheLastThirtyDaysAndSendsThemWithTheFirstPage) {
    const auto& opening = bloc->state();
    EXPECT_EQ(opening.status, InvInOutStatus::initial);
    EXPECT_EQ(opening.page, 1);
    EXPECT_EQ(opening.take, 10);
    EXPECT_EQ(opening.filter.toDate, DateTime::local(2024, 3, 13, 10, 30));
    EXPECT_EQ(opening.filter.fromDate, DateTime::local(2024, 2, 12, 10, 30));
    // The days in the order of the language: month first in English, day first in Vietnamese.
    S::load(QStringLiteral("en_US"));
    EXPECT_EQ(inOutRangeText(opening.filter), QStringLiteral("02/12/2024 - 03/13/2024"));
    EXPECT_EQ(inOutRangeText({.fromDate = DateTime::local(2024, 3, 5)}), QString());
    EXPECT_EQ(inOutRangeText({.fromDate = DateTime::local(2024, 3, 5), .toDate = DateTime::local(2024, 3, 12, 23, 59, 59, 999)}),
              QStringLiteral("03/05/2024 - 03/12/2024"));
    S::load(QStringLiteral("vi_VN"));
    EXPECT_EQ(inOutRangeText(opening.filter), QStringLiteral("12/02/2024 - 13/03/2024"));
    S::load(QStringLiteral("en_US"));

    clock->advanceMs(60 * 1000);  // the range stays the one of the moment the holder was made
    repo->total = 3;
    bloc->add(GetTransactionsEvent{1});
    settle();
    ASSERT_EQ(repo->calls.size(), 1u);
    const auto& q = repo->calls[0].query;
    EXPECT_EQ(q.start, 0);
    EXPECT_EQ(q.limit, 10);
    EXPECT_EQ(q.sort, QStringLiteral("createdAt:desc"));
    EXPECT_EQ(q.dateRange, (std::vector<QString>{"2024-02-12T10:30:00.000", "2024-03-13T10:30:00.000"}));
    EXPECT_EQ(bloc->state().status, InvInOutStatus::success);
    EXPECT_EQ(bloc->state().transactions.size(), 3u);
}

TEST_F(InvInOutBlocTest, PagesAndPageSizesMoveTheStartAndShowLoadingOnlyWhereTheyShould) {
    repo->total = 200;
    InOutRecorder<InvInOutState> seen(*bloc);
    struct Case {
        const char* what;
        GetTransactionsEvent event;
        qint64 start, limit;
        int page, take;
        bool loading;  // a loading state came first
    };
    const Case cases[] = {
        {"the first page", {1}, 0, 10, 1, 10, true},
        {"page 3 with 20 a page", {3, 20}, 40, 20, 3, 20, true},
        {"page 4, a plain page change keeps the rows", {4}, 60, 20, 4, 20, false},
        {"page size 50 on page 4 goes back to page 1", {1, 50}, 0, 50, 1, 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seen.states.clear();
        const auto calls = repo->calls.size();
        bloc->add(c.event);
        settle();
        ASSERT_EQ(repo->calls.size(), calls + 1);
        EXPECT_EQ(repo->calls.back().query.start, c.start);
        EXPECT_EQ(repo->calls.back().query.limit, c.limit);
        ASSERT_FALSE(seen.states.empty());
        EXPECT_EQ(seen.states.front().status == InvInOutStatus::loading, c.loading);
        const auto& s = bloc->state();
        EXPECT_EQ(s.status, InvInOutStatus::success);
        EXPECT_EQ(s.page, c.page);
        EXPECT_EQ(s.take, c.take);
        EXPECT_EQ(qint64(s.transactions.size()), c.limit);
        EXPECT_EQ(InvInOutBloc::rowNumber(s, 0), c.start + 1);
    }
}

TEST_F(InvInOutBlocTest, AFilterChosenDuringALoadRestartsItAndTheNewestAnswerWins) {
    repo->total = 30;
    repo->holdCalls = true;
    bloc->add(GetTransactionsEvent{1});
    const InvInOutFilter typed{.transactionCode = QStringLiteral("RT7")};
    bloc->add(SetFilterEvent{typed});
    ASSERT_TRUE(test::waitUntil([this] { return repo->calls.size() == 2; }));
    EXPECT_EQ(repo->calls[1].query.transactionCode, QStringLiteral("RT7"));
    EXPECT_FALSE(repo->calls[1].query.dateRange.has_value());
    // The newer answer first, then the older one, which must not replace it.
    repo->release(1);
    ASSERT_TRUE(test::waitUntil([this] { return bloc->state().status == InvInOutStatus::success; }));
    repo->release(0);
    settle();
    EXPECT_EQ(bloc->state().filter, typed);
    ASSERT_FALSE(bloc->state().transactions.empty());
    EXPECT_EQ(bloc->state().transactions[0].ingredientName, QStringLiteral("RT7"));

    // A page chosen while a page loads is applied too.
    bloc->add(GetTransactionsEvent{2});
    bloc->add(GetTransactionsEvent{3});
    ASSERT_TRUE(test::waitUntil([this] { return repo->calls.size() == 4; }));
    repo->release(3);
    repo->release(2);
    settle();
    EXPECT_EQ(bloc->state().page, 3);
    EXPECT_EQ(bloc->state().transactions[0].code, QStringLiteral("R20"));
}

TEST_F(InvInOutBlocTest, AFailedPageKeepsThePreviousPageItsNumbersAndItsFilter) {
    repo->total = 25;
    bloc->add(GetTransactionsEvent{1});
    settle();
    const auto shown = bloc->state();
    test::LogCapture log;
    repo->failures.push_back(QStringLiteral("Boom"));
    bloc->add(GetTransactionsEvent{2});
    settle();
    EXPECT_EQ(repo->calls.back().query.start, 10);
    const auto& s = bloc->state();
    EXPECT_EQ(s.status, InvInOutStatus::failure);
    EXPECT_EQ(s.page, 1);
    EXPECT_EQ(InvInOutBloc::rowNumber(s, 0), 1);
    EXPECT_EQ(s.transactions, shown.transactions);
    EXPECT_EQ(s.filter, shown.filter);
    EXPECT_TRUE(log.contains(QStringLiteral("Boom"))) << log.all().toStdString();

    // A failed filter leaves the previous filter in the state.
    repo->failures.push_back(QStringLiteral("Boom"));
    bloc->add(SetFilterEvent{{.ingredientName = QStringLiteral("Milk")}});
    settle();
    EXPECT_EQ(bloc->state().status, InvInOutStatus::failure);
    EXPECT_EQ(bloc->state().filter, shown.filter);
}

TEST_F(InvInOutBlocTest, OneMissingEndIsFilledFromTheEpochOrUpToTheLoad) {
    repo->total = 1;
    const QString epoch = DateTime::fromEpochMicros(0, false).toIso();
    bloc->add(SetFilterEvent{{.toDate = DateTime::local(2024, 3, 1, 23, 59, 59, 999)}});
    settle();
    EXPECT_EQ(repo->calls.back().query.dateRange, (std::vector<QString>{epoch, "2024-03-01T23:59:59.999"}));
    clock->advanceMs(5000);
    bloc->add(SetFilterEvent{{.fromDate = DateTime::local(2024, 3, 1)}});
    settle();
    EXPECT_EQ(repo->calls.back().query.dateRange, (std::vector<QString>{"2024-03-01T00:00:00.000", "2024-03-13T10:30:05.000"}));
}

class InvInOutMobileBlocTest : public ::testing::Test {
protected:
    test::ScopedFakeClock clock{DateTime::local(2024, 3, 13, 10, 30)};
    std::shared_ptr<ScriptedInOutRepository> repo = std::make_shared<ScriptedInOutRepository>();
    std::shared_ptr<InvInOutMobileBloc> bloc = std::make_shared<InvInOutMobileBloc>(repo);
    void TearDown() override {
        for (auto& c : repo->calls) *c.open = true;
        test::waitUntil([this] { return bloc->runningHandlers() == 0; });
        bloc->close();
    }
    void settle() { ASSERT_TRUE(test::waitUntil([this] { return bloc->runningHandlers() == 0; })); }

    // Adds a load more and answers what its callback received (none while it was not called).
    struct Answer {
        bool called = false;
        std::optional<QString> error;
    };
    std::shared_ptr<Answer> loadMore() {
        auto answer = std::make_shared<Answer>();
        bloc->add(LoadMoreTransactionsEvent{[answer](std::optional<QString> e) {
            answer->called = true;
            answer->error = std::move(e);
        }});
        return answer;
    }
    std::shared_ptr<Answer> refresh() {
        auto answer = std::make_shared<Answer>();
        bloc->add(RefreshTransactionsEvent{[answer](std::optional<QString> e) {
            answer->called = true;
            answer->error = std::move(e);
        }});
        return answer;
    }
};

TEST_F(InvInOutMobileBlocTest, TwentyFiveRowsInPagesOfTenEndOnlyAfterAnEmptyPage) {
    repo->total = 25;
    EXPECT_EQ(bloc->state().take, 10);
    EXPECT_EQ(inOutRangeText(bloc->state().filter), QStringLiteral("02/12/2024 - 03/13/2024"));
    bloc->add(LoadInitialTransactionsEvent{});
    settle();
    EXPECT_EQ(bloc->state().transactions.size(), 10u);
    EXPECT_EQ(repo->calls.back().query.dateRange->size(), 2u);
    struct Step {
        qint64 start;
        std::size_t rows;
        int page;
        bool end;
    };
    const Step steps[] = {{10, 20, 2, false}, {20, 25, 3, false}, {30, 25, 4, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.start);
        const auto answer = loadMore();
        settle();
        EXPECT_TRUE(answer->called);
        EXPECT_FALSE(answer->error.has_value());
        EXPECT_EQ(repo->calls.back().query.start, step.start);
        EXPECT_EQ(repo->calls.back().query.limit, 10);
        EXPECT_EQ(bloc->state().transactions.size(), step.rows);
        EXPECT_EQ(bloc->state().page, step.page);
        EXPECT_EQ(bloc->state().hasReachMax, step.end);
        EXPECT_FALSE(bloc->state().isLoadingMore);
    }
    EXPECT_EQ(inOutCodes(bloc->state().transactions).back(), QStringLiteral("R24"));
    // At the end: nothing is asked for, and the callback is still answered.
    const auto calls = repo->calls.size();
    const auto atEnd = loadMore();
    settle();
    EXPECT_TRUE(atEnd->called);
    EXPECT_FALSE(atEnd->error.has_value());
    EXPECT_EQ(repo->calls.size(), calls);

    // A refresh goes back to page 1 and can load more again.
    const auto refreshed = refresh();
    settle();
    EXPECT_TRUE(refreshed->called);
    EXPECT_EQ(bloc->state().page, 1);
    EXPECT_FALSE(bloc->state().hasReachMax);
    EXPECT_EQ(bloc->state().transactions.size(), 10u);
    EXPECT_EQ(repo->calls.back().query.start, 0);
}

TEST_F(InvInOutMobileBlocTest, ALoadMoreDuringAnotherIsAnsweredAtOnceAndAsksForNothing) {
    repo->total = 40;
    bloc->add(LoadInitialTransactionsEvent{});
    settle();
    repo->holdCalls = true;
    const auto first = loadMore();
    EXPECT_TRUE(bloc->state().isLoadingMore);
    const auto second = loadMore();
    EXPECT_TRUE(second->called);
    EXPECT_FALSE(first->called);
    EXPECT_EQ(repo->calls.size(), 2u);
    repo->release(1);
    settle();
    EXPECT_TRUE(first->called);
    EXPECT_EQ(bloc->state().transactions.size(), 20u);

    // While the first page itself loads there is nothing to append to either.
    bloc->add(LoadInitialTransactionsEvent{});
    const auto during = loadMore();
    EXPECT_TRUE(during->called);
    EXPECT_EQ(repo->calls.size(), 3u);
}

TEST_F(InvInOutMobileBlocTest, AFilterChangeDuringALoadWinsAndALoadMoreOfTheOldListIsDropped) {
    repo->total = 40;
    bloc->add(LoadInitialTransactionsEvent{});
    settle();
    repo->holdCalls = true;
    const auto more = loadMore();  // call 1, of the old list
    bloc->add(SetMobileFilterEvent{InvInOutFilter{.transactionCode = QStringLiteral("A")}});  // call 2
    bloc->add(SetMobileFilterEvent{InvInOutFilter{.transactionCode = QStringLiteral("B")}});  // call 3
    ASSERT_TRUE(test::waitUntil([this] { return repo->calls.size() == 4; }));
    EXPECT_EQ(bloc->state().filter.transactionCode, QStringLiteral("B"));
    EXPECT_EQ(repo->calls[3].query.transactionCode, QStringLiteral("B"));
    EXPECT_FALSE(repo->calls[3].query.dateRange.has_value());
    repo->release(3);
    ASSERT_TRUE(test::waitUntil([this] { return bloc->state().status == InvInOutMobileStatus::success; }));
    repo->release(2);
    repo->release(1);
    settle();
    EXPECT_TRUE(more->called);
    EXPECT_FALSE(more->error.has_value());
    const auto& s = bloc->state();
    EXPECT_EQ(s.transactions.size(), 10u);
    for (const auto& row : s.transactions) EXPECT_EQ(row.ingredientName, QStringLiteral("B"));
    EXPECT_EQ(s.page, 1);
    EXPECT_FALSE(s.isLoadingMore);
    EXPECT_EQ(s.filter.transactionCode, QStringLiteral("B"));

    // The sheet's reset: an empty filter, so no date range at all.
    repo->holdCalls = false;
    bloc->add(SetMobileFilterEvent{InvInOutFilter{}});
    settle();
    EXPECT_EQ(bloc->state().filter, InvInOutFilter{});
    EXPECT_FALSE(repo->calls.back().query.dateRange.has_value());
    // No filter given keeps the current one.
    bloc->add(SetMobileFilterEvent{});
    settle();
    EXPECT_EQ(bloc->state().filter, InvInOutFilter{});
}

TEST_F(InvInOutMobileBlocTest, FailuresKeepTheRowsAndPassTheirTextToTheCallback) {
    repo->total = 40;
    bloc->add(LoadInitialTransactionsEvent{});
    settle();
    test::LogCapture log;
    repo->failures.push_back(QStringLiteral("Lost connection"));
    const auto more = loadMore();
    settle();
    EXPECT_EQ(more->error, QStringLiteral("Lost connection"));
    EXPECT_EQ(bloc->state().status, InvInOutMobileStatus::failure);
    EXPECT_EQ(bloc->state().page, 1);
    EXPECT_EQ(bloc->state().transactions.size(), 10u);
    EXPECT_FALSE(bloc->state().isLoadingMore);
    // The next scroll to the end asks for the same page again.
    const auto retried = loadMore();
    settle();
    EXPECT_EQ(repo->calls.back().query.start, 10);
    EXPECT_FALSE(retried->error.has_value());
    EXPECT_EQ(bloc->state().transactions.size(), 20u);

    repo->failures.push_back(QStringLiteral("Server down"));
    repo->holdCalls = true;
    const auto refreshed = refresh();
    EXPECT_TRUE(bloc->state().isRefreshing);
    EXPECT_EQ(bloc->state().status, InvInOutMobileStatus::success);  // the rows stay visible
    repo->holdCalls = false;
    repo->release(repo->calls.size() - 1);
    settle();
    EXPECT_EQ(refreshed->error, QStringLiteral("Server down"));
    EXPECT_FALSE(bloc->state().isRefreshing);
    EXPECT_EQ(bloc->state().transactions.size(), 20u);

    repo->failures.push_back(QStringLiteral("Again"));
    bloc->add(LoadInitialTransactionsEvent{});
    settle();
    EXPECT_EQ(bloc->state().status, InvInOutMobileStatus::failure);
    EXPECT_EQ(bloc->state().transactions.size(), 20u);
    EXPECT_TRUE(log.contains(QStringLiteral("Server down")));
}

}  // namespace
}  // namespace pos::inventory
