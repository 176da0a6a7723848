// The priority count-up: "..." for its first second, then the parts that are not leading zeros,
// counted on its own from the duration taken at start.
#include "presentation/features/kds/kds_priority_count_up.h"
#include "fakes/fake_clock.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

TEST(KdsPriorityCountUpTest, ShowsThePartsAfterItsFirstSecond) {
    constexpr qint64 kMin = 60, kHour = 3600, kDay = 86400;
    struct Case {
        qint64 secondsAgo;  // at start; one tick follows
        QString text;
    } cases[] = {
        {44, "45s"},
        {5 * kMin + 2, "05:03s"},
        {kHour + 6, "01:00:07s"},
        {2 * kDay + 3 * kHour + 4 * kMin + 4, "02:03:04:05s"},
        {123 * kDay - 1, "123:00:00:00s"},
        {-30, "31s"},  // a priority time ahead of the clock counts its distance too
    };
    for (const auto& c : cases) {
        ScopedFakeClock clock(DateTime::local(2024, 3, 1, 12, 0));
        KdsPriorityCountUp countUp(clock->now().addSecs(-c.secondsAgo));
        EXPECT_EQ(countUp.text(), "...") << c.secondsAgo;
        clock->advanceMs(3'600'000);  // not read again
        countUp.tick();
        EXPECT_EQ(countUp.text(), c.text) << c.secondsAgo;
    }
}

TEST(KdsPriorityCountUpTest, WithoutAPriorityTimeItCountsFromNowOnItsOwnTimer) {
    KdsPriorityCountUp countUp(std::nullopt);
    int changes = 0;
    countUp.onChanged = [&] { ++changes; };
    countUp.start();
    ASSERT_TRUE(waitUntil([&] { return changes >= 1; }, 2500));
    countUp.stop();
    EXPECT_EQ(countUp.text(), "01s");
    spin(1200);
    EXPECT_EQ(changes, 1) << "stopped";
}

}  // namespace
