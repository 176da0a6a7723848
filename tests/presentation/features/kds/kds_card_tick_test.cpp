// One clock tick of an order card: the hold-expiry check over on-time, late, resumed and
// repeated ticks, and the colour and waiting text the card shows.
#include "presentation/features/kds/kds_card_tick.h"

#include <gtest/gtest.h>

using namespace pos;

namespace {

const DateTime kHold = DateTime::utcOf(2024, 3, 1, 12, 30, 0);

TEST(KdsCardTickTest, AHoldTimeFiresOnceWhenATickReachesOrPassesIt) {
    struct Case {
        const char* name;
        DateTime since;
        std::vector<qint64> ticks;  // seconds from the hold time
        std::vector<bool> fired;
    } cases[] = {
        {"ticks every second", kHold.addSecs(-3), {-2, -1, 0, 1, 2}, {false, false, true, false, false}},
        {"a tick a little after it", kHold.addSecs(-3), {-1, 0, 0, 1}, {false, true, false, false}},
        {"a late tick", kHold.addSecs(-10), {-5, 7, 8}, {false, true, false}},
        {"resumed from sleep an hour later", kHold.addSecs(-60), {-59, 3600, 3601}, {false, true, false}},
        {"the clock set back and forward again", kHold.addSecs(-5), {1, -3, 2}, {true, false, false}},
        {"already passed when the card began watching", kHold.addSecs(5), {6, 7}, {false, false}},
        {"still ahead", kHold.addSecs(-100), {-50, -1}, {false, false}},
    };
    for (const auto& c : cases) {
        KdsHoldExpiry watch(c.since);
        std::vector<bool> fired;
        for (qint64 t : c.ticks) fired.push_back(watch.reached(kHold, kHold.addSecs(t)));
        EXPECT_EQ(fired, c.fired) << c.name;
    }
}

TEST(KdsCardTickTest, WithoutAHoldTimeNothingFiresAndANewHoldTimeFiresAgain) {
    KdsHoldExpiry watch(kHold.addSecs(-2));
    EXPECT_FALSE(watch.reached(std::nullopt, kHold.addSecs(-1)));
    EXPECT_TRUE(watch.reached(kHold, kHold));
    const DateTime again = kHold.addSecs(600);
    EXPECT_FALSE(watch.reached(again, kHold.addSecs(1)));
    EXPECT_TRUE(watch.reached(again, again.addSecs(1)));
}

TEST(KdsCardTickTest, TheFaceOfACardAtATick) {
    const KdsTransitionTimeSetting times{{60, 120}, {300, 600}};
    KdsOrder dineIn;
    dineIn.createdAt = kHold.addSecs(-300);
    KdsOrder toGo = dineIn;
    toGo.toGo = true;
    KdsOrder prioritised = dineIn;
    prioritised.priorityTime = kHold.addSecs(-10);
    KdsOrder undated;
    struct Case {
        const char* name;
        KdsOrder order;
        KdsOrderTypeStyle style;
        QString waiting;
    } cases[] = {
        {"dine in, at the yellow threshold", dineIn, KdsOrderTypeStyle::yellow, "5 minutes ago"},
        {"to go, past its red threshold", toGo, KdsOrderTypeStyle::red, "5 minutes ago"},
        {"prioritised", prioritised, KdsOrderTypeStyle::priority, "5 minutes ago"},
        {"no creation time", undated, KdsOrderTypeStyle::normal, "..."},
    };
    for (const auto& c : cases) {
        KdsHoldExpiry watch(kHold.addSecs(-1));
        const KdsCardFace face = cardFaceAt(c.order, times, kHold, QStringLiteral("en"), watch);
        EXPECT_EQ(face.style, c.style) << c.name;
        EXPECT_EQ(face.waiting, c.waiting) << c.name;
        EXPECT_FALSE(face.reloadDue) << c.name;
    }
    KdsOrder held = dineIn;
    held.holdOrderTime = kHold;
    KdsHoldExpiry watch(kHold.addSecs(-1));
    EXPECT_TRUE(cardFaceAt(held, times, kHold, QStringLiteral("vi"), watch).reloadDue);
    EXPECT_FALSE(cardFaceAt(held, times, kHold.addSecs(1), QStringLiteral("vi"), watch).reloadDue);
}

}  // namespace
