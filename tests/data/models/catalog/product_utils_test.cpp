#include "data/models/catalog/product_utils.h"
#include "catalog_test_support.h"

#include <gtest/gtest.h>

namespace pos::test {
namespace {

// 2024-03-04 is a Monday.
struct DynamicCase {
    const char* label;
    std::optional<QString> zone;
    DateTime nowUtc;
    SaleHours hours;
    std::optional<QString> sizeId;
    DynamicPrice expected;
};

class DynamicPriceTest : public ::testing::TestWithParam<DynamicCase> {};

TEST_P(DynamicPriceTest, windowInForceInShopZone) {
    const auto& c = GetParam();
    ScopedFakeClock clock(c.nowUtc.toLocal());
    ScopedShop shop(c.zone);
    EXPECT_EQ(ProductUtils::getDynamicPrice(c.hours, c.sizeId), c.expected) << c.label;
    EXPECT_EQ(ProductUtils::validateOpeningHour(c.hours), c.expected.valid) << c.label;
}

const SaleHours kAllDay8to22{day(99, {range("08:00", "22:00", 500)})};
const SaleHours kMondayFirst{day(1, {range("10:00", "12:00", 100)}), day(99, {range("00:00", "23:59", 200)})};
const SaleHours kEveryDayFirst{day(99, {range("00:00", "23:59", 200)}), day(1, {range("10:00", "12:00", 100)})};
const SaleHours kSized{
    day(99, {range("00:00", "23:59", 900, {SizePrice{QStringLiteral("s1"), 10, {}}, SizePrice{QStringLiteral("s2"), 20, {}}})})};

INSTANTIATE_TEST_SUITE_P(
    Schedules, DynamicPriceTest,
    ::testing::Values(
        DynamicCase{"start bound inclusive", kSaigon, DateTime::utcOf(2024, 3, 4, 1, 0), kAllDay8to22, {}, {true, 500, {}}},
        DynamicCase{"end bound inclusive", kSaigon, DateTime::utcOf(2024, 3, 4, 15, 0), kAllDay8to22, {}, {true, 500, {}}},
        DynamicCase{
            "seconds ignored at the end", kSaigon, DateTime::utcOf(2024, 3, 4, 15, 0, 59), kAllDay8to22, {}, {true, 500, {}}},
        DynamicCase{"one minute past the end", kSaigon, DateTime::utcOf(2024, 3, 4, 15, 1), kAllDay8to22, {}, {}},
        DynamicCase{
            "first matching day wins though no range fits", kSaigon, DateTime::utcOf(2024, 3, 4, 6, 0), kMondayFirst, {}, {}},
        DynamicCase{"every-day entry first", kSaigon, DateTime::utcOf(2024, 3, 4, 6, 0), kEveryDayFirst, {}, {true, 200, {}}},
        DynamicCase{"Monday window in New York",
                    kNewYork,
                    DateTime::utcOf(2024, 3, 4, 15, 0),
                    {day(1, {range("09:00", "11:00", 700)})},
                    {},
                    {true, 700, {}}},
        DynamicCase{"same instant is Monday 22:00 in Saigon",
                    kSaigon,
                    DateTime::utcOf(2024, 3, 4, 15, 0),
                    {day(1, {range("09:00", "11:00", 700)})},
                    {},
                    {}},
        DynamicCase{"Sunday evening in New York",
                    kNewYork,
                    DateTime::utcOf(2024, 3, 4, 4, 30),
                    {day(0, {range("23:00", "23:59", 100)})},
                    {},
                    {true, 100, {}}},
        DynamicCase{"already Monday in Saigon",
                    kSaigon,
                    DateTime::utcOf(2024, 3, 4, 4, 30),
                    {day(0, {range("23:00", "23:59", 100)})},
                    {},
                    {}},
        DynamicCase{"range across midnight never matches",
                    kSaigon,
                    DateTime::utcOf(2024, 3, 4, 16, 0),
                    {day(99, {range("22:00", "02:00", 100)})},
                    {},
                    {}},
        DynamicCase{"unreadable times skipped",
                    kSaigon,
                    DateTime::utcOf(2024, 3, 4, 3, 0),
                    {day(99, {range("9h", "23:00", 100), range("08:00", "23:00", 300)})},
                    {},
                    {true, 300, {}}},
        DynamicCase{"day without ranges", kSaigon, DateTime::utcOf(2024, 3, 4, 3, 0), {day(99, {})}, {}, {}},
        DynamicCase{"no day entry", kSaigon, DateTime::utcOf(2024, 3, 4, 3, 0), {day(3, {range("00:00", "23:59", 1)})}, {}, {}},
        DynamicCase{
            "no shop zone: always valid", std::nullopt, DateTime::utcOf(2024, 3, 4, 3, 0), kMondayFirst, {}, {true, {}, {}}},
        DynamicCase{"unknown zone fails closed",
                    QStringLiteral("Mars/Olympus"),
                    DateTime::utcOf(2024, 3, 4, 3, 0),
                    kEveryDayFirst,
                    {},
                    {}},
        DynamicCase{"empty list is valid", kSaigon, DateTime::utcOf(2024, 3, 4, 3, 0), {}, {}, {true, {}, {}}},
        DynamicCase{"size price", kSaigon, DateTime::utcOf(2024, 3, 4, 3, 0), kSized, QStringLiteral("s2"), {true, 900, 20}},
        DynamicCase{
            "size without price", kSaigon, DateTime::utcOf(2024, 3, 4, 3, 0), kSized, QStringLiteral("s9"), {true, 900, {}}},
        DynamicCase{"no size asked", kSaigon, DateTime::utcOf(2024, 3, 4, 3, 0), kSized, {}, {true, 900, {}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

DiscountModel discount(const char* id, double price, std::optional<qint64> priority, std::optional<DiscountAction> action,
                       SaleHours hours = {}) {
    DiscountModel d;
    d.id = QString::fromLatin1(id);
    d.price = price;
    d.priority = priority;
    d.discountAction = action;
    d.jsonOpeningHours.assign(hours.begin(), hours.end());
    return d;
}

struct DiscountCase {
    const char* label;
    std::vector<DiscountModel> discounts;
    std::optional<QString> winner;
};

class ValidDiscountTest : public ::testing::TestWithParam<DiscountCase> {};

TEST_P(ValidDiscountTest, picksWinner) {
    const auto& c = GetParam();
    ScopedFakeClock clock(DateTime::utcOf(2024, 3, 4, 3, 0).toLocal());  // Monday 10:00 in Saigon
    ScopedShop shop(kSaigon);
    const auto got = ProductUtils::getValidDiscount(c.discounts);
    EXPECT_EQ(got ? got->id : std::nullopt, c.winner) << c.label;
}

using DA = DiscountAction;
const SaleHours kMorning{day(99, {range("08:00", "11:00", {})})};
const SaleHours kEvening{day(99, {range("18:00", "21:00", {})})};

INSTANTIATE_TEST_SUITE_P(
    Discounts, ValidDiscountTest,
    ::testing::Values(DiscountCase{"empty", {}, std::nullopt},
                      DiscountCase{"fixed price beats percent at equal priority",
                                   {discount("pct", 5, 1, DA::fixed_percent), discount("fp", 50, 1, DA::fixed_price)},
                                   QStringLiteral("fp")},
                      DiscountCase{"fixed price stays against a cheaper challenger",
                                   {discount("fp", 50, 1, DA::fixed_price), discount("amt", 1, 1, DA::fixed_amount)},
                                   QStringLiteral("fp")},
                      DiscountCase{"number beats absent priority",
                                   {discount("none", 1, {}, DA::fixed_amount), discount("p3", 9, 3, DA::fixed_amount)},
                                   QStringLiteral("p3")},
                      DiscountCase{"lower priority number wins over fixed price",
                                   {discount("fp", 10, 2, DA::fixed_price), discount("amt", 90, 1, DA::fixed_amount)},
                                   QStringLiteral("amt")},
                      DiscountCase{"same action: lower price wins",
                                   {discount("a", 80, 1, DA::fixed_amount), discount("b", 70, 1, DA::fixed_amount)},
                                   QStringLiteral("b")},
                      DiscountCase{"full tie keeps the first",
                                   {discount("a", 80, 1, DA::fixed_amount), discount("b", 80, 1, DA::fixed_amount)},
                                   QStringLiteral("a")},
                      DiscountCase{"both absent priorities and actions: lower price",
                                   {discount("a", 80, {}, {}), discount("b", 60, {}, {})},
                                   QStringLiteral("b")},
                      DiscountCase{"discount out of its hours is ignored",
                                   {discount("evening", 1, 0, DA::fixed_price, kEvening),
                                    discount("morning", 99, 5, DA::fixed_amount, kMorning)},
                                   QStringLiteral("morning")},
                      DiscountCase{"none in force", {discount("evening", 1, 0, DA::fixed_price, kEvening)}, std::nullopt}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ValidateDiscount, emptyHoursAndAbsentDiscountAreInForce) {
    ScopedShop shop(kSaigon);
    EXPECT_TRUE(ProductUtils::validateDiscount(std::nullopt));
    EXPECT_TRUE(ProductUtils::validateDiscount(DiscountModel{}));
}

struct BillCase {
    const char* label;
    std::optional<QString> zone;
    std::optional<DateTime> start;
    std::optional<DateTime> end;
    PriceSchedules schedules;
    double rate;
    double expected;
};

class BillablePriceTest : public ::testing::TestWithParam<BillCase> {};

TEST_P(BillablePriceTest, pricesTheBilledTime) {
    const auto& c = GetParam();
    ScopedFakeClock clock(DateTime::utcOf(2024, 3, 4, 12, 0).toLocal());
    ScopedShop shop(c.zone);
    EXPECT_DOUBLE_EQ(ProductUtils::calBillablePrice(c.start, c.end, c.schedules, c.rate), c.expected) << c.label;
}

// Saigon wall-clock time of 2024-03-04 (Monday) as a UTC instant.
DateTime sgn(int d, int h, int m, int s = 0) { return DateTime::utcOf(2024, 3, d, h, m, s).addSecs(-7 * 3600); }

const ProductSettingPrice kEleven = schedule({day(1, {range("11:00", "12:00", 600)})});
const ProductSettingPrice kMidnight = schedule({day(1, {range("23:00", "23:59", 600)}), day(2, {range("00:00", "00:30", 1200)})});
const ProductSettingPrice kOverlap = schedule({day(99, {range("10:00", "11:00", 600), range("10:30", "12:00", 600)})});
const ProductSettingPrice kNoPrice = schedule({day(99, {range("10:00", "11:00", {})})});

INSTANTIATE_TEST_SUITE_P(
    Billing, BillablePriceTest,
    ::testing::Values(
        BillCase{"no zone: plain minutes", std::nullopt, sgn(4, 10, 0), sgn(4, 13, 30), {kEleven}, 300, 1050},
        BillCase{"no schedules: plain minutes", kSaigon, sgn(4, 10, 0), sgn(4, 13, 30), {}, 300, 1050},
        BillCase{"window inside the stay", kSaigon, sgn(4, 10, 0), sgn(4, 13, 30), {kEleven}, 300, 1350},
        BillCase{"schedule ending before the stay ends does not apply",
                 kSaigon,
                 sgn(4, 10, 0),
                 sgn(4, 13, 30),
                 {schedule(kEleven.jsonOpeningHourPrices, std::nullopt, sgn(4, 13, 0))},
                 300,
                 1050},
        BillCase{"schedule starting after the stay starts does not apply",
                 kSaigon,
                 sgn(4, 10, 0),
                 sgn(4, 13, 30),
                 {schedule(kEleven.jsonOpeningHourPrices, sgn(4, 10, 1), std::nullopt)},
                 300,
                 1050},
        BillCase{"schedule start cut to the minute",
                 kSaigon,
                 sgn(4, 10, 0),
                 sgn(4, 13, 30),
                 {schedule(kEleven.jsonOpeningHourPrices, sgn(4, 10, 0, 45), std::nullopt)},
                 300,
                 1350},
        BillCase{"across midnight each day by its weekday",
                 kSaigon,
                 sgn(4, 23, 0),
                 sgn(5, 1, 0),
                 {kMidnight},
                 300,
                 590 + 5 + 600 + 150},
        BillCase{"overlapping windows both charge, no base left", kSaigon, sgn(4, 10, 0), sgn(4, 12, 0), {kOverlap}, 300, 1500},
        BillCase{"window without price is skipped", kSaigon, sgn(4, 10, 0), sgn(4, 11, 0), {kNoPrice}, 300, 300},
        BillCase{"same instants priced in New York hours",
                 kNewYork,
                 DateTime::utcOf(2024, 3, 4, 15, 0),
                 DateTime::utcOf(2024, 3, 4, 17, 0),
                 {schedule({day(1, {range("10:00", "11:00", 600)})})},
                 300,
                 900},
        BillCase{"same instants are late evening in Saigon",
                 kSaigon,
                 DateTime::utcOf(2024, 3, 4, 15, 0),
                 DateTime::utcOf(2024, 3, 4, 17, 0),
                 {schedule({day(1, {range("10:00", "11:00", 600)})})},
                 300,
                 600},
        BillCase{"daylight-saving night keeps every real minute",
                 kNewYork,
                 DateTime::utcOf(2024, 3, 10, 4, 0),
                 DateTime::utcOf(2024, 3, 10, 8, 0),
                 {schedule({day(5, {range("10:00", "11:00", 600)})})},
                 300,
                 1200},
        BillCase{"end before start", kSaigon, sgn(4, 13, 0), sgn(4, 10, 0), {kEleven}, 300, 0},
        BillCase{"end equals start", kSaigon, sgn(4, 13, 0), sgn(4, 13, 0, 30), {kEleven}, 300, 0},
        BillCase{"seconds are cut", std::nullopt, sgn(4, 10, 0, 59), sgn(4, 10, 2, 1), {}, 60, 2},
        BillCase{"still running: priced to now", std::nullopt, DateTime::utcOf(2024, 3, 4, 10, 30), std::nullopt, {}, 60, 90},
        BillCase{"unknown zone falls back to plain minutes",
                 QStringLiteral("Nowhere/City"),
                 sgn(4, 10, 0),
                 sgn(4, 13, 30),
                 {kEleven},
                 300,
                 1050}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SchedulesInForce, endsAreCutToTheMinute) {
    const auto at = [](int h, int m, int s) { return DateTime::utcOf(2024, 5, 1, h, m, s); };
    EXPECT_FALSE(ProductUtils::isScheduleInForce(schedule({}, std::nullopt, at(10, 30, 45)), at(10, 30, 20)));
    EXPECT_TRUE(ProductUtils::isScheduleInForce(schedule({}, std::nullopt, at(10, 30, 45)), at(10, 30, 0)));
    EXPECT_TRUE(ProductUtils::isScheduleInForce(schedule({}, at(10, 30, 45), std::nullopt), at(10, 30, 10)));
    EXPECT_FALSE(ProductUtils::isScheduleInForce(schedule({}, at(10, 31, 0), std::nullopt), at(10, 30, 59)));
    EXPECT_TRUE(ProductUtils::isScheduleInForce(schedule({}), at(0, 0, 0)));
}

TEST(ComparePriority, absentCountsAsInfinity) {
    using ProductUtils::comparePriority;
    EXPECT_EQ(comparePriority(std::nullopt, std::nullopt), 0);
    EXPECT_EQ(comparePriority(3, 3), 0);
    EXPECT_LT(comparePriority(1, 2), 0);
    EXPECT_GT(comparePriority(std::nullopt, 2), 0);
    EXPECT_LT(comparePriority(5, std::nullopt), 0);
    EXPECT_GT(comparePriority(1, 2, Sort::desc), 0);
    EXPECT_LT(comparePriority(std::nullopt, 2, Sort::desc), 0);
}

}  // namespace
}  // namespace pos::test
