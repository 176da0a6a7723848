#pragma once
// The shift's money moves as the shift report tells them, for every holder that moves the
// shift's cash (the cashier's pay-out and cash count, the manager's cash safe, withdrawals and
// payouts). A move whose reply does not tell whether it was saved is settled by reading the
// shift report back: `ShiftMoneyMoveBook` keeps, per figure, the move still unsure and what the
// last read showed of it.
#include "common/core/unsure_move.h"
#include "common/network/base_response.h"
#include "data/repositories/shift/shift_management.h"
#include "data/repositories/payment/payment_request.h"

#include <QCoroTask>
#include <QString>
#include <array>
#include <exception>
#include <map>
#include <memory>
#include <optional>

namespace pos {

class ShiftInteractor;

// The figure of the shift report that a money move changes.
enum class ShiftFigure { cashCount, cashSafeUsed, managerWithdrawals, purchasePayout, allWithdrawals };

// One money move as the shift report tells it: the figure it changes and by how much (signed), or
// for the cash count the count it sets; the figure read just before it left, when it could be.
struct ShiftMoneyMove {
    ShiftFigure figure = ShiftFigure::cashCount;
    double amount = 0;
    QString shopId;
    QString request;  // the request as sent: a second tap of the same move sends the same
    std::optional<double> before;
    // The same move: the figure read before it does not count.
    bool operator==(const ShiftMoneyMove& o) const {
        return figure == o.figure && amount == o.amount && shopId == o.shopId && request == o.request;
    }
};

namespace ShiftMoneyMoves {
// The figure of a report (an absent cash count or cash-safe figure reads as none / 0).
std::optional<double> figureOf(const ShiftModel& shift, ShiftFigure figure);
// What a report read after the move shows of it: the count set, or the figure changed by exactly
// the move's amount since `before`, is done; unchanged is not done; anything else (no figure
// before, another change beside it) cannot tell.
MoveSeen seenIn(const ShiftModel& shift, const ShiftMoneyMove& move);
}  // namespace ShiftMoneyMoves

// What a reply of a money move that came whole shows as done.
enum class ShiftMoveDoneWhen { success, dataTrue, successAndDataNotFalse };

// The money moves still unsure, one per shop and figure. Its holders share it with whatever
// outlives them (the manager's area keeps one for the whole sign-in), so a move stays unsure when
// the screen that made it is closed and opened again.
class ShiftUnsureMoves {
public:
    UnsureMove<ShiftMoneyMove>& of(const QString& shopId, ShiftFigure figure) {
        return moves_[shopId].at(std::size_t(figure));
    }

private:
    std::map<QString, std::array<UnsureMove<ShiftMoneyMove>, 5>> moves_;
};

// A move whose read back could not tell it apart: the move (the figure before it left, when it was
// read) and the figure as the shift shows it now. `asked`: it is the move just tried (else an
// earlier one of the same figure, still unsure, kept the one just tried from leaving).
struct ShiftMoveQuestion {
    ShiftMoneyMove move;
    double readAfter = 0;
    bool asked = false;
};

// What the manager made of such a move: saved, or not saved (the next try sends).
enum class ShiftMoveDecision { saved, notSaved };

namespace ShiftMoneyMoves {
// "Cash Safe Deposit of $25.00": the kind of the move and its amount.
QString describe(const ShiftMoneyMove& move);
// "Cash safe used: $0.00 → -$25.00": the figure before the move and as read after it.
QString figuresRead(const ShiftMoneyMove& move, double readAfter);
}  // namespace ShiftMoneyMoves

class ShiftMoneyMoveBook {
public:
    // `kept`: where the unsure moves are kept (the book's own when none).
    explicit ShiftMoneyMoveBook(std::shared_ptr<ShiftInteractor> interactor, std::shared_ptr<ShiftUnsureMoves> kept = nullptr)
        : interactor_(std::move(interactor)), kept_(kept ? std::move(kept) : std::make_shared<ShiftUnsureMoves>()) {}

    // The codes a move whose reply did not tell is answered with.
    static const QString& notSavedCode();  // "shift_move_not_saved"
    static const QString& unknownCode();   // "shift_move_unknown"

