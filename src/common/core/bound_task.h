#pragma once
// Tasks bound to a QObject context. A holder or view model that waits on the back office must
// not touch itself once it is gone: the screen closed, the registry was reset. Instead of a
// hand-made guard at every resumption, the waiting part and the part that applies its result
// are split, and the applying part (the continuation) is dropped when the context dies first.
//
//   const auto apply = [this](Reply r) { emitState(...); };
//   co_await bound(this, interactor_->load(), apply);   // awaited: finishes either way
//   startBound(this, interactor_->load(), apply);        // not awaited (spawn)
//   holder->login(…, boundCallback(this, onAnswer));     // a callback the holder runs later
//
// Name the continuation before the co_await (GCC 12 destroys a lambda built inside a co_await
// expression twice). A continuation that waits again returns a QCoro::Task<>; what it does after
// its own waits needs its own binding.
#include "common/core/async.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <type_traits>
#include <utility>

namespace pos {

namespace detail {
template <class Then, class... A>
QCoro::Task<> runContinuation(Then& then, A&&... args) {
    if constexpr (std::is_same_v<std::invoke_result_t<Then&, A...>, QCoro::Task<>>) {
        QCoro::Task<> next = then(std::forward<A>(args)...);
        co_await std::move(next);
    } else {
        then(std::forward<A>(args)...);
    }
}

QCoro::Task<> discardResult(QCoro::Task<bool> task);
}  // namespace detail

// Awaits `task`, then runs `then` with its result, unless `context` was destroyed meanwhile: the
// continuation is then dropped, never run. Answers whether the continuation ran. A failure of
// the task reaches the awaiter as it stands (whether or not the context is still there), and
// the continuation does not run.
template <class T, class Then>
QCoro::Task<bool> bound(QObject* context, QCoro::Task<T> task, Then then) {
    const QPointer<QObject> guard(context);
    if constexpr (std::is_void_v<T>) {
        co_await std::move(task);
        if (!guard) co_return false;
        QCoro::Task<> run = detail::runContinuation(then);
        co_await std::move(run);
    } else {
        T value = co_await std::move(task);
        if (!guard) co_return false;
        QCoro::Task<> run = detail::runContinuation(then, std::move(value));
        co_await std::move(run);
    }
    co_return true;
}

// The same, started and not awaited: a failure goes to the asynchronous error hook as `where`.
template <class T, class Then>
void startBound(QObject* context, QCoro::Task<T> task, Then then, QString where = QStringLiteral("bound task")) {
    QCoro::Task<bool> running = bound(context, std::move(task), std::move(then));
    spawn(detail::discardResult(std::move(running)), std::move(where));
}

// A callback handed to someone who runs it later (a holder's answer callback): it does nothing
// once `context` is gone.
template <class F>
auto boundCallback(QObject* context, F callback) {
    return [guard = QPointer<QObject>(context), callback = std::move(callback)](auto&&... args) {
        if (guard) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace pos
