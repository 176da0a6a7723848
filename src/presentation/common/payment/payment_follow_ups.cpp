#include "presentation/common/payment/payment_follow_ups.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "presentation/common/payment/payment_failure.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/payment/payment_state.h"

namespace pos::PaymentFollowUps {

namespace {

constexpr double kTipTolerance = 0.5;  // minor units

bool sameTip(double a, double b) { return a - b < kTipTolerance && b - a < kTipTolerance; }

// Sends the signature once and says what its reply showed: done, refused (what the screen is
// told kept in `refusal`), or unknown once a tip-changing signature may have arrived without its
// reply telling.
QCoro::Task<MoveSeen> sendSignature(std::shared_ptr<PaymentInteractor> interactor, SignMove move, QString file,
                                    FailureAs failureAs, QString& refusal) {
    std::exception_ptr failure;
    try {
        const SignTransactionRequest request{file, move.newTip};
        const BaseResponse<bool> reply = co_await interactor->signTransaction(move.transactionId, request);
        if (reply.data.value_or(false)) co_return MoveSeen::done;
        refusal = QStringLiteral("error");
        co_return MoveSeen::refused;
    } catch (...) {
        failure = std::current_exception();
    }
    logger(lcUi()).e(QStringLiteral("signing transaction %1 failed").arg(move.transactionId), failure);
    if (move.changesTip() && sentOutcomeUnknown(failure)) co_return MoveSeen::unknown;
    refusal = failureAs == FailureAs::code ? PaymentFailure::reported(failure) : PaymentFailure::text(failure);
    co_return MoveSeen::refused;
}

// The payment's tip read back from its order: the new tip is done, the one before not done,
// anything else (or a signature that keeps the tip, which the tip cannot tell) cannot tell.
QCoro::Task<MoveSeen> readSignature(std::shared_ptr<PaymentInteractor> interactor, SignMove move) {
    std::optional<double> tip;
    try {
        const BaseResponse<Order> reply = co_await interactor->getOrder(move.orderId);
        if (reply.data)
            for (const auto& t : reply.data->orderTransactions)
                if (t.id.value_or(QString()) == move.transactionId) tip = t.tip.value_or(0);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("reading order %1 after a signature whose reply did not tell failed").arg(move.orderId),
                         std::current_exception());
    }
    MoveSeen seen = MoveSeen::unknown;
    if (tip && move.changesTip()) {
        if (sameTip(*tip, move.newTip))
            seen = MoveSeen::done;
        else if (sameTip(*tip, move.tipBefore))
            seen = MoveSeen::notDone;
    }
    logger(lcUi()).i(QStringLiteral("the signature of transaction %1 read back: %2").arg(move.transactionId, readBackText(seen)));
    co_return seen;
}

}  // namespace

bool SignMove::changesTip() const { return !sameTip(tipBefore, newTip); }

QCoro::Task<> sign(std::shared_ptr<PaymentInteractor> interactor, UnsureMove<SignMove>& unsure, SignMove move, QString file,
                   PaymentCallback callback, FailureAs failureAs) {
    const auto answer = [&callback](std::optional<QString> error) {
        if (callback) callback(std::move(error));
    };
    if (move.transactionId.isEmpty()) co_return answer(QStringLiteral("error"));
    QString refusal;
    auto send = [&interactor, &file, failureAs, &refusal](const SignMove& m) {
        return sendSignature(interactor, m, file, failureAs, refusal);
    };
    auto read = [&interactor](const SignMove& m) { return readSignature(interactor, m); };
    const MoveOutcome outcome = co_await settleMove(unsure, std::move(move), send, read);
    switch (outcome) {
    case MoveOutcome::done: co_return answer(std::nullopt);
    case MoveOutcome::refused: co_return answer(refusal);
    case MoveOutcome::notDone: co_return answer(QStringLiteral("error"));
    case MoveOutcome::unknown: break;
    }
    answer(toString(PaymentErrorType::signature_state_unknown));
}

QCoro::Task<> check(std::shared_ptr<PaymentInteractor> interactor, QString transactionId, TransactionCallback callback) {
    const auto call = [&callback](std::optional<QString> error, std::optional<OrderTransaction> t) {
        if (callback) callback(std::move(error), std::move(t));
    };
    if (transactionId.isEmpty()) co_return call(toString(PaymentErrorType::transaction_not_found), std::nullopt);
    try {
        const auto reply = co_await interactor->checkFinixAuthorization(transactionId);
        if (!reply.data) co_return call(QStringLiteral("error"), std::nullopt);
        call(std::nullopt, reply.data);
    } catch (...) {
        const QString error = PaymentFailure::reported(std::current_exception());
        logger(lcUi()).e(QStringLiteral("checking transaction %1 failed: %2").arg(transactionId, error));
        call(error, std::nullopt);
    }
}

}  // namespace pos::PaymentFollowUps
