#pragma once
// Helpers for driving coroutines and the event loop from tests.
#include "support/condition.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <functional>
#include <optional>

namespace pos::test {

// Runs a task to completion on a local event loop and returns its result; the task's error is
// rethrown here (QCoro::waitFor does not return when the awaited task throws).
template <class T>
T await(QCoro::Task<T>&& task) {
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    auto runner = [&](QCoro::Task<T> t) -> QCoro::Task<> {
        try {
            result.emplace(co_await t);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto wrapper = runner(std::move(task));
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (error) std::rethrow_exception(error);
    return std::move(*result);
}
inline void await(QCoro::Task<>&& task) {
    std::exception_ptr error;
    bool done = false;
    auto runner = [&](QCoro::Task<> t) -> QCoro::Task<> {
        try {
            co_await t;
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto wrapper = runner(std::move(task));
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (error) std::rethrow_exception(error);
}

// Processes events until the condition holds or the time-out passes; answers the condition.
bool waitUntil(Condition condition, int timeoutMs = 5000);

// Lets the event loop run for a while.
void spin(int ms);

}  // namespace pos::test
