#include "common/utils/network_utils.h"
#include "common/utils/retry.h"

#include "fakes/log_capture.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace pos {
namespace {

using namespace std::chrono_literals;
using NetworkUtils::isIPInWhiteList;

NetworkUtils::PublicIpLookup answering(QString address) {
    return [address]() -> QCoro::Task<QString> { co_return address; };
}

TEST(AllowedAddresses, ExactPublicAddressOnly) {
    const std::vector<std::optional<QString>> list{QStringLiteral("203.0.113.7"), std::nullopt, QStringLiteral("198.51.100.1")};
    EXPECT_TRUE(test::await(isIPInWhiteList(list, answering(QStringLiteral("203.0.113.7")))));
    EXPECT_FALSE(test::await(isIPInWhiteList(list, answering(QStringLiteral("203.0.113.70")))));
    EXPECT_FALSE(test::await(isIPInWhiteList(list, answering(QStringLiteral(" 203.0.113.7")))));
    EXPECT_FALSE(test::await(isIPInWhiteList({}, answering(QStringLiteral("203.0.113.7")))));
}

TEST(AllowedAddresses, FailedLookupNeverPasses) {
    const std::vector<std::optional<QString>> withAbsent{std::nullopt, QString()};
    NetworkUtils::PublicIpLookup failing = []() -> QCoro::Task<QString> {
        throw std::runtime_error("offline");
        co_return QString();
    };
    EXPECT_FALSE(test::await(isIPInWhiteList(withAbsent, failing)));
    EXPECT_FALSE(test::await(isIPInWhiteList(withAbsent, answering(QString()))));
    EXPECT_FALSE(test::await(isIPInWhiteList(withAbsent, {})));
}

TEST(AllowedAddresses, FailureLoggedAsError) {
    test::LogCapture log;
    NetworkUtils::PublicIpLookup failing = []() -> QCoro::Task<QString> {
        throw std::runtime_error("offline");
        co_return QString();
    };
    EXPECT_FALSE(test::await(isIPInWhiteList({QStringLiteral("1.2.3.4")}, failing)));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST(UrlPath, OneSegmentPercentEncoded) {
    EXPECT_EQ(NetworkUtils::pathSegment(QStringLiteral("SUMMER10")), "SUMMER10");
    EXPECT_EQ(NetworkUtils::pathSegment(QStringLiteral("A/B 1")), "A%2FB%201");
    EXPECT_EQ(NetworkUtils::pathSegment(QStringLiteral("../admin?x=1#f")), "..%2Fadmin%3Fx%3D1%23f");
    EXPECT_EQ(NetworkUtils::pathSegment(QStringLiteral("giảm")), "gi%E1%BA%A3m");
}

TEST(RetryDelay, BackOffWithJitterAndCap) {
    const RetryOptions& o = kPrinterRetryOptions;
    EXPECT_EQ(o.maxAttempts, 3);
    EXPECT_EQ(o.delay(0), 0ms);
    EXPECT_EQ(o.delay(-2), 0ms);
    EXPECT_EQ(o.delay(1, 0.0), 600ms);
    EXPECT_EQ(o.delay(1, 0.5), 800ms);
    EXPECT_EQ(o.delay(2, 0.0), 1200ms);
    EXPECT_EQ(o.delay(3, 0.999999), 3999ms);
    EXPECT_EQ(o.delay(20), 120000ms);
    EXPECT_EQ(o.delay(40, 0.0), 120000ms);
    for (int i = 0; i < 50; ++i) {
        const auto d = o.delay(1);
        EXPECT_GE(d, 600ms);
        EXPECT_LT(d, 1000ms);
    }
}

// The failure a task ends with (none when it succeeds). QCoro::waitFor of this QCoro version never
// returns when the awaited task throws, so the task is awaited inside one that catches.
template <class T>
std::exception_ptr failureOf(QCoro::Task<T> task) {
    std::exception_ptr failure;
    auto catching = [](QCoro::Task<T> t, std::exception_ptr& out) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (...) {
            out = std::current_exception();
        }
    };
    test::await(catching(std::move(task), failure));
    return failure;
}

bool isRuntimeError(std::exception_ptr failure) {
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const std::runtime_error&) {
        return true;
    } catch (...) {
        return false;
    }
}

struct Flaky {
    int failuresLeft;
    int calls = 0;
    QCoro::Task<int> run() {
        ++calls;
        if (failuresLeft-- > 0) throw std::runtime_error("not yet");
        co_return 42;
    }
};

TEST(Retry, SucceedsWithinAttempts) {
    const RetryOptions fast{.delayFactor = 1ms};
    Flaky flaky{2};
    EXPECT_EQ(test::await(fast.retry<int>([&] { return flaky.run(); })), 42);
    EXPECT_EQ(flaky.calls, 3);
}

TEST(Retry, LastFailureRethrownAfterMaxAttempts) {
    const RetryOptions fast{.delayFactor = 1ms};
    Flaky flaky{5};
    EXPECT_TRUE(isRuntimeError(failureOf(fast.retry<int>([&] { return flaky.run(); }))));
    EXPECT_EQ(flaky.calls, 3);
}

TEST(Retry, RefusedFailureNotRetried) {
    const RetryOptions fast{.delayFactor = 1ms};
    Flaky flaky{5};
    EXPECT_TRUE(
        isRuntimeError(failureOf(fast.retry<int>([&] { return flaky.run(); }, [](std::exception_ptr) { return false; }))));
    EXPECT_EQ(flaky.calls, 1);
}

TEST(Retry, VoidOperations) {
    const RetryOptions fast{.delayFactor = 1ms, .maxAttempts = 2};
    int calls = 0;
    test::await(fast.retry<void>([&]() -> QCoro::Task<> {
        if (++calls == 1) throw std::runtime_error("first");
        co_return;
    }));
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace pos
