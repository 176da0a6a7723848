// The stock request list holder on a fake repository and the fake clock: the 500 ms load window
// and the opening load that skips it, paging, the filters, callbacks of replaced loads, failures kept apart from the list's end, and
// the delete and report answers.
#include "presentation/features/inventory/inbound/request_inbound_bloc.h"

#include "fake_request_inbound_repository.h"
#include "fakes/fake_clock.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using pos::test::FakeRequestInboundRepository;
using pos::test::requestRows;
using InboundListStatus = RequestInboundStatus;

class RequestInboundBlocTest : public ::testing::Test {
protected:
    void SetUp() override { clock->driveWaits(); }
    void TearDown() override {
        if (bloc) bloc->close();
    }
    std::shared_ptr<RequestInboundBloc> make() {
        bloc = std::make_shared<RequestInboundBloc>(repo);
        states = bloc->listen([this](const RequestInboundState& s) { seen.push_back(s.status); });
        return bloc;
    }
    // Moves the clock past the load window and lets the handlers finish.
    void settle() {
        clock->advanceMs(RequestInboundBloc::kLoadDebounce.count());
        ASSERT_TRUE(pos::test::waitUntil([&] { return bloc->runningHandlers() == 0; }));
    }

    pos::test::ScopedFakeClock clock;
    std::shared_ptr<FakeRequestInboundRepository> repo = std::make_shared<FakeRequestInboundRepository>();
    std::shared_ptr<RequestInboundBloc> bloc;
    Subscription states;
    std::vector<InboundListStatus> seen;
};

TEST_F(RequestInboundBlocTest, ThreeFilterChangesWithinTheWindowGiveOneLoadOfPageOneWithAllThree) {
    make();
    repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(1, 3), true));
    bloc->add(SetRequestTransactionTypeEvent{TransactionTypeEnum::transferFromWarehousesToVendors});
    clock->advanceMs(200);
    bloc->add(SetRequestTransactionStatusEvent{RequestTransactionStatusEnum::approved});
    clock->advanceMs(200);
    bloc->add(SetRequestVendorOrWarehouseIdEvent{QStringLiteral("wh-1")});
    clock->advanceMs(499);
    EXPECT_TRUE(repo->queries.empty()) << "every load starts half a second after it was asked for";
    clock->advanceMs(1);
    ASSERT_TRUE(pos::test::waitUntil([&] { return bloc->runningHandlers() == 0; }));

    ASSERT_EQ(repo->queries.size(), 1u);
    const RequestTransactionsQuery& q = repo->queries.front();
    EXPECT_EQ(q.start, 0);
    EXPECT_EQ(q.limit, 10);
    EXPECT_EQ(q.sort, QStringLiteral("createdAt:desc"));
    EXPECT_EQ(q.type, TransactionTypeEnum::transferFromWarehousesToVendors);
    EXPECT_EQ(q.status, RequestTransactionStatusEnum::approved);
    EXPECT_EQ(q.objectId, QStringLiteral("wh-1"));
    EXPECT_FALSE(q.filter.has_value()) << "no search typed, none sent";
    EXPECT_EQ(bloc->state().status, InboundListStatus::success);
    EXPECT_EQ(bloc->state().page, 1);
    EXPECT_EQ(bloc->state().requestTransactions.size(), 3u);
    EXPECT_EQ(bloc->state().pageSize, 10);
}

