#include "presentation/common/shift/shift_money_moves.h"

#include "common/core/async.h"
#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "common/utils/money_format.h"
#include "generated/s.h"
#include "presentation/common/shift/shift_interactor.h"

#include <cmath>

namespace pos {

namespace {

// Cents closer than this are one amount.
constexpr double kShiftFigureTolerance = 0.5;

bool sameShiftCents(double a, double b) { return std::abs(a - b) < kShiftFigureTolerance; }

QString shiftFigureLabel(ShiftFigure figure, const S& s) {
    switch (figure) {
    case ShiftFigure::cashCount: return s.cashCount();
    case ShiftFigure::cashSafeUsed: return s.cashSafeUsed();
    case ShiftFigure::managerWithdrawals: return s.managerWithdrawal();
    case ShiftFigure::purchasePayout: return s.purchasePayout();
    case ShiftFigure::allWithdrawals: return s.cashCountTotalWithdrawal();
    }
    return {};
}

// "The withdrawal may have been saved; check the shift summary (Manager Withdrawal: $12.50 →
// $25.00)": the figure before the move and as read after it, or that the shift could not be read.
QString unknownMoveNotice(const ShiftMoneyMove& move, std::optional<double> readAfter) {
    const S& s = S::current();
    const QString figures = readAfter ? ShiftMoneyMoves::figuresRead(move, *readAfter) : s.shiftFiguresUnread();
    switch (move.figure) {
    case ShiftFigure::cashCount: return s.cashCountMayBeSaved(figures);
    case ShiftFigure::cashSafeUsed: return s.cashSafeMoveMayBeSaved(figures);
    case ShiftFigure::purchasePayout: return s.payoutMayBeSaved(figures);
    case ShiftFigure::managerWithdrawals:
    case ShiftFigure::allWithdrawals: return s.withdrawalMayBeSaved(figures);
    }
    return figures;
}

}  // namespace

QString ShiftMoneyMoves::figuresRead(const ShiftMoneyMove& move, double readAfter) {
    const S& s = S::current();
    QString figures = shiftFigureLabel(move.figure, s) + QStringLiteral(": ");
    if (move.before && move.figure != ShiftFigure::cashCount) figures += formatCurrency(*move.before) + QStringLiteral(" → ");
    return figures + formatCurrency(readAfter);
}

QString ShiftMoneyMoves::describe(const ShiftMoneyMove& move) {
    const S& s = S::current();
    QString kind;
    switch (move.figure) {
    case ShiftFigure::cashCount: kind = s.cashCount(); break;
    // The request says which way the cash went (the figure's own direction is the back office's).
    case ShiftFigure::cashSafeUsed:
        kind = move.request.contains(QStringLiteral("\"withdraws\"")) ? s.cashSafeWithdrawal() : s.cashSafeDeposit();
        break;
    case ShiftFigure::managerWithdrawals: kind = s.managerWithdrawal(); break;
    case ShiftFigure::purchasePayout: kind = s.purchasePayout(); break;
    case ShiftFigure::allWithdrawals: kind = s.cashCountTotalWithdrawal(); break;
    }
    return s.shiftMoveOf(kind, formatCurrency(std::abs(move.amount)));
}

std::optional<double> ShiftMoneyMoves::figureOf(const ShiftModel& shift, ShiftFigure figure) {
    switch (figure) {
    case ShiftFigure::cashCount: return shift.cashCount;
    case ShiftFigure::cashSafeUsed: return shift.cashSafeUsed.value_or(0);
    case ShiftFigure::managerWithdrawals: return shift.managerWithdrawals;
    case ShiftFigure::purchasePayout: return shift.purchasePayout;
    case ShiftFigure::allWithdrawals: return shift.totalAmountWithdrawal;
    }
    return std::nullopt;
}

MoveSeen ShiftMoneyMoves::seenIn(const ShiftModel& shift, const ShiftMoneyMove& move) {
    const std::optional<double> now = figureOf(shift, move.figure);
    if (move.figure == ShiftFigure::cashCount)
        return now && sameShiftCents(*now, move.amount) ? MoveSeen::done : MoveSeen::notDone;
    return seenByChange(move.before, now, move.amount, kShiftFigureTolerance);
}

const QString& ShiftMoneyMoveBook::notSavedCode() {
    static const QString code = QStringLiteral("shift_move_not_saved");
    return code;
}

const QString& ShiftMoneyMoveBook::unknownCode() {
    static const QString code = QStringLiteral("shift_move_unknown");
    return code;
}

std::optional<QString> ShiftMoneyMoveBook::noticeOf(const QString& answer) const {
    if (answer == unknownCode()) return unknownNotice_;
    if (answer == notSavedCode()) return S::current().cashMoveNotSaved();
    return std::nullopt;
}

std::optional<ShiftMoveQuestion> ShiftMoneyMoveBook::questionOf(const QString& answer) const {
    if (answer != unknownCode()) return std::nullopt;
    return question_;
}

void ShiftMoneyMoveBook::decide(const ShiftMoveQuestion& question, ShiftMoveDecision decision) {
    UnsureMove<ShiftMoneyMove>& unsure = kept_->of(question.move.shopId, question.move.figure);
    if (!unsure.move || !(*unsure.move == question.move)) return;
    unsure.move.reset();
    if (question_ && question_->move == question.move) question_.reset();
    logger().i(QStringLiteral("Shift: the manager took a money move the shift could not tell apart (%1) as %2")
                   .arg(ShiftMoneyMoves::figuresRead(question.move, question.readAfter),
                        decision == ShiftMoveDecision::saved ? QStringLiteral("saved") : QStringLiteral("not saved")));
}

QCoro::Task<MoveSeen> ShiftMoneyMoveBook::sendMove(QCoro::Task<BaseResponse<bool>> call, ShiftMoveDoneWhen doneWhen,
                                                   std::shared_ptr<std::exception_ptr> refusal) {
    auto [reply, failure] = co_await attempt(std::move(call));
    if (failure) {
        if (sentOutcomeUnknown(failure)) co_return MoveSeen::unknown;
        *refusal = failure;
        co_return MoveSeen::refused;
    }
    bool done = reply->isSuccess;
    if (doneWhen == ShiftMoveDoneWhen::dataTrue) done = reply->data.value_or(false);
    if (doneWhen == ShiftMoveDoneWhen::successAndDataNotFalse) done = reply->isSuccess && reply->data.value_or(true);
    co_return done ? MoveSeen::done : MoveSeen::refused;
}

QCoro::Task<std::optional<ShiftModel>> ShiftMoneyMoveBook::readShift(QString shopId) {
    if (shopId.isEmpty()) co_return std::nullopt;
    auto [reply, failure] = co_await attempt(interactor_->getShiftV2(shopId));
    if (failure) {
        logger().w(QStringLiteral("Shift: reading the shift of %1 failed: %2").arg(shopId, describeException(failure)));
        co_return std::nullopt;
    }
    if (!reply->data) co_return std::nullopt;
    co_return std::move(reply->data);
}

QCoro::Task<ShiftMoneyMove> ShiftMoneyMoveBook::prepare(ShiftFigure figure, double amount, QString shopId, QString request,
                                                        std::optional<ShiftModel> held) {
    ShiftMoneyMove move{figure, amount, shopId, std::move(request), std::nullopt};
    // A count sets its value: what it replaces does not tell anything.
    if (figure == ShiftFigure::cashCount) co_return move;
    const std::optional<ShiftModel> now = co_await readShift(shopId);
    if (now) {
        move.before = ShiftMoneyMoves::figureOf(*now, figure);
    } else if (held) {
        move.before = ShiftMoneyMoves::figureOf(*held, figure);
    }
    co_return move;
}

QCoro::Task<MoveSeen> ShiftMoneyMoveBook::readBack(ShiftMoneyMove move) {
    lastRead_.reset();
    const std::optional<ShiftModel> shift = co_await readShift(move.shopId);
    if (!shift) {
        unknownNotice_ = unknownMoveNotice(move, std::nullopt);
        co_return MoveSeen::unknown;
    }
    const MoveSeen seen = ShiftMoneyMoves::seenIn(*shift, move);
    lastRead_ = ShiftMoneyMoves::figureOf(*shift, move.figure);
    unknownNotice_ = unknownMoveNotice(move, lastRead_);
    logger().i(QStringLiteral("Shift: a money move whose reply did not tell was %1")
                   .arg(seen == MoveSeen::done      ? QStringLiteral("saved")
                        : seen == MoveSeen::notDone ? QStringLiteral("not saved")
                                                    : QStringLiteral("not told apart")));
    co_return seen;
}

const QString& BatchCloseBook::notClosedCode() {
    static const QString code = QStringLiteral("batch_close_not_done");
    return code;
}

const QString& BatchCloseBook::unknownCode() {
    static const QString code = QStringLiteral("batch_close_unknown");
    return code;
}

std::optional<QString> BatchCloseBook::noticeOf(const QString& answer) {
    if (answer == unknownCode()) return S::current().batchCloseMayBeDone();
    if (answer == notClosedCode()) return S::current().batchCloseNotDone();
    return std::nullopt;
}

QCoro::Task<std::optional<double>> BatchCloseBook::readOpenTotal(std::optional<QString> terminal) {
    auto [reply, failure] = co_await attempt(interactor_->getCloseBatchData(std::move(terminal)));
    if (failure) {
        logger().w(QStringLiteral("Shift: reading the open card batch failed: %1").arg(describeException(failure)));
        co_return std::nullopt;
    }
    if (!reply->isSuccess || !reply->data) co_return std::nullopt;
    const std::optional<double> total = reply->data->transactionTotalAmount;
    co_return total;
}

QCoro::Task<MoveSeen> BatchCloseBook::readBack(BatchCloseMove move) {
    const std::optional<double> now = co_await readOpenTotal(move.terminal);
    // An empty open batch is closed, whatever it held before; one that still holds a total is
    // not closed when it is the total from before.
    MoveSeen seen = MoveSeen::unknown;
    if (now && sameShiftCents(*now, 0)) {
        seen = MoveSeen::done;
    } else if (now && move.before && sameShiftCents(*now, *move.before)) {
        seen = MoveSeen::notDone;
    }
    logger().i(QStringLiteral("Shift: a batch close whose reply did not tell was %1").arg(readBackText(seen)));
    co_return seen;
}

QCoro::Task<std::optional<QString>> BatchCloseBook::close(BatchCloseRequest request, QString (*refusalText)(std::exception_ptr)) {
    BatchCloseMove move;
    move.terminal = request.deviceSerialNumber;
    move.before = co_await readOpenTotal(request.deviceSerialNumber);
    auto refusal = std::make_shared<std::exception_ptr>();
    auto send = [this, request, refusal](const BatchCloseMove&) -> QCoro::Task<MoveSeen> {
        auto [reply, failure] = co_await attempt(interactor_->batchClose(request));
        if (failure) {
            if (sentOutcomeUnknown(failure)) co_return MoveSeen::unknown;
            *refusal = failure;
            co_return MoveSeen::refused;
        }
        co_return reply->data.value_or(false) ? MoveSeen::done : MoveSeen::refused;
    };
    auto read = [this](const BatchCloseMove& m) { return readBack(m); };
    const MoveOutcome outcome = co_await settleMove(unsure_, std::move(move), send, read);
    switch (outcome) {
    case MoveOutcome::done: co_return std::nullopt;
    case MoveOutcome::notDone: co_return notClosedCode();
    case MoveOutcome::unknown: co_return unknownCode();
    case MoveOutcome::refused: break;
    }
    if (!*refusal) co_return QStringLiteral("error");
    const QString text = refusalText(*refusal);
    co_return text.isEmpty() ? QStringLiteral("error") : text;
}

}  // namespace pos
