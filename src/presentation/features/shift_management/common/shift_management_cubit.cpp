#include "presentation/features/shift_management/common/shift_management_cubit.h"

#include "common/core/async.h"
#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "common/network/http_client.h"
#include "common/utils/money_format.h"
#include "generated/s.h"
#include "presentation/common/shift/shift_interactor.h"
#include "presentation/common/shift/shift_cubit.h"
#include "presentation/mixins/error_handler_mixin.h"

#include <cmath>

namespace pos {

namespace {

const QString kShiftMgmError = QStringLiteral("error");
const QString kShiftMgmNotInShift = QStringLiteral("not_in_shift");

void answerShiftMgm(const ShiftMgmCallback& callback, std::optional<QString> error) {
    if (callback) callback(std::move(error));
}

// The shared error handler's answer, except that "not_in_shift" is answered too: the caller
// waits for one answer, and the shift interceptor has already asked for the shift's renewal.
void answerShiftMgmFailure(const ShiftMgmCallback& callback, std::exception_ptr failure) {
    if (replyErrorCode(failure) == kShiftMgmNotInShift) {
        answerShiftMgm(callback, kShiftMgmNotInShift);
        return;
    }
    bool answered = false;
    ErrorHandling handling;
    handling.callback = [&](const QString& text) {
        answered = true;
        answerShiftMgm(callback, text.isEmpty() ? kShiftMgmError : text);
    };
    ErrorHandlerMixin{}.handleError(failure, handling);
    if (!answered) answerShiftMgm(callback, kShiftMgmError);
}

// A withdrawal's failures are mapped here: the error body's code (any code, "not_in_shift"
// too), else the failure's own text; only failures that are not the HTTP client's are logged.
void answerWithdrawalFailure(const ShiftMgmCallback& callback, std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const net::HttpClientFailure&) {
        const QString text = failureCodeOrText(failure);
        answerShiftMgm(callback, text.isEmpty() ? kShiftMgmError : text);
        return;
    } catch (...) {}
    logger().e(QStringLiteral("Shift management: a manager withdrawal failed"), failure);
    const QString text = describeException(failure);
    answerShiftMgm(callback, text.isEmpty() ? kShiftMgmError : text);
}

QString requestText(const json::OJson& body) { return QString::fromStdString(body.dump()); }

// A move that raised on the way (reading the shift before or after it included) ends as a failure
// of its sheet: the failure's text, or "error".
void answerRaised(const ShiftMgmCallback& callback, std::exception_ptr raised) {
    logger().e(QStringLiteral("Shift management: a money move raised"), raised);
    const QString text = describeException(raised);
    answerShiftMgm(callback, text.isEmpty() ? kShiftMgmError : text);
}

}  // namespace

const QString ShiftManagementCubit::kMoveNotSaved = ShiftMoneyMoveBook::notSavedCode();
const QString ShiftManagementCubit::kMoveUnknown = ShiftMoneyMoveBook::unknownCode();

QString toString(ShiftMgmStatus v) {
    switch (v) {
    case ShiftMgmStatus::loading: return QStringLiteral("ShiftMgmStatus.loading");
    case ShiftMgmStatus::success: return QStringLiteral("ShiftMgmStatus.success");
    case ShiftMgmStatus::failure: return QStringLiteral("ShiftMgmStatus.failure");
    }
    return {};
}

ShiftManagementState ShiftManagementState::copyWith(const Patch& p) const {
    ShiftManagementState next = *this;
    if (p.shift) next.shift = p.shift;
    if (p.status) next.status = p.status;
    if (p.stockPrint) next.stockPrint = *p.stockPrint;
    if (p.cashSafeSetting) next.cashSafeSetting = p.cashSafeSetting;
    if (p.shopId) next.shopId = p.shopId;
    return next;
}

ShiftManagementCubit::ShiftManagementCubit(std::shared_ptr<ShiftInteractor> interactor,
                                           std::function<std::optional<QString>()> storedTerminal,
                                           std::shared_ptr<ShiftUnsureMoves> unsure)
    : Cubit(ShiftManagementState{}, QStringLiteral("ShiftManagementCubit")),
      interactor_(std::move(interactor)),
      storedTerminal_(std::move(storedTerminal)),
      moves_(interactor_, std::move(unsure)),
      batches_(interactor_) {}

