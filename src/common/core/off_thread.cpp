#include "common/core/off_thread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace pos::offthread {

namespace {
// The pool of workers while the application runs (none before it or once it is closing down).
QThreadPool* pool() {
    if (!QCoreApplication::instance() || QCoreApplication::closingDown()) return nullptr;
    return QThreadPool::globalInstance();
}
// The same for a job handed back by a queued invocation: only where an event loop can run.
QThreadPool* workers() { return QAbstractEventDispatcher::instance() ? pool() : nullptr; }
}  // namespace

void start(std::function<void()> job, std::function<void()> resume) {
    // The caller's thread is reached through its event dispatcher, an object that lives there as
    // long as its event loop can run. The application waits for the global pool's jobs before its
    // thread's dispatcher goes, so a job never hands back to a dispatcher that is gone.
    QThreadPool* helpers = workers();
    if (!helpers) {
        job();
        resume();
        return;
    }
    QAbstractEventDispatcher* home = QAbstractEventDispatcher::instance();
    helpers->start([job = std::move(job), resume = std::move(resume), home]() mutable {
        job();
        // Its captures are let go before the caller resumes: whatever the job held is then the
        // caller's to free, on its own thread.
        job = nullptr;
        QMetaObject::invokeMethod(home, std::move(resume), Qt::QueuedConnection);
    });
}

namespace {
// The released jobs not yet run, and whether a worker is running them.
struct Releases {
    std::mutex lock;
    std::deque<std::function<void()>> waiting;
    bool running = false;
};
Releases& releases() {
    static Releases* held = new Releases;  // never destroyed: workers may reach it while the program ends
    return *held;
}
// Runs the released jobs in turn until none is waiting.
void runReleases() {
    Releases& r = releases();
    for (;;) {
        std::function<void()> job;
        {
            const std::lock_guard<std::mutex> hold(r.lock);
            if (r.waiting.empty()) {
                r.running = false;
                return;
            }
            job = std::move(r.waiting.front());
            r.waiting.pop_front();
        }
        job();
    }
}
}  // namespace

void release(std::function<void()> job) {
    QThreadPool* helpers = workers();
    if (!helpers) {
        job();
        return;
    }
    Releases& r = releases();
    {
        const std::lock_guard<std::mutex> hold(r.lock);
        r.waiting.push_back(std::move(job));
        if (r.running) return;
        r.running = true;
    }
    helpers->start(runReleases);
}

void inParallel(std::size_t count, std::size_t minPart, const std::function<void(std::size_t, std::size_t)>& part) {
    if (count == 0) return;
    QThreadPool* helpers = pool();
    const std::size_t most = helpers ? std::size_t(std::clamp(helpers->maxThreadCount(), 1, 8)) : 1;
    const std::size_t parts = std::min(most, std::max<std::size_t>(1, count / std::max<std::size_t>(minPart, 1)));
    if (parts < 2) {
        part(0, count);
        return;
    }
    struct Shared {
        std::atomic<std::size_t> next{0};
        std::mutex lock;
        std::condition_variable allDone;
        std::size_t finished = 0;
        std::vector<std::exception_ptr> failures;
    };
    auto shared = std::make_shared<Shared>();
    shared->failures.resize(parts);
    // A runner takes parts until none is left; `part` is reached only for a part taken, and the
    // caller waits for every part taken, so no runner uses it after the caller returns.
    const auto runner = [shared, parts, count, &part] {
        for (;;) {
            const std::size_t k = shared->next.fetch_add(1);
            if (k >= parts) return;
            try {
                part(count * k / parts, count * (k + 1) / parts);
            } catch (...) {
                shared->failures[k] = std::current_exception();
            }
            const std::lock_guard<std::mutex> hold(shared->lock);
            if (++shared->finished == parts) shared->allDone.notify_all();
        }
    };
    for (std::size_t i = 1; i < parts; ++i) helpers->start(runner);
    runner();
    {
        std::unique_lock<std::mutex> hold(shared->lock);
        shared->allDone.wait(hold, [&] { return shared->finished == parts; });
    }
    for (const std::exception_ptr& failure : shared->failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace pos::offthread
