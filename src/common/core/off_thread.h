#pragma once
// Work too long for the UI thread (reading a whole catalogue, building its search index, writing
// or decoding its stored copy) runs on a worker: `co_await offThread(job)` runs `job` on Qt's
// global thread pool and resumes the caller on its own thread, by a queued invocation, with the
// job's result or with what it threw. The job takes its inputs with it and touches nothing the
// caller's thread uses meanwhile; its result is the caller's alone once handed back. A thread
// without an event loop (a tool, a benchmark) runs the job in place.
//
// Name the job before awaiting it (coroutine pitfalls): `auto job = [..] {..}; co_await
// offThread(std::move(job));`.
#include <QCoroTask>

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace pos {

namespace offthread {

// Runs `job` on a worker, then `resume` on the thread that called this (in place, one after the
// other, when that thread has no event loop).
void start(std::function<void()> job, std::function<void()> resume);

// Runs `job` on a worker without waiting for it (letting go of something large). Released jobs
// run one at a time in the order they were released, so a job released after another finds what
// that one let go already gone.
void release(std::function<void()> job);

// Runs part(begin, end) over [0, count) cut into parts of at least `minPart` items, on workers
// and on the calling thread at once, and returns when every part is done; then rethrows what the
// earliest failing part threw. For independent items only (the frames of a box file). The caller
// takes parts too, so it finishes even when no worker is free.
void inParallel(std::size_t count, std::size_t minPart, const std::function<void(std::size_t, std::size_t)>& part);

// The awaitable of one job.
struct Hop {
    std::function<void()> job;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> caller) {
        start(std::move(job), [caller] { caller.resume(); });
    }
    void await_resume() const noexcept {}
};

template <class R>
struct Outcome {
    std::optional<R> value;
    std::exception_ptr failure;
};
template <>
struct Outcome<void> {
    std::exception_ptr failure;
};

}  // namespace offthread

template <class F>
QCoro::Task<std::invoke_result_t<F&>> offThread(F job) {
    using R = std::invoke_result_t<F&>;
    // The job and its outcome are held once, here: what travels to the worker (and may be copied
    // on the way) is only a pointer to them, never the job's captures.
    struct Work {
        F job;
        offthread::Outcome<R> outcome;
    };
    auto work = std::make_shared<Work>(Work{std::move(job), {}});
    offthread::Hop hop{[work] {
        try {
            if constexpr (std::is_void_v<R>)
                work->job();
            else
                work->outcome.value.emplace(work->job());
        } catch (...) {
            work->outcome.failure = std::current_exception();
        }
    }};
    co_await hop;
    if (work->outcome.failure) std::rethrow_exception(work->outcome.failure);
    if constexpr (!std::is_void_v<R>) {
        R value = std::move(*work->outcome.value);
        co_return value;
    }
}

}  // namespace pos
