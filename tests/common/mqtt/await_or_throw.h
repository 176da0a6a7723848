#pragma once
// Waits for a task on a nested event loop and rethrows its error. (QCoro::waitFor on its own
// never returns when the task fails: the error is lost inside its helper coroutine.)
#include "support/async_test.h"

#include <exception>

namespace pos::test {

inline QCoro::Task<> captureError(QCoro::Task<> task, std::exception_ptr* error) {
    try {
        co_await task;
    } catch (...) {
        *error = std::current_exception();
    }
}

inline void awaitOrThrow(QCoro::Task<>&& task) {
    std::exception_ptr error;
    QCoro::waitFor(captureError(std::move(task), &error));
    if (error) std::rethrow_exception(error);
}

}  // namespace pos::test
