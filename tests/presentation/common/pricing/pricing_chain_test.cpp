// The pricing chain over a table of sales: sizes, options, linked groups, combos, time-billed
// stays in two zones, tax in and out of the price, fees, manual discounts and back-end answers.
#include "presentation/common/pricing/pricing_chain.h"
#include "common/core/rounding.h"
#include "pricing_test_support.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <functional>

using namespace pos;
using namespace pos::test;

namespace {

// One priced line: what the product sheet (and the grid) store on it.
struct LineCase {
    const char* name;
    std::function<Product()> make;
    bool included;
    Pricing::LineValues expected;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineValuesTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineValuesTable, StoresTheUnitValuesOfTheLine) {
    ScopedFakeClock clock(DateTime::utcOf(2024, 3, 1, 12, 0));
    ScopedShop shop(QStringLiteral("UTC"));
    const LineCase& c = GetParam();
    const Product line = Pricing::priced(c.make(), c.included);
    EXPECT_DOUBLE_EQ(line.totalPrice, c.expected.totalPrice);
    EXPECT_DOUBLE_EQ(line.priceWithoutDiscount, c.expected.priceWithoutDiscount);
    EXPECT_NEAR(line.taxAmount, c.expected.taxAmount, 1e-9);
}

// A cart's own line priced in place gets the same values, and nothing else of it changes.
TEST_P(LineValuesTable, PricedInPlaceAsItsCopyIs) {
    ScopedFakeClock clock(DateTime::utcOf(2024, 3, 1, 12, 0));
    ScopedShop shop(QStringLiteral("UTC"));
    const LineCase& c = GetParam();
    const Product before = c.make();
    Product line = before;
    Pricing::price(line, c.included);
    const Product copy = Pricing::priced(before, c.included);
    EXPECT_DOUBLE_EQ(line.totalPrice, c.expected.totalPrice);
    EXPECT_DOUBLE_EQ(line.priceWithoutDiscount, c.expected.priceWithoutDiscount);
    EXPECT_NEAR(line.taxAmount, c.expected.taxAmount, 1e-9);
    EXPECT_EQ(line.toJson(), copy.toJson());
    const Product valuesPutBack = line.copyWith(
        {.priceWithoutDiscount = before.priceWithoutDiscount, .taxAmount = before.taxAmount, .totalPrice = before.totalPrice});
    EXPECT_EQ(valuesPutBack.toJson(), before.toJson());
}

Product withSizes() {
    Product p = product(QStringLiteral("tea"), 3000, 10);
    p.productSizes = {size(QStringLiteral("s"), 3000), size(QStringLiteral("l"), 4000, true)};
    return p;
}

Product sizeOnSchedule() {
    Product p = withSizes();
    OpeningHour h = everyDay({range("00:00", "23:59", 3500)});
    SizePrice sp;
    sp.sizeId = QStringLiteral("l");
    sp.price = 4500;
    h.timeRanges[0].sizePrices = {sp};
    p.settingPrices = {schedule({h})};
    return p;
}

Product withOptions() {
    Product p = product(QStringLiteral("latte"), 4500);
    ProductOptionType t;
    t.optionTypeId = QStringLiteral("milk");
    ProductOption o;
    o.id = QStringLiteral("oat");
    o.isSelected = true;
    t.productOptions = std::vector<ProductOption>{o};
    p.productOptionTypes = {t};
    return p;
}

Product withLinked() {
    Product p = product(QStringLiteral("bowl"), 1000, 10);
    LinkedProduct egg = linked(QStringLiteral("egg"), 250, 2, 5);
    egg.discount = discountAt(QStringLiteral("d-egg"), 200);
    p.linkedProductGroups = {group(QStringLiteral("top"), {egg, linked(QStringLiteral("nori"), 125, 0)})};
    return p;
}

Product linkedBySize() {
    Product p = withSizes();
    p.applyToppingBySize = true;
    p.linkedProductGroups = {group(QStringLiteral("ignored"), {linked(QStringLiteral("x"), 999, 1)})};
    p.productSizes[1].linkedProductGroups =
        std::vector<LinkedProductGroup>{group(QStringLiteral("l"), {linked(QStringLiteral("pearl"), 500, 1)})};
    return p;
}

Product combo() {
    Product p = product(QStringLiteral("combo"), 9900);
    p.type = ProductType::bundle;
    p.linkedProductGroups = {group(QStringLiteral("main"), {linked(QStringLiteral("burger"), 0, 1)}),
                             group(QStringLiteral("side"), {linked(QStringLiteral("fries"), 1500, 2)})};
    return p;
}

Product halfCentDiscount() {
    Product p = product(QStringLiteral("cake"), 999);
    p.discount = discountAt(QStringLiteral("d"), 849.5);
    return p;
}

Product manualOverDiscount() {
    Product p = product(QStringLiteral("m"), 900);
    p.discount = discountAt(QStringLiteral("d"), 700);
    p.manualDiscount = discountAt(QStringLiteral("manual"), 500);
    return p;
}

Product manualOnSize(double price) {
    Product p = withSizes();
    p.productSizes[1].manualDiscount = discountAt(QStringLiteral("manual"), price);
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineValuesTable,
    ::testing::Values(LineCase{"size", withSizes, false, {4000, 4000, 400}},
                      LineCase{"size_on_schedule_takes_the_size_price", sizeOnSchedule, false, {4500, 4000, 450}},
                      LineCase{"options_carry_no_price", withOptions, false, {4500, 4500, 0}},
                      LineCase{"linked_at_discount_price", withLinked, false, {1400, 1500, 100 + 2 * 10}},
                      LineCase{"linked_groups_of_the_size", linkedBySize, false, {4500, 4500, 400}},
                      LineCase{"combo", combo, false, {12900, 12900, 0}},
                      LineCase{"half_cent_rounds_away_from_zero", halfCentDiscount, false, {850, 999, 0}},
                      LineCase{"manual_discount_wins", manualOverDiscount, false, {500, 900, 0}},
                      LineCase{"manual_discount_by_percent_on_size", [] { return manualOnSize(3400); }, false, {3400, 4000, 340}},
                      LineCase{"manual_discount_by_amount_on_size", [] { return manualOnSize(3250); }, false, {3250, 4000, 325}},
                      LineCase{"tax_included", [] { return product(QStringLiteral("i"), 1100, 10); }, true, {1100, 1100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PricingChain, GridAndProductSheetGiveTheSameLinePrice) {
    ScopedFakeClock clock;
    ScopedShop shop;
    const Product p = halfCentDiscount();
    EXPECT_DOUBLE_EQ(Pricing::quickLine(p, false).totalPrice, Pricing::priced(p, false).totalPrice);
    EXPECT_EQ(Pricing::quickLine(p, false).note, QString());
    EXPECT_EQ(Pricing::quickLine(p, false).quantity, 1);
}

// Totals of a sale: lines as (unit price, unit tax, quantity), fees, the back end's answers.
struct TotalsCase {
    const char* name;
    std::vector<Pricing::PricedLine> lines;
    std::vector<ExtraFee> fees;
    Pricing::TotalsInput in;
    Pricing::Totals expected;
};

ExtraFee percentFee(const char* id, double percent) {
    ExtraFee f;
    f.id = QString::fromLatin1(id);
    f.isPercent = true;
    f.percent = percent;
    return f;
}
ExtraFee fixedFee(const char* id, double cents) {
    ExtraFee f;
    f.id = QString::fromLatin1(id);
    f.isPercent = false;
    f.cents = cents;
    return f;
}
Pricing::TotalsInput included(bool on, double discount = 0, std::optional<double> backEndTax = std::nullopt) {
    Pricing::TotalsInput in;
    in.included = on;
    in.discountAmount = discount;
    in.backEndTax = backEndTax;
    return in;
}

void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.name; }

class TotalsTable : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(TotalsTable, AddsUpTheSale) {
    const TotalsCase& c = GetParam();
    const Pricing::Totals t = Pricing::totalsOf(c.lines, c.fees, c.in);
    EXPECT_DOUBLE_EQ(t.subTotal, c.expected.subTotal);
    EXPECT_DOUBLE_EQ(t.totalTaxAmount, c.expected.totalTaxAmount);
    EXPECT_DOUBLE_EQ(t.extraFee, c.expected.extraFee);
    EXPECT_DOUBLE_EQ(t.totalAmount, c.expected.totalAmount);
    EXPECT_EQ(t.itemQuantity, c.expected.itemQuantity);
}

const double kTax7of1000 = 1000.0 / 107 * 7;  // 65.42… per unit, included

INSTANTIATE_TEST_SUITE_P(
    Sales, TotalsTable,
    ::testing::Values(
        TotalsCase{"empty_sale_is_zero", {}, {fixedFee("f", 250)}, included(false, 300, 99), {0, 0, 0, 0, 0, 0, 0}},
        TotalsCase{"tax_included", {{1100, 100, 1}}, {}, included(true), {1000, 100, 0, 0, 1100, 1, 1}},
        TotalsCase{"tax_excluded", {{1100, 110, 1}}, {}, included(false), {1100, 110, 0, 0, 1210, 1, 1}},
        TotalsCase{"included_tax_keeps_the_gross_exactly",
                   {{1000, kTax7of1000, 3}},
                   {},
                   included(true),
                   {3000 - 196, 196, 0, 0, 3000, 3, 1}},
        TotalsCase{"percent_fee", {{1234, 0, 1}}, {percentFee("p", 10)}, included(false), {1234, 0, 0, 123, 1357, 1, 1}},
        TotalsCase{"fixed_fee", {{1234, 0, 1}}, {fixedFee("f", 250)}, included(false), {1234, 0, 0, 250, 1484, 1, 1}},
        TotalsCase{"both_fees",
                   {{1234, 0, 1}},
                   {percentFee("p", 10), fixedFee("f", 250)},
                   included(false),
                   {1234, 0, 0, 373, 1607, 1, 1}},
        TotalsCase{
            "fifteen_percent_of_410_is_62", {{410, 0, 1}}, {percentFee("p", 15)}, included(false), {410, 0, 0, 62, 472, 1, 1}},
        TotalsCase{"fee_after_the_discount",
                   {{5000, 0, 2}},
                   {percentFee("p", 10)},
                   included(false, 1500),
                   {10000, 0, 1500, 850, 9350, 2, 1}},
        TotalsCase{"discount_above_subtotal_floors_fee_and_total",
                   {{1000, 0, 1}},
                   {percentFee("p", 10)},
                   included(false, 1500),
                   {1000, 0, 1500, 0, 0, 1, 1}},
        TotalsCase{
            "coupon_answer_with_its_tax", {{2000, 200, 2}}, {}, included(false, 400, 359.6), {4000, 360, 400, 0, 3960, 2, 1}},
        TotalsCase{"coupon_answer_with_included_tax",
                   {{2200, 200, 2}},
                   {},
                   included(true, 440, 360.4),
                   {4400 - 360, 360, 440, 0, 3960, 2, 1}},
        TotalsCase{
            "fee_without_its_value_adds_nothing", {{1000, 0, 1}}, {ExtraFee{}}, included(false), {1000, 0, 0, 0, 1000, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PricingChain, EditedOrderFeeSumHasNoFloor) {
    Pricing::TotalsInput in = included(false, 2000);
    in.feeFloorAtZero = false;
    const auto t = Pricing::totalsOf({{1000, 0, 1}}, {percentFee("p", 10)}, in);
    EXPECT_DOUBLE_EQ(t.extraFee, -100);
}

TEST(PricingChain, FeesThatApplyAreUniqueByIdAtFirstPlaceWithLastValue) {
    ExtraFee autoDine = fixedFee("a", 100);
    autoDine.isAutoApplyForDineIn = true;
    ExtraFee autoTogo = fixedFee("t", 50);
    autoTogo.isAutoApplyForTakeAway = true;
    ExtraFee selectedA = fixedFee("a", 120);
    const auto dineIn = Pricing::feesThatApply({autoDine, autoTogo}, {fixedFee("b", 5), selectedA}, CartType::dineIn);
    ASSERT_EQ(dineIn.size(), 2u);
    EXPECT_EQ(dineIn[0].id, QStringLiteral("a"));
    EXPECT_EQ(dineIn[0].cents, 120);
    EXPECT_EQ(dineIn[1].id, QStringLiteral("b"));
    const auto toGo = Pricing::feesThatApply({autoDine, autoTogo}, {}, CartType::toGo);
    ASSERT_EQ(toGo.size(), 1u);
    EXPECT_EQ(toGo[0].id, QStringLiteral("t"));
}

// Time-billed stays: the stay is given in the shop's wall-clock time of its zone.
struct StayCase {
    const char* name;
    std::optional<QString> zone;
    int startH, startM, endH, endM;
    int endDayOffset;
    double expected;
};

void PrintTo(const StayCase& c, std::ostream* os) { *os << c.name; }

class StayTable : public ::testing::TestWithParam<StayCase> {};

DateTime shopLocal(const std::optional<QString>& zone, int dayOffset, int h, int m) {
    const QTimeZone tz = zone ? QTimeZone(zone->toUtf8()) : QTimeZone::utc();
    const QDateTime dt(QDate(2024, 3, 1).addDays(dayOffset), QTime(h, m), tz);
    return DateTime::fromMSecsSinceEpoch(dt.toMSecsSinceEpoch(), true);
}

TEST_P(StayTable, PricesTheStay) {
    const StayCase& c = GetParam();
    ScopedShop shop(c.zone, false, 10);
    const DateTime end = shopLocal(c.zone, c.endDayOffset, c.endH, c.endM);
    ScopedFakeClock clock(end.addMSecs(3600 * 1000));
    Product line = product(QStringLiteral("pool"), 3000);
    line.type = ProductType::billable;
    line.settingPrices = {schedule({everyDay({range("12:00", "14:00", 6000)})})};
    BillableProductMetadata meta;
    meta.startTime = shopLocal(c.zone, 0, c.startH, c.startM);
    meta.endTime = end;
    line.metaData = meta;
    const auto unit = Pricing::lineUnit(line);
    EXPECT_NEAR(unit.price, c.expected, 1e-9);
    EXPECT_NEAR(unit.tax, c.expected / 100 * 10, 1e-9);  // the shop's rate, tax on top
}

INSTANTIATE_TEST_SUITE_P(
    Stays, StayTable,
    ::testing::Values(StayCase{"saigon", QStringLiteral("Asia/Ho_Chi_Minh"), 10, 30, 13, 15, 0, 12000},
                      StayCase{"new_york", QStringLiteral("America/New_York"), 10, 30, 13, 15, 0, 12000},
                      StayCase{"no_zone_bills_per_minute", std::nullopt, 10, 30, 13, 15, 0, 8250},
                      StayCase{"over_midnight_in_two_days", QStringLiteral("Asia/Ho_Chi_Minh"), 23, 0, 1, 0, 1, 6000},
                      StayCase{"end_before_start_costs_nothing", QStringLiteral("Asia/Ho_Chi_Minh"), 13, 0, 12, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PricingChain, RunningStayGrowsWithTheClock) {
    ScopedShop shop(std::nullopt);
    ScopedFakeClock clock(DateTime::utcOf(2024, 3, 1, 10, 0));
    Product line = product(QStringLiteral("pool"), 6000);
    line.type = ProductType::billable;
    BillableProductMetadata meta;
    meta.startTime = DateTime::utcOf(2024, 3, 1, 10, 0);
    line.metaData = meta;
    clock->set(DateTime::utcOf(2024, 3, 1, 10, 30));
    EXPECT_DOUBLE_EQ(Pricing::lineUnit(line).price, 3000);
    clock->set(DateTime::utcOf(2024, 3, 1, 11, 0));
    EXPECT_DOUBLE_EQ(Pricing::lineUnit(line).price, 6000);
}

TEST(PricingChain, PercentagesOfCentsRoundOnTheDecimalValue) {
    EXPECT_DOUBLE_EQ(percentOfRounded(410, 15), 62);
    EXPECT_DOUBLE_EQ(percentOfRounded(1234, 10), 123);
    EXPECT_DOUBLE_EQ(percentOfRounded(333, 12.5), 42);
    EXPECT_DOUBLE_EQ(percentOfRounded(-410, 15), -62);
}

}  // namespace