TEST_F(RequestInboundBlocTest, APageAfterTheThirdLoadsPageFourAtStartThirtyAndAppendsWithoutLoading) {
    make();
    for (int page = 1; page <= 3; ++page) {
        repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(page * 10 - 9, 10), false));
        bloc->add(GetRequestTransactionEvent{.page = page});
        settle();
    }
    ASSERT_EQ(bloc->state().page, 3);
    repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(31, 4), true));
    seen.clear();
    bloc->add(GetRequestTransactionEvent{});
    settle();
    ASSERT_EQ(repo->queries.size(), 4u);
    EXPECT_EQ(repo->queries.back().start, 30);
    EXPECT_EQ(bloc->state().page, 4);
    EXPECT_TRUE(bloc->state().hasReachMax);
    ASSERT_EQ(bloc->state().requestTransactions.size(), 34u);
    EXPECT_EQ(bloc->state().requestTransactions.front().code, QStringLiteral("RQ-0001"));
    EXPECT_EQ(bloc->state().requestTransactions.back().code, QStringLiteral("RQ-0034"));
    EXPECT_EQ(seen, std::vector<InboundListStatus>{InboundListStatus::success}) << "a next page shows no loading state";

    // A refresh of a later page does show it; page 1 replaces the rows.
    seen.clear();
    bloc->add(GetRequestTransactionEvent{.isRefresh = true});
    settle();
    EXPECT_EQ(seen, (std::vector<InboundListStatus>{InboundListStatus::loading, InboundListStatus::success}));
    repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(1, 2), false));
    seen.clear();
    bloc->add(GetRequestTransactionEvent{.page = 1});
    settle();
    EXPECT_EQ(seen, (std::vector<InboundListStatus>{InboundListStatus::loading, InboundListStatus::success}));
    EXPECT_EQ(bloc->state().requestTransactions.size(), 2u);
    EXPECT_FALSE(bloc->state().hasReachMax);
}

TEST_F(RequestInboundBlocTest, TheSearchTextIsSentTrimmedAndAnEmptiedSearchSendsAnEmptyFilter) {
    make();
    struct Case {
        std::optional<QString> typed;
        std::optional<QString> sent;
    };
    const Case cases[] = {
        {QStringLiteral("RQ-12"), QStringLiteral("RQ-12")},
        {QStringLiteral("  RQ-12 "), QStringLiteral("RQ-12")},
        {QStringLiteral("RQ&status=x"), QStringLiteral("RQstatusx")},  // no clause of its own
        {QString(), QString()},                                        // emptied: an empty filter
        {std::nullopt, std::nullopt},                                  // cleared: none
    };
    for (const Case& c : cases) {
        bloc->add(SetRequestTransactionFilterEvent{c.typed});
        settle();
        ASSERT_FALSE(repo->queries.empty());
        EXPECT_EQ(repo->queries.back().filter, c.sent) << c.typed.value_or(QStringLiteral("<none>")).toStdString();
        EXPECT_EQ(repo->queries.back().start, 0);
    }
    EXPECT_EQ(repo->queries.size(), std::size(cases));
}

TEST_F(RequestInboundBlocTest, AClearedStatusReloadsPageOneAndKeepsTheOtherFilters) {
    make();
    bloc->add(SetRequestTransactionTypeEvent{TransactionTypeEnum::importFromVendorsToWarehouses});
    bloc->add(SetRequestTransactionStatusEvent{RequestTransactionStatusEnum::rejected});
    repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(1, 10), false));
    settle();
    repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(11, 10), false));
    bloc->add(GetRequestTransactionEvent{});
    settle();
    ASSERT_EQ(bloc->state().page, 2);

    bloc->add(SetRequestTransactionStatusEvent{std::nullopt});
    EXPECT_FALSE(bloc->state().selectedTransactionStatus.has_value());
    settle();
    ASSERT_EQ(repo->queries.size(), 3u);
    EXPECT_EQ(repo->queries.back().start, 0);
    EXPECT_FALSE(repo->queries.back().status.has_value());
    EXPECT_EQ(repo->queries.back().type, TransactionTypeEnum::importFromVendorsToWarehouses);
    EXPECT_EQ(bloc->state().page, 1);
}

TEST_F(RequestInboundBlocTest, AFailedPageAnswersItsErrorAndIsNotTheEndOfTheList) {
    make();
    repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(1, 10), false));
    bloc->add(GetRequestTransactionEvent{.page = 1});
    settle();
    repo->pages.push_back(FakeRequestInboundRepository::failedPage(QStringLiteral("Network unreachable")));
    std::vector<std::optional<QString>> answers;
    bloc->add(GetRequestTransactionEvent{.onComplete = [&](const std::optional<QString>& e) { answers.push_back(e); }});
    settle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front(), QStringLiteral("Network unreachable"));
    const RequestInboundState& s = bloc->state();
    EXPECT_EQ(s.status, InboundListStatus::failure);
    EXPECT_FALSE(s.hasReachMax) << "a failure never marks the end";
    EXPECT_EQ(s.page, 1) << "the same page is asked for again";
    EXPECT_EQ(s.requestTransactions.size(), 10u);

    // Asked again, it loads page 2 and goes on.
    repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(11, 10), false));
    answers.clear();
    bloc->add(GetRequestTransactionEvent{.onComplete = [&](const std::optional<QString>& e) { answers.push_back(e); }});
    settle();
    EXPECT_EQ(repo->queries.back().start, 10);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers.front().has_value());
    EXPECT_EQ(bloc->state().requestTransactions.size(), 20u);
}

