#pragma once
// Retries of an asynchronous operation with exponential back-off and jitter (the printer
// connection: 3 attempts, waits of 600-1000 ms, then 1.2-2 s).
#include "common/core/async.h"

#include <QCoroTask>
#include <chrono>
#include <exception>
#include <functional>
#include <type_traits>

namespace pos {

struct RetryOptions {
    std::chrono::milliseconds delayFactor{400};
    double randomizationFactor = 0.25;
    std::chrono::milliseconds maxDelay{120000};
    int maxAttempts = 3;

    // The wait after failed attempt `attempt` (counted from 1): delayFactor × 2^min(attempt, 31),
    // between 75 % and 125 % of it at random, at most maxDelay; none below attempt 1.
    std::chrono::milliseconds delay(int attempt) const;
    // The same with the random number in [0, 1) given.
    std::chrono::milliseconds delay(int attempt, double random) const;

    // Runs `operation` until it succeeds, at most maxAttempts times, waiting delay(n) after the
    // n-th failure. The last failure, or one that `retryIf` refuses, is rethrown.
    template <class T>
    QCoro::Task<T> retry(std::function<QCoro::Task<T>()> operation, std::function<bool(std::exception_ptr)> retryIf = {}) const;
};

// The printer connection's options.
inline const RetryOptions kPrinterRetryOptions{};

template <class T>
QCoro::Task<T> RetryOptions::retry(std::function<QCoro::Task<T>()> operation,
                                   std::function<bool(std::exception_ptr)> retryIf) const {
    const RetryOptions options = *this;  // the task may outlive the options it was started from
    for (int attempt = 1;; ++attempt) {
        std::exception_ptr failure;
        try {
            if constexpr (std::is_void_v<T>) {
                co_await operation();
                co_return;
            } else {
                co_return co_await operation();
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (attempt >= options.maxAttempts || (retryIf && !retryIf(failure))) std::rethrow_exception(failure);
        co_await pos::delay(options.delay(attempt));
    }
}

}  // namespace pos
