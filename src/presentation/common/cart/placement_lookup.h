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

    // Whether `c` may be this placement: made once it had left, and placed by no other cart of
    // this terminal. An order made before it left or held by another cart is another sale's.
    static bool mayBeThisSale(const PlacedCandidate& c) { return c.madeAfterSent && !c.heldElsewhere; }

    // The order that can only be this placement: the one candidate that may be it. Nothing when
    // none may be, nor when several would fit (another sale of the same lines made meanwhile).
    std::optional<QString> placedId() const {
        const PlacedCandidate* only = nullptr;
        for (const PlacedCandidate& c : candidates) {
            if (!mayBeThisSale(c)) continue;
            if (only) return std::nullopt;
            only = &c;
        }
        if (!only) return std::nullopt;
        return only->orderId;
    }
    // The history shows nothing like it: it was not placed. Look-alikes that cannot be it are
    // still shown to the cashier, who tells whether one of them is this sale after all (the
    // two clocks may differ).
    bool notPlaced() const { return candidates.empty(); }

    bool operator==(const PlacementLookup&) const = default;
};

}  // namespace pos
