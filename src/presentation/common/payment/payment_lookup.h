#pragma once
// After a payment call whose outcome is unknown (its reply lost, cut, unreadable, or a 5xx once
// it was sent): the order read back from the back office tells whether the payment was taken,
// is still pending at its terminal or page, or was not taken. The whole-order payment and the
// split payment's shares both look up this way before anything is shown or sent again.
#include "common/core/unsure_move.h"

#include <QCoroTask>
#include <QString>
#include <memory>
#include <vector>

namespace pos {

class PaymentInteractor;

namespace PaymentLookup {

// What was known of the order when the payment was sent.
struct Sent {
    QString orderId;
    std::vector<QString> knownTransactions;  // the order's transactions before it left
    double unpaidBefore = 0;                 // what was still owed (cents)
};

enum class Check { taken, pending, notTaken, unknown };

struct Found {
    Check check = Check::unknown;
    QString transactionId;                  // the new transaction, when one was found
    std::vector<QString> seenTransactions;  // every transaction of the order read back
};

// Reads the order back: a new succeeded transaction (or less owed than before) is taken, a new
// draft one pending, none not taken; an order that cannot be read leaves it unknown. Never raises.
QCoro::Task<Found> check(std::shared_ptr<PaymentInteractor> interactor, Sent sent);

// What a read shows of the payment: taken is done, as is one pending at its terminal or page when
// the payment is online (its outcome arrives as for any online payment); not taken is not done;
// anything else cannot tell.
MoveSeen seenOf(const Found& found, bool online);

}  // namespace PaymentLookup
}  // namespace pos
