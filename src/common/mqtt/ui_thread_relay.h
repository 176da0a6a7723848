#pragma once
// Hands work from a foreign thread (Paho's) to a QObject on the UI thread. The relay is shared
// with the callbacks; once the target detaches (its destructor), later posts are dropped, and
// posts already queued are discarded by Qt with the target.
#include <QObject>
#include <functional>
#include <memory>
#include <mutex>

namespace pos {

class UiThreadRelay {
public:
    explicit UiThreadRelay(QObject* target) : target_(target) {}

    // Queues fn to run on the target's thread; answers false when the target is gone.
    bool post(std::function<void()> fn);
    // Called by the target before it is destroyed.
    void detach();
    bool attached() const;

private:
    mutable std::mutex mutex_;
    QObject* target_;
};

}  // namespace pos
