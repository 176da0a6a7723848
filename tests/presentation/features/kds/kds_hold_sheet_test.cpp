// Until when an order is held: the three ways, the wheels' limits, what Confirm allows and the
// hold date-time it gives.
#include "presentation/features/kds/kds_hold_sheet.h"
#include "fakes/fake_clock.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

using T = KDSOrderOnHoldType;
const DateTime kOpen = DateTime::local(2024, 3, 24, 18, 0);

TEST(KdsHoldSheetTest, ConfirmingAtOnceHoldsFiveMinutesFromThatMoment) {
    ScopedFakeClock clock(kOpen);
    KdsHoldSheet sheet;
    EXPECT_EQ(sheet.type(), T::preset);
    EXPECT_EQ(sheet.summary(), "5:00");
    clock->advanceMs(7000);
    EXPECT_EQ(sheet.onConfirm(), kOpen.addSecs(7 + 300));
}

TEST(KdsHoldSheetTest, PresetsAndTheTimer) {
    ScopedFakeClock clock(kOpen);
    struct Case {
        const char* name;
        T type;
        int preset;
        int hours, minutes;
        bool valid;
        QString summary;
        std::optional<qint64> holdSecs;
    } cases[] = {
        {"the 15-minute preset", T::preset, 2, 0, 0, true, "15:00", 900},
        {"the last preset", T::preset, 11, 0, 0, true, "60:00", 3600},
        {"past the last preset", T::preset, 40, 0, 0, true, "60:00", 3600},
        {"a zero timer", T::custom_time, 0, 0, 0, false, "00:00", std::nullopt},
        {"an hour and a half", T::custom_time, 0, 1, 30, true, "01:30", 5400},
        {"minutes only", T::custom_time, 0, 0, 1, true, "00:01", 60},
        {"beyond the wheel", T::custom_time, 0, 30, 75, true, "23:59", 23 * 3600 + 59 * 60},
        {"below the wheel", T::custom_time, 0, -2, -5, false, "00:00", std::nullopt},
    };
    for (const auto& c : cases) {
        KdsHoldSheet sheet;
        sheet.choose(c.type);
        sheet.setPresetIndex(c.preset);
        sheet.setCustomTime(c.hours, c.minutes);
        EXPECT_EQ(sheet.validateHoldTime(), c.valid) << c.name;
        EXPECT_EQ(sheet.summary(), c.summary) << c.name;
        const auto hold = sheet.onConfirm();
        EXPECT_EQ(hold ? std::optional<qint64>((hold->epochMicros() - kOpen.epochMicros()) / 1000000) : std::nullopt, c.holdSecs)
            << c.name;
    }
}

TEST(KdsHoldSheetTest, SwitchingWaysKeepsTheTimerAndRestartsTheDateTime) {
    ScopedFakeClock clock(kOpen);
    KdsHoldSheet sheet;
    sheet.choose(T::custom_time);
    sheet.setCustomTime(2, 15);
    sheet.choose(T::preset);
    sheet.choose(T::custom_time);
    EXPECT_EQ(sheet.summary(), "02:15");
    sheet.choose(T::custom_date_time);
    EXPECT_EQ(sheet.selectedDateTime(), kOpen.addSecs(300));
    sheet.setDateTime(kOpen.addSecs(3600));
    clock->advanceMs(60'000);
    sheet.choose(T::custom_date_time);
    EXPECT_EQ(sheet.earliestDateTime(), kOpen.addSecs(60));
    EXPECT_EQ(sheet.selectedDateTime(), kOpen.addSecs(360));
    EXPECT_EQ(sheet.summary(), "24/03/2024 18:06");
}

TEST(KdsHoldSheetTest, TheDateTimeWheelKeepsWithinItsLimits) {
    ScopedFakeClock clock(kOpen);
    KdsHoldSheet sheet;
    clock->advanceMs(10'000);
    sheet.choose(T::custom_date_time);
    const DateTime floor = kOpen.addSecs(10);
    struct Step {
        const char* name;
        DateTime to;
        DateTime selected;
    } steps[] = {
        {"an hour ahead", kOpen.addSecs(3600), kOpen.addSecs(3600)},
        {"already past: ignored", kOpen.addSecs(-60), kOpen.addSecs(3600)},
        {"now itself: ignored", floor, kOpen.addSecs(3600)},
        {"beyond thirty days of the opening", kOpen.addSecs(40 * 86400), kOpen.addSecs(30 * 86400)},
    };
    for (const auto& s : steps) {
        sheet.setDateTime(s.to);
        EXPECT_EQ(sheet.selectedDateTime()->epochMicros(), s.selected.epochMicros()) << s.name;
    }
    EXPECT_TRUE(sheet.validateHoldTime());
    // Validated against the moment the way was chosen: a selection that has passed still counts.
    sheet.setDateTime(kOpen.addSecs(120));
    clock->advanceMs(3600'000);
    EXPECT_TRUE(sheet.validateHoldTime());
    EXPECT_EQ(sheet.onConfirm()->epochMicros(), kOpen.addSecs(120).epochMicros());
}

}  // namespace
