#pragma once
// The questions put to the cashier when the back office did not confirm a placement (the
// orders found are in the cart's `unconfirmed`): one order that may be the sale is offered as it
// ("Is it this sale?" with its number, time and lines); otherwise, or after "It is another
// sale", every order found is listed, another cart's marked, with "Place as a new order" and
// "Not now". Every cart that places orders asks these.
#include "presentation/common/cart/placement_lookup.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

namespace pos {

struct PlacementAnswer {
    enum class Kind { thisSale, newOrder, notNow };
    Kind kind = Kind::notNow;
    QString orderId{};  // thisSale: the order the cashier took as the sale
};

// Asks about `found`; an `asker` that is gone between two questions ends them with "Not now".
QCoro::Task<PlacementAnswer> askAboutUnconfirmedPlacement(std::vector<PlacedCandidate> found, QPointer<QObject> asker);

// One order the back office could not tell apart from the sale: "#number at time: lines", marked
// when another cart holds it.
QString placementCandidateText(const PlacedCandidate& order);

}  // namespace pos
