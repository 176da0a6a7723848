#pragma once
// What the order history shows after a placement whose reply was lost: the orders that may be
// what it made. Only an order that can be told apart from every other sale is taken as placed;
// anything else is the cashier's to decide.
#include "common/core/date_time.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pos {

// An order of the history with the lines of the lost placement, made around the time it left.
struct PlacedCandidate {
    QString orderId{};
    std::optional<qint64> number{};  // the order's number as the cashier knows it
    std::optional<DateTime> createdAt{};
    QStringList lines{};           // "2 × Cà phê", in the order's order
    bool madeAfterSent = false;    // made once the placement had left (on the back office's clock)
    bool heldElsewhere = false;    // an order another cart of this terminal placed

    bool operator==(const PlacedCandidate&) const = default;
};

struct PlacementLookup {
    std::vector<PlacedCandidate> candidates;  // newest first

    // The order that can only be this placement: the one candidate, made after it left, that no
    // other cart holds. Nothing otherwise, also when several orders would fit.
    std::optional<QString> placedId() const {
        if (candidates.size() != 1) return std::nullopt;
        const PlacedCandidate& only = candidates.front();
        if (!only.madeAfterSent || only.heldElsewhere) return std::nullopt;
        return only.orderId;
    }
    // The history shows nothing like it: it was not placed.
    bool notPlaced() const { return candidates.empty(); }

    bool operator==(const PlacementLookup&) const = default;
};

}  // namespace pos
