#pragma once
// The follow-ups of a card payment that both payment holders run on their transaction: the
// signature (with the tip chosen on it) and the authorisation check.
#include "presentation/common/payment/payment_events.h"

#include <QCoroTask>
#include <memory>

namespace pos {

class PaymentInteractor;

namespace PaymentFollowUps {

// How a failed signing call reaches the callback: as the reply's error code, or as the
// failure's own text.
enum class FailureAs { code, text };

// Signs `transactionId`; "error" without a transaction or when the back end does not confirm.
QCoro::Task<> sign(std::shared_ptr<PaymentInteractor> interactor, QString transactionId, QString file, qint64 newTip,
                   PaymentCallback callback, FailureAs failureAs);
// Reads the transaction's authorisation; "transaction_not_found" without a transaction.
QCoro::Task<> check(std::shared_ptr<PaymentInteractor> interactor, QString transactionId, TransactionCallback callback);

}  // namespace PaymentFollowUps

}  // namespace pos
