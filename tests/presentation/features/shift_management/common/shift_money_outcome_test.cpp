// The shift's money moves, the manager's and the cashier's, against the demo back office's
// scripted faults: a reply that is lost, cut, unreadable or a 5xx once the request may have
// arrived leaves the outcome unknown, and the holder reads the shift back before it answers. For each move and each fault
// the back office holds the move exactly once, a saved move is answered as done, one that was not
// saved says so and is sent once more by the next tap.
#include "presentation/features/shift_management/shift_management_stack.h"

#include "common/utils/money_format.h"
#include "presentation/common/shift/shift_cubit.h"
#include "generated/s.h"
#include "support/money_faults.h"

#include <gtest/gtest.h>
#include <stdexcept>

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
    // The holders of the shift's money moves: the manager's area and the cashier's shift screens.
    struct Holders {
        std::shared_ptr<ShiftManagementCubit> area;
        std::shared_ptr<ShiftCubit> cashier;
    };
    // One money move: its route, the figure of the shift it changes and by how much, and whether
    // the cashier's holder makes it.
    struct Move {
        const char* name;
        std::string path;
        ShiftFigure figure;
        double change;
        bool cashier;
        std::function<QCoro::Task<>(Holders&, ShiftMgmCallback)> run;
    };
    static std::vector<Move> moves() {
        const std::string safe = "/api/v1/kiosk/management/shift/cash-safe";
        const std::string withdrawal = "/api/v2/kiosk/management/shift/withdrawal";
        const auto withdraw = [](WithdrawalType type) {
            return [type](Holders& h, ShiftMgmCallback cb) {
                return h.area->addManagerWithdrawal(
                    std::move(cb), ShiftAddWithdrawalRequest::fromTyped(QStringLiteral("shop-nyc"), QStringLiteral("Bank"), 12.5,
                                                                        type, QStringLiteral("user-manager")));
            };
        };
        const auto safeMove = [](CashSafeTransactionType direction, CashSafeType action) {
            return [direction, action](Holders& h, ShiftMgmCallback cb) {
                return h.area->addCashSafe(2'500, QStringLiteral("user-manager"), std::move(cb),
                                           QStringLiteral("Drawer Balance"), direction, action);
            };
        };
        const std::string count = "/api/v1/kiosk/management/shift/add-cash-count";
        const ShiftAddCashCountRequest counted{QStringLiteral("shop-nyc"), 12'345, std::nullopt};
        return {
            {"cash count", count, ShiftFigure::cashCount, 12'345, false,
             [counted](Holders& h, ShiftMgmCallback cb) { return h.area->addCashCount(std::move(cb), counted); }},
            {"cash safe deposit", safe, ShiftFigure::cashSafeUsed, 2'500, false,
             safeMove(CashSafeTransactionType::deposits, CashSafeType::cash_count)},
            {"cash safe withdrawal", safe, ShiftFigure::cashSafeUsed, -2'500, false,
             safeMove(CashSafeTransactionType::withdraws, CashSafeType::cash_count)},
            {"manager withdrawal into the safe", safe, ShiftFigure::cashSafeUsed, 2'500, false,
             safeMove(CashSafeTransactionType::deposits, CashSafeType::manager_withdraw)},
            {"manager withdrawal", withdrawal, ShiftFigure::managerWithdrawals, 1'250, false,
             withdraw(WithdrawalType::managerWithdrawal)},
            {"purchase payout", withdrawal, ShiftFigure::purchasePayout, 1'250, false, withdraw(WithdrawalType::purchasePayout)},
            {"cashier's pay-out", "/api/v1/kiosk/management/shift/withdrawal", ShiftFigure::allWithdrawals, 1'234, true,
             [](Holders& h, ShiftMgmCallback cb) {
                 return h.cashier->addWithdrawal(std::move(cb), ShiftAddWithdrawalRequest::fromTyped(
                                                                    QStringLiteral("shop-nyc"), QStringLiteral("Ice"), 12.34));
             }},
            {"cashier's cash count", count, ShiftFigure::cashCount, 12'345, true,
             [counted](Holders& h, ShiftMgmCallback cb) { return h.cashier->addCashCount(std::move(cb), counted); }},
        };
    }
    // The figure `move` changes, as the back office holds it.
    double figureHeld(const Move& move) {
        return ShiftMoneyMoves::figureOf(shiftHeld(), move.figure).value_or(0);
    }
    // A fresh holder of the area and of the cashier's shift screens, each with the shop's shift
    // loaded as its screen does.
    Holders openArea() {
        EXPECT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
        Holders h{stack->newCubit(), getIt().get<ShiftCubit>()};
        await(h.area->getShift(QStringLiteral("shop-nyc")));
        await(h.cashier->getShift(QStringLiteral("shop-nyc")));
        return h;
    }
    void settleReloads(Holders& h) {
        ASSERT_TRUE(waitUntil(
            [&] {
                return h.area->state().status != ShiftMgmStatus::loading && h.cashier->state().status != ShiftStatus::loading;
            },
            8000));
    }
    // The message of the holder that made the move.
    static std::optional<QString> noticeOf(const Holders& h, const Move& move, const QString& answer) {
        return move.cashier ? h.cashier->noticeOf(answer) : h.area->noticeOf(answer);
    }
    // The figure the holder's screen shows after its reload.
    static double figureShown(const Holders& h, const Move& move) {
        if (!move.cashier)
            return h.area->state().shift ? ShiftMoneyMoves::figureOf(*h.area->state().shift, move.figure).value_or(0) : -1.0;
        if (!h.cashier->state().shift) return -1.0;
        const Shift& shown = *h.cashier->state().shift;
        return move.figure == ShiftFigure::cashCount ? shown.cashCount : shown.totalWithdrawalsAmount;
    }

    std::unique_ptr<ShiftManagementStack> stack;
};

TEST_F(ShiftMoneyOutcomes, EachMoneyMoveWhoseReplyIsLostOrUnreadableIsSavedOnceAndShownAsTheShiftShowsIt) {
    for (const Move& move : moves()) {
        for (const MoneyFault& f : moneyFaults()) {
            SCOPED_TRACE(std::string(move.name) + ": " + f.name);
            demo->reset();
            Holders h = openArea();
            const double before = figureHeld(move);
            nlohmann::json fault = f.fault;
            fault["method"] = "PUT";
            fault["path"] = move.path;
            fault["times"] = 1;
            demo->fault(fault);

            Answers first;
            await(move.run(h, first.callback()));
            ASSERT_EQ(first.got.size(), 1u) << "exactly one answer";
            const double moved = move.figure == ShiftFigure::cashCount ? move.change : before + move.change;
            if (f.done) {
                EXPECT_EQ(first.got.front(), std::nullopt) << "shown as done: " << first.got.front().value_or("").toStdString();
                EXPECT_EQ(figureHeld(move), moved);
                EXPECT_EQ(stack->requestsTo("PUT", move.path), 1);
            } else {
                EXPECT_EQ(first.got.front(), ShiftManagementCubit::kMoveNotSaved);
                EXPECT_EQ(noticeOf(h, move, *first.got.front()), S::current().cashMoveNotSaved());
                EXPECT_EQ(figureHeld(move), before) << "the back office did not save it";
                // The manager confirms again: the back office showed it was not saved, so it is sent.
                Answers second;
                await(move.run(h, second.callback()));
                ASSERT_EQ(second.got.size(), 1u);
                EXPECT_EQ(second.got.front(), std::nullopt);
                EXPECT_EQ(figureHeld(move), moved) << "saved once";
                EXPECT_EQ(stack->requestsTo("PUT", move.path), 2);
            }
            settleReloads(h);
            EXPECT_EQ(figureShown(h, move), moved) << "the screen shows the saved move";
        }
    }
}

TEST_F(ShiftMoneyOutcomes, AMoveWhoseShiftCannotBeReadIsNeitherShownAsFailedNorSentAgainUntilItCan) {
    for (const Move& move : moves()) {
        SCOPED_TRACE(move.name);
        demo->reset();
        Holders h = openArea();
        const double before = figureHeld(move);
        demo->fault({{"method", "PUT"}, {"path", move.path}, {"status", 504}, {"rawBody", ""}, {"times", 1}});
        // The figures before the move and after it cannot be read.
        demo->fault({{"method", "GET"}, {"path", "/api/v2/kiosk/management/shift/shop-nyc"}, {"status", 503}});
        Answers first;
        await(move.run(h, first.callback()));
        demo->clearFaults();
        ASSERT_EQ(first.got.size(), 1u);
        EXPECT_EQ(first.got.front(), ShiftManagementCubit::kMoveUnknown);
        const QString notice = noticeOf(h, move, ShiftManagementCubit::kMoveUnknown).value_or(QString());
        EXPECT_TRUE(notice.contains(QStringLiteral("may have been saved; check the shift summary"))) << notice.toStdString();
        EXPECT_TRUE(notice.contains(S::current().shiftFiguresUnread())) << notice.toStdString();
        if (move.figure == ShiftFigure::managerWithdrawals || move.figure == ShiftFigure::allWithdrawals) {
            EXPECT_TRUE(notice.startsWith(QStringLiteral("The withdrawal may have been saved"))) << notice.toStdString();
        }
        settleReloads(h);

        // The next tap reads the shift first, finds the move saved and sends nothing.
        Answers second;
        await(move.run(h, second.callback()));
        ASSERT_EQ(second.got.size(), 1u);
        EXPECT_EQ(second.got.front(), std::nullopt);
        EXPECT_EQ(stack->requestsTo("PUT", move.path), 1);
        EXPECT_EQ(figureHeld(move), move.figure == ShiftFigure::cashCount ? move.change : before + move.change);
        settleReloads(h);
    }
}

TEST_F(ShiftMoneyOutcomes, AnotherMoveBesideTheLostOneLeavesItUnsureWithTheFiguresRead) {
    Holders h = openArea();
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
    await(withdrawal.run(h, first.callback()));
    ASSERT_EQ(first.got.size(), 1u);
    EXPECT_EQ(first.got.front(), ShiftManagementCubit::kMoveUnknown) << "12.50 and 3.00 moved: which is not told";
    const QString notice = h.area->noticeOf(ShiftManagementCubit::kMoveUnknown).value_or(QString());
    EXPECT_TRUE(notice.startsWith(QStringLiteral("The withdrawal may have been saved; check the shift summary")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(S::current().managerWithdrawal() + QStringLiteral(": ") + formatCurrency(0) +
                                QStringLiteral(" → ") + formatCurrency(1'550)))
        << "the figures read: " << notice.toStdString();
    EXPECT_EQ(stack->requestsTo("PUT", withdrawal.path), 2) << "the other withdrawal and this one, once";
    settleReloads(h);
}

}  // namespace

namespace {

// The card batch close of the cashier's shift screens and of the manager's area, and the total of
// the open batch as the back office holds it.
class BatchCloseOutcomes : public ShiftMoneyOutcomes {
protected:
    struct Closer {
        const char* name;
        std::function<QCoro::Task<>(Holders&, ShiftMgmCallback)> run;
    };
    static std::vector<Closer> closers() {
        return {
            {"cashier", [](Holders& h, ShiftMgmCallback cb) {
                 return h.cashier->batchClose(std::move(cb), std::nullopt, PaymentProviderMethod::finix);
             }},
            {"manager", [](Holders& h, ShiftMgmCallback cb) {
                 return h.area->batchClose(std::move(cb), std::nullopt, PaymentProviderMethod::finix);
             }},
        };
    }
    double openBatchTotal() {
        auto reply = await(stack->interactor->getCloseBatchData(std::nullopt));
        EXPECT_TRUE(reply.data);
        return reply.data ? reply.data->transactionTotalAmount.value_or(-1) : -1;
    }
    static constexpr const char* kClosePath = "/api/v2/kiosk/orders/batch-close";
};

TEST_F(BatchCloseOutcomes, ACloseWhoseReplyIsLostOrUnreadableClosesOnceAndIsShownAsTheOpenBatchShows) {
    for (const Closer& closer : closers()) {
        for (const MoneyFault& f : moneyFaults()) {
            SCOPED_TRACE(std::string(closer.name) + ": " + f.name);
            demo->reset();
            Holders h = openArea();
            const double before = openBatchTotal();
            ASSERT_GT(before, 0) << "a batch to close";
            nlohmann::json fault = f.fault;
            fault["method"] = "PUT";
            fault["path"] = kClosePath;
            fault["times"] = 1;
            demo->fault(fault);

            Answers first;
            await(closer.run(h, first.callback()));
            ASSERT_EQ(first.got.size(), 1u) << "exactly one answer";
            if (f.done) {
                EXPECT_EQ(first.got.front(), std::nullopt) << "shown as closed: " << first.got.front().value_or("").toStdString();
                EXPECT_EQ(stack->requestsTo("PUT", kClosePath), 1);
            } else {
                EXPECT_EQ(first.got.front(), BatchCloseBook::notClosedCode());
                EXPECT_EQ(BatchCloseBook::noticeOf(*first.got.front()), S::current().batchCloseNotDone());
                EXPECT_EQ(openBatchTotal(), before) << "the back office did not close it";
                // The second tap closes it: the back office showed it open.
                Answers second;
                await(closer.run(h, second.callback()));
                ASSERT_EQ(second.got.size(), 1u);
                EXPECT_EQ(second.got.front(), std::nullopt);
                EXPECT_EQ(stack->requestsTo("PUT", kClosePath), 2);
            }
            EXPECT_EQ(openBatchTotal(), 0) << "closed";
        }
    }
}

TEST_F(BatchCloseOutcomes, ACloseWhoseBatchCannotBeReadIsNeitherShownAsFailedNorSentAgainUntilItCan) {
    for (const Closer& closer : closers()) {
        SCOPED_TRACE(closer.name);
        demo->reset();
        Holders h = openArea();
        demo->fault({{"method", "PUT"}, {"path", kClosePath}, {"status", 504}, {"rawBody", ""}, {"times", 1}});
        // The open batch cannot be read before the close nor after it, nor on the next tap (before
        // and after).
        demo->fault({{"method", "GET"}, {"path", "/api/v1/kiosk/transactions/employees"}, {"status", 503}, {"times", 4}});
        Answers first;
        await(closer.run(h, first.callback()));
        ASSERT_EQ(first.got.size(), 1u);
        EXPECT_EQ(first.got.front(), BatchCloseBook::unknownCode());
        EXPECT_EQ(BatchCloseBook::noticeOf(*first.got.front()), S::current().batchCloseMayBeDone());

        Answers second;
        await(closer.run(h, second.callback()));
        ASSERT_EQ(second.got.size(), 1u);
        EXPECT_EQ(second.got.front(), BatchCloseBook::unknownCode()) << "still not told: nothing is sent";
        EXPECT_EQ(stack->requestsTo("PUT", kClosePath), 1);

        // The batch reads again: the close is found done and is not sent a second time.
        Answers third;
        await(closer.run(h, third.callback()));
        ASSERT_EQ(third.got.size(), 1u);
        EXPECT_EQ(third.got.front(), std::nullopt);
        EXPECT_EQ(stack->requestsTo("PUT", kClosePath), 1);
        EXPECT_EQ(openBatchTotal(), 0);
    }
}

}  // namespace

namespace {

// The cash safe's moves of the manager's area when their reply is lost, against a back office
// whose cash-safe figure follows the safe (a deposit raises it) and one whose figure goes the
// other way (a deposit lowers it): which way it goes is the back office's own. A read that tells
// is taken as it tells; one that cannot tell is put to the manager with the figures read, stays
// unsure across a new opening of the area until the manager decides, and keeps no later move
// from leaving once decided. The safe holds each move once.
class CashSafeQuestions : public ShiftMoneyOutcomes {
protected:
    void setDepositsLower(bool lower) {
        const nlohmann::json body{{"shopId", "shop-nyc"}, {"deposits", lower ? "lower" : "raise"}};
        ASSERT_EQ(demo->call("POST", QStringLiteral("/__control/cash-safe-figure"), QByteArray::fromStdString(body.dump())).first,
                  200);
    }
    double safeBalance() {
        const auto reply = demo->call("GET", QStringLiteral("/__control/cash-safe?shopId=shop-nyc"));
        return nlohmann::json::parse(reply.second.toStdString())["data"].value("balance", 0.0);
    }
    double safeFigure() { return ShiftMoneyMoves::figureOf(shiftHeld(), ShiftFigure::cashSafeUsed).value_or(0); }
    // The area opened again on the same shift: a new holder, as each opening makes one.
    Holders reopen() {
        Holders h{stack->newCubit(), getIt().get<ShiftCubit>()};
        await(h.area->getShift(QStringLiteral("shop-nyc")));
        return h;
    }
    // A move of the safe: `cents` into it (a deposit) or out of it (a withdrawal, below 0).
    static QCoro::Task<> moveSafe(Holders& h, double cents, ShiftMgmCallback cb) {
        return h.area->addCashSafe(std::abs(cents), QStringLiteral("user-manager"), std::move(cb), QStringLiteral("Drawer Balance"),
                                   cents > 0 ? CashSafeTransactionType::deposits : CashSafeTransactionType::withdraws);
    }
    static constexpr const char* kSafePath = "/api/v1/kiosk/management/shift/cash-safe";
};

TEST_F(CashSafeQuestions, ADepositAndAWithdrawalUnderEveryFaultAreHeldOnceAndAskTheManagerWhereTheReadCannotTell) {
    for (const bool lower : {false, true}) {
        for (const double cents : {2'500.0, -2'500.0}) {
            for (const MoveFault& mf : faultsAndRefusals()) {
                const MoneyFault& f = mf.fault;
                SCOPED_TRACE(std::string(lower ? "a deposit lowers the figure" : "a deposit raises the figure") +
                             (cents > 0 ? ", deposit: " : ", withdrawal: ") + f.name);
                demo->reset();
                setDepositsLower(lower);
                Holders h = openArea();
                const double balance = safeBalance();
                const double figure = safeFigure();
                // How the figure shows the move at this back office.
                const double shown = lower ? -cents : cents;
                nlohmann::json fault = f.fault;
                fault["method"] = "PUT";
                fault["path"] = kSafePath;
                fault["times"] = 1;
                demo->fault(fault);

                Answers first;
                await(moveSafe(h, cents, first.callback()));
                ASSERT_EQ(first.got.size(), 1u) << "exactly one answer";
                const std::optional<QString> answer = first.got.front();
                if (mf.refused || !f.done) {
                    // Refused, or not saved as the unchanged figure shows: told so, and the next tap sends it.
                    if (mf.refused) {
                        ASSERT_TRUE(answer.has_value());
                        EXPECT_NE(*answer, ShiftManagementCubit::kMoveUnknown);
                        EXPECT_NE(*answer, ShiftManagementCubit::kMoveNotSaved);
                    } else {
                        EXPECT_EQ(answer, ShiftManagementCubit::kMoveNotSaved);
                    }
                    EXPECT_FALSE(h.area->questionOf(answer.value_or(QString())).has_value());
                    EXPECT_EQ(safeBalance(), balance) << "the back office did not save it";
                    Answers second;
                    await(moveSafe(h, cents, second.callback()));
                    ASSERT_EQ(second.got.size(), 1u);
                    EXPECT_EQ(second.got.front(), std::nullopt);
                    EXPECT_EQ(stack->requestsTo("PUT", kSafePath), 2);
                } else if (!lower) {
                    EXPECT_EQ(answer, std::nullopt) << "the figure moved by the move: done";
                    EXPECT_EQ(stack->requestsTo("PUT", kSafePath), 1);
                } else {
                    // The figure moved by the amount, the other way: the manager is shown what was read.
                    ASSERT_EQ(answer, ShiftManagementCubit::kMoveUnknown);
                    const auto question = h.area->questionOf(*answer);
                    ASSERT_TRUE(question.has_value());
                    EXPECT_TRUE(question->asked);
                    EXPECT_EQ(question->move.before, figure);
                    EXPECT_EQ(question->readAfter, figure + shown);
                    EXPECT_EQ(h.area->noticeOf(*answer).value_or(QString()).contains(
                                  ShiftMoneyMoves::figuresRead(question->move, question->readAfter)),
                              true);
                    settleReloads(h);

                    // Opened again, the area still holds it: the same tap reads again, asks again and sends nothing.
                    Holders again = reopen();
                    Answers retry;
                    await(moveSafe(again, cents, retry.callback()));
                    ASSERT_EQ(retry.got.size(), 1u);
                    ASSERT_EQ(retry.got.front(), ShiftManagementCubit::kMoveUnknown);
                    const auto asked = again.area->questionOf(ShiftManagementCubit::kMoveUnknown);
                    ASSERT_TRUE(asked.has_value());
                    EXPECT_TRUE(asked->asked);
                    // A move the other way asks about the unsure one and does not leave either.
                    Answers other;
                    await(moveSafe(again, -cents, other.callback()));
                    ASSERT_EQ(other.got.size(), 1u);
                    ASSERT_EQ(other.got.front(), ShiftManagementCubit::kMoveUnknown);
                    const auto earlier = again.area->questionOf(ShiftManagementCubit::kMoveUnknown);
                    ASSERT_TRUE(earlier.has_value());
                    EXPECT_FALSE(earlier->asked) << "the question is about the earlier move";
                    EXPECT_EQ(earlier->move, question->move);
                    EXPECT_EQ(stack->requestsTo("PUT", kSafePath), 1) << "nothing sent while unsure";

                    // The manager takes it as saved: the move the other way leaves at once.
                    again.area->decide(*earlier, ShiftMoveDecision::saved);
                    Answers after;
                    await(moveSafe(again, -cents, after.callback()));
                    ASSERT_EQ(after.got.size(), 1u);
                    EXPECT_EQ(after.got.front(), std::nullopt);
                    EXPECT_EQ(stack->requestsTo("PUT", kSafePath), 2);
                    EXPECT_EQ(safeBalance(), balance) << "in and out again, each once";
                    EXPECT_EQ(safeFigure(), figure);
                    settleReloads(again);
                    continue;
                }
                EXPECT_EQ(safeBalance(), balance + cents) << "held once";
                EXPECT_EQ(safeFigure(), figure + shown);
                settleReloads(h);
            }
        }
    }
}

// The shift service raising while the holder reads the shift (before the move or after its
// lost reply) ends the move as a failure that its sheet shows; a move that had left stays unsure,
// so its next try reads first and does not send it again.
class RaisingShiftReads final : public ShiftInteractor {
public:
    explicit RaisingShiftReads(std::shared_ptr<ShiftInteractor> inner) : inner_(std::move(inner)) {}
    bool raise = false;
    QCoro::Task<BaseListResponse<Shift>> getHistoryShift(DateTime day) override { return inner_->getHistoryShift(day); }
    QCoro::Task<BaseResponse<CloseBatchData>> getCloseBatchData(std::optional<QString> serial) override {
        return inner_->getCloseBatchData(std::move(serial));
    }
    QCoro::Task<BaseResponse<Shift>> getShift(QString id) override { return inner_->getShift(std::move(id)); }
    QCoro::Task<BaseResponse<bool>> addWithdrawal(ShiftAddWithdrawalRequest r) override { return inner_->addWithdrawal(std::move(r)); }
    QCoro::Task<BaseResponse<bool>> addCashCount(ShiftAddCashCountRequest r) override { return inner_->addCashCount(std::move(r)); }
    QCoro::Task<BaseResponse<ShiftModel>> getShiftV2(QString id) override {
        if (raise) throw std::runtime_error("the shift service raised");
        return inner_->getShiftV2(std::move(id));
    }
    QCoro::Task<BaseResponse<bool>> addCashSafe(CashSafeRequest r) override {
        // From here on, reading the shift raises.
        QCoro::Task<BaseResponse<bool>> sent = inner_->addCashSafe(std::move(r));
        raise = raiseAfterSending;
        return sent;
    }
    QCoro::Task<BaseResponse<bool>> addManagerWithdrawal(ShiftAddWithdrawalRequest r) override {
        return inner_->addManagerWithdrawal(std::move(r));
    }
    QCoro::Task<BaseResponse<bool>> batchClose(BatchCloseRequest r) override { return inner_->batchClose(std::move(r)); }
    QCoro::Task<BaseResponse<ShiftClockInOutDetail>> getClockInOutDetail(QString id) override {
        return inner_->getClockInOutDetail(std::move(id));
    }
    QCoro::Task<BaseListResponse<ShiftClockInOutHistory>> getClockInOutHistory(DateTime start, DateTime end) override {
        return inner_->getClockInOutHistory(start, end);
    }
    QCoro::Task<BaseResponse<CashSafeSetting>> getCashSafeSetting() override { return inner_->getCashSafeSetting(); }
    bool raiseAfterSending = false;

private:
    std::shared_ptr<ShiftInteractor> inner_;
};

TEST_F(CashSafeQuestions, AReadThatRaisesEndsTheMoveAsAFailureAndItsNextTryReadsFirst) {
    ASSERT_TRUE(stack->signIn(QStringLiteral("shop-nyc")));
    auto reads = std::make_shared<RaisingShiftReads>(stack->interactor);
    auto area = std::make_shared<ShiftManagementCubit>(reads, nullptr, getIt().get<ShiftUnsureMoves>());
    await(area->getShift(QStringLiteral("shop-nyc")));
    const double balance = safeBalance();

    // Before the move: nothing leaves, the sheet is told.
    reads->raise = true;
    Answers before;
    Holders h{area, nullptr};
    await(moveSafe(h, 2'500, before.callback()));
    ASSERT_EQ(before.got.size(), 1u) << "answered, not left waiting";
    ASSERT_TRUE(before.got.front().has_value());
    EXPECT_TRUE(before.got.front()->contains(QStringLiteral("the shift service raised"))) << before.got.front()->toStdString();
    EXPECT_EQ(stack->requestsTo("PUT", kSafePath), 0);

    // After a lost reply of a move the back office saved.
    reads->raise = false;
    reads->raiseAfterSending = true;
    demo->fault({{"method", "PUT"}, {"path", kSafePath}, {"status", 500}, {"times", 1}});
    Answers lost;
    await(moveSafe(h, 2'500, lost.callback()));
    ASSERT_EQ(lost.got.size(), 1u) << "answered, not left waiting";
    ASSERT_TRUE(lost.got.front().has_value());
    EXPECT_TRUE(lost.got.front()->contains(QStringLiteral("the shift service raised"))) << lost.got.front()->toStdString();
    EXPECT_EQ(stack->requestsTo("PUT", kSafePath), 1);

    // The next tap reads the shift, finds the move saved and sends nothing.
    reads->raise = false;
    reads->raiseAfterSending = false;
    Answers next;
    await(moveSafe(h, 2'500, next.callback()));
    ASSERT_EQ(next.got.size(), 1u);
    EXPECT_EQ(next.got.front(), std::nullopt);
    EXPECT_EQ(stack->requestsTo("PUT", kSafePath), 1);
    EXPECT_EQ(safeBalance(), balance + 2'500);
    ASSERT_TRUE(waitUntil([&] { return area->state().status != ShiftMgmStatus::loading; }, 8000));
}

}  // namespace
