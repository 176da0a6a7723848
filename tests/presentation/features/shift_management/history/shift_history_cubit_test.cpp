// The clock-in history's holder against the demo back office: today's range in two time zones
// (local midnight to 23:59:59 sent as UTC), a reload keeping the selected period or picking the
// first, a failed list load (the fixed error state, the range back to today), a failed report
// load keeping the list, a new range, and answers of an earlier range or period dropped.
#include "presentation/features/shift_management/shift_management_stack.h"

#include "common/utils/scoped_env.h"
#include "fakes/fake_clock.h"
#include "presentation/features/shift_management/history/shift_history_cubit.h"

#include <gtest/gtest.h>
#include <QUrl>
#include <QUrlQuery>

using namespace pos;
using namespace pos::test;
namespace mgm_history = pos::shift_management;

namespace {

class ShiftHistoryCubitTest : public DemoBackofficeTest {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        stack = std::make_unique<ShiftManagementStack>(*demo);
        ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc"), false));
    }
    void TearDown() override { stack.reset(); }

    // A period of the manager at the shop; answers its id.
    std::string addPeriod(const DateTime& in, std::optional<DateTime> out) {
        const nlohmann::json body{{"userId", "user-manager"},
                                  {"shopId", "shop-nyc"},
                                  {"checkInTime", in.toUtc().toIso().toStdString()},
                                  {"checkOutTime", out ? nlohmann::json(out->toUtc().toIso().toStdString()) : nlohmann::json()},
                                  {"startingCash", 10000}};
        const auto made = demo->call("POST", QStringLiteral("/__control/shifts"), QByteArray::fromStdString(body.dump()));
        EXPECT_EQ(made.first, 200) << made.second.toStdString();
        return nlohmann::json::parse(made.second.toStdString()).value("data", std::string());
    }
    std::vector<nlohmann::json> listRequests() {
        std::vector<nlohmann::json> out;
        for (const auto& r : demo->requests())
            if (r.value("path", "") == "/api/v2/kiosk/management/shift/clock-in-out") out.push_back(r);
        return out;
    }
    static std::string queryOf(const nlohmann::json& request, const std::string& key) {
        const QUrlQuery q(QUrl(QString::fromStdString(request.value("target", ""))).query());
        return q.queryItemValue(QString::fromStdString(key), QUrl::FullyDecoded).toStdString();
    }
    static std::vector<std::string> idsOf(const mgm_history::ShiftHistoryCubit& c) {
        std::vector<std::string> out;
        for (const auto& h : c.state().history) out.push_back(h.id.value_or(QString()).toStdString());
        return out;
    }

    std::unique_ptr<ShiftManagementStack> stack;
};

TEST_F(ShiftHistoryCubitTest, TodayRunsFromLocalMidnightTo235959SentAsUtcInTwoZones) {
    struct Zone {
        const char* tz;
        const char* start;  // UTC
        const char* end;
    } zones[] = {{"America/New_York", "2024-03-01T05:00:00.000Z", "2024-03-02T04:59:59.000Z"},
                 {"Asia/Ho_Chi_Minh", "2024-02-29T17:00:00.000Z", "2024-03-01T16:59:59.000Z"}};
    for (const Zone& z : zones) {
        SCOPED_TRACE(z.tz);
        ScopedLocalZone zone(z.tz);
        ScopedFakeClock clock(DateTime::local(2024, 3, 1, 12, 0));
        const size_t before = listRequests().size();
        auto history = getIt().get<mgm_history::ShiftHistoryCubit>();
        ASSERT_NE(history, getIt().get<mgm_history::ShiftHistoryCubit>()) << "a new holder for every opening";
        await(history->getClockInOutHistory());
        const auto sent = listRequests();
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(queryOf(sent.back(), "startDate"), z.start);
        EXPECT_EQ(queryOf(sent.back(), "endDate"), z.end);
        EXPECT_EQ(history->state().status, mgm_history::ShiftHistoryStatus::loaded);
        EXPECT_EQ(history->state().startDate, DateTime::local(2024, 3, 1));
        EXPECT_EQ(history->state().endDate, DateTime::local(2024, 3, 1, 23, 59, 59));
    }
}

