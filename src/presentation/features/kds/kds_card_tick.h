#pragma once
// What one tick of the shared clock does for one order card: its colour against the transition
// times, its waiting text, and whether its hold time has just been reached (the lists reload
// then). Ticks may come late, or jump after the machine resumed: the hold check compares times,
// so the first tick at or past the hold time fires, and a hold time fires only once. A hold time
// that had already passed when the card began watching never fires: the list the card came
// from was loaded after it.
#include "data/remote/kds/kds_order.h"

#include <QString>
#include <optional>

namespace pos {

class KdsHoldExpiry {
public:
    // Watching from `since` (the card's creation).
    explicit KdsHoldExpiry(const DateTime& since) : lastSeen_(since.epochMicros()) {}
    // True when `holdTime` lies after the previous tick (or the start) and `now` reaches or
    // passes it, once per hold time; false without one. A new hold time may fire again.
    bool reached(const std::optional<DateTime>& holdTime, const DateTime& now);

private:
    qint64 lastSeen_;              // µs since the epoch of the previous tick
    std::optional<qint64> fired_;  // the hold time that already fired
};

struct KdsCardFace {
    KdsOrderTypeStyle style = KdsOrderTypeStyle::normal;
    QString waiting;  // relative waiting time; "..." without a creation time
    bool reloadDue = false;
    bool operator==(const KdsCardFace&) const = default;
};

// The card's face at `now` in the language `languageCode` ("en", "es", "vi").
KdsCardFace cardFaceAt(const KdsOrder& order, const KdsTransitionTimeSetting& times, const DateTime& now,
                       const QString& languageCode, KdsHoldExpiry& hold);

}  // namespace pos
