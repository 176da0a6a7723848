// The batch-close sheet's holder: the equal split and the remaining-tip cap in dollar and dong
// shops, the load of the terminal's figures, the distribution switch and what the batch close
// is handed.
#include "fake_close_batch_interactor.h"

#include "fakes/fake_catalog.h"
#include "fakes/fake_clock.h"
#include "presentation/common/shift/close_batch_bloc.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numeric>

using namespace pos;
using namespace pos::test;

namespace {

std::vector<ShiftEmployee> staff(size_t n) {
    std::vector<ShiftEmployee> out;
    for (size_t i = 0; i < n; ++i) {
        ShiftEmployee e;
        e.id = QStringLiteral("emp-%1").arg(i);
        e.firstname = QStringLiteral("Nhân viên %1").arg(i);
        out.push_back(e);
    }
    return out;
}

std::vector<double> shares(const std::vector<ShiftEmployee>& list) {
    std::vector<double> out;
    for (const auto& e : list) out.push_back(e.tip.value_or(-1));
    return out;
}

struct Sheet {
    std::shared_ptr<MemoryDataManager> data = std::make_shared<MemoryDataManager>();
    std::shared_ptr<FakeCloseBatchInteractor> shifts = std::make_shared<FakeCloseBatchInteractor>();
    std::shared_ptr<CloseBatchBloc> bloc;
    explicit Sheet(Currency c = Currency::usd) {
        data->preferences().saveCurrency(c);
        bloc = std::make_shared<CloseBatchBloc>(data, shifts);
    }
    ~Sheet() { bloc->close(); }
    void settle() {
        ASSERT_TRUE(waitUntil([this] { return bloc->runningHandlers() == 0; }));
    }
    void load(double tipTotal, std::vector<ShiftEmployee> employees, double total = 0) {
        CloseBatchData d;
        d.tipTotal = tipTotal;
        d.transactionTotalAmount = total;
        d.employees = std::move(employees);
        shifts->figures.reply(okReply(d));
        bloc->add(GetCloseBatchDataEvent{});
        settle();
    }
};

TEST(CloseBatchSplit, EverySplitAddsUpToTheTipInTheShopsSmallestCoin) {
    struct Case {
        const char* name;
        Currency currency;
        double tip;
        size_t employees;
        std::vector<double> expected;
    } cases[] = {
        {"usd 1000 / 3", Currency::usd, 1000, 3, {333, 333, 334}},
        {"usd 1001 / 3", Currency::usd, 1001, 3, {334, 334, 333}},
        {"usd 101 / 2", Currency::usd, 101, 2, {51, 50}},
        {"usd one employee", Currency::usd, 999, 1, {999}},
        // Rounding every share up would leave the last one below zero: they round down.
        {"usd 5 / 9", Currency::usd, 5, 9, {0, 0, 0, 0, 0, 0, 0, 0, 5}},
        {"vnd 10.000 d / 3", Currency::vnd, 1'000'000, 3, {333'300, 333'300, 333'400}},
        {"vnd 10.001 d / 3", Currency::vnd, 1'000'100, 3, {333'400, 333'400, 333'300}},
        {"vnd 50.000 d / 2", Currency::vnd, 5'000'000, 2, {2'500'000, 2'500'000}},
        {"vnd 1 d / 3", Currency::vnd, 100, 3, {0, 0, 100}},
        {"vnd 2 d / 3", Currency::vnd, 200, 3, {100, 100, 0}},
        {"vnd 25.000 d / 7", Currency::vnd, 2'500'000, 7, {357'100, 357'100, 357'100, 357'100, 357'100, 357'100, 357'400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto split = CloseBatchSplit::equally(staff(c.employees), c.tip, CloseBatchSplit::step(c.currency));
        EXPECT_EQ(shares(split), c.expected);
        const std::vector<double> got = shares(split);
        EXPECT_DOUBLE_EQ(std::accumulate(got.begin(), got.end(), 0.0), c.tip);
        for (double s : got) {
            EXPECT_GE(s, 0);
            if (c.currency == Currency::vnd) {
                EXPECT_EQ(std::fmod(s, 100.0), 0.0) << "a share in whole dong";
            }
        }
        for (size_t i = 0; i < split.size(); ++i) EXPECT_EQ(split[i].id, QStringLiteral("emp-%1").arg(i)) << "order kept";
    }
}

TEST(CloseBatchSplit, NoTipOrNoEmployeesLeavesTheSharesAsReceived) {
    auto list = staff(2);
    list[0].tip = 70;
    for (double tip : {0.0, -10.0, std::nan("")}) {
        EXPECT_EQ(CloseBatchSplit::equally(list, tip, 1), list);
        EXPECT_EQ(CloseBatchSplit::equally(list, tip, 100), list);
    }
    EXPECT_TRUE(CloseBatchSplit::equally({}, 1000, 1).empty());
}

TEST(CloseBatchBloc, ATypedShareIsCutToWhatTheOthersLeaveInBothCurrencies) {
    struct Step {
        const char* employee;
        double typed;
        double stored;
    };
    struct Case {
        const char* name;
        Currency currency;
        double tipTotal;
        std::vector<Step> steps;
        std::vector<double> finalShares;
    } cases[] = {
        // Loaded split equally (500 and 500): the first may take only what the second leaves.
        {"usd",
         Currency::usd,
         1000,
         {{"a", 600, 500}, {"b", 0, 0}, {"a", 600, 600}, {"b", 700, 400}, {"a", 100, 100}, {"b", 950, 900}, {"b", -5, 0}},
         {100, 0}},
        {"vnd",
         Currency::vnd,
         10'000'000,
         {{"b", 0, 0},
          {"a", 6'000'000, 6'000'000},
          {"b", 7'000'000, 4'000'000},
          {"a", 1'000'000, 1'000'000},
          {"b", 9'500'000, 9'000'000}},
         {1'000'000, 9'000'000}},
        // Figures that had no tips: nothing can be given out.
        {"no tips", Currency::usd, 0, {{"a", 500, 0}}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet sheet(c.currency);
        sheet.load(c.tipTotal, {employee("a", "An"), employee("b", "Bình")});
        sheet.bloc->add(UpdateTipDistributeEvent{});
        for (const Step& s : c.steps) {
            const QString id = QString::fromLatin1(s.employee);
            sheet.bloc->add(UpdateEmployeeTipEvent{id, s.typed});
            sheet.settle();
            for (const auto& e : sheet.bloc->state().employees)
                if (e.id == id) {
                    EXPECT_DOUBLE_EQ(e.tip.value_or(-1), s.stored) << s.employee << " typed " << s.typed;
                }
        }
        EXPECT_EQ(shares(sheet.bloc->state().employees), c.finalShares);
        double sum = 0;
        for (double s : shares(sheet.bloc->state().employees)) sum += std::max(s, 0.0);
        EXPECT_LE(sum, c.tipTotal) << "the shares never pass the tip total";
    }
}

TEST(CloseBatchBloc, TheRemainingTipIsWhatTheOthersHaveNotTaken) {
    Sheet sheet;
    sheet.load(1000, {employee("a", "An"), employee("b", "Bình"), employee("c", "Chi")});
    // Loaded already split: 333, 333, 334.
    EXPECT_DOUBLE_EQ(sheet.bloc->calculateRemainTip(QStringLiteral("a")), 333);
    EXPECT_DOUBLE_EQ(sheet.bloc->calculateRemainTip(QStringLiteral("c")), 334);
    EXPECT_DOUBLE_EQ(sheet.bloc->calculateRemainTip(QStringLiteral("nobody")), 0);
    sheet.bloc->add(UpdateEmployeeTipEvent{QStringLiteral("a"), 0});
    sheet.bloc->add(UpdateEmployeeTipEvent{QStringLiteral("b"), 0});
    sheet.settle();
    EXPECT_DOUBLE_EQ(sheet.bloc->calculateRemainTip(QStringLiteral("a")), 666);
}

TEST(CloseBatchBloc, TheLoadReadsTheStoredTerminalSplitsEquallyAndStartsWithDistributionOff) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 5, 22, 15));
    struct Case {
        const char* name;
        std::optional<QString> terminal;
        std::function<BaseResponse<CloseBatchData>()> reply;
        CloseBatchStatus status;
        size_t employees;
    } cases[] = {
        {"figures", QStringLiteral("PAX-A920-01"),
         [] {
             CloseBatchData d;
             d.tipTotal = 1001;
             d.transactionTotalAmount = 25'000;
             d.employees = {employee("a", "An"), employee("b", "Bình"), employee("c", "Chi")};
             return okReply(d);
         },
         CloseBatchStatus::success, 3},
        {"no terminal stored", std::nullopt, [] { return okReply(CloseBatchData{}); }, CloseBatchStatus::success, 0},
        {"a reply without data", QStringLiteral("T1"),
         [] {
             BaseResponse<CloseBatchData> r;
             r.isSuccess = true;
             return r;
         },
         CloseBatchStatus::failure, 0},
        {"a dropped connection", QStringLiteral("T1"), []() -> BaseResponse<CloseBatchData> { timeOut(); },
         CloseBatchStatus::failure, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet sheet;
        if (c.terminal) sheet.data->preferences().saveTerminal(*c.terminal);
        sheet.shifts->figures.then(c.reply);
        std::vector<CloseBatchStatus> seen;
        auto sub = sheet.bloc->listen([&](const CloseBatchState& s) { seen.push_back(s.status); });
        sheet.bloc->add(GetCloseBatchDataEvent{});
        sheet.settle();
        ASSERT_EQ(sheet.shifts->askedTerminals.size(), 1u);
        EXPECT_EQ(sheet.shifts->askedTerminals[0], c.terminal);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), CloseBatchStatus::loading);
        const CloseBatchState& s = sheet.bloc->state();
        EXPECT_EQ(s.status, c.status);
        EXPECT_FALSE(s.tipDistribution);
        EXPECT_EQ(s.employees.size(), c.employees);
        if (c.status == CloseBatchStatus::success) {
            EXPECT_EQ(s.terminal, c.terminal);
            ASSERT_TRUE(s.time);
            EXPECT_TRUE(s.time->isUtc());
            EXPECT_EQ(s.time->msecsSinceEpoch(), clock->now().msecsSinceEpoch());
        } else {
            EXPECT_EQ(s, CloseBatchState{.status = CloseBatchStatus::failure}) << "a failed load shows nothing of its own";
        }
        if (c.employees == 3) {
            EXPECT_EQ(shares(s.employees), (std::vector<double>{334, 334, 333}));
            EXPECT_DOUBLE_EQ(s.transactionTotalAmount, 25'000);
            EXPECT_DOUBLE_EQ(s.tipTotal, 1001);
        }
    }
}

TEST(CloseBatchBloc, DistributionOffSendsNoListAndOnListsEveryEmployee) {
    ScopedFakeClock clock(DateTime::local(2024, 3, 5, 22, 15));
    Sheet sheet;
    sheet.data->preferences().saveTerminal(QStringLiteral("PAX-1"));
    sheet.load(1000, {employee("a", "An"), employee("b", "Bình")});
    sheet.bloc->add(UpdateEmployeeTipEvent{QStringLiteral("b"), 0});
    sheet.bloc->add(UpdateEmployeeTipEvent{QStringLiteral("a"), 1000});
    sheet.settle();

    struct Case {
        bool on;
        double distributing;
        std::optional<std::vector<json::OJson>> list;
    } cases[] = {
        {false, 0, std::nullopt},
        {true, 1000, std::vector<json::OJson>{{{"employeeId", "a"}, {"tip", 1000.0}}, {{"employeeId", "b"}, {"tip", 0.0}}}},
        {false, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on ? "on" : "off");
        if (sheet.bloc->state().tipDistribution != c.on) sheet.bloc->add(UpdateTipDistributeEvent{});
        sheet.settle();
        EXPECT_DOUBLE_EQ(CloseBatchStateExt::totalTipDistribute(sheet.bloc->state()), c.distributing);
        const DistributionData d = sheet.bloc->getDistributionsData();
        EXPECT_EQ(d.terminal, QStringLiteral("PAX-1"));
        ASSERT_TRUE(d.timeCloseBatch);
        EXPECT_EQ(d.timeCloseBatch->msecsSinceEpoch(), clock->now().msecsSinceEpoch());
        ASSERT_EQ(d.tipDistributions.has_value(), c.list.has_value());
        if (c.list) {
            EXPECT_EQ(*d.tipDistributions, *c.list);
        }
        // Switching off and on keeps the shares.
        EXPECT_EQ(shares(sheet.bloc->state().employees), (std::vector<double>{1000, 0}));
    }
}

TEST(CloseBatchBloc, EquallySplitsAgainAfterHandTyping) {
    Sheet sheet(Currency::vnd);
    sheet.load(10'000'000, {employee("a", "An"), employee("b", "Bình"), employee("c", "Chi")});
    EXPECT_EQ(shares(sheet.bloc->state().employees), (std::vector<double>{3'333'300, 3'333'300, 3'333'400}));
    sheet.bloc->add(UpdateTipDistributeEvent{});
    sheet.bloc->add(UpdateEmployeeTipEvent{QStringLiteral("a"), 0});
    sheet.bloc->add(EquallySplitTipEvent{});
    sheet.settle();
    EXPECT_EQ(shares(sheet.bloc->state().employees), (std::vector<double>{3'333'300, 3'333'300, 3'333'400}));
    EXPECT_DOUBLE_EQ(CloseBatchStateExt::totalTipDistribute(sheet.bloc->state()), 10'000'000);
}

}  // namespace
