#include "common/core/error_hooks.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QtGlobal>

namespace pos {

namespace {
ErrorHookOptions& options() {
    static ErrorHookOptions o;
    return o;
}

bool collecting() {
    const auto& o = options();
    return !o.desktop && o.crashCollectionEnabled && o.crashCollectionEnabled() && o.report;
}

// Qt's messages keep their own category ("qt.qpa.xcb", "default" …); their call site is Qt's.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    switch (type) {
    case QtDebugMsg: logger().log(LogLevel::Debug, message, context.category, {}, nullptr); break;
    case QtInfoMsg: logger().log(LogLevel::Info, message, context.category, {}, nullptr); break;
    case QtWarningMsg: logger().log(LogLevel::Warning, message, context.category, {}, nullptr); break;
    case QtCriticalMsg:
    case QtFatalMsg: handleFrameworkError(message); break;
    }
}
}  // namespace

const QStringList& ignoredErrorFragments() {
    static const QStringList fragments{
        QStringLiteral("Cannot emit new states after calling close"),
        QStringLiteral("Cannot fire new event"),
        QStringLiteral("Controller is already firing an event"),
        QStringLiteral("StreamController is closed"),
        // The add operation of our broadcast stream, as its errors name it.
        QStringLiteral("pos::StateStream::add"),
        // Paho's automatic reconnect, as its errors name it.
        QStringLiteral("mqtt::async_client::reconnect"),
    };
    return fragments;
}

bool shouldIgnoreError(const QString& errorText) {
    for (const auto& f : ignoredErrorFragments())
        if (errorText.contains(f, Qt::CaseSensitive)) return true;
    return false;
}

void handleFrameworkError(const QString& text) {
    logger(lcApp()).e(text);
    if (options().desktop) return;
    if (collecting() && !shouldIgnoreError(text)) options().report(text, true);
}

void handleAsyncError(std::exception_ptr error, const QString& where) {
    const QString text = describeException(error);
    logger(lcApp()).e(QStringLiteral("Uncaught error in %1: %2").arg(where, text));
    if (collecting()) options().report(text, true);
}

void installErrorHooks(ErrorHookOptions o) {
    options() = std::move(o);
    qInstallMessageHandler(messageHandler);
    setAsyncErrorHook(handleAsyncError);
}

}  // namespace pos
