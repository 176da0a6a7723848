#include "common/core/async.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QTimer>

namespace pos {

namespace {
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
        } catch (...) {
        }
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

}  // namespace pos
