#include "presentation/features/kds/time_service.h"

#include "common/core/clock.h"

#include <QTimer>

namespace pos {

TimeService::TimeService() = default;
TimeService::~TimeService() = default;

TimeService& TimeService::instance() {
    // Never destroyed: kitchen screens may stop it late in the process's end.
    static TimeService* shared = new TimeService();
    return *shared;
}

void TimeService::ensureInitialized() {
    if (!controller_) controller_ = std::make_shared<StateStream<DateTime>>();
}

void TimeService::startTimer() {
    ensureInitialized();
    if (!timer_) {
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(1000);
        QObject::connect(timer_.get(), &QTimer::timeout, this, [this] { tick(); });
    }
    timer_->start();
}

void TimeService::dispose() {
    timer_.reset();
    if (controller_) controller_->clear();
    controller_.reset();
}

Subscription TimeService::listenCurrentTime(std::function<void(const DateTime&)> listener) {
    if (!controller_) return {};
    return controller_->listen(std::move(listener));
}

bool TimeService::isRunning() const { return timer_ && timer_->isActive(); }

size_t TimeService::listenerCount() const { return controller_ ? controller_->listenerCount() : 0; }

void TimeService::tick() {
    if (const auto stream = controller_) stream->add(appClock().now().toUtc());
}

}  // namespace pos
