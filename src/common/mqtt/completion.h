#pragma once
// A one-shot result that a coroutine on the UI thread can wait for; completed (on the same
// thread) when the client library's callback has been handed over.
#include <QString>
#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

namespace pos::mqttdetail {

struct Outcome {
    bool ok = false;
    QString error;
};

class Completion {
public:
    bool done() const { return done_; }
    const Outcome& outcome() const { return outcome_; }
    void complete(Outcome outcome) {
        if (done_) return;
        done_ = true;
        outcome_ = std::move(outcome);
        auto waiters = std::exchange(waiters_, {});
        for (auto h : waiters) h.resume();
    }
    void addWaiter(std::coroutine_handle<> h) { waiters_.push_back(h); }

private:
    bool done_ = false;
    Outcome outcome_;
    std::vector<std::coroutine_handle<>> waiters_;
};

struct CompletionAwaiter {
    std::shared_ptr<Completion> completion;
    bool await_ready() const noexcept { return completion->done(); }
    void await_suspend(std::coroutine_handle<> h) { completion->addWaiter(h); }
    Outcome await_resume() const { return completion->outcome(); }
};

inline CompletionAwaiter wait(std::shared_ptr<Completion> c) { return CompletionAwaiter{std::move(c)}; }

}  // namespace pos::mqttdetail
