#pragma once
// The follow-ups of a card payment that both payment holders run on their transaction: the
// signature (with the tip chosen on it) and the authorisation check.
//
// A signature that changes the payment's tip moves money: once its reply does not tell (lost,
// cut, unreadable, a 5xx, a time-out once it may have arrived) the payment's tip is read back
// from its order before anything is shown. The new tip there is done; the tip as it was is not
// done ("error": it may be signed again); anything else, or an order that cannot be read, is
// "signature_state_unknown", and the holder keeps the signature as unsure: its next signing
// reads first and sends nothing until a read tells. A signature that keeps the tip moves no
// money; its failure is told as it stands.
#include "common/core/unsure_move.h"
#include "presentation/common/payment/payment_events.h"

#include <QCoroTask>
#include <memory>

namespace pos {

class PaymentInteractor;

namespace PaymentFollowUps {

// How a failed signing call reaches the callback: as the reply's error code, or as the
// failure's own text.
enum class FailureAs { code, text };

// The signature of one payment: its order, its transaction, the tip it had before and the one
// chosen on the signature (minor units). Signing the payment with the same tip is the same move.
struct SignMove {
    QString orderId;
    QString transactionId;
    double tipBefore = 0;
    double newTip = 0;
    bool changesTip() const;
    bool operator==(const SignMove& other) const {
        return transactionId == other.transactionId && newTip == other.newTip;
    }
};

// Signs the move's transaction; "error" without a transaction or when the back end does not
// confirm. `unsure` is the holder's signature whose outcome is unknown.
QCoro::Task<> sign(std::shared_ptr<PaymentInteractor> interactor, UnsureMove<SignMove>& unsure, SignMove move, QString file,
                   PaymentCallback callback, FailureAs failureAs);
// Reads the transaction's authorisation; "transaction_not_found" without a transaction.
QCoro::Task<> check(std::shared_ptr<PaymentInteractor> interactor, QString transactionId, TransactionCallback callback);

}  // namespace PaymentFollowUps

}  // namespace pos
