// The shift-management pieces that need no back office: the nested navigator's route table and
// stack (a cash count on top replaced, its action run once when it is finished), the tip-share
// lines and percentages, the hours-worked text, the statistics cells of a missing report and the
// state's copy rule.
#include "generated/s.h"
#include "common/core/rounding.h"
#include "common/core/shop_context.h"
#include "presentation/features/shift_management/cash_count/cash_count_cubit.h"
#include "presentation/features/shift_management/common/shift_management_cubit.h"
#include "presentation/features/shift_management/home/shift_mgm_panels.h"
#include "presentation/features/shift_management/common/shift_navigate.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <cmath>

using namespace pos;

namespace {

TEST(ShiftNavigateTest, RouteTableAndStack) {
    struct Page {
        const char* name;
        const char* page;
    } pages[] = {{"/", "home"},      {"/history", "history"}, {"/cash-count", "cashCount"},
                 {"/cash", "error"}, {"", "error"},           {"/history/", "error"}};
    for (const Page& p : pages)
        EXPECT_EQ(ShiftNavigate::pageOf(QString::fromLatin1(p.name)), QString::fromLatin1(p.page)) << p.name;

    ShiftNavigate nav;
    QSignalSpy pushed(&nav, &ShiftNavigate::pushed);
    EXPECT_EQ(nav.stack(), QStringList{"/"});
    EXPECT_FALSE(nav.pop()) << "the home never pops";
    int finished = 0;
    nav.pushCashCount([&] { ++finished; });
    nav.pushCashCount([&] { finished += 10; });
    EXPECT_EQ(nav.stack(), (QStringList{"/", "/cash-count"})) << "a cash count on top is replaced";
    EXPECT_EQ(finished, 1) << "the replaced one is finished";
    ASSERT_EQ(pushed.size(), 2);
    EXPECT_EQ(pushed.at(1).at(1).toInt(), 1) << "one page replaced";
    nav.pushHistory();
    nav.pushCashCount([&] { finished += 100; });
    EXPECT_EQ(nav.stack(), (QStringList{"/", "/cash-count", "/history", "/cash-count"})) << "other pages stay below";
    EXPECT_EQ(pushed.at(3).at(1).toInt(), 0);
    EXPECT_TRUE(nav.pop());
    EXPECT_EQ(finished, 101);
    EXPECT_TRUE(nav.pop());
    EXPECT_EQ(finished, 101) << "the history has no action";
    EXPECT_TRUE(nav.pop());
    EXPECT_EQ(finished, 111);
    EXPECT_EQ(nav.current(), QStringLiteral("/"));

    int never = 0;
    {
        ShiftNavigate gone;
        gone.pushCashCount([&] { ++never; });
    }
    EXPECT_EQ(never, 0) << "nothing runs when the whole area goes";
}

class CurrencyForShiftMgm {
public:
    explicit CurrencyForShiftMgm(Currency c) {
        setShopContextProvider([c] { return ShopContext{.currency = c}; });
    }
    ~CurrencyForShiftMgm() { setShopContextProvider({}); }
};

TEST(ShiftMgmPanelsTest, TipShareLinesAndPercentages) {
    struct Percent {
        double value;
        const char* text;
    } percents[] = {{50, "50.0"}, {33.5, "33.5"}, {12.5, "12.5"}, {0, "0.0"}, {100, "100.0"}, {33.333, "33.333"}, {0.1, "0.1"}};
    for (const Percent& p : percents) EXPECT_EQ(ShiftMgmPanels::percentText(p.value), QString::fromLatin1(p.text)) << p.value;

    CurrencyForShiftMgm usd(Currency::usd);
    ShiftModel m;
    m.tipSharing = {TipSharing{QStringLiteral("e1"), QStringLiteral("Ava Brooks"), 12.5, 1234},
                    TipSharing{std::nullopt, std::nullopt, 0, 0}};
    const auto lines = ShiftMgmPanels::tipShares(&m);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              (ShiftMgmPanels::TipShareLine{QStringLiteral("Ava Brooks"), QStringLiteral("12.5%"), QStringLiteral("($12.34)")}));
    EXPECT_EQ(lines[1], (ShiftMgmPanels::TipShareLine{QString(), QStringLiteral("0.0%"), QStringLiteral("($0.00)")}));
    EXPECT_TRUE(ShiftMgmPanels::tipShares(nullptr).empty());
}

