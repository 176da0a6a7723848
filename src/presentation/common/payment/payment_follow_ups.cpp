#include "presentation/common/payment/payment_follow_ups.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "presentation/common/payment/payment_failure.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/payment/payment_state.h"

namespace pos::PaymentFollowUps {

QCoro::Task<> sign(std::shared_ptr<PaymentInteractor> interactor, QString transactionId, QString file, qint64 newTip,
                   PaymentCallback callback, FailureAs failureAs) {
    const auto answer = [&callback](std::optional<QString> error) {
        if (callback) callback(std::move(error));
    };
    if (transactionId.isEmpty()) co_return answer(QStringLiteral("error"));
    try {
        const SignTransactionRequest request{file, double(newTip)};
        const auto reply = co_await interactor->signTransaction(transactionId, request);
        answer(reply.data.value_or(false) ? std::nullopt : std::optional(QStringLiteral("error")));
    } catch (...) {
        const auto failure = std::current_exception();
        logger(lcUi()).e(QStringLiteral("signing transaction %1 failed").arg(transactionId), failure);
        answer(failureAs == FailureAs::code ? PaymentFailure::reported(failure) : PaymentFailure::text(failure));
    }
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
