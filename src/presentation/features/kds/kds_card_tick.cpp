#include "presentation/features/kds/kds_card_tick.h"

#include "common/utils/date_time_utils.h"

#include <utility>

namespace pos {

bool KdsHoldExpiry::reached(const std::optional<DateTime>& holdTime, const DateTime& now) {
    const qint64 previous = std::exchange(lastSeen_, now.epochMicros());
    if (!holdTime) return false;
    const qint64 at = holdTime->epochMicros();
    if (previous >= at || now.epochMicros() < at || fired_ == at) return false;
    fired_ = at;
    return true;
}

KdsCardFace cardFaceAt(const KdsOrder& order, const KdsTransitionTimeSetting& times, const DateTime& now,
                       const QString& languageCode, KdsHoldExpiry& hold) {
    KdsCardFace face;
    face.reloadDue = hold.reached(order.holdOrderTime, now);
    face.style = KdsOrderX::checkOrderType(order, times, now);
    face.waiting = order.createdAt ? DateTimeUtils::timeAgo(*order.createdAt, now, languageCode, false) : QStringLiteral("...");
    return face;
}

}  // namespace pos
