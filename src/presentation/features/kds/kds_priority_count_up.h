#pragma once
// The count-up of a prioritised card since its priority time. It runs on a one-second timer of
// its own from the duration taken when it starts (it does not read the clock again), and shows
// "..." until its first second has passed; then day, hour, minute and second as "02:03:04:05s",
// leaving out the leading parts that are still zero ("45s", "05:03s").
#include "common/core/date_time.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace pos {

class KdsPriorityCountUp final : public QObject {
public:
    // From `since` (now when absent) to now, as the elapsed start.
    explicit KdsPriorityCountUp(std::optional<DateTime> since, QObject* parent = nullptr);
    ~KdsPriorityCountUp() override;

    void start();
    void stop();
    // One second more (what the timer does).
    void tick();

    QString text() const;
    std::chrono::microseconds elapsed() const { return elapsed_; }
    // Called after every tick.
    std::function<void()> onChanged;

private:
    std::chrono::microseconds elapsed_;
    QString day_, hour_, minute_, second_;
    std::unique_ptr<QTimer> timer_;
};

}  // namespace pos
