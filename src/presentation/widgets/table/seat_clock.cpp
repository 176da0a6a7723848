#include "presentation/widgets/table/seat_clock.h"

#include "common/utils/date_time_utils.h"

#include <QQmlEngine>
#include <QTimer>

namespace pos {

SeatClock::SeatClock(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setInterval(kTickMs);
    connect(timer_, &QTimer::timeout, this, &SeatClock::tick);
    timer_->start();
}

SeatClock& SeatClock::instance() {
    static SeatClock* clock = new SeatClock();
    return *clock;
}

SeatClock* SeatClock::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QString SeatClock::label(const QString& seatTime, int) const {
    if (seatTime.isEmpty()) return {};
    try {
        return DateTimeUtils::timeAgo(seatTime, true);
    } catch (...) {
        return {};
    }
}

void SeatClock::tick() {
    ++minute_;
    Q_EMIT minuteChanged();
}

}  // namespace pos
