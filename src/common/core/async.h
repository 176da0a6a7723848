#pragma once
// Coroutine helpers on QCoro. Everything runs on the UI thread; a task that nobody awaits is
// started with spawn(), which routes an escaping exception to the asynchronous error hook.
#include <QCoroTask>
#include <QCoroTimer>
#include <QString>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class QObject;

namespace pos {

// The process-wide hook for errors that no asynchronous code caught (queue tasks, state-holder
// handlers, spawned tasks). Installed at start-up; logs by default.
using AsyncErrorHook = std::function<void(std::exception_ptr, const QString& where)>;
void setAsyncErrorHook(AsyncErrorHook hook);
void reportAsyncError(std::exception_ptr error, const QString& where);

// Runs a task to completion without awaiting it.
void spawn(QCoro::Task<> task, QString where = QStringLiteral("task"));

// Waits on the event loop.
QCoro::Task<> delay(std::chrono::milliseconds duration);
// The same for a wait that belongs to `context`: it ends at once when `context` is destroyed
// first (or is already gone), so that a started task bound to it finishes then instead of
// waiting on for nobody; whoever resumes checks the context, as bound() does.
QCoro::Task<> delay(QObject* context, std::chrono::milliseconds duration);

// A value already there, as a task.
template <class T>
QCoro::Task<T> ready(T value) {
    co_return value;
}

// What a task that may fail came to: its value, or what it threw. A holder takes the failure as
// data, to map it to a message, instead of wrapping each call in its own try block:
//     auto [reply, failure] = co_await attempt(api->placeOrder(request));
template <class T>
struct Attempted {
    std::optional<T> value;
    std::exception_ptr failure;
};

template <class T>
QCoro::Task<Attempted<T>> attempt(QCoro::Task<T> task) {
    Attempted<T> out;
    try {
        out.value = co_await std::move(task);
    } catch (...) {
        out.failure = std::current_exception();
    }
    co_return out;
}

}  // namespace pos