std::shared_ptr<ShiftManagementCubit> ShiftManagementCubit::of(QObject* object) {
    auto* cubit = qobject_cast<ShiftManagementCubit*>(object);
    if (!cubit) return nullptr;
    return std::static_pointer_cast<ShiftManagementCubit>(cubit->weak_from_this().lock());
}

double ShiftManagementCubit::netCash() const { return state().shift ? state().shift->netCash : 0; }

bool ShiftManagementCubit::isActiveCashSafe() const {
    return state().cashSafeSetting ? state().cashSafeSetting->isActive : false;
}

QCoro::Task<> ShiftManagementCubit::getShift(QString shopId) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    const quint64 load = loads_.take();
    emitState(state().copyWith({.status = ShiftMgmStatus::loading}));
    auto [reply, failure] = co_await attempt(interactor_->getShiftV2(shopId));
    // A later load has started since: its answer decides, this one is dropped.
    if (isClosed() || !loads_.isLatest(load)) co_return;
    if (failure) {
        ErrorHandlerMixin{}.handleError(failure);
        emitState(state().copyWith({.status = ShiftMgmStatus::failure}));
        co_return;
    }
    // A reply without data keeps the shift held before (copyWith never clears it).
    std::vector<IngredientStockToPrint> rows =
        reply->data ? ShiftModelX::stockPrint(*reply->data) : std::vector<IngredientStockToPrint>{};
    emitState(state().copyWith({.shift = reply->data,
                                .status = ShiftMgmStatus::success,
                                .stockPrint = std::move(rows),
                                .cashSafeSetting = std::nullopt,
                                .shopId = shopId}));
}

QCoro::Task<> ShiftManagementCubit::getCashSafeSetting() {
    const auto keep = weak_from_this().lock();
    auto [reply, failure] = co_await attempt(interactor_->getCashSafeSetting());
    if (isClosed()) co_return;
    if (failure) {
        ErrorHandlerMixin{}.handleError(failure);
        co_return;
    }
    if (reply->isSuccess && reply->data) emitState(state().copyWith({.cashSafeSetting = reply->data}));
}

void ShiftManagementCubit::reloadInBackground(const QString& shopId) {
    if (isClosed()) return;
    spawn(getShift(shopId), QStringLiteral("ShiftManagementCubit.getShift"));
}

std::optional<QString> ShiftManagementCubit::noticeOf(const QString& answer) const { return moves_.noticeOf(answer); }

std::optional<ShiftMoveQuestion> ShiftManagementCubit::questionOf(const QString& answer) const {
    return moves_.questionOf(answer);
}

void ShiftManagementCubit::decide(const ShiftMoveQuestion& question, ShiftMoveDecision decision) {
    moves_.decide(question, decision);
    if (!question.move.shopId.isEmpty()) reloadInBackground(question.move.shopId);
}

QCoro::Task<ShiftMoneyMove> ShiftManagementCubit::prepareMove(ShiftFigure figure, double amount, QString shopId,
                                                              QString request) {
    std::optional<ShiftModel> held;
    if (state().shift && state().shopId == shopId) held = state().shift;
    co_return co_await moves_.prepare(figure, amount, std::move(shopId), std::move(request), std::move(held));
}

template <class Call>
QCoro::Task<> ShiftManagementCubit::runMove(ShiftMoneyMove move, Call call, MoveReply reply, ShiftMgmCallback callback) {
    auto refusal = std::make_shared<std::exception_ptr>();
    const ShiftMoveDoneWhen doneWhen = reply.doneByData ? ShiftMoveDoneWhen::dataTrue : ShiftMoveDoneWhen::success;
    const QString shopId = move.shopId;
    auto [settled, raised] = co_await attempt(moves_.settle(std::move(move), call, doneWhen, refusal));
    if (raised) {
        // The move stays unsure where it had left: its next try reads the shift first.
        answerRaised(callback, raised);
        co_return;
    }
    const MoveOutcome outcome = *settled;
    switch (outcome) {
    case MoveOutcome::done:
        // The callback runs first, while the state still holds the shift from before the move.
        answerShiftMgm(callback, std::nullopt);
        if (!shopId.isEmpty()) reloadInBackground(shopId);
        break;
    case MoveOutcome::notDone: answerShiftMgm(callback, kMoveNotSaved); break;
    case MoveOutcome::unknown:
        answerShiftMgm(callback, kMoveUnknown);
        if (!shopId.isEmpty()) reloadInBackground(shopId);
        break;
    case MoveOutcome::refused:
        if (*refusal) {
            reply.answerRefusal(callback, *refusal);
        } else {
            answerShiftMgm(callback, kShiftMgmError);
        }
        break;
    }
}

