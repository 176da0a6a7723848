#include "common/core/off_thread.h"

#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace pos {
namespace {

struct OffThreadSeen {
    QThread* jobThread = nullptr;
    QThread* resumedOn = nullptr;
    int value = 0;
};

QCoro::Task<OffThreadSeen> offThreadRound(std::vector<int> input) {
    OffThreadSeen seen;
    auto job = [input = std::move(input), &seen] {
        seen.jobThread = QThread::currentThread();
        int sum = 0;
        for (int v : input) sum += v;
        return sum;
    };
    const int sum = co_await offThread(std::move(job));
    seen.value = sum;
    seen.resumedOn = QThread::currentThread();
    co_return seen;
}

QCoro::Task<> offThreadFailure() {
    auto job = []() -> int { throw std::runtime_error("the catalogue could not be read"); };
    const int never = co_await offThread(std::move(job));
    (void)never;
}

// The job runs on a worker, the caller goes on on its own thread with the job's result, and
// what the job threw reaches the caller as it was thrown.
TEST(OffThreadTest, TheJobRunsOnAWorkerAndTheCallerResumesOnItsThreadWithTheResultOrTheFailure) {
    const OffThreadSeen seen = test::await(offThreadRound({1, 2, 3, 4}));
    EXPECT_EQ(seen.value, 10);
    EXPECT_NE(seen.jobThread, nullptr);
    EXPECT_NE(seen.jobThread, QThread::currentThread());
    EXPECT_EQ(seen.resumedOn, QThread::currentThread());

    try {
        test::await(offThreadFailure());
        ADD_FAILURE() << "the failure was lost";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "the catalogue could not be read");
    }
}

// Released jobs run on workers one at a time, in the order they were released: a job released
// after a slow one finds it finished (a trim after the catalogue it follows is freed).
TEST(OffThreadTest, ReleasedJobsRunOnAWorkerOneAtATimeInTheirOrder) {
    std::mutex lock;
    std::vector<int> order;
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    std::atomic<bool> onTheCallersThread{false};
    for (int i = 0; i < 4; ++i) {
        offthread::release([&, i] {
            if (++running > 1) overlapped = true;
            if (QThread::currentThread() == QCoreApplication::instance()->thread()) onTheCallersThread = true;
            if (i == 0) QThread::msleep(50);
            {
                const std::lock_guard<std::mutex> hold(lock);
                order.push_back(i);
            }
            --running;
        });
    }
    ASSERT_TRUE(test::waitUntil([&] {
        const std::lock_guard<std::mutex> hold(lock);
        return order.size() == 4;
    }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(overlapped.load());
    EXPECT_FALSE(onTheCallersThread.load());
}

// Every item is visited once whatever the count and the part size; a failing part is reported
// once all parts are done, the earliest failing one when several fail.
TEST(OffThreadTest, InParallelVisitsEveryItemOnceAndReportsTheEarliestFailure) {
    struct Case {
        std::size_t count;
        std::size_t minPart;
    };
    for (const Case c : {Case{0, 10}, Case{1, 10}, Case{19, 10}, Case{20, 10}, Case{1000, 7}, Case{100000, 1000}}) {
        SCOPED_TRACE(std::to_string(c.count) + " items, parts of " + std::to_string(c.minPart));
        std::vector<std::atomic<int>> visits(c.count);
        offthread::inParallel(c.count, c.minPart, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) ++visits[i];
        });
        for (std::size_t i = 0; i < c.count; ++i) {
            ASSERT_EQ(visits[i].load(), 1) << "item " << i;
        }
    }

    // Every part that reaches item 2500 or past it fails, naming its range: the one reported is
    // the part that holds item 2500, whatever the number of parts.
    std::atomic<std::size_t> done{0};
    try {
        offthread::inParallel(8000, 1000, [&](std::size_t begin, std::size_t end) {
            done += end - begin;
            if (end > 2500) throw std::out_of_range(std::to_string(begin) + " " + std::to_string(end));
        });
        ADD_FAILURE() << "the failure was lost";
    } catch (const std::out_of_range& e) {
        const std::string range(e.what());
        const std::size_t begin = std::stoul(range.substr(0, range.find(' ')));
        const std::size_t end = std::stoul(range.substr(range.find(' ') + 1));
        EXPECT_LE(begin, 2500u) << range;
        EXPECT_GT(end, 2500u) << range;
    }
    EXPECT_EQ(done.load(), 8000u);
}

}  // namespace
}  // namespace pos
