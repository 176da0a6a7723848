#include "common/core/async.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <memory>
#include <utility>

namespace pos {

namespace {
// Resumes its coroutine once, when its timer runs out or when its context is destroyed,
// whichever comes first. Its copies (the coroutine machinery copies an awaiter) share one state.
class ContextDelay {
public:
    ContextDelay(QObject* context, std::chrono::milliseconds duration) : state_(std::make_shared<State>()) {
        state_->context = context;
        state_->duration = duration;
    }

    bool await_ready() const noexcept { return state_->context.isNull(); }
    void await_suspend(std::coroutine_handle<> waiting) {
        State& state = *state_;
        state.waiting = waiting;
        state.timer.setSingleShot(true);
        // The connections live in the state's timer, so the raw pointer never outlives the state.
        const auto finish = [target = &state] { target->finish(); };
        QObject::connect(&state.timer, &QTimer::timeout, &state.timer, finish);
        state.gone = QObject::connect(state.context.data(), &QObject::destroyed, &state.timer, finish);
        state.timer.start(state.duration);
    }
    void await_resume() const noexcept {}

private:
    struct State {
        QPointer<QObject> context;
        std::chrono::milliseconds duration{0};
        QTimer timer;
        QMetaObject::Connection gone;
        std::coroutine_handle<> waiting;

        // The last thing it does is resume: the coroutine may free this state on its way.
        void finish() {
            timer.stop();
            QObject::disconnect(gone);
            if (waiting) std::exchange(waiting, {}).resume();
        }
    };
    std::shared_ptr<State> state_;
};

AsyncErrorHook& hookSlot() {
    static AsyncErrorHook hook;
    return hook;
}

QCoro::Task<> guarded(QCoro::Task<> task, QString where) {
    try {
        co_await task;
    } catch (...) {
        reportAsyncError(std::current_exception(), where);
    }
}
}  // namespace

void setAsyncErrorHook(AsyncErrorHook hook) { hookSlot() = std::move(hook); }

void reportAsyncError(std::exception_ptr error, const QString& where) {
    if (auto& hook = hookSlot()) {
        try {
            hook(error, where);
            return;
        } catch (...) {}
    }
    logger(lcApp()).e(QStringLiteral("Uncaught error in %1").arg(where), error);
}

void spawn(QCoro::Task<> task, QString where) { guarded(std::move(task), std::move(where)); }

QCoro::Task<> delay(std::chrono::milliseconds duration) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(duration);
    co_await timer;
}

QCoro::Task<> delay(QObject* context, std::chrono::milliseconds duration) {
    ContextDelay waiting(context, duration);
    co_await waiting;
}

}  // namespace pos