TEST(ShiftMgmPanelsTest, HoursWorkedText) {
    struct Case {
        const char *d, *h, *m, *s, *text;
    } cases[] = {{"", "", "", "", "..."},
                 // Under an hour the hours still show, so that minutes never read as hours.
                 {"", "", "", "45", "00:00:45"},
                 {"", "", "03", "07", "00:03:07"},
                 {"", "05", "12", "30", "05:12:30"},
                 // Days are counted into the hours.
                 {"01", "00", "00", "05", "24:00:05"},
                 {"01", "00", "00", "00", "24:00:00"},
                 {"04", "05", "00", "09", "101:00:09"}};
    for (const Case& c : cases)
        EXPECT_EQ(ShiftMgmPanels::hoursWorkedText(QString::fromLatin1(c.d), QString::fromLatin1(c.h), QString::fromLatin1(c.m),
                                                  QString::fromLatin1(c.s)),
                  QString::fromLatin1(c.text))
            << c.text;
}

TEST(ShiftMgmPanelsTest, StatisticsOfAMissingReportAreZerosInTheirOrder) {
    CurrencyForShiftMgm usd(Currency::usd);
    S::load(QStringLiteral("en_US"));
    const auto cells = ShiftMgmPanels::statistics(nullptr, S::current());
    QStringList keys, values;
    for (const auto& c : cells) {
        keys << c.key;
        values << c.value;
        EXPECT_FALSE(c.label.isEmpty()) << c.key.toStdString();
    }
    EXPECT_EQ(keys, (QStringList{"voidedOrders", "voidedAmount", "discountedOrders", "discountedAmount", "refundedOrders",
                                 "statisticRefundedAmount", "openOrders", "openOrderAmount", "ordersTaken"}));
    EXPECT_EQ(values, (QStringList{"0", "$0.00", "0", "$0.00", "0", "$0.00", "0", "$0.00", "0"}));
    ShiftModel m;
    m.voidedOrders = 2;
    m.voidedAmount = 1850;
    m.ordersTaken = 24;
    const auto filled = ShiftMgmPanels::statistics(&m, S::current());
    EXPECT_EQ(filled[0].value, QStringLiteral("2"));
    EXPECT_EQ(filled[1].value, QStringLiteral("$18.50"));
    EXPECT_EQ(filled[8].value, QStringLiteral("24"));
}

TEST(ShiftManagementStateTest, ACopyKeepsWhatItIsNotGiven) {
    ShiftManagementState s;
    s.shift = ShiftModel{};
    s.shift->id = QStringLiteral("sh1");
    s.shopId = QStringLiteral("shop-1");
    s.cashSafeSetting = CashSafeSetting{true};
    const ShiftManagementState next = s.copyWith({.status = ShiftMgmStatus::loading});
    EXPECT_EQ(next.shift, s.shift);
    EXPECT_EQ(next.shopId, s.shopId);
    EXPECT_EQ(next.cashSafeSetting, s.cashSafeSetting);
    EXPECT_EQ(next.status, ShiftMgmStatus::loading);
    EXPECT_EQ(toString(ShiftMgmStatus::failure), QStringLiteral("ShiftMgmStatus.failure"));
}

}  // namespace