QCoro::Task<> ShiftManagementCubit::addCashCount(ShiftMgmCallback callback, ShiftAddCashCountRequest request) {
    const auto keep = weak_from_this().lock();
    auto [move, raised] = co_await attempt(
        prepareMove(ShiftFigure::cashCount, request.cashCount.value_or(0), request.shopId, requestText(request.toJson())));
    if (raised) {
        answerRaised(callback, raised);
        co_return;
    }
    auto call = [this, request] { return interactor_->addCashCount(request); };
    const MoveReply reply{false, &answerShiftMgmFailure};
    co_await runMove(std::move(*move), call, reply, std::move(callback));
}

QCoro::Task<> ShiftManagementCubit::addCashSafe(double amount, QString approvedById, ShiftMgmCallback callback, QString reason,
                                                CashSafeTransactionType direction, CashSafeType actionType) {
    const auto keep = weak_from_this().lock();
    CashSafeRequest request;
    request.type = direction;
    request.actionType = actionType;
    request.amount = amount;
    request.reason = std::move(reason);
    request.approvedById = std::move(approvedById);
    // The safe's figure of the shift: deposits add to it, withdrawals take from it.
    const double change = direction == CashSafeTransactionType::deposits ? amount : -amount;
    auto [move, raised] = co_await attempt(
        prepareMove(ShiftFigure::cashSafeUsed, change, state().shopId.value_or(QString()), requestText(request.toJson())));
    if (raised) {
        answerRaised(callback, raised);
        co_return;
    }
    auto call = [this, request] { return interactor_->addCashSafe(request); };
    const MoveReply reply{true, &answerShiftMgmFailure};
    co_await runMove(std::move(*move), call, reply, std::move(callback));
}

QCoro::Task<> ShiftManagementCubit::addManagerWithdrawal(ShiftMgmCallback callback, ShiftAddWithdrawalRequest request) {
    const auto keep = weak_from_this().lock();
    ShiftFigure figure = ShiftFigure::allWithdrawals;
    if (request.type == WithdrawalType::managerWithdrawal) figure = ShiftFigure::managerWithdrawals;
    if (request.type == WithdrawalType::purchasePayout) figure = ShiftFigure::purchasePayout;
    auto [move, raised] =
        co_await attempt(prepareMove(figure, request.amount.value_or(0), request.shopId, requestText(request.toJson())));
    if (raised) {
        answerRaised(callback, raised);
        co_return;
    }
    auto call = [this, request] { return interactor_->addManagerWithdrawal(request); };
    const MoveReply reply{false, &answerWithdrawalFailure};
    co_await runMove(std::move(*move), call, reply, std::move(callback));
}

QCoro::Task<> ShiftManagementCubit::batchClose(ShiftMgmCallback callback, std::optional<DistributionData> distribution,
                                               PaymentProviderMethod provider) {
    // The caller's loader waits for an answer: a provider this holder cannot close still gets one.
    if (provider != PaymentProviderMethod::finix) {
        answerShiftMgm(callback, kShiftMgmError);
        co_return;
    }
    const auto keep = weak_from_this().lock();
    const std::optional<QString> stored = storedTerminal_ ? storedTerminal_() : std::nullopt;
    BatchCloseRequest request = ShiftBatchClose::requestOf(distribution, stored);
    QCoro::Task<std::optional<QString>> closing =
        batches_.close(std::move(request), [](std::exception_ptr f) { return describeException(f); });
    const std::optional<QString> closed = co_await std::move(closing);
    answerShiftMgm(callback, closed);
}

}  // namespace pos
