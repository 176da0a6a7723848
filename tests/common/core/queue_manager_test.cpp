#include "common/queue/queue_manager.h"

#include "common/core/async.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace std::chrono_literals;

namespace {

// Records the order in which tasks start and finish.
struct Journal {
    std::vector<QString> events;
    QueueManager::Task task(QString name, int waitMs, bool fail = false) {
        return [this, name, waitMs, fail]() -> QCoro::Task<> {
            events.push_back(name + QStringLiteral(":start"));
            if (waitMs) co_await delay(std::chrono::milliseconds(waitMs));
            events.push_back(name + QStringLiteral(":end"));
            if (fail) throw std::runtime_error("printer off");
        };
    }
};

class QueueManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        ASSERT_TRUE(test::waitUntil([&] { return queues.queueIds().empty(); }));
    }
    QueueManager queues;
    Journal journal;
};

}  // namespace

TEST_F(QueueManagerTest, TasksUnderOneKeyRunOneAfterAnotherEvenAfterAFailure) {
    test::LogCapture log;
    queues.add(journal.task("a", 20, /*fail=*/true), QStringLiteral("printer-1"));
    queues.add(journal.task("b", 5), QStringLiteral("printer-1"));
    queues.add(journal.task("c", 0), QStringLiteral("printer-1"));
    EXPECT_EQ(journal.events, (std::vector<QString>{"a:start"}));
    EXPECT_EQ(queues.pendingCount("printer-1"), 3);
    ASSERT_TRUE(test::waitUntil([&] { return journal.events.size() == 6; }));
    EXPECT_EQ(journal.events, (std::vector<QString>{"a:start", "a:end", "b:start", "b:end", "c:start", "c:end"}));
    // The failure is logged once, with its key.
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("printer-1"));
}

TEST_F(QueueManagerTest, DifferentKeysAndKeylessTasksStartAtOnce) {
    queues.add(journal.task("p1", 20), QStringLiteral("printer-1"));
    queues.add(journal.task("p2", 20), QStringLiteral("printer-2"));
    queues.add(journal.task("x", 20));
    queues.add(journal.task("y", 20));
    EXPECT_EQ(journal.events, (std::vector<QString>{"p1:start", "p2:start", "x:start", "y:start"}));
    EXPECT_EQ(queues.queueIds().size(), 4u);
}

TEST_F(QueueManagerTest, ADrainedQueueIsRemovedAndTheKeyStartsAFreshQueue) {
    queues.add(journal.task("a", 10), QStringLiteral("k"));
    ASSERT_TRUE(test::waitUntil([&] { return !queues.hasQueue("k"); }));
    queues.add(journal.task("b", 10), QStringLiteral("k"));
    EXPECT_TRUE(queues.hasQueue("k"));
    EXPECT_EQ(journal.events.back(), "b:start");
}

TEST_F(QueueManagerTest, ATaskAddedWhileTheLastOneFinishesIsNeitherLostNorRunAlongside) {
    // The second task is added from inside the first one's last step: it must run after it,
    // under the same key, and still run.
    int running = 0, maxRunning = 0, done = 0;
    auto counted = [&](int waitMs) {
        return [&, waitMs]() -> QCoro::Task<> {
            maxRunning = std::max(maxRunning, ++running);
            if (waitMs) co_await delay(std::chrono::milliseconds(waitMs));
            --running;
            ++done;
        };
    };
    queues.add(
        [&]() -> QCoro::Task<> {
            co_await delay(10ms);
            queues.add(counted(5), QStringLiteral("k"));
            queues.add(counted(0), QStringLiteral("k"));
        },
        QStringLiteral("k"));
    ASSERT_TRUE(test::waitUntil([&] { return done == 2; }));
    EXPECT_EQ(maxRunning, 1);
}

TEST_F(QueueManagerTest, KeylessQueuesDoNotAccumulate) {
    for (int i = 0; i < 50; ++i) queues.add(journal.task(QString::number(i), 0));
    EXPECT_TRUE(queues.queueIds().empty());
}
