#include "common/core/clock.h"

#include <QDateTime>
#include <QTimer>

namespace pos {

namespace {
class EventLoopClockWait final : public ClockWait {
public:
    explicit EventLoopClockWait(std::function<void()> fire) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [fire = std::move(fire)] { fire(); });
    }
    void start(std::chrono::milliseconds delay) override { timer_.start(delay); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};
}  // namespace

std::unique_ptr<ClockWait> Clock::makeWait(std::function<void()> fire) const { return std::make_unique<EventLoopClockWait>(std::move(fire)); }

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
