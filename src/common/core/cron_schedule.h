#pragma once
// Calendar schedules: a task run on the wall-clock minutes a five-field pattern names
// ("minute hour day-of-month month day-of-week"; each field `*`, `*/n`, a number or a list of
// those, "0 */2 * * *" = minute 0 of every even hour).
//
// The scheduler never counts elapsed time: it sleeps until the next wall-clock minute of
// appClock(), and at every wake reads the clock again and asks whether that minute matches. A
// clock set forward or back, or a machine resumed from sleep, therefore fires on the right
// minute and never on a minute in between; a minute missed while asleep is not made up.
#include <QObject>
#include <QString>
#include <QStringView>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>

class QDateTime;
class QTimer;

namespace pos {

class CronPattern {
public:
    // Nothing (and the reason in `why`) for a pattern that is not five valid fields.
    static std::optional<CronPattern> parse(QStringView text, QString* why = nullptr);
    // Whether the local wall-clock minute of `local` is one of the pattern's.
    bool matches(const QDateTime& local) const;

private:
    std::bitset<60> minutes_;
    std::bitset<24> hours_;
    std::bitset<32> days_;     // 1..31
    std::bitset<13> months_;   // 1..12
    std::bitset<7> weekdays_;  // 0 = Sunday (7 reads as Sunday too)
    bool anyDay_ = true;
    bool anyWeekday_ = true;
};

class CronScheduler final : public QObject {
public:
    // Throws std::invalid_argument for a pattern that does not parse. Not armed until start().
    CronScheduler(QStringView pattern, std::function<void()> task, QObject* parent = nullptr);
    ~CronScheduler() override;

    void start();
    // For good: no wake runs the task after it, also one already due.
    void stop();
    bool isActive() const;
    // The wait armed for the next wake (ms), or -1 when stopped.
    qint64 armedDelayMs() const;

    // What the timer does when it expires: runs the task when the current minute matches and
    // has not run yet, then sleeps until the next minute. Tests call it after moving the clock.
    void wake();

private:
    void arm();

    CronPattern pattern_;
    std::function<void()> task_;
    std::unique_ptr<QTimer> timer_;
    qint64 lastRunMinute_ = -1;  // minutes since the epoch of the last run
    bool stopped_ = true;
};

}  // namespace pos
