// The shift-management money moves against the demo back office's scripted faults: a reply that
// is lost, cut, unreadable or a 5xx once the request may have arrived leaves the outcome
// unknown, and the holder reads the shift back before it answers. For each move and each fault
// the back office holds the move exactly once, a saved move is answered as done, one that was not
// saved says so and is sent once more by the next tap.
#include "presentation/features/shift_management/shift_management_stack.h"

#include "common/utils/money_format.h"
#include "generated/s.h"
#include "support/money_faults.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

class ShiftMoneyOutcomes : public DemoBackofficeTest {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        stack = std::make_unique<ShiftManagementStack>(*demo, std::chrono::milliseconds(kMoneyReceiveMs));
    }
    void TearDown() override { stack.reset(); }

    // The shift of the signed-in manager as the back office holds it.
    ShiftModel shiftHeld() {
        auto reply = await(stack->interactor->getShiftV2(QStringLiteral("shop-nyc")));
        EXPECT_TRUE(reply.data);
        return reply.data.value_or(ShiftModel{});
    }
    // Every answer a callback gave.
    struct Answers {
        std::vector<std::optional<QString>> got;
        ShiftMgmCallback callback() {
            return [this](std::optional<QString> e) { got.push_back(std::move(e)); };
        }
    };
    // One money move of the area: its route, the figure of the shift it changes and by how much.
    struct Move {
        const char* name;
        std::string path;
        ShiftFigure figure;
        double change;
        std::function<QCoro::Task<>(ShiftManagementCubit&, ShiftMgmCallback)> run;
    };
    static std::vector<Move> moves() {
        const std::string safe = "/api/v1/kiosk/management/shift/cash-safe";
        const std::string withdrawal = "/api/v2/kiosk/management/shift/withdrawal";
        const auto withdraw = [](WithdrawalType type) {
            return [type](ShiftManagementCubit& c, ShiftMgmCallback cb) {
                return c.addManagerWithdrawal(std::move(cb), ShiftAddWithdrawalRequest::fromTyped(
                                                                 QStringLiteral("shop-nyc"), QStringLiteral("Bank"), 12.5,
                                                                 type, QStringLiteral("user-manager")));
            };
        };
        const auto safeMove = [](CashSafeTransactionType direction, CashSafeType action) {
            return [direction, action](ShiftManagementCubit& c, ShiftMgmCallback cb) {
                return c.addCashSafe(2'500, QStringLiteral("user-manager"), std::move(cb), QStringLiteral("Drawer Balance"),
                                     direction, action);
            };
        };
        return {
            {"cash count", "/api/v1/kiosk/management/shift/add-cash-count", ShiftFigure::cashCount, 12'345,
             [](ShiftManagementCubit& c, ShiftMgmCallback cb) {
                 return c.addCashCount(std::move(cb), ShiftAddCashCountRequest{QStringLiteral("shop-nyc"), 12'345, std::nullopt});
             }},
            {"cash safe deposit", safe, ShiftFigure::cashSafeUsed, 2'500,
             safeMove(CashSafeTransactionType::deposits, CashSafeType::cash_count)},
            {"cash safe withdrawal", safe, ShiftFigure::cashSafeUsed, -2'500,
             safeMove(CashSafeTransactionType::withdraws, CashSafeType::cash_count)},
            {"manager withdrawal into the safe", safe, ShiftFigure::cashSafeUsed, 2'500,
             safeMove(CashSafeTransactionType::deposits, CashSafeType::manager_withdraw)},
            {"manager withdrawal", withdrawal, ShiftFigure::managerWithdrawals, 1'250, withdraw(WithdrawalType::managerWithdrawal)},
            {"purchase payout", withdrawal, ShiftFigure::purchasePayout, 1'250, withdraw(WithdrawalType::purchasePayout)},
        };
    }
    // The figure `move` changes, as the back office holds it.
    double figureHeld(const Move& move) {
        return ShiftMoneyMoves::figureOf(shiftHeld(), move.figure).value_or(0);
    }
    // A fresh holder of the area, the shop's report loaded as the area's screen does.
    std::shared_ptr<ShiftManagementCubit> openArea() {
        EXPECT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
        auto cubit = stack->newCubit();
        await(cubit->getShift(QStringLiteral("shop-nyc")));
        return cubit;
    }
    void settleReloads(ShiftManagementCubit& cubit) {
        ASSERT_TRUE(waitUntil([&] { return cubit.state().status != ShiftMgmStatus::loading; }, 8000));
    }

    std::unique_ptr<ShiftManagementStack> stack;
};

TEST_F(ShiftMoneyOutcomes, EachMoneyMoveWhoseReplyIsLostOrUnreadableIsSavedOnceAndShownAsTheShiftShowsIt) {
    for (const Move& move : moves()) {
        for (const MoneyFault& f : moneyFaults()) {
            SCOPED_TRACE(std::string(move.name) + ": " + f.name);
            demo->reset();
            auto cubit = openArea();
            const double before = figureHeld(move);
            nlohmann::json fault = f.fault;
            fault["method"] = "PUT";
            fault["path"] = move.path;
            fault["times"] = 1;
            demo->fault(fault);

            Answers first;
            await(move.run(*cubit, first.callback()));
            ASSERT_EQ(first.got.size(), 1u) << "exactly one answer";
            const double moved = move.figure == ShiftFigure::cashCount ? move.change : before + move.change;
            if (f.done) {
                EXPECT_EQ(first.got.front(), std::nullopt) << "shown as done: " << first.got.front().value_or("").toStdString();
                EXPECT_EQ(figureHeld(move), moved);
                EXPECT_EQ(stack->requestsTo("PUT", move.path), 1);
            } else {
                EXPECT_EQ(first.got.front(), ShiftManagementCubit::kMoveNotSaved);
                EXPECT_EQ(cubit->noticeOf(*first.got.front()), S::current().cashMoveNotSaved());
                EXPECT_EQ(figureHeld(move), before) << "the back office did not save it";
                // The manager confirms again: the back office showed it was not saved, so it is sent.
                Answers second;
                await(move.run(*cubit, second.callback()));
                ASSERT_EQ(second.got.size(), 1u);
                EXPECT_EQ(second.got.front(), std::nullopt);
                EXPECT_EQ(figureHeld(move), moved) << "saved once";
                EXPECT_EQ(stack->requestsTo("PUT", move.path), 2);
            }
            settleReloads(*cubit);
            EXPECT_EQ(cubit->state().shift ? ShiftMoneyMoves::figureOf(*cubit->state().shift, move.figure).value_or(0) : -1.0,
                      moved)
                << "the area shows the saved move";
        }
    }
}

TEST_F(ShiftMoneyOutcomes, AMoveWhoseShiftCannotBeReadIsNeitherShownAsFailedNorSentAgainUntilItCan) {
    for (const Move& move : moves()) {
        SCOPED_TRACE(move.name);
        demo->reset();
        auto cubit = openArea();
        const double before = figureHeld(move);
        demo->fault({{"method", "PUT"}, {"path", move.path}, {"status", 504}, {"rawBody", ""}, {"times", 1}});
        // The figures before the move and after it cannot be read.
        demo->fault({{"method", "GET"}, {"path", "/api/v2/kiosk/management/shift/shop-nyc"}, {"status", 503}, {"times", 2}});
        Answers first;
        await(move.run(*cubit, first.callback()));
        ASSERT_EQ(first.got.size(), 1u);
        EXPECT_EQ(first.got.front(), ShiftManagementCubit::kMoveUnknown);
        const QString notice = cubit->noticeOf(ShiftManagementCubit::kMoveUnknown).value_or(QString());
        EXPECT_TRUE(notice.contains(QStringLiteral("may have been saved; check the shift summary"))) << notice.toStdString();
        EXPECT_TRUE(notice.contains(S::current().shiftFiguresUnread())) << notice.toStdString();
        if (move.figure == ShiftFigure::managerWithdrawals) {
            EXPECT_TRUE(notice.startsWith(QStringLiteral("The withdrawal may have been saved"))) << notice.toStdString();
        }
        settleReloads(*cubit);

        // The next tap reads the shift first, finds the move saved and sends nothing.
        Answers second;
        await(move.run(*cubit, second.callback()));
        ASSERT_EQ(second.got.size(), 1u);
        EXPECT_EQ(second.got.front(), std::nullopt);
        EXPECT_EQ(stack->requestsTo("PUT", move.path), 1);
        EXPECT_EQ(figureHeld(move), move.figure == ShiftFigure::cashCount ? move.change : before + move.change);
        settleReloads(*cubit);
    }
}

TEST_F(ShiftMoneyOutcomes, AnotherMoveBesideTheLostOneLeavesItUnsureWithTheFiguresRead) {
    auto cubit = openArea();
    const Move withdrawal = moves().at(4);
    ASSERT_EQ(withdrawal.figure, ShiftFigure::managerWithdrawals);
    // Another withdrawal of 3.00 lands after the area loaded; the read just before this one fails,
    // so the figure the area holds is the one before both.
    ASSERT_TRUE(await(stack->interactor->addManagerWithdrawal(ShiftAddWithdrawalRequest::fromTyped(
                          QStringLiteral("shop-nyc"), QStringLiteral("Change"), 3, WithdrawalType::managerWithdrawal,
                          QStringLiteral("user-manager"))))
                    .isSuccess);
    demo->fault({{"method", "GET"}, {"path", "/api/v2/kiosk/management/shift/shop-nyc"}, {"status", 503}, {"times", 1}});
    demo->fault({{"method", "PUT"}, {"path", withdrawal.path}, {"status", 502}, {"rawBody", "<html>Bad Gateway</html>"},
                 {"times", 1}});
    Answers first;
    await(withdrawal.run(*cubit, first.callback()));
    ASSERT_EQ(first.got.size(), 1u);
    EXPECT_EQ(first.got.front(), ShiftManagementCubit::kMoveUnknown) << "12.50 and 3.00 moved: which is not told";
    const QString notice = cubit->noticeOf(ShiftManagementCubit::kMoveUnknown).value_or(QString());
    EXPECT_TRUE(notice.startsWith(QStringLiteral("The withdrawal may have been saved; check the shift summary")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(S::current().managerWithdrawal() + QStringLiteral(": ") + formatCurrency(0) +
                                QStringLiteral(" → ") + formatCurrency(1'550)))
        << "the figures read: " << notice.toStdString();
    EXPECT_EQ(stack->requestsTo("PUT", withdrawal.path), 2) << "the other withdrawal and this one, once";
    settleReloads(*cubit);
}

}  // namespace
