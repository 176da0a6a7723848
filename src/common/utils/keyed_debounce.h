#pragma once
// Named pauses: each name has one restartable wait, so a screen with several fields that settle on
// their own (a search text, a date range, a filter) keeps one object for all of them. Calling
// `run` again for a name before its wait is over replaces the action and starts the wait anew;
// other names are untouched. Nothing runs after the owner is gone. The waits are measured on the
// app clock.
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <unordered_map>

namespace pos {

class KeyedDebounce : public QObject {
public:
    explicit KeyedDebounce(QObject* parent = nullptr);
    ~KeyedDebounce() override;

    void run(const QString& key, std::chrono::milliseconds delay, std::function<void()> action);
    // Drops a pending wait of that name without running it.
    void cancel(const QString& key);
    void cancelAll();
    // Runs a pending wait of that name now (a submit key pressed while the pause is running).
    void flush(const QString& key);
    [[nodiscard]] bool isPending(const QString& key) const;

private:
    struct Wait;
    std::unordered_map<QString, std::unique_ptr<Wait>> waits_;
    Wait& waitFor(const QString& key);
};

}  // namespace pos