TEST_F(ShiftHistoryCubitTest, AReloadKeepsTheSelectionWhileListedElseTakesTheFirstAndAFailureForgetsTheRange) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 5, 18, 0));
    const std::string first = addPeriod(DateTime::local(2024, 3, 5, 8, 0), DateTime::local(2024, 3, 5, 12, 0));
    const std::string second = addPeriod(DateTime::local(2024, 3, 5, 13, 0), std::nullopt);
    const std::string older = addPeriod(DateTime::local(2024, 3, 2, 9, 0), DateTime::local(2024, 3, 2, 17, 0));
    auto history = getIt().get<mgm_history::ShiftHistoryCubit>();
    await(history->getClockInOutHistory());
    EXPECT_EQ(idsOf(*history), (std::vector<std::string>{first, second}));
    EXPECT_EQ(history->state().selectedHistoryId, QString::fromStdString(first)) << "the first period";
    EXPECT_EQ(history->state().summaryStatus, mgm_history::ShiftSummaryHistoryStatus::loaded);
    ASSERT_TRUE(history->state().summary);
    EXPECT_EQ(history->state().summary->id, QString::fromStdString(first));
    EXPECT_TRUE(history->state().summary->payments.empty()) << "the period's own figures: it sold nothing";

    await(history->selectHistoryReport(QString::fromStdString(second)));
    EXPECT_EQ(history->state().summary->id, QString::fromStdString(second));
    await(history->getClockInOutHistory());
    EXPECT_EQ(history->state().selectedHistoryId, QString::fromStdString(second)) << "still listed: kept";
    EXPECT_EQ(history->state().summary->id, QString::fromStdString(second));

    // A range where the selection is not listed: the first period there, its report loaded.
    await(history->selectDateRange({DateTime::local(2024, 3, 1, 15, 0), DateTime::local(2024, 3, 3, 1, 0)}));
    EXPECT_EQ(idsOf(*history), (std::vector<std::string>{older}));
    EXPECT_EQ(history->state().selectedHistoryId, QString::fromStdString(older));
    EXPECT_EQ(history->state().summary->id, QString::fromStdString(older));
    EXPECT_EQ(history->state().startDate, DateTime::local(2024, 3, 1)) << "the stored range is the normalised one";
    EXPECT_EQ(history->state().endDate, DateTime::local(2024, 3, 3, 23, 59, 59));

    // A failed report: the list stays, nothing is selected.
    demo->fault({{"path", "/api/v2/kiosk/management/shift/clock-in-out/" + older}, {"status", 500}, {"times", 1}});
    await(history->selectHistoryReport(QString::fromStdString(older)));
    EXPECT_EQ(idsOf(*history), (std::vector<std::string>{older}));
    EXPECT_EQ(history->state().status, mgm_history::ShiftHistoryStatus::loaded);
    EXPECT_EQ(history->state().summaryStatus, mgm_history::ShiftSummaryHistoryStatus::error);
    EXPECT_FALSE(history->state().selectedHistoryId);
    EXPECT_FALSE(history->state().summary);

    // A failed list: the fixed error state; the next load asks for today again.
    demo->fault({{"path", "/api/v2/kiosk/management/shift/clock-in-out"}, {"status", 500}, {"times", 1}});
    await(history->getClockInOutHistory());
    EXPECT_EQ(history->state(), mgm_history::ShiftHistoryState{.status = mgm_history::ShiftHistoryStatus::error});
    const size_t before = listRequests().size();
    await(history->getClockInOutHistory());
    ASSERT_EQ(listRequests().size(), before + 1);
    EXPECT_EQ(history->state().startDate, DateTime::local(2024, 3, 5)) << "today";
    EXPECT_EQ(idsOf(*history), (std::vector<std::string>{first, second}));
}

TEST_F(ShiftHistoryCubitTest, AnEarlierRangesListAndAnEarlierPeriodsReportAreDropped) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 5, 18, 0));
    const std::string today = addPeriod(DateTime::local(2024, 3, 5, 8, 0), DateTime::local(2024, 3, 5, 12, 0));
    const std::string older = addPeriod(DateTime::local(2024, 3, 2, 9, 0), DateTime::local(2024, 3, 2, 17, 0));
    auto history = getIt().get<mgm_history::ShiftHistoryCubit>();
    // Today's list answers late; the manager picks the 2nd meanwhile.
    demo->fault({{"path", "/api/v2/kiosk/management/shift/clock-in-out"}, {"delayMs", 800}, {"times", 1}});
    const size_t before = listRequests().size();
    auto slow = history->getClockInOutHistory();
    ASSERT_TRUE(waitUntil([&] { return listRequests().size() == before + 1; }));
    await(history->selectDateRange({DateTime::local(2024, 3, 2), DateTime::local(2024, 3, 2)}));
    await(std::move(slow));
    EXPECT_EQ(idsOf(*history), (std::vector<std::string>{older})) << "today's late list is dropped";
    EXPECT_EQ(history->state().startDate, DateTime::local(2024, 3, 2));

    // A late report of a period left for another is dropped too.
    await(history->selectDateRange({DateTime::local(2024, 3, 2), DateTime::local(2024, 3, 5)}));
    demo->fault({{"path", "/api/v2/kiosk/management/shift/clock-in-out/" + today}, {"delayMs", 800}, {"times", 1}});
    auto late = history->selectHistoryReport(QString::fromStdString(today));
    await(history->selectHistoryReport(QString::fromStdString(older)));
    await(std::move(late));
    EXPECT_EQ(history->state().selectedHistoryId, QString::fromStdString(older));
    ASSERT_TRUE(history->state().summary);
    EXPECT_EQ(history->state().summary->id, QString::fromStdString(older));
}

}  // namespace
