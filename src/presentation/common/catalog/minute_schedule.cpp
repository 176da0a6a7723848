#include "presentation/common/catalog/minute_schedule.h"

#include "common/core/clock.h"

namespace pos {

namespace {
constexpr qint64 kMinuteMs = 60000;
}

MinuteSchedule::MinuteSchedule(std::set<int> minutes, std::function<void()> onTime, Now now, QObject* parent)
    : QObject(parent), minutes_(std::move(minutes)), onTime_(std::move(onTime)), now_(std::move(now)) {
    if (!now_) now_ = [] { return appClock().now(); };
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        checkNow();
        arm();
    });
}

void MinuteSchedule::start() {
    if (timer_.isActive()) return;
    arm();
}

qint64 MinuteSchedule::msToNextMinute(const DateTime& at) {
    const qint64 ms = at.msecsSinceEpoch();
    qint64 into = ms % kMinuteMs;
    if (into < 0) into += kMinuteMs;
    return kMinuteMs - into;
}

void MinuteSchedule::arm() {
    const DateTime now = now_();
    qint64 wait = msToNextMinute(now);
    // A timer that fires a little early lands just before the minute it was meant for; that
    // minute has fired already, so aim at the one after it.
    const qint64 nearest = (now.msecsSinceEpoch() + kMinuteMs / 2) / kMinuteMs;
    if (lastFired_ && *lastFired_ >= nearest && wait < kMinuteMs / 2) wait += kMinuteMs;
    timer_.start(std::chrono::milliseconds(wait));
}

void MinuteSchedule::checkNow() {
    const DateTime now = now_();
    // Rounded to the nearest minute: a timer may wake a few milliseconds before or after it.
    const qint64 minuteIndex = (now.msecsSinceEpoch() + kMinuteMs / 2) / kMinuteMs;
    if (lastFired_ && *lastFired_ == minuteIndex) return;
    const qint64 offset = now.msecsSinceEpoch() - (now.msecsSinceEpoch() + kMinuteMs / 2) / kMinuteMs * kMinuteMs;
    if (offset > 2000 || offset < -2000) return;  // not at a whole minute
    const int minute = now.toLocal().toQDateTime().addMSecs(-offset).time().minute();
    if (!minutes_.count(minute)) return;
    lastFired_ = minuteIndex;
    if (onTime_) onTime_();
}

}  // namespace pos
