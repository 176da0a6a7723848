#pragma once
// A clock that counts up the time since a start (or until a start in the future) once a second,
// as days, hours, minutes and seconds. The clock is read once, when the start is set; each tick
// then adds exactly one second.
#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <chrono>

namespace pos {

class CountUpClock : public QObject {
    Q_OBJECT
    Q_PROPERTY(QDateTime startTime READ startTime WRITE setStartTime NOTIFY startTimeChanged FINAL)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged FINAL)
    Q_PROPERTY(QString day READ day NOTIFY tick FINAL)
    Q_PROPERTY(QString hour READ hour NOTIFY tick FINAL)
    Q_PROPERTY(QString minute READ minute NOTIFY tick FINAL)
    Q_PROPERTY(QString second READ second NOTIFY tick FINAL)
    // "..." before the first tick, then e.g. "01h:05m:07s" or "42s".
    Q_PROPERTY(QString text READ text NOTIFY tick FINAL)
public:
    explicit CountUpClock(QObject* parent = nullptr);

    QDateTime startTime() const { return start_; }
    void setStartTime(const QDateTime& start);
    bool running() const { return timer_.isActive(); }
    void setRunning(bool running);
    QString day() const { return day_; }
    QString hour() const { return hour_; }
    QString minute() const { return minute_; }
    QString second() const { return second_; }
    QString text() const;
    std::chrono::microseconds duration() const { return duration_; }

    // One second more (what the timer does).
    Q_INVOKABLE void advance();

Q_SIGNALS:
    void startTimeChanged();
    void runningChanged();
    void tick();

private:
    QDateTime start_;
    std::chrono::microseconds duration_{0};
    QString day_, hour_, minute_, second_;
    QTimer timer_;
};

}  // namespace pos