TEST_F(RequestInboundBlocTest, ALoadReplacedByANewerOneStillHasItsCallbackAnswered) {
    make();
    QStringList answered;
    const auto note = [&](QString who) {
        return [&answered, who](const std::optional<QString>& e) { answered.push_back(who + (e ? QStringLiteral(":") + *e : QString())); };
    };
    // Dropped inside the window: a pull-down and then a filter change.
    bloc->add(GetRequestTransactionEvent{.page = 1, .onComplete = note(QStringLiteral("pull"))});
    clock->advanceMs(100);
    bloc->add(SetRequestTransactionFilterEvent{QStringLiteral("RQ")});
    settle();
    EXPECT_EQ(repo->queries.size(), 1u);
    EXPECT_EQ(answered, QStringList{QStringLiteral("pull")});

    // Replaced while running: the first waits at the back end when the second starts.
    answered.clear();
    repo->holdLoads = true;
    bloc->add(GetRequestTransactionEvent{.page = 1, .onComplete = note(QStringLiteral("first"))});
    clock->advanceMs(500);
    ASSERT_EQ(repo->heldLoads, 1);
    bloc->add(GetRequestTransactionEvent{.onComplete = note(QStringLiteral("second"))});
    clock->advanceMs(500);
    ASSERT_EQ(repo->heldLoads, 2);
    Q_EMIT repo->gate.released();
    ASSERT_TRUE(pos::test::waitUntil([&] { return bloc->runningHandlers() == 0; }));
    EXPECT_EQ(answered, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(repo->queries.size(), 3u);
}

TEST_F(RequestInboundBlocTest, TheOpeningLoadStartsAtOnceAndReplacesAndIsReplacedLikeTheOthers) {
    make();
    QStringList answered;
    const auto note = [&](QString who) {
        return [&answered, who](const std::optional<QString>& e) { answered.push_back(who + (e ? QStringLiteral(":") + *e : QString())); };
    };
    repo->holdLoads = true;
    repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(1, 10), false));
    repo->pages.push_back(FakeRequestInboundRepository::page(requestRows(1, 2), true));
    // A pull asked inside the window is overtaken by the opening load, which the clock does not hold.
    bloc->add(GetRequestTransactionEvent{.page = 1, .onComplete = note(QStringLiteral("pull"))});
    bloc->add(GetRequestTransactionEvent{.isRefresh = true, .page = 1, .onComplete = note(QStringLiteral("open")), .atOnce = true});
    ASSERT_TRUE(pos::test::waitUntil([&] { return repo->heldLoads == 1; })) << "the opening load asks before the window ends";
    EXPECT_EQ(bloc->state().status, InboundListStatus::loading);
    clock->advanceMs(RequestInboundBloc::kLoadDebounce.count());
    EXPECT_EQ(repo->heldLoads, 1) << "the pull asked before it is answered by it, not loaded again";

    // A filter typed while the opening load waits at the back end replaces it.
    bloc->add(SetRequestTransactionFilterEvent{QStringLiteral("RQ")});
    clock->advanceMs(RequestInboundBloc::kLoadDebounce.count() - 1);
    EXPECT_EQ(repo->heldLoads, 1) << "loads after the opening one keep their pause";
    clock->advanceMs(1);
    ASSERT_EQ(repo->heldLoads, 2);
    Q_EMIT repo->gate.released();
    ASSERT_TRUE(pos::test::waitUntil([&] { return bloc->runningHandlers() == 0; }));

    ASSERT_EQ(repo->queries.size(), 2u);
    EXPECT_FALSE(repo->queries.front().filter.has_value());
    EXPECT_TRUE(repo->queries.back().filter.has_value());
    EXPECT_EQ(answered, (QStringList{QStringLiteral("pull"), QStringLiteral("open")}));
    EXPECT_EQ(bloc->state().status, InboundListStatus::success);
    EXPECT_TRUE(bloc->state().hasReachMax) << "the filtered answer is kept, the opening one dropped";
}

