#pragma once
// Fires at chosen minutes of every hour, at second 0 of the local clock: a timer to the next
// whole minute, which checks the minute it lands on. "Now" comes from the given clock (the
// application clock by default), so tests can stand at 10:15 without waiting for it.
#include "common/core/date_time.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <set>

namespace pos {

class MinuteSchedule : public QObject {
    Q_OBJECT
public:
    using Now = std::function<DateTime()>;

    MinuteSchedule(std::set<int> minutes, std::function<void()> onTime, Now now = {}, QObject* parent = nullptr);

    // Starts the timer (once; later calls do nothing).
    void start();
    bool isRunning() const { return timer_.isActive(); }

    // Looks at the clock now: fires when the nearest whole minute is one of the minutes and has
    // not fired yet. The timer calls it; tests call it with the clock set.
    void checkNow();

    // Milliseconds from `at` to the next whole minute (60000 at a whole minute).
    static qint64 msToNextMinute(const DateTime& at);

private:
    void arm();
    std::set<int> minutes_;
    std::function<void()> onTime_;
    Now now_;
    QTimer timer_;
    std::optional<qint64> lastFired_;  // minutes since the epoch of the last firing
};

}  // namespace pos
