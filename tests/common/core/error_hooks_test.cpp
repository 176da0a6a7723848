#include "common/core/error_hooks.h"

#include "common/core/async.h"
#include "fakes/log_capture.h"

#include <gtest/gtest.h>

using namespace pos;

TEST(ErrorHooks, IgnoreListIsAPlainCaseSensitiveSubstringTest) {
    EXPECT_EQ(ignoredErrorFragments().size(), 6);
    EXPECT_TRUE(shouldIgnoreError("Bad state: Cannot emit new states after calling close"));
    EXPECT_TRUE(shouldIgnoreError("xx StreamController is closed yy"));
    EXPECT_TRUE(shouldIgnoreError("in mqtt::async_client::reconnect: timeout"));
    EXPECT_FALSE(shouldIgnoreError("streamcontroller is closed"));
    EXPECT_FALSE(shouldIgnoreError("Connection refused"));
}

TEST(ErrorHooks, HandheldReportsFrameworkErrorsUnlessIgnoredAndAsyncErrorsAlways) {
    std::vector<QString> reported;
    installErrorHooks({false, [] { return true; },
                       [&](const QString& t, bool fatal) {
                           EXPECT_TRUE(fatal);
                           reported.push_back(t);
                       }});
    test::LogCapture log;
    handleFrameworkError("StreamController is closed");
    handleFrameworkError("layout failed");
    reportAsyncError(std::make_exception_ptr(std::runtime_error("StreamController is closed")), "test");
    EXPECT_EQ(reported, (std::vector<QString>{"layout failed", "StreamController is closed"}));
    EXPECT_EQ(log.count(LogLevel::Error), 3);
    installErrorHooks({});
}

TEST(ErrorHooks, DesktopOnlyLogs) {
    int reports = 0;
    installErrorHooks({true, [] { return true; }, [&](const QString&, bool) { ++reports; }});
    test::LogCapture log;
    handleFrameworkError("layout failed");
    reportAsyncError(std::make_exception_ptr(std::runtime_error("boom")), "test");
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    installErrorHooks({});
}

TEST(ErrorHooks, SpawnedTaskFailuresReachTheAsyncHook) {
    QString seen;
    setAsyncErrorHook([&](std::exception_ptr e, const QString& where) { seen = where + ":" + describeException(e); });
    spawn(
        []() -> QCoro::Task<> {
            throw std::runtime_error("lost printer");
            co_return;
        }(),
        "print");
    EXPECT_EQ(seen, "print:lost printer");
    setAsyncErrorHook({});
}