namespace {

TEST(CashCountCubitTest, CountsAndTheTypedTotalAreAlternatives) {
    CashCountCubit cubit;
    const auto cash = [&] { return CashCountStateExtension::cashTotal(cubit.state()); };
    ASSERT_EQ(cubit.state().counts.size(), kDenominationTypes.size());
    for (size_t i = 0; i < kDenominationTypes.size(); ++i) {
        EXPECT_EQ(cubit.state().counts[i].denomination, kDenominationTypes[i]);
        EXPECT_EQ(cubit.state().counts[i].count, 0);
    }
    EXPECT_EQ(cash(), 0.0) << "nothing entered counts 0";

    cubit.updateDenominationValue(5);
    EXPECT_EQ(cash(), 0.0) << "no focus: nothing";
    cubit.focusDenomination(DenominationType::quarter);
    cubit.updateDenominationValue(3);
    EXPECT_EQ(cubit.state().counts[7].total(), 75.0) << "3 quarters";
    cubit.focusDenomination(DenominationType::twentyDollar);
    cubit.updateDenominationValue(2.9);
    cubit.focusDenomination(DenominationType::penny);
    cubit.updateDenominationValue(3);
    cubit.focusDenomination(DenominationType::quarter);
    cubit.updateDenominationValue(0);
    EXPECT_EQ(cash(), 4003.0) << "2 × $20 (2.9 pieces truncate) and 3 pennies";

    cubit.removeFocusedDenomination();
    cubit.updateTotal(1250);
    EXPECT_EQ(cash(), 1250.0);
    for (const DenominationCount& c : cubit.state().counts) EXPECT_EQ(c.count, 0) << "a typed total zeroes every count";
    cubit.focusDenomination(DenominationType::oneDollar);
    cubit.updateDenominationValue(4);
    EXPECT_EQ(cubit.state().total, 0.0) << "a count clears the typed total";
    EXPECT_EQ(cash(), 400.0);

    cubit.updateDenominationValue(-3);
    EXPECT_EQ(cubit.state().counts[0].count, 0) << "no count below 0";
    cubit.updateDenominationValue(1e30);
    EXPECT_GT(cubit.state().counts[0].count, 0) << "a mistyped huge count stays a finite whole number";
    EXPECT_TRUE(std::isfinite(cash()));

    struct Label {
        DenominationType d;
        double cents;
        const char* label;
    } labels[] = {{DenominationType::oneDollar, 100, "$1 Bill(s)"},
                  {DenominationType::penny, 1, "Pennies"},
                  {DenominationType::hundredDollar, 10000, "$100 Bill(s)"},
                  {DenominationType::none, 0, ""}};
    for (const Label& l : labels) {
        EXPECT_EQ(DenominationTypeExt::cents(l.d), l.cents);
        EXPECT_EQ(DenominationTypeExt::label(l.d), QString::fromLatin1(l.label));
    }
}

TEST(CashCountCubitTest, TypedTextsBecomeWholeCents) {
    struct Case {
        Currency currency;
        const char* text;
        bool moneyText;  // the desktop keypad's money text; else a phone's digits as cents
        double cents;
    } cases[] = {
        {Currency::usd, "12.50", true, 1250},
        {Currency::usd, "0.29", true, 29},
        {Currency::usd, "19.99", true, 1999},
        {Currency::usd, "1.005", true, static_cast<double>(toCents(1.005))},
        {Currency::usd, "$1,234.5", true, 123450},
        {Currency::usd, "1250", false, 1250},
        {Currency::usd, "", true, 0},
        {Currency::usd, "abc", false, 0},
        {Currency::vnd, "12000", true, 1200000},
        {Currency::vnd, "12.000", true, 1200000},
    };
    for (const Case& c : cases) {
        CurrencyForShiftMgm currency(c.currency);
        const double got = CashCountInput::totalCents(QString::fromUtf8(c.text), c.moneyText);
        EXPECT_EQ(got, c.cents) << c.text;
        EXPECT_EQ(got, std::trunc(got)) << c.text << ": whole cents";
    }
    EXPECT_EQ(CashCountInput::pieces(QStringLiteral("7")), 7.0);
    EXPECT_EQ(CashCountInput::pieces(QStringLiteral("")), 0.0);
    EXPECT_EQ(CashCountInput::pieces(QStringLiteral("x")), 0.0);
}

}  // namespace
