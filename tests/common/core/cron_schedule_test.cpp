// Calendar schedules on the fake clock: the pattern fields, the minutes a schedule fires on and
// not in between, clock jumps both ways, the wait it arms, and stopping for good.
#include "common/core/cron_schedule.h"
#include "fakes/fake_clock.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QDateTime>

using namespace pos;
using namespace pos::test;

namespace {

QDateTime at(int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime); }

struct MatchCase {
    const char* pattern;
    QDateTime when;
    bool fires;
};

TEST(CronPatternTest, MatchesTheMinutesItsFieldsName) {
    // 2024-03-04 is a Monday.
    const MatchCase cases[] = {
        {"0 */2 * * *", at(2024, 3, 4, 0, 0), true},
        {"0 */2 * * *", at(2024, 3, 4, 14, 0), true},
        {"0 */2 * * *", at(2024, 3, 4, 15, 0), false},
        {"0 */2 * * *", at(2024, 3, 4, 14, 1), false},
        {"*/15 * * * *", at(2024, 3, 4, 9, 45), true},
        {"*/15 * * * *", at(2024, 3, 4, 9, 46), false},
        {"0,1,15,16 * * * *", at(2024, 3, 4, 9, 16), true},
        {"0,1,15,16 * * * *", at(2024, 3, 4, 9, 2), false},
        {"30 8 1 * *", at(2024, 3, 1, 8, 30), true},
        {"30 8 1 * *", at(2024, 3, 2, 8, 30), false},
        {"0 0 * 12 *", at(2024, 12, 9, 0, 0), true},
        {"0 0 * 12 *", at(2024, 11, 9, 0, 0), false},
        {"0 9 * * 1", at(2024, 3, 4, 9, 0), true},
        {"0 9 * * 1", at(2024, 3, 5, 9, 0), false},
        {"0 9 * * 7", at(2024, 3, 3, 9, 0), true},  // 7 is Sunday as well as 0
        {"0 9 * * 0", at(2024, 3, 3, 9, 0), true},
        // Both day fields restricted: either one matching is enough.
        {"0 9 15 * 1", at(2024, 3, 4, 9, 0), true},
        {"0 9 15 * 1", at(2024, 3, 15, 9, 0), true},
        {"0 9 15 * 1", at(2024, 3, 14, 9, 0), false},
        {"* * * * *", at(2024, 3, 14, 23, 59), true},
    };
    for (const auto& c : cases) {
        const auto p = CronPattern::parse(QString::fromLatin1(c.pattern));
        ASSERT_TRUE(p) << c.pattern;
        EXPECT_EQ(p->matches(c.when), c.fires) << c.pattern << " at " << c.when.toString(Qt::ISODate).toStdString();
    }
}

TEST(CronPatternTest, RefusesWhatIsNotFiveValidFieldsAndSaysWhy) {
    const char* bad[] = {"",           "0 */2 * *", "0 */2 * * * *", "60 * * * *", "* 24 * * *",   "* * 0 * *",
                         "* * * 13 *", "* * * * 8", "*/0 * * * *",   "a * * * *",  "1,,2 * * * *", "-1 * * * *"};
    for (const char* pattern : bad) {
        QString why;
        EXPECT_FALSE(CronPattern::parse(QString::fromLatin1(pattern), &why)) << pattern;
        EXPECT_FALSE(why.isEmpty()) << pattern;
    }
    EXPECT_THROW(CronScheduler(u"not a pattern", [] {}), std::invalid_argument);
}

struct Step {
    DateTime clock;
    int runsAfter;  // the task's count once the scheduler woke at `clock`
};

TEST(CronSchedulerTest, FiresOnItsExactMinutesOnlyAcrossClockJumps) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 4, 13, 59, 30));
    int runs = 0;
    CronScheduler scheduler(u"0 */2 * * *", [&runs] { ++runs; });
    scheduler.start();
    const Step steps[] = {
        {DateTime::local(2024, 3, 4, 13, 59, 59, 999), 0},
        {DateTime::local(2024, 3, 4, 14, 0, 0, 5), 1},
        {DateTime::local(2024, 3, 4, 14, 0, 30), 1},  // a second wake in the same minute
        {DateTime::local(2024, 3, 4, 14, 1, 0), 1},
        {DateTime::local(2024, 3, 4, 15, 0, 0), 1},   // odd hour
        {DateTime::local(2024, 3, 4, 17, 59, 0), 1},  // clock set forward: no made-up run
        {DateTime::local(2024, 3, 4, 18, 0, 0, 20), 2},
        {DateTime::local(2024, 3, 4, 16, 0, 0, 40), 3},  // set back: its own minute fires again
        {DateTime::local(2024, 3, 4, 16, 0, 10), 3},
        {DateTime::local(2024, 3, 5, 0, 0, 0), 4},  // a machine resumed at midnight
    };
    for (const auto& s : steps) {
        clock->set(s.clock);
        scheduler.wake();
        EXPECT_EQ(runs, s.runsAfter) << s.clock.toIso().toStdString();
    }
}

TEST(CronSchedulerTest, SleepsUntilTheNextWallClockMinuteReadAtEachWake) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 4, 13, 58, 20));
    int runs = 0;
    CronScheduler scheduler(u"0 */2 * * *", [&runs] { ++runs; });
    EXPECT_EQ(scheduler.armedDelayMs(), -1);
    scheduler.start();
    EXPECT_EQ(scheduler.armedDelayMs(), 40000);
    clock->set(DateTime::local(2024, 3, 4, 13, 59, 59, 970));
    scheduler.wake();
    EXPECT_EQ(scheduler.armedDelayMs(), 30);
    // The real timer wakes it; by then the clock stands on the even hour.
    clock->set(DateTime::local(2024, 3, 4, 14, 0, 0, 0));
    ASSERT_TRUE(waitUntil([&runs] { return runs == 1; }, 3000));
    EXPECT_EQ(scheduler.armedDelayMs(), 60000);
}

TEST(CronSchedulerTest, AStoppedSchedulerNeverRunsItsTask) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 4, 14, 0, 0));
    int runs = 0;
    CronScheduler scheduler(u"* * * * *", [&runs] { ++runs; });
    scheduler.start();
    scheduler.wake();
    EXPECT_EQ(runs, 1);
    scheduler.stop();
    EXPECT_FALSE(scheduler.isActive());
    clock->set(DateTime::local(2024, 3, 4, 14, 1, 0));
    scheduler.wake();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scheduler.armedDelayMs(), -1);

    // A task that stops its own scheduler (its holder closing) leaves nothing armed.
    int selfRuns = 0;
    CronScheduler* stoppingPtr = nullptr;
    CronScheduler stopping(u"* * * * *", [&selfRuns, &stoppingPtr] {
        ++selfRuns;
        stoppingPtr->stop();
    });
    stoppingPtr = &stopping;
    stopping.start();
    stopping.wake();
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(stopping.armedDelayMs(), -1);
}

}  // namespace
