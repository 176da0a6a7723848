#include "presentation/features/kds/kds_priority_count_up.h"

#include "common/core/clock.h"
#include "common/utils/date_time_utils.h"

#include <QTimer>

namespace pos {

KdsPriorityCountUp::KdsPriorityCountUp(std::optional<DateTime> since, QObject* parent)
    : QObject(parent),
      elapsed_(
          std::chrono::microseconds(std::abs(appClock().now().epochMicros() - since.value_or(appClock().now()).epochMicros()))) {}

KdsPriorityCountUp::~KdsPriorityCountUp() = default;

void KdsPriorityCountUp::start() {
    if (!timer_) {
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(1000);
        QObject::connect(timer_.get(), &QTimer::timeout, this, [this] { tick(); });
    }
    timer_->start();
}

void KdsPriorityCountUp::stop() {
    if (timer_) timer_->stop();
}

void KdsPriorityCountUp::tick() {
    elapsed_ += std::chrono::seconds(1);
    day_ = dTOdd(elapsed_);
    hour_ = dTOhh(elapsed_);
    minute_ = dTOmm(elapsed_);
    second_ = dTOss(elapsed_);
    if (onChanged) onChanged();
}

QString KdsPriorityCountUp::text() const {
    if (day_.isEmpty() && hour_.isEmpty() && minute_.isEmpty() && second_.isEmpty()) return QStringLiteral("...");
    QString out;
    for (const QString* part : {&day_, &hour_, &minute_})
        if (!part->isEmpty()) out += *part + QLatin1Char(':');
    return out + second_ + QLatin1Char('s');
}

}  // namespace pos
