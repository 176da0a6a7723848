#include "common/utils/keyed_debounce.h"

#include "fakes/fake_clock.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

using namespace std::chrono_literals;

namespace pos {
namespace {

constexpr auto kPause = 40ms;
constexpr int kSettleMs = 120;

TEST(KeyedDebounce, OnlyTheLastActionOfANameRunsOnceThePauseEnds) {
    KeyedDebounce debounce;
    QStringList ran;
    debounce.run(QStringLiteral("search"), kPause, [&] { ran << QStringLiteral("c"); });
    debounce.run(QStringLiteral("search"), kPause, [&] { ran << QStringLiteral("ca"); });
    debounce.run(QStringLiteral("search"), kPause, [&] { ran << QStringLiteral("caf"); });
    EXPECT_TRUE(debounce.isPending(QStringLiteral("search")));
    EXPECT_TRUE(ran.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ran.isEmpty(); }, 5000));
    QTest::qWait(kSettleMs);  // nothing else arrives late
    EXPECT_EQ(ran, QStringList{QStringLiteral("caf")});
    EXPECT_FALSE(debounce.isPending(QStringLiteral("search")));
}

TEST(KeyedDebounce, PausesAreMeasuredOnTheAppClock) {
    test::ScopedFakeClock clock;
    clock->driveWaits();
    KeyedDebounce debounce;
    QStringList ran;
    debounce.run(QStringLiteral("search"), 300ms, [&] { ran << QStringLiteral("search"); });
    debounce.run(QStringLiteral("date"), 100ms, [&] { ran << QStringLiteral("date"); });
    clock->advanceMs(299);
    EXPECT_EQ(ran, QStringList{QStringLiteral("date")});
    EXPECT_TRUE(debounce.isPending(QStringLiteral("search")));
    clock->advanceMs(1);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("date"), QStringLiteral("search")}));
    // A wait started while another one fires ends on its own time, not within the same move.
    debounce.run(QStringLiteral("search"), 300ms, [&] {
        ran << QStringLiteral("again");
        debounce.run(QStringLiteral("search"), 300ms, [&] { ran << QStringLiteral("late"); });
    });
    clock->advanceMs(400);
    EXPECT_EQ(ran.last(), QStringLiteral("again"));
    clock->advanceMs(200);
    EXPECT_EQ(ran.last(), QStringLiteral("late"));
}

TEST(KeyedDebounce, NamesWaitApartFromEachOther) {
    KeyedDebounce debounce;
    QStringList ran;
    debounce.run(QStringLiteral("search"), kPause, [&] { ran << QStringLiteral("search"); });
    debounce.run(QStringLiteral("date"), kPause, [&] { ran << QStringLiteral("date"); });
    // Restarting one name leaves the other's wait as it was.
    debounce.run(QStringLiteral("search"), 10 * kPause, [&] { ran << QStringLiteral("search again"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ran.isEmpty(); }, 5000));
    EXPECT_EQ(ran, QStringList{QStringLiteral("date")});
    EXPECT_TRUE(debounce.isPending(QStringLiteral("search")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran.size() == 2; }, 5000));
    EXPECT_EQ(ran, (QStringList{QStringLiteral("date"), QStringLiteral("search again")}));
}

TEST(KeyedDebounce, CancelFlushAndDestructionRunNothingTwiceAndNothingLate) {
    QStringList ran;
    {
        KeyedDebounce debounce;
        debounce.run(QStringLiteral("a"), kPause, [&] { ran << QStringLiteral("a"); });
        debounce.run(QStringLiteral("b"), kPause, [&] { ran << QStringLiteral("b"); });
        debounce.run(QStringLiteral("c"), kPause, [&] { ran << QStringLiteral("c"); });
        debounce.cancel(QStringLiteral("a"));
        debounce.flush(QStringLiteral("b"));
        EXPECT_EQ(ran, QStringList{QStringLiteral("b")});
        debounce.flush(QStringLiteral("b"));    // nothing pending any more
        debounce.flush(QStringLiteral("zzz"));  // never started
        debounce.cancel(QStringLiteral("zzz"));
        EXPECT_EQ(ran, QStringList{QStringLiteral("b")});
    }
    // "c" was still waiting when its owner went: it never runs.
    QTest::qWait(kSettleMs);
    EXPECT_EQ(ran, QStringList{QStringLiteral("b")});
}

TEST(KeyedDebounce, AnActionMayStartItsOwnNameAgain) {
    KeyedDebounce debounce;
    int runs = 0;
    std::function<void()> again = [&] {
        if (++runs < 3) debounce.run(QStringLiteral("poll"), 10ms, again);
    };
    debounce.run(QStringLiteral("poll"), 10ms, again);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs == 3; }, 5000));
    QTest::qWait(kSettleMs);
    EXPECT_EQ(runs, 3);
    debounce.cancelAll();
    EXPECT_FALSE(debounce.isPending(QStringLiteral("poll")));
}

}  // namespace
}  // namespace pos
