#pragma once
#include "common/core/clock.h"

namespace pos::test {

// A clock that stands still until told to move.
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime start = DateTime::local(2024, 3, 1, 12, 0)) : now_(start) {}
    DateTime now() const override { return now_; }
    void set(DateTime t) { now_ = t; }
    void advanceMs(qint64 ms) { now_ = now_.addMSecs(ms); }

private:
    DateTime now_;
};

// Installs a fake clock for the lifetime of a test scope.
class ScopedFakeClock {
public:
    explicit ScopedFakeClock(DateTime start = DateTime::local(2024, 3, 1, 12, 0)) : clock_(std::make_shared<FakeClock>(start)) {
        setClock(clock_);
    }
    ~ScopedFakeClock() { resetClock(); }
    FakeClock& operator*() { return *clock_; }
    FakeClock* operator->() { return clock_.get(); }

private:
    std::shared_ptr<FakeClock> clock_;
};

}  // namespace pos::test
