#pragma once
// The check button of the waiting and QR dialogs: disabled for the first 15 seconds of each
// opening while it counts down, then enabled for good (a check does not restart it); a spinner
// while a check runs. The tick is injectable so tests need not wait real seconds.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

namespace pos {

class PaymentCheckCountdown : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed FINAL)
    Q_PROPERTY(bool checking READ checking NOTIFY changed FINAL)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed FINAL)
    Q_PROPERTY(QString label READ label NOTIFY changed FINAL)
public:
    static constexpr int kSeconds = 15;
    explicit PaymentCheckCountdown(std::chrono::milliseconds tick = std::chrono::seconds(1), QObject* parent = nullptr);

    int secondsLeft() const { return secondsLeft_; }
    bool checking() const { return checking_; }
    // While the broker cannot be reached nothing else can tell the outcome, so the countdown
    // is not waited for.
    bool enabled() const { return !checking_ && (secondsLeft_ == 0 || skipWait_); }
    QString label() const;  // "Check payment (12s)", then "Check payment"

    // A new opening of a dialog: 15 seconds again.
    void start();
    // The dialog closed.
    void stop();
    void setChecking(bool on);
    void setSkipWait(bool on);

Q_SIGNALS:
    void changed();

private:
    void tick();
    QTimer timer_;
    int secondsLeft_ = kSeconds;
    bool checking_ = false;
    bool skipWait_ = false;
};

}  // namespace pos
