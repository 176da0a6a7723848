// The shift history holder: the day asked for in the terminal's zone (sent in UTC), the states of
// a load, and only the newest pick's reply shown.
#include "presentation/features/shift/shift_history_bloc.h"
#include "presentation/common/shift/fake_shift_interactor.h"
#include "support/async_test.h"

#include "common/core/json.h"
#include "common/utils/scoped_env.h"
#include "fakes/fake_clock.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;
using namespace pos::cashier_shift;

namespace {

Shift shiftWithId(const char* id) { return Shift::fromJson(json::parse(std::string(R"({"id":")") + id + R"("})")); }

struct ShiftHistoryBlocFixture {
    std::shared_ptr<FakeShiftInteractor> api = std::make_shared<FakeShiftInteractor>();
    std::shared_ptr<ShiftHistoryBloc> bloc = std::make_shared<ShiftHistoryBloc>(api);
    std::vector<ShiftHistoryState> seen;
    Subscription sub = bloc->listen([this](const ShiftHistoryState& s) { seen.push_back(s); });
    const ShiftHistoryState& state() const { return bloc->state(); }
    bool settled() const { return state().status != ShiftHistoryStatus::loading && bloc->runningHandlers() == 0; }
};

}  // namespace

TEST(ShiftHistoryBlocTest, TheDayAskedForAcrossTimeZones) {
    // Local times are made once the case's zone is set.
    struct At {
        int y, mo, d, h, mi;
        bool utc = false;
        DateTime make() const { return utc ? DateTime::utcOf(y, mo, d, h, mi) : DateTime::local(y, mo, d, h, mi); }
    };
    struct Case {
        const char* name;
        const char* zone;
        At now;
        std::optional<At> picked;
        const char* sent;  // the local midnight, in UTC
    } cases[] = {
        {"no date: today at UTC-5", "America/New_York", {2024, 3, 5, 15, 30}, std::nullopt, "2024-03-05T05:00:00.000Z"},
        {"a time of a picked day: its midnight",
         "America/New_York",
         {2024, 3, 20, 9, 0},
         At{2024, 3, 5, 15, 30},
         "2024-03-05T05:00:00.000Z"},
        {"east of UTC the day starts the evening before",
         "Asia/Ho_Chi_Minh",
         {2024, 3, 5, 0, 10},
         std::nullopt,
         "2024-03-04T17:00:00.000Z"},
        {"a UTC instant of the previous local day",
         "America/New_York",
         {2024, 3, 20, 9, 0},
         At{2024, 3, 5, 2, 0, true},
         "2024-03-04T05:00:00.000Z"},
        {"the day summer time starts",
         "America/New_York",
         {2024, 3, 20, 9, 0},
         At{2024, 3, 10, 12, 0},
         "2024-03-10T05:00:00.000Z"},
        {"the day summer time ends",
         "America/New_York",
         {2024, 11, 20, 9, 0},
         At{2024, 11, 3, 23, 0},
         "2024-11-03T04:00:00.000Z"},
        {"UTC itself", "UTC", {2024, 3, 5, 23, 59}, std::nullopt, "2024-03-05T00:00:00.000Z"},
    };
    for (const auto& c : cases) {
        ScopedLocalZone zone(c.zone);
        ScopedFakeClock clock(c.now.make());
        ShiftHistoryBlocFixture f;
        f.api->history.reply(okList(std::vector<Shift>{}));
        f.bloc->add(GetShiftHistory{c.picked ? std::optional<DateTime>(c.picked->make()) : std::nullopt});
        ASSERT_TRUE(waitUntil([&] { return f.settled(); })) << c.name;
        ASSERT_EQ(f.api->historyDays.size(), 1u) << c.name;
        EXPECT_EQ(f.api->historyDays.front().toUtc().toIso(), QString::fromLatin1(c.sent)) << c.name;
        ASSERT_TRUE(f.state().date) << c.name;
        EXPECT_EQ(f.state().date->toUtc().toIso(), QString::fromLatin1(c.sent)) << c.name << ": the state's day";
    }
}

TEST(ShiftHistoryBlocTest, StatesOfALoad) {
    struct Case {
        const char* name;
        std::function<BaseListResponse<Shift>()> second;
        ShiftHistoryStatus status;
        std::vector<QString> ids;
    } cases[] = {
        {"a list replaces the day's shifts",
         [] {
             return okList(std::vector<Shift>{shiftWithId("b"), shiftWithId("c")});
         },
         ShiftHistoryStatus::success,
         {QStringLiteral("b"), QStringLiteral("c")}},
        {"a reply without a list shows none", [] { return BaseListResponse<Shift>{}; }, ShiftHistoryStatus::success, {}},
        {"a failure keeps what was shown",
         []() -> BaseListResponse<Shift> { timeOut(); },
         ShiftHistoryStatus::failure,
         {QStringLiteral("a")}},
        {"an error body keeps what was shown too",
         []() -> BaseListResponse<Shift> { refuse("error"); },
         ShiftHistoryStatus::failure,
         {QStringLiteral("a")}},
    };
    ScopedFakeClock clock(DateTime::local(2024, 3, 5, 15, 30));
    for (const auto& c : cases) {
        ShiftHistoryBlocFixture f;
        EXPECT_EQ(f.state(), ShiftHistoryState{}) << c.name;
        f.api->history.reply(okList(std::vector<Shift>{shiftWithId("a")}));
        f.bloc->add(GetShiftHistory{});
        ASSERT_TRUE(waitUntil([&] { return f.settled(); })) << c.name;
        f.seen.clear();
        f.api->history.then(c.second);
        const DateTime picked = DateTime::local(2024, 3, 1, 10, 0);
        f.bloc->add(GetShiftHistory{picked});
        ASSERT_TRUE(waitUntil([&] { return f.settled(); })) << c.name;
        ASSERT_FALSE(f.seen.empty()) << c.name;
        EXPECT_EQ(f.seen.front().status, ShiftHistoryStatus::loading) << c.name;
        EXPECT_EQ(f.seen.front().shifts.size(), 1u) << c.name << ": the shifts shown so far stay while loading";
        EXPECT_EQ(f.state().status, c.status) << c.name;
        EXPECT_EQ(f.state().date, DateTime::local(2024, 3, 1)) << c.name << ": the day asked for stays";
        std::vector<QString> ids;
        for (const auto& s : f.state().shifts) ids.push_back(s.id.value_or(QString()));
        EXPECT_EQ(ids, c.ids) << c.name;
    }
}

TEST(ShiftHistoryBlocTest, OnlyTheNewestPicksReplyIsShown) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 5, 15, 30));
    ShiftHistoryBlocFixture f;
    const auto slow = f.api->history.hold([] { return okList(std::vector<Shift>{shiftWithId("old-day")}); });
    f.api->history.reply(okList(std::vector<Shift>{shiftWithId("new-day")}));
    f.bloc->add(GetShiftHistory{DateTime::local(2024, 3, 1, 9, 0)});
    f.bloc->add(GetShiftHistory{DateTime::local(2024, 3, 2, 9, 0)});
    ASSERT_TRUE(waitUntil([&] { return f.state().status == ShiftHistoryStatus::success; }));
    *slow = true;
    ASSERT_TRUE(waitUntil([&] { return f.bloc->runningHandlers() == 0; }));
    EXPECT_EQ(f.api->historyDays.size(), 2u) << "both days were asked for at once";
    ASSERT_EQ(f.state().shifts.size(), 1u);
    EXPECT_EQ(f.state().shifts.front().id, QStringLiteral("new-day"));
    EXPECT_EQ(f.state().date, DateTime::local(2024, 3, 2));
}

TEST(ShiftHistoryBlocTest, StatusTexts) {
    EXPECT_EQ(toString(ShiftHistoryStatus::initial), QStringLiteral("ShiftHistoryStatus.initial"));
    EXPECT_EQ(toString(ShiftHistoryStatus::failure), QStringLiteral("ShiftHistoryStatus.failure"));
}
