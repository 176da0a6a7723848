#include "presentation/common/cart/sale_placements.h"

#include "common/core/async.h"
#include "common/core/clock.h"
#include "common/core/json.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "presentation/common/cart/cart_error.h"

#include <algorithm>

namespace pos {

PlaceOrderRes placedOrderFound(const QString& orderId) {
    PlaceOrderRes found;
    found.result = true;
    found.orderId = orderId;
    return found;
}

SalePlacements::SalePlacements(Send send, Lookup lookup, QString what)
    : send_(std::move(send)), lookup_(std::move(lookup)), what_(std::move(what)) {}

bool SalePlacements::unresolved(const QString& key) const {
    const auto it = unsure_.find(key);
    return it != unsure_.end() && it->second.holds();
}

QCoro::Task<PlacementTry> SalePlacements::place(QString key, std::function<PlaceOrderRequest()> request,
                                                std::function<bool()> gone) {
    Seen seen;
    auto send = [this, &request, &gone, &seen](PlacementMove& m) { return sendOnce(m, request, gone, seen); };
    auto read = [this, &seen](const PlacementMove& m) { return readBack(m, seen); };
    PlacementMove move{key};
    const MoveOutcome outcome = co_await settleMove(unsure_[key], std::move(move), send, read);
    PlacementTry result;
    result.outcome = outcome;
    result.request = seen.request;
    result.gone = seen.gone || (gone && gone());
    switch (outcome) {
    case MoveOutcome::done:
        result.afterCheck = !seen.reply;
        result.order = seen.reply ? *seen.reply : placedOrderFound(seen.placedId.value_or(QString()));
        placed(key, result.order->orderId);
        break;
    case MoveOutcome::refused: result.refusal = seen.refusal; break;
    case MoveOutcome::notDone: break;
    case MoveOutcome::unknown:
        result.lookupFailed = seen.lookupFailed;
        result.candidates = seen.candidates;
        break;
    }
    co_return result;
}

QCoro::Task<MoveSeen> SalePlacements::sendOnce(PlacementMove& move, const std::function<PlaceOrderRequest()>& request,
                                               const std::function<bool()>& gone, Seen& seen) {
    if (gone && gone()) {
        seen.gone = true;
        co_return MoveSeen::refused;
    }
    // The move is what left, and when: a read after a lost reply looks for it from then.
    move.request = request();
    move.sentAt = appClock().now();
    seen.request = move.request;
    auto [reply, failure] = co_await attempt(send_(move.request));
    if (gone && gone()) {
        seen.gone = true;
        co_return MoveSeen::refused;
    }
    if (!failure && (!reply->data || !reply->data->orderId || reply->data->orderId->isEmpty())) {
        // Placed, says the reply, without the new order's id: what became of it is unknown.
        const std::string text = QStringLiteral("the placed %1's reply has no order id").arg(what_).toStdString();
        failure = std::make_exception_ptr(json::ReadError(text));
    }
    if (!failure) {
        seen.reply = *reply->data;
        co_return MoveSeen::done;
    }
    logger(lcUi()).e(QStringLiteral("placing the %1 failed").arg(what_), failure);
    // It may have been placed: the back office is asked before the cashier sees anything, and
    // until it has answered the sale is not placed again.
    if (CartFailure::outcomeUnknown(failure)) co_return MoveSeen::unknown;
    seen.refusal = failure;
    co_return MoveSeen::refused;
}

QCoro::Task<MoveSeen> SalePlacements::readBack(PlacementMove move, Seen& seen) {
    seen.request = move.request;
    seen.placedId.reset();
    seen.lookupFailed = false;
    seen.candidates.clear();
    const std::vector<QString> known = placedIds_;
    auto [found, failure] = co_await attempt(lookup_(move.request, move.sentAt, known));
    if (failure) {
        logger(lcUi()).e(QStringLiteral("looking up the %1 whose placement is unknown failed").arg(what_), failure);
        seen.lookupFailed = true;
        co_return MoveSeen::unknown;
    }
    PlacementLookup lookup = std::move(*found);
    if (const auto others = otherSales_.find(move.key); others != otherSales_.end()) {
        std::erase_if(lookup.candidates, [&](const PlacedCandidate& c) { return others->second.contains(c.orderId); });
    }
    // An order that cannot be told apart from another sale's is not taken: the cashier decides.
    seen.placedId = lookup.placedId();
    const bool notPlaced = lookup.notPlaced();
    if (!seen.placedId) seen.candidates = lookup.candidates;
    logger(lcUi()).i(seen.placedId ? QStringLiteral("the %1 whose reply was lost was placed as %2").arg(what_, *seen.placedId)
                     : notPlaced   ? QStringLiteral("the %1 whose reply was lost was not placed").arg(what_)
                                   : QStringLiteral("the back office shows %1 orders like the %2 whose reply was lost")
                                       .arg(seen.candidates.size())
                                       .arg(what_));
    co_return seen.placedId ? MoveSeen::done : notPlaced ? MoveSeen::notDone : MoveSeen::unknown;
}

std::optional<PlaceOrderRequest> SalePlacements::take(const QString& key, const QString& orderId,
                                                      const std::vector<PlacedCandidate>& shown) {
    const auto it = unsure_.find(key);
    if (it == unsure_.end() || !it->second.holds()) return std::nullopt;
    // An order another cart holds is never this sale.
    const bool offered = std::any_of(shown.begin(), shown.end(), [&](const PlacedCandidate& c) {
        return c.orderId == orderId && !c.heldElsewhere;
    });
    if (!offered) return std::nullopt;
    const PlaceOrderRequest request = it->second.move->request;
    placed(key, orderId);
    return request;
}

void SalePlacements::otherSales(const QString& key, const std::vector<PlacedCandidate>& shown) {
    auto& others = otherSales_[key];
    for (const PlacedCandidate& c : shown) others.insert(c.orderId);
}

void SalePlacements::placed(const QString& key, const std::optional<QString>& orderId) {
    unsure_[key].move.reset();
    otherSales_.erase(key);
    if (orderId) placedIds_.push_back(*orderId);
}

}  // namespace pos
