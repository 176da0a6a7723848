#include "ui_core/widgets/count_up_clock.h"

#include "common/core/clock.h"
#include "common/utils/date_time_utils.h"

namespace pos {

CountUpClock::CountUpClock(QObject* parent) : QObject(parent) {
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &CountUpClock::advance);
}

void CountUpClock::setStartTime(const QDateTime& start) {
    start_ = start;
    const qint64 nowMs = appClock().nowMs();
    const qint64 diffMs = start.isValid() ? std::llabs(start.toMSecsSinceEpoch() - nowMs) : 0;
    duration_ = std::chrono::milliseconds(diffMs);
    day_.clear();
    hour_.clear();
    minute_.clear();
    second_.clear();
    Q_EMIT startTimeChanged();
    Q_EMIT tick();
}

void CountUpClock::setRunning(bool running) {
    if (running == timer_.isActive()) return;
    if (running)
        timer_.start();
    else
        timer_.stop();
    Q_EMIT runningChanged();
}

void CountUpClock::advance() {
    duration_ += std::chrono::seconds(1);
    day_ = dTOdd(duration_);
    hour_ = dTOhh(duration_);
    minute_ = dTOmm(duration_);
    second_ = dTOss(duration_);
    Q_EMIT tick();
}

QString CountUpClock::text() const {
    if (day_.isEmpty() && hour_.isEmpty() && minute_.isEmpty() && second_.isEmpty()) return QStringLiteral("...");
    QString out;
    if (!day_.isEmpty()) out += day_ + QStringLiteral("d:");
    if (!hour_.isEmpty()) out += hour_ + QStringLiteral("h:");
    if (!minute_.isEmpty()) out += minute_ + QStringLiteral("m:");
    if (!second_.isEmpty()) out += second_ + QStringLiteral("s");
    return out;
}

}  // namespace pos
