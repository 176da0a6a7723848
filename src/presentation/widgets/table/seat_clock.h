#pragma once
// The one 60-second ticker of every seat-time label: all labels age together without a timer of
// their own. A label binds its text to `label(seatTime, minute)`, so each tick redraws it.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class QTimer;
class QQmlEngine;
class QJSEngine;

namespace pos {

class SeatClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int minute READ minute NOTIFY minuteChanged FINAL)
public:
    static constexpr int kTickMs = 60000;
    explicit SeatClock(QObject* parent = nullptr);
    static SeatClock* create(QQmlEngine*, QJSEngine*);
    static SeatClock& instance();

    int minute() const { return minute_; }
    // The short relative time since the seat time (ISO text); empty for no or bad text.
    Q_INVOKABLE QString label(const QString& seatTime, int minute = 0) const;
    // Advances the ticker now (what the timer does every minute).
    void tick();

Q_SIGNALS:
    void minuteChanged();

private:
    QTimer* timer_;
    int minute_ = 0;
};

}  // namespace pos
