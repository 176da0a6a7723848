// The shift-management holder against the demo back office: the report load with its stock rows,
// the cash-safe setting per shop, replies without data, failed and stale loads, and every money
// operation by its success rule, answering exactly once ("not_in_shift" and 5xx too), with the
// reloads each one starts.
#include "presentation/features/shift_management/shift_management_stack.h"

#include "common/core/json.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

class ShiftManagementCubitTest : public DemoBackofficeTest {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        stack = std::make_unique<ShiftManagementStack>(*demo);
    }
    void TearDown() override { stack.reset(); }

    // Every answer a callback gave.
    struct Answers {
        std::vector<std::optional<QString>> got;
        ShiftMgmCallback callback() {
            return [this](std::optional<QString> e) { got.push_back(std::move(e)); };
        }
    };
    // Waits until no load of the holder runs, then a little more for a stray one to begin.
    void settleLoads(ShiftManagementCubit& cubit, int loadsAtLeast) {
        waitUntil([&] { return stack->shiftLoads() >= loadsAtLeast && cubit.state().status != ShiftMgmStatus::loading; }, 8000);
        QTest::qWait(150);
        waitUntil([&] { return cubit.state().status != ShiftMgmStatus::loading; }, 8000);
    }
    nlohmann::json envelope(nlohmann::json data, bool isSuccess = true) {
        return {{"data", std::move(data)}, {"errors", nullptr}, {"isSuccess", isSuccess}};
    }

    std::unique_ptr<ShiftManagementStack> stack;
};

TEST_F(ShiftManagementCubitTest, LoadsTheShopsReportWithItsStockRowsAndTheCashSafeSettingPerShop) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    auto cubit = stack->newCubit();
    EXPECT_NE(cubit, stack->newCubit()) << "a new holder for every opening";
    EXPECT_EQ(cubit->netCash(), 0.0) << "no shift yet";
    EXPECT_FALSE(cubit->isActiveCashSafe()) << "no setting yet";
    std::vector<ShiftManagementState> seen;
    Subscription sub = cubit->listen([&](const ShiftManagementState& s) { seen.push_back(s); });

    await(cubit->getShift(QStringLiteral("shop-nyc")));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().status, ShiftMgmStatus::loading);
    const ShiftManagementState& s = cubit->state();
    EXPECT_EQ(s.status, ShiftMgmStatus::success);
    EXPECT_EQ(s.shopId, QStringLiteral("shop-nyc"));
    ASSERT_TRUE(s.shift);
    EXPECT_EQ(s.shift->startingCash, 20'000.0) << "the shift's own cash";
    EXPECT_EQ(s.shift->netCash, 20'000.0);
    EXPECT_EQ(cubit->netCash(), 20'000.0);
    EXPECT_EQ(s.shift->tipSharing.size(), 3u) << "the report's figures come from the shop's fixture";
    EXPECT_EQ(s.shift->ordersTaken, 24);
    ASSERT_TRUE(s.shift->stockLog && s.shift->stockLog->currentStock);
    EXPECT_EQ(s.stockPrint, ShiftModelX::stockPrint(*s.shift));
    EXPECT_EQ(s.stockPrint.size(), s.shift->stockLog->currentStock->size());

    struct Case {
        const char* shop;
        std::optional<bool> set;  // by the demo's control call
        bool active;
    } cases[] = {{"shop-nyc", std::nullopt, true},
                 {"shop-hcm", std::nullopt, false},
                 {"shop-hcm", true, true},
                 {"shop-nyc", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shop) + (c.set ? (*c.set ? " set on" : " set off") : ""));
        if (c.set) {
            ASSERT_EQ(demo->call("POST", "/__control/cash-safe",
                                 QByteArray::fromStdString(nlohmann::json{{"shopId", c.shop}, {"isActive", *c.set}}.dump()))
                          .first,
                      200);
        }
        ASSERT_TRUE(signInAtShop(*stack->user, stack->settings.get(), QString::fromLatin1(c.shop)));
        auto fresh = stack->newCubit();
        await(fresh->getCashSafeSetting());
        EXPECT_EQ(fresh->isActiveCashSafe(), c.active);
    }
    EXPECT_EQ(demo->call("POST", "/__control/cash-safe", R"({"shopId":"shop-nyc"})").first, 400) << "isActive is required";
}

TEST_F(ShiftManagementCubitTest, AReplyWithoutDataKeepsTheHeldShiftAndAFailureKeepsEverything) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    const std::string path = "/api/v2/kiosk/management/shift/shop-nyc";
    {
        SCOPED_TRACE("a first load without data");
        auto cubit = stack->newCubit();
        demo->fault({{"path", path}, {"body", envelope(nullptr)}, {"times", 1}});
        await(cubit->getShift(QStringLiteral("shop-nyc")));
        EXPECT_EQ(cubit->state().status, ShiftMgmStatus::success);
        EXPECT_FALSE(cubit->state().shift);
        EXPECT_TRUE(cubit->state().stockPrint.empty());
    }
    auto cubit = stack->newCubit();
    await(cubit->getShift(QStringLiteral("shop-nyc")));
    ASSERT_TRUE(cubit->state().shift);
    ASSERT_FALSE(cubit->state().stockPrint.empty());
    const std::optional<QString> id = cubit->state().shift->id;

    demo->fault({{"path", path}, {"body", envelope(nullptr)}, {"times", 1}});
    await(cubit->getShift(QStringLiteral("shop-nyc")));
    EXPECT_EQ(cubit->state().status, ShiftMgmStatus::success);
    ASSERT_TRUE(cubit->state().shift) << "the shift held before stays";
    EXPECT_EQ(cubit->state().shift->id, id);
    EXPECT_TRUE(cubit->state().stockPrint.empty()) << "a reply without a shift has no stock rows";

    await(cubit->getShift(QStringLiteral("shop-nyc")));
    const ShiftManagementState good = cubit->state();
    demo->fault({{"path", path}, {"status", 500}, {"times", 1}});
    await(cubit->getShift(QStringLiteral("shop-nyc")));
    EXPECT_EQ(cubit->state().status, ShiftMgmStatus::failure);
    EXPECT_EQ(cubit->state().copyWith({.status = ShiftMgmStatus::success}), good) << "shift, rows and shop stay";
}

