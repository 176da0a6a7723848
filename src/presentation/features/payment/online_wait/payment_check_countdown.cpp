#include "presentation/features/payment/online_wait/payment_check_countdown.h"

#include "presentation/features/payment/payment_view_support.h"

namespace pos {

PaymentCheckCountdown::PaymentCheckCountdown(std::chrono::milliseconds tick, QObject* parent) : QObject(parent) {
    timer_.setInterval(tick);
    connect(&timer_, &QTimer::timeout, this, &PaymentCheckCountdown::tick);
}

QString PaymentCheckCountdown::label() const {
    const QString base = payment_view::texts().transactionRecheck();
    if (secondsLeft_ <= 0 || skipWait_) return base;
    return base + QStringLiteral(" (") + QString::number(secondsLeft_) + QStringLiteral("s)");
}

void PaymentCheckCountdown::start() {
    secondsLeft_ = kSeconds;
    checking_ = false;
    timer_.start();
    Q_EMIT changed();
}

void PaymentCheckCountdown::stop() {
    timer_.stop();
    if (checking_) {
        checking_ = false;
        Q_EMIT changed();
    }
}

void PaymentCheckCountdown::setChecking(bool on) {
    if (checking_ == on) return;
    checking_ = on;
    Q_EMIT changed();
}

void PaymentCheckCountdown::setSkipWait(bool on) {
    if (skipWait_ == on) return;
    skipWait_ = on;
    Q_EMIT changed();
}

void PaymentCheckCountdown::tick() {
    if (secondsLeft_ > 0) --secondsLeft_;
    if (secondsLeft_ == 0) timer_.stop();
    Q_EMIT changed();
}

}  // namespace pos