    // The move of `figure` with the figure read just before it leaves (`held`'s, the report the
    // holder shows of the same shop, when the read fails).
    QCoro::Task<ShiftMoneyMove> prepare(ShiftFigure figure, double amount, QString shopId, QString request,
                                        std::optional<ShiftModel> held);
    // One try of `move`: `call()` sends its request. A failure that refused it is kept in `refusal`.
    // A move that ends unknown after a read that showed its figure leaves the question for the
    // manager (`question`).
    template <class Call>
    QCoro::Task<MoveOutcome> settle(ShiftMoneyMove move, Call call, ShiftMoveDoneWhen doneWhen,
                                    std::shared_ptr<std::exception_ptr> refusal) {
        auto send = [call, doneWhen, refusal](const ShiftMoneyMove&) { return sendMove(call(), doneWhen, refusal); };
        auto read = [this](const ShiftMoneyMove& m) { return readBack(m); };
        question_.reset();
        lastRead_.reset();
        UnsureMove<ShiftMoneyMove>& unsure = kept_->of(move.shopId, move.figure);
        const ShiftMoneyMove tried = move;
        const MoveOutcome outcome = co_await settleMove(unsure, std::move(move), send, read);
        if (outcome == MoveOutcome::unknown && unsure.move && lastRead_)
            question_ = ShiftMoveQuestion{*unsure.move, *lastRead_, *unsure.move == tried};
        co_return outcome;
    }
    // The message of one of those codes (for "shift_move_unknown" the last such move's, with the
    // figures the shift showed); none for any other answer.
    std::optional<QString> noticeOf(const QString& answer) const;
    // For "shift_move_unknown": the move the last read could not tell apart and what it showed;
    // none when the shift could not be read (the next try reads again) or for any other answer.
    std::optional<ShiftMoveQuestion> questionOf(const QString& answer) const;
    // The manager's word on that move: it is no longer unsure (unless another try of it has been
    // made since), and a later try of its figure is sent without reading it first.
    void decide(const ShiftMoveQuestion& question, ShiftMoveDecision decision);

private:
    static QCoro::Task<MoveSeen> sendMove(QCoro::Task<BaseResponse<bool>> call, ShiftMoveDoneWhen doneWhen,
                                          std::shared_ptr<std::exception_ptr> refusal);
    // The shop's report as the back office holds it now; none when it cannot be read.
    QCoro::Task<std::optional<ShiftModel>> readShift(QString shopId);
    QCoro::Task<MoveSeen> readBack(ShiftMoneyMove move);

    std::shared_ptr<ShiftInteractor> interactor_;
    std::shared_ptr<ShiftUnsureMoves> kept_;
    QString unknownNotice_;
    std::optional<double> lastRead_;  // the figure the last read back showed
    std::optional<ShiftMoveQuestion> question_;
};

// One card batch close: the terminal whose batch it closes, and the open batch's total read just
// before it left, when it could be. A second tap closes the same terminal's batch.
struct BatchCloseMove {
    std::optional<QString> terminal;
    std::optional<double> before;
    bool operator==(const BatchCloseMove& o) const { return terminal == o.terminal; }
};

// The card batch closes of one holder. A close whose reply does not tell is settled by reading the
// terminal's open batch back: empty is closed, the total from before is not, anything else cannot
// tell.
class BatchCloseBook {
public:
    explicit BatchCloseBook(std::shared_ptr<ShiftInteractor> interactor) : interactor_(std::move(interactor)) {}

    static const QString& notClosedCode();  // "batch_close_not_done"
    static const QString& unknownCode();    // "batch_close_unknown"
    // The message of one of those codes; none for any other answer.
    static std::optional<QString> noticeOf(const QString& answer);

    // Closes the batch of `request`: nothing when closed, else one of those codes, "error" for a
    // reply whose data is not true, or `refusalText` of a failure that refused it.
    QCoro::Task<std::optional<QString>> close(BatchCloseRequest request, QString (*refusalText)(std::exception_ptr));

private:
    // The total of the terminal's open batch; none when it cannot be read.
    QCoro::Task<std::optional<double>> readOpenTotal(std::optional<QString> terminal);
    QCoro::Task<MoveSeen> readBack(BatchCloseMove move);

    std::shared_ptr<ShiftInteractor> interactor_;
    UnsureMove<BatchCloseMove> unsure_;
};

}  // namespace pos