TEST_F(ShiftManagementCubitTest, OnlyTheLatestLoadSetsTheStateWhenAnOlderAnswerArrivesLater) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    auto cubit = stack->newCubit();
    // The first load's answer is late and names another employee.
    nlohmann::json stale = {{"id", "shift-stale"}, {"employee", {{"id", "x"}, {"firstname", "Stale"}, {"lastname", "Answer"}}}};
    demo->fault({{"path", "/api/v2/kiosk/management/shift/shop-nyc"}, {"delayMs", 900}, {"body", envelope(stale)}, {"times", 1}});
    QCoro::Task<> first = cubit->getShift(QStringLiteral("shop-nyc"));
    ASSERT_TRUE(waitUntil([&] { return stack->shiftLoads() == 1; }));
    await(cubit->getShift(QStringLiteral("shop-nyc")));
    ASSERT_TRUE(cubit->state().shift);
    const std::optional<QString> latest = cubit->state().shift->id;
    EXPECT_NE(latest, QStringLiteral("shift-stale"));
    await(std::move(first));
    EXPECT_EQ(cubit->state().status, ShiftMgmStatus::success);
    EXPECT_EQ(cubit->state().shift->id, latest) << "the older answer is dropped";
}

TEST_F(ShiftManagementCubitTest, MoneyOperationsAnswerOnceByTheirOwnSuccessRulesAndReloadAfterASuccess) {
    const std::string count = "/api/v1/kiosk/management/shift/add-cash-count";
    const std::string safe = "/api/v1/kiosk/management/shift/cash-safe";
    const std::string withdrawal = "/api/v2/kiosk/management/shift/withdrawal";
    using Op = std::function<QCoro::Task<>(ShiftManagementCubit&, ShiftMgmCallback)>;
    const Op cashCount = [](ShiftManagementCubit& c, ShiftMgmCallback cb) {
        return c.addCashCount(std::move(cb), ShiftAddCashCountRequest{QStringLiteral("shop-nyc"), 12'345, std::nullopt});
    };
    const Op cashSafe = [](ShiftManagementCubit& c, ShiftMgmCallback cb) {
        return c.addCashSafe(2'500, QStringLiteral("user-manager"), std::move(cb), QStringLiteral("Balanced"),
                             CashSafeTransactionType::deposits);
    };
    const Op managerWithdrawal = [](ShiftManagementCubit& c, ShiftMgmCallback cb) {
        return c.addManagerWithdrawal(std::move(cb), ShiftAddWithdrawalRequest::fromTyped(
                                                         QStringLiteral("shop-nyc"), QStringLiteral("Bank"), 12.5,
                                                         WithdrawalType::managerWithdrawal, QStringLiteral("user-manager")));
    };
    struct Case {
        const char* name;
        Op op;
        bool openShift;
        bool loadedFirst;      // a report was loaded before the operation
        nlohmann::json fault;  // null: none
        std::optional<QString> answer;
        // Reads of the shift: the figure before a move, the read after a reply that did not tell,
        // the reload after a saved move.
        int reads;
    };
    const nlohmann::json none;
    const Case cases[] = {
        {"cash count done", cashCount, true, true, none, std::nullopt, 1},
        {"cash count with isSuccess and data false is done",
         cashCount,
         true,
         true,
         {{"path", count}, {"body", envelope(false)}},
         std::nullopt,
         1},
        {"cash count refused by isSuccess false",
         cashCount,
         true,
         true,
         {{"path", count}, {"body", envelope(true, false)}},
         QStringLiteral("error"),
         0},
        {"cash count without a shift answers not_in_shift", cashCount, false, true, none, QStringLiteral("not_in_shift"), 0},
        {"cash count 5xx after saving is read back and done",
         cashCount,
         true,
         true,
         {{"path", count}, {"status", 503}},
         std::nullopt,
         2},
        {"cash safe done reloads the loaded shop", cashSafe, true, true, none, std::nullopt, 2},
        {"cash safe done before any load reloads nothing", cashSafe, true, false, none, std::nullopt, 0},
        {"cash safe with isSuccess but data false",
         cashSafe,
         true,
         true,
         {{"path", safe}, {"body", envelope(false)}},
         QStringLiteral("error"),
         1},
        {"cash safe without a shift answers not_in_shift", cashSafe, false, true, none, QStringLiteral("not_in_shift"), 1},
        {"cash safe refused with an error body",
         cashSafe,
         true,
         true,
         {{"path", safe}, {"status", 409}, {"body", {{"error", "cash_safe_closed"}, {"message", "x"}}}},
         QStringLiteral("cash_safe_closed"),
         1},
        {"cash safe 5xx with an error body after saving is read back and done",
         cashSafe,
         true,
         true,
         {{"path", safe}, {"status", 500}, {"body", {{"error", "cash_safe_closed"}, {"message", "x"}}}},
         std::nullopt,
         3},
        {"manager withdrawal done", managerWithdrawal, true, true, none, std::nullopt, 2},
        {"manager withdrawal refused by isSuccess false",
         managerWithdrawal,
         true,
         true,
         {{"path", withdrawal}, {"body", envelope(true, false)}},
         QStringLiteral("error"),
         1},
        {"manager withdrawal without a shift answers not_in_shift", managerWithdrawal, false, true, none,
         QStringLiteral("not_in_shift"), 1},
        {"manager withdrawal 5xx after saving is read back and done",
         managerWithdrawal,
         true,
         true,
         {{"path", withdrawal}, {"status", 502}},
         std::nullopt,
         3},
        {"manager withdrawal 5xx before saving is read back and not saved",
         managerWithdrawal,
         true,
         true,
         {{"path", withdrawal}, {"status", 502}, {"refuse", true}},
         ShiftManagementCubit::kMoveNotSaved,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        demo->reset();
        ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc"), c.openShift));
        auto cubit = stack->newCubit();
        if (c.loadedFirst) await(cubit->getShift(QStringLiteral("shop-nyc")));
        const int before = stack->shiftLoads();
        if (!c.fault.is_null()) demo->fault(c.fault);
        Answers answers;
        await(c.op(*cubit, answers.callback()));
        ASSERT_EQ(answers.got.size(), 1u) << "exactly one answer";
        EXPECT_EQ(answers.got.front(), c.answer);
        settleLoads(*cubit, before + c.reads);
        EXPECT_EQ(stack->shiftLoads() - before, c.reads);
    }
}

TEST_F(ShiftManagementCubitTest, ABatchCloseSendsOnlyForFinixWithTheStoredTerminalAndAnswersOnce) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    stack->data.dm->saveTerminal(QStringLiteral("PAX-NYC-01"));
    auto cubit = stack->newCubit();
    const std::string path = "/api/v2/kiosk/orders/batch-close";
    struct Case {
        const char* name;
        PaymentProviderMethod provider;
        std::optional<DistributionData> data;
        nlohmann::json fault;
        std::optional<QString> answer;
        bool sent;
    };
    DistributionData tips;
    tips.timeCloseBatch = DateTime::utcOf(2024, 3, 1, 9, 30);
    tips.tipDistributions = std::vector<json::OJson>{json::OJson{{"employeeId", "emp-ava"}, {"tip", 500}}};
    tips.terminal = QStringLiteral("PAX-OWN");
    const Case cases[] = {
        {"finix without data: the stored terminal", PaymentProviderMethod::finix, std::nullopt, nullptr, std::nullopt, true},
        {"finix with the sheet's data", PaymentProviderMethod::finix, tips, nullptr, std::nullopt, true},
        {"data false",
         PaymentProviderMethod::finix,
         std::nullopt,
         {{"path", path}, {"body", envelope(false)}},
         QStringLiteral("error"),
         true},
        {"another provider sends nothing and answers error", PaymentProviderMethod::gpay, std::nullopt, nullptr,
         QStringLiteral("error"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = stack->requestsTo("PUT", path);
        if (!c.fault.is_null()) demo->fault(c.fault);
        Answers answers;
        await(cubit->batchClose(answers.callback(), c.data, c.provider));
        demo->clearFaults();
        ASSERT_EQ(answers.got.size(), 1u);
        EXPECT_EQ(answers.got.front(), c.answer);
        ASSERT_EQ(stack->requestsTo("PUT", path) - before, c.sent ? 1 : 0);
        if (!c.sent) continue;
        const nlohmann::json body = nlohmann::json::parse(demo->lastRequest().value("body", std::string("{}")));
        EXPECT_EQ(body.value("provider", ""), "finix");
        EXPECT_EQ(body.value("deviceSerialNumber", ""), c.data ? "PAX-OWN" : "PAX-NYC-01");
        EXPECT_EQ(body["timeCloseBatch"].is_null(), !c.data);
        EXPECT_EQ(body["tipDistributions"].is_null(), !c.data);
    }
    EXPECT_EQ(cubit->state().status, std::nullopt) << "a batch close changes no state and reloads nothing";
}

}  // namespace
