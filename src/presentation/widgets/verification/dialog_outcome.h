#pragma once
// A one-shot result that a coroutine awaits while a dialog is open. The dialog's close hands the
// value over once; the waiting coroutine resumes from the event loop (never from inside the QML
// handler that closed the dialog), so its continuation may open the next dialog safely.
#include <QCoreApplication>
#include <QMetaObject>
#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

namespace pos {

template <class T>
class DialogOutcome {
    struct Shared {
        std::optional<T> value;
        std::coroutine_handle<> waiter;
        bool done = false;
    };

public:
    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<Shared> s) : s_(std::move(s)) {}
        bool await_ready() const noexcept { return s_->done && !s_->waiter; }
        void await_suspend(std::coroutine_handle<> h) noexcept {
            s_->waiter = h;
            if (s_->done) resumeLater(s_);
        }
        T await_resume() { return std::move(*s_->value); }

    private:
        std::shared_ptr<Shared> s_;
    };

    DialogOutcome() : s_(std::make_shared<Shared>()) {}

    bool isDone() const { return s_->done; }
    // The first value wins; later ones are ignored.
    void complete(T value) {
        if (s_->done) return;
        s_->done = true;
        s_->value = std::move(value);
        if (s_->waiter) resumeLater(s_);
    }
    // Await with a named awaiter: `auto w = outcome.wait(); T v = co_await w;`.
    Awaiter wait() const { return Awaiter(s_); }

private:
    // The queued resumption, shared by every copy of the queued call. Should the call be dropped
    // unrun (the application goes before its event loop comes round again), the last copy resumes
    // the waiting coroutine as it goes, so that the coroutine still ends and frees its frame.
    class Resumption {
    public:
        explicit Resumption(std::shared_ptr<Shared> s) : s_(std::move(s)) {}
        Resumption(const Resumption&) = delete;
        Resumption& operator=(const Resumption&) = delete;
        ~Resumption() { run(); }
        void run() {
            if (auto h = std::exchange(s_->waiter, {})) h.resume();
        }

    private:
        std::shared_ptr<Shared> s_;
    };

    static void resumeLater(const std::shared_ptr<Shared>& s) {
        QObject* ctx = QCoreApplication::instance();
        auto resumption = std::make_shared<Resumption>(s);
        auto resume = [resumption]() { resumption->run(); };
        if (ctx)
            QMetaObject::invokeMethod(ctx, resume, Qt::QueuedConnection);
        else
            resume();
    }
    std::shared_ptr<Shared> s_;
};

}  // namespace pos
