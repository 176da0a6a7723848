#include "common/core/clock.h"

#include <QDateTime>

namespace pos {

DateTime SystemClock::now() const { return DateTime::fromEpochMicros(QDateTime::currentMSecsSinceEpoch() * 1000, false); }

namespace {
std::shared_ptr<Clock>& clockSlot() {
    static std::shared_ptr<Clock> slot = std::make_shared<SystemClock>();
    return slot;
}
}  // namespace

const Clock& appClock() { return *clockSlot(); }
void setClock(std::shared_ptr<Clock> clock) { clockSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>(); }
void resetClock() { clockSlot() = std::make_shared<SystemClock>(); }

}  // namespace pos
