#pragma once
// The one source of "now" for the system's own logic, so tests can fix time
// (a shift across midnight, a 30-day cache boundary) without waiting.
#include "common/core/date_time.h"

#include <chrono>
#include <functional>
#include <memory>

namespace pos {

// A single-shot wait measured on a clock (a debounce window, a pause before a search). The
// system clock's runs on the event loop's timers; a test clock may run its own, fired as the test
// moves its time.
class ClockWait {
public:
    virtual ~ClockWait() = default;
    // (Re)starts the wait: `fire` runs once the delay has passed, unless started again or stopped.
    virtual void start(std::chrono::milliseconds delay) = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;  // local time
    qint64 nowMs() const { return now().msecsSinceEpoch(); }
    // A wait on this clock that calls `fire` when it ends (default: an event-loop timer).
    virtual std::unique_ptr<ClockWait> makeWait(std::function<void()> fire) const;
};

class SystemClock final : public Clock {
public:
    DateTime now() const override;
};

// Process-wide clock; tests install a fake and restore it with resetClock().
const Clock& appClock();
void setClock(std::shared_ptr<Clock> clock);
void resetClock();

}  // namespace pos
