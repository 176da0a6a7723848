#include "common/utils/keyed_debounce.h"

#include "common/core/clock.h"

namespace pos {

struct KeyedDebounce::Wait {
    std::unique_ptr<ClockWait> timer;  // measured on the app clock
    std::function<void()> action;
};

KeyedDebounce::KeyedDebounce(QObject* parent) : QObject(parent) {}

KeyedDebounce::~KeyedDebounce() = default;

KeyedDebounce::Wait& KeyedDebounce::waitFor(const QString& key) {
    auto& slot = waits_[key];
    if (!slot) {
        slot = std::make_unique<Wait>();
        Wait* wait = slot.get();
        wait->timer = appClock().makeWait([wait] {
            // Taken out first: the action may start the same name's wait again.
            auto action = std::exchange(wait->action, {});
            if (action) action();
        });
    }
    return *slot;
}

void KeyedDebounce::run(const QString& key, std::chrono::milliseconds delay, std::function<void()> action) {
    auto& wait = waitFor(key);
    wait.action = std::move(action);
    wait.timer->start(delay);
}

void KeyedDebounce::cancel(const QString& key) {
    const auto it = waits_.find(key);
    if (it == waits_.end()) return;
    it->second->timer->stop();
    it->second->action = {};
}

void KeyedDebounce::cancelAll() {
    for (auto& [key, wait] : waits_) {
        wait->timer->stop();
        wait->action = {};
    }
}

void KeyedDebounce::flush(const QString& key) {
    const auto it = waits_.find(key);
    if (it == waits_.end() || !it->second->timer->isActive()) return;
    it->second->timer->stop();
    auto action = std::exchange(it->second->action, {});
    if (action) action();
}

bool KeyedDebounce::isPending(const QString& key) const {
    const auto it = waits_.find(key);
    return it != waits_.end() && it->second->timer->isActive();
}

}  // namespace pos
