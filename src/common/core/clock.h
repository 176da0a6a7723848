#pragma once
// The one source of "now" for the system's own logic, so tests can fix time
// (a shift across midnight, a 30-day cache boundary) without waiting.
#include "common/core/date_time.h"

#include <memory>

namespace pos {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;  // local time
    qint64 nowMs() const { return now().msecsSinceEpoch(); }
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
