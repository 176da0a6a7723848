#include "presentation/common/payment/payment_lookup.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/models/order/order_ext.h"
#include "presentation/common/payment/payment_interactor.h"

#include <algorithm>
#include <optional>

namespace pos::PaymentLookup {

QCoro::Task<Found> check(std::shared_ptr<PaymentInteractor> interactor, Sent sent) {
    Found found;
    std::optional<Order> order;
    try {
        const auto reply = co_await interactor->getOrder(sent.orderId);
        order = reply.data;
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("reading order %1 after a payment whose outcome is unknown failed").arg(sent.orderId),
                         std::current_exception());
    }
    if (!order) co_return found;
    for (const auto& t : order->orderTransactions)
        if (t.id) found.seenTransactions.push_back(*t.id);
    const auto& known = sent.knownTransactions;
    bool pending = false;
    for (const auto& t : order->orderTransactions) {
        if (!t.id || std::find(known.begin(), known.end(), *t.id) != known.end()) continue;
        if (t.status == OrderTransactionStatus::succeeded) {
            found.check = Check::taken;
            found.transactionId = *t.id;
            co_return found;
        }
        if (t.status == OrderTransactionStatus::draft && !pending) {
            pending = true;
            found.transactionId = *t.id;
        }
    }
    if (pending) {
        found.check = Check::pending;
        co_return found;
    }
    // No new transaction, and nothing less is owed: it was not taken.
    found.check = OrderExt::unpaidAmount(*order) + 0.5 < sent.unpaidBefore ? Check::taken : Check::notTaken;
    logger(lcUi()).i(QStringLiteral("the payment of order %1 whose reply was lost was %2")
                         .arg(sent.orderId, found.check == Check::taken ? QStringLiteral("taken") : QStringLiteral("not taken")));
    co_return found;
}

MoveSeen seenOf(const Found& found, bool online) {
    switch (found.check) {
    case Check::taken: return MoveSeen::done;
    case Check::pending: return online ? MoveSeen::done : MoveSeen::unknown;
    case Check::notTaken: return MoveSeen::notDone;
    case Check::unknown: break;
    }
    return MoveSeen::unknown;
}

}  // namespace pos::PaymentLookup