TEST_F(RequestInboundBlocTest, DeleteAnswersNothingOnlyForATrueAndNeverReloads) {
    make();
    struct Case {
        gql::CallOutcome<bool> answer;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {{true, std::nullopt}, std::nullopt},
        {{false, std::nullopt}, QStringLiteral("error")},
        {{false, QStringLiteral("Request is approved")}, QStringLiteral("Request is approved")},
    };
    for (const Case& c : cases) {
        repo->deletes.push_back(c.answer);
        std::optional<std::optional<QString>> got;
        bloc->add(DeleteRequestInboundEvent{QStringLiteral("rt-7"), [&](const std::optional<QString>& e) { got = e; }});
        ASSERT_TRUE(pos::test::waitUntil([&] { return got.has_value(); }));
        EXPECT_EQ(*got, c.expected);
    }
    clock->advanceMs(1000);
    EXPECT_TRUE(repo->queries.empty());
    EXPECT_EQ(repo->deleted, (std::vector<QString>(3, QStringLiteral("rt-7"))));
}

TEST_F(RequestInboundBlocTest, AReportLookupAnswersItsUrlOrAnError) {
    make();
    struct Case {
        ReportResult answer;
        bool raises;
        std::optional<QString> url;
        std::optional<QString> error;
    };
    const Case cases[] = {
        {{QStringLiteral("http://files/abc.xlsx"), std::nullopt}, false, QStringLiteral("http://files/abc.xlsx"), std::nullopt},
        {{std::nullopt, QStringLiteral("timeout")}, false, std::nullopt, QStringLiteral("timeout")},
        {{std::nullopt, std::nullopt}, false, std::nullopt, QStringLiteral("error")},  // neither url nor error
        {{}, true, std::nullopt, QStringLiteral("report lookup broke")},
    };
    for (const Case& c : cases) {
        repo->reports.push_back(c.answer);
        repo->reportRaises = c.raises;
        bool called = false;
        std::optional<QString> url, error;
        bloc->add(GetReportPathEvent{QStringLiteral("rt-3"), [&](const std::optional<QString>& u, const std::optional<QString>& e) {
                                         called = true;
                                         url = u;
                                         error = e;
                                     }});
        ASSERT_TRUE(pos::test::waitUntil([&] { return called; }));
        EXPECT_EQ(url, c.url);
        EXPECT_EQ(error, c.error);
    }
    ASSERT_FALSE(repo->reportLookups.empty());
    EXPECT_EQ(repo->reportLookups.front(), std::make_pair(QStringLiteral("rt-3"), QStringLiteral("request_transaction_items")));
    EXPECT_TRUE(seen.empty()) << "the lookup emits nothing";
}

TEST(RequestInboundStateTest, CopiesKeepThePageSizeAndOnlyTheNullableCopyClearsAFilter) {
    RequestInboundState s;
    s = s.copyWith(RequestInboundStatus::success, {.page = 2, .filter = QStringLiteral("RQ"),
                                                   .selectedTransactionStatus = RequestTransactionStatusEnum::approved});
    EXPECT_EQ(s.pageSize, 10);
    EXPECT_EQ(s.filter, QStringLiteral("RQ"));
    s = s.copyWith(RequestInboundStatus::loading);
    EXPECT_EQ(s.filter, QStringLiteral("RQ")) << "copyWith cannot clear";
    s = s.copyWithNullable({.selectedTransactionStatus = std::optional<RequestTransactionStatusEnum>{}});
    EXPECT_FALSE(s.selectedTransactionStatus.has_value());
    EXPECT_EQ(s.filter, QStringLiteral("RQ"));
    EXPECT_EQ(s.status, RequestInboundStatus::loading);
    EXPECT_EQ(s.page, 2);
    EXPECT_EQ(s.pageSize, 10);
}

}  // namespace
}  // namespace pos::inventory
