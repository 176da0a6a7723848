#pragma once
// The kitchen display's one clock: a single one-second timer whose ticks give every listener
// (the order cards, the header clock) the same current time in UTC, read from appClock().
// Listeners compare times rather than count ticks: ticks may come late when the loop is busy.
//
// Stopped until startTimer(); dispose() stops it and ends every listening, and until the next
// startTimer() a new listener hears nothing. A listener hears the ticks after it subscribed.
#include "common/core/date_time.h"
#include "common/core/state_holder.h"

#include <QObject>
#include <functional>
#include <memory>

class QTimer;

namespace pos {

class TimeService final : public QObject {
public:
    TimeService();
    ~TimeService() override;

    // The one the kitchen screens share.
    static TimeService& instance();

    void ensureInitialized();
    // (Re)starts the timer; listeners stay.
    void startTimer();
    void dispose();

    // Every tick's time, from the next tick on; an empty subscription while stopped.
    Subscription listenCurrentTime(std::function<void(const DateTime&)> listener);
    bool isRunning() const;
    size_t listenerCount() const;

    // What a timer tick does (tests call it after moving the clock).
    void tick();

private:
    std::shared_ptr<StateStream<DateTime>> controller_;  // shared: a listener may dispose during a tick
    std::unique_ptr<QTimer> timer_;
};

}  // namespace pos
