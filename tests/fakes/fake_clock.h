#pragma once
#include "common/core/clock.h"

#include <memory>
#include <vector>

namespace pos::test {

namespace fake_clock_detail {
struct WaitEntry {
    std::function<void()> fire;
    qint64 dueMs = 0;
    quint64 order = 0;
    bool active = false;
};
struct WaitBook {
    std::vector<std::weak_ptr<WaitEntry>> entries;
    quint64 nextOrder = 0;
};
}  // namespace fake_clock_detail

// A clock that stands still until told to move.
//
// Its waits (debounce windows, search pauses) run on the event loop's timers like the system
// clock's, unless the test calls driveWaits(): from then on a wait ends only when advanceMs moves
// the time past its end, and the ended waits fire in the order of their ends (the time stands at
// each one's end while it fires), all within the call.
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime start = DateTime::local(2024, 3, 1, 12, 0)) : now_(start) {}
    DateTime now() const override { return now_; }
    void set(DateTime t) { now_ = t; }
    void advanceMs(qint64 ms) {
        const qint64 target = nowMs() + ms;
        while (auto entry = nextDue(target)) {
            if (entry->dueMs > nowMs()) now_ = now_.addMSecs(entry->dueMs - nowMs());
            entry->active = false;
            auto fire = entry->fire;  // the entry may go while it fires
            fire();
        }
        if (target > nowMs()) now_ = now_.addMSecs(target - nowMs());
    }
    void driveWaits(bool on = true) { driven_ = on; }
    // Waits started on this clock and not yet ended or stopped.
    int pendingWaits() const {
        int n = 0;
        for (const auto& weak : book_->entries)
            if (auto e = weak.lock(); e && e->active) ++n;
        return n;
    }

    std::unique_ptr<ClockWait> makeWait(std::function<void()> fire) const override {
        if (!driven_) return Clock::makeWait(std::move(fire));
        auto entry = std::make_shared<fake_clock_detail::WaitEntry>();
        entry->fire = std::move(fire);
        book_->entries.push_back(entry);
        return std::make_unique<Wait>(this, book_, std::move(entry));
    }

private:
    class Wait final : public ClockWait {
    public:
        Wait(const FakeClock* clock, std::weak_ptr<fake_clock_detail::WaitBook> book, std::shared_ptr<fake_clock_detail::WaitEntry> entry)
            : clock_(clock), book_(std::move(book)), entry_(std::move(entry)) {}
        void start(std::chrono::milliseconds delay) override {
            const auto book = book_.lock();
            if (!book) return;  // the clock is gone: nothing moves its time any more
            entry_->dueMs = clock_->nowMs() + delay.count();
            entry_->order = book->nextOrder++;
            entry_->active = true;
        }
        void stop() override { entry_->active = false; }
        bool isActive() const override { return entry_->active && !book_.expired(); }

    private:
        const FakeClock* clock_;
        std::weak_ptr<fake_clock_detail::WaitBook> book_;
        std::shared_ptr<fake_clock_detail::WaitEntry> entry_;
    };

    std::shared_ptr<fake_clock_detail::WaitEntry> nextDue(qint64 target) const {
        std::shared_ptr<fake_clock_detail::WaitEntry> best;
        auto& entries = book_->entries;
        for (auto it = entries.begin(); it != entries.end();) {
            auto e = it->lock();
            if (!e) {
                it = entries.erase(it);
                continue;
            }
            if (e->active && e->dueMs <= target && (!best || e->dueMs < best->dueMs || (e->dueMs == best->dueMs && e->order < best->order)))
                best = e;
            ++it;
        }
        return best;
    }

    DateTime now_;
    bool driven_ = false;
    std::shared_ptr<fake_clock_detail::WaitBook> book_ = std::make_shared<fake_clock_detail::WaitBook>();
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
