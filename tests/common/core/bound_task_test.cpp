#include "common/core/bound_task.h"

#include "common/core/async.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

namespace pos {
namespace {

QCoro::Task<int> valueLater(int value) {
    co_await delay(std::chrono::milliseconds(20));
    co_return value;
}

QCoro::Task<> doneLater() { co_await delay(std::chrono::milliseconds(20)); }

QCoro::Task<int> failLater() {
    co_await delay(std::chrono::milliseconds(20));
    throw std::runtime_error("back office down");
    co_return 0;
}

// Waits on `wait` while holding `held`: the holder's share goes once the task's frames are freed.
QCoro::Task<> holding(std::shared_ptr<int> held, QCoro::Task<> wait) {
    co_await std::move(wait);
    (void)held;
}

// The three shapes of task a holder binds: a value, nothing, and a continuation that waits.
struct Shape {
    const char* name;
    std::function<QCoro::Task<bool>(QObject*, std::vector<int>&)> start;
};

std::vector<Shape> shapes() {
    return {
        {"value",
         [](QObject* ctx, std::vector<int>& seen) {
             const auto apply = [&seen](int v) { seen.push_back(v); };
             return bound(ctx, valueLater(7), apply);
         }},
        {"void",
         [](QObject* ctx, std::vector<int>& seen) {
             const auto apply = [&seen] { seen.push_back(1); };
             return bound(ctx, doneLater(), apply);
         }},
        {"waiting continuation",
         [](QObject* ctx, std::vector<int>& seen) {
             const auto apply = [&seen](int v) -> QCoro::Task<> {
                 co_await delay(std::chrono::milliseconds(5));
                 seen.push_back(v * 2);
             };
             return bound(ctx, valueLater(4), apply);
         }},
    };
}

TEST(BoundTask, ContinuationRunsWithTheResultWhileTheContextLives) {
    const std::vector<std::vector<int>> expected = {{7}, {1}, {8}};
    const auto cases = shapes();
    for (size_t i = 0; i < cases.size(); ++i) {
        QObject context;
        std::vector<int> seen;
        EXPECT_TRUE(test::await(cases[i].start(&context, seen))) << cases[i].name;
        EXPECT_EQ(seen, expected[i]) << cases[i].name;
    }
}

TEST(BoundTask, ContextDestroyedMidTaskDropsTheContinuation) {
    for (const auto& c : shapes()) {
        auto* context = new QObject;
        std::vector<int> seen;
        QCoro::Task<bool> running = c.start(context, seen);
        delete context;  // the screen closes while the back office is still answering
        EXPECT_FALSE(test::await(std::move(running))) << c.name;
        EXPECT_TRUE(seen.empty()) << c.name;
    }
}

TEST(BoundTask, FailureReachesTheAwaiterAndSkipsTheContinuation) {
    QObject context;
    bool ran = false;
    const auto apply = [&ran](int) { ran = true; };
    QCoro::Task<bool> running = bound(&context, failLater(), apply);
    EXPECT_THROW(test::await(std::move(running)), std::runtime_error);
    EXPECT_FALSE(ran);
}

TEST(BoundTask, StartedTasksRunWithoutAnAwaiterAndReportTheirFailure) {
    std::vector<QString> reported;
    setAsyncErrorHook([&](std::exception_ptr, const QString& where) { reported.push_back(where); });

    QObject kept;
    auto* closed = new QObject;
    std::vector<int> seen;
    const auto record = [&seen](int v) { seen.push_back(v); };
    startBound(&kept, valueLater(1), record, QStringLiteral("kept"));
    startBound(closed, valueLater(2), record, QStringLiteral("closed"));
    startBound(&kept, failLater(), record, QStringLiteral("failing"));
    delete closed;
    EXPECT_TRUE(test::waitUntil([&] { return !seen.empty() && !reported.empty(); }));
    test::spin(60);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(reported, std::vector<QString>{QStringLiteral("failing")});
    setAsyncErrorHook({});
}

// A started task that waits on its holder's behalf (a reload a little later) ends when the holder
// goes, at once and without the event loop: nothing of it stays waiting for nobody.
TEST(BoundTask, AWaitOfTheContextEndsWithTheContext) {
    struct Case {
        const char* name;
        std::chrono::milliseconds wait;
        bool contextStays;
    };
    for (const Case c : {Case{"the wait runs out", std::chrono::milliseconds(10), true},
                         Case{"the context goes first", std::chrono::hours(1), false}}) {
        SCOPED_TRACE(c.name);
        auto* context = new QObject;
        bool ran = false;
        const auto apply = [&ran] { ran = true; };
        auto held = std::make_shared<int>(0);
        const std::weak_ptr<int> alive = held;
        startBound(context, holding(std::move(held), delay(context, c.wait)), apply);
        EXPECT_FALSE(alive.expired());
        if (c.contextStays) {
            EXPECT_TRUE(test::waitUntil([&] { return ran; }));
            delete context;
        } else {
            delete context;
            EXPECT_FALSE(ran);
        }
        EXPECT_TRUE(alive.expired());
    }
    // A context already gone: the wait does not start.
    bool finished = false;
    const auto mark = [&finished] { finished = true; };
    QCoro::Task<bool> gone = bound(nullptr, delay(nullptr, std::chrono::hours(1)), mark);
    EXPECT_FALSE(test::await(std::move(gone)));
    EXPECT_FALSE(finished);
}

TEST(BoundTask, BoundCallbacksDoNothingOnceTheContextIsGone) {
    auto* context = new QObject;
    QStringList answers;
    const auto callback =
        boundCallback(context, [&answers](std::optional<QString> error) { answers << error.value_or(QStringLiteral("ok")); });
    callback(std::nullopt);
    callback(QStringLiteral("user_not_found"));
    delete context;
    callback(QStringLiteral("late"));
    EXPECT_EQ(answers, QStringList({"ok", "user_not_found"}));
}

}  // namespace
}  // namespace pos
