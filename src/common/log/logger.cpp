#include "common/log/logger.h"

#include "common/log/call_trace.h"
#include "common/log/log_file_output.h"
#include "common/log/log_format.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <cstdio>

namespace pos {

namespace {
constexpr size_t kEarlyLimit = 2000;

QString withError(const QString& message, const QString& error) { return message + QStringLiteral(" | ") + error; }

QtMsgType qtType(LogLevel level) {
    switch (level) {
    case LogLevel::Trace:
    case LogLevel::Debug: return QtDebugMsg;
    case LogLevel::Info: return QtInfoMsg;
    case LogLevel::Warning: return QtWarningMsg;
    case LogLevel::Error:
    case LogLevel::Fatal: return QtCriticalMsg;
    }
    return QtCriticalMsg;
}

struct RenderJob {
    const LogEntry* entry;
    qint64 startMs;
};

void renderForFile(QByteArray& out, const void* context) {
    const auto* job = static_cast<const RenderJob*>(context);
    appendLogEntry(out, *job->entry, job->startMs, {}, "\r\n");
    out.append('\n');
}
}  // namespace

// The public entries are not inlined: each takes the return address into its caller, which is
// where the logger's own frames end.
#define POS_CALLER __builtin_return_address(0)

void Logger::t(const QString& message, Where where) { log(LogLevel::Trace, message, nullptr, where, POS_CALLER); }
void Logger::d(const QString& message, Where where) { log(LogLevel::Debug, message, nullptr, where, POS_CALLER); }
void Logger::i(const QString& message, Where where) { log(LogLevel::Info, message, nullptr, where, POS_CALLER); }
void Logger::w(const QString& message, Where where) { log(LogLevel::Warning, message, nullptr, where, POS_CALLER); }
void Logger::e(const QString& message, Where where) { log(LogLevel::Error, message, nullptr, where, POS_CALLER); }
void Logger::log(LogLevel level, const QString& message, Where where) { log(level, message, nullptr, where, POS_CALLER); }

void CategoryLogger::log(LogLevel level, const QString& message, const Where& where, void* caller, bool withError) const {
    if (!category_->isEnabled(qtType(level))) return;
    logger().log(level, message, category_->categoryName(), where, caller, withError);
}
void CategoryLogger::t(const QString& message, Where where) const { log(LogLevel::Trace, message, where, POS_CALLER); }
void CategoryLogger::d(const QString& message, Where where) const { log(LogLevel::Debug, message, where, POS_CALLER); }
void CategoryLogger::i(const QString& message, Where where) const { log(LogLevel::Info, message, where, POS_CALLER); }
void CategoryLogger::w(const QString& message, Where where) const { log(LogLevel::Warning, message, where, POS_CALLER); }
void CategoryLogger::e(const QString& message, Where where) const { log(LogLevel::Error, message, where, POS_CALLER); }
void CategoryLogger::e(const QString& message, const std::exception& error, Where where) const {
    log(LogLevel::Error, withError(message, QString::fromUtf8(error.what())), where, POS_CALLER, true);
}
void CategoryLogger::e(const QString& message, std::exception_ptr error, Where where) const {
    log(LogLevel::Error, withError(message, describeException(error)), where, POS_CALLER, true);
}

Logger::Logger() : startMs_(QDateTime::currentMSecsSinceEpoch()) {}

Logger::~Logger() = default;

Logger& logger() {
    static Logger instance;
    return instance;
}

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Trace: return "TRACE";
    case LogLevel::Debug: return "DEBUG";
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARN";
    case LogLevel::Error: return "ERROR";
    case LogLevel::Fatal: return "FATAL";
    }
    return "?";
}

QString describeException(std::exception_ptr error) {
    if (!error) return QStringLiteral("(no error)");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

void Logger::e(const QString& message, const std::exception& error, Where where) {
    log(LogLevel::Error, withError(message, QString::fromUtf8(error.what())), nullptr, where, POS_CALLER, true);
}

void Logger::e(const QString& message, std::exception_ptr error, Where where) {
    log(LogLevel::Error, withError(message, describeException(error)), nullptr, where, POS_CALLER, true);
}

void Logger::setTimeSource(std::function<qint64()> nowMs) {
    std::lock_guard lock(mutex_);
    nowMs_ = std::move(nowMs);
}

qint64 Logger::nowMs() const { return nowMs_ ? nowMs_() : QDateTime::currentMSecsSinceEpoch(); }

bool Logger::enableFileOutput(const QString& directory) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS) || (defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID))
    LogFileOptions options;
    options.directory = directory.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : directory;
    return enableFileOutput(std::move(options));
#else
    Q_UNUSED(directory);
    std::lock_guard lock(mutex_);
    early_.clear();
    earlyOpen_ = false;
    return false;
#endif
}

bool Logger::enableFileOutput(LogFileOptions options) {
    if (!options.nowMs) options.nowMs = [this] { return nowMs(); };
    auto file = std::make_shared<LogFileOutput>(std::move(options));
    std::deque<Early> early;
    std::shared_ptr<LogFileOutput> previous;
    {
        std::lock_guard lock(mutex_);
        early.swap(early_);
        earlyOpen_ = false;
        previous = std::exchange(file_, file);
    }
    previous.reset();  // writes what it still holds
    for (const Early& e : early) file->output(e.level, e.bytes);
    return !file->filePath().isEmpty();
}

void Logger::disableFileOutput() {
    std::shared_ptr<LogFileOutput> file;
    {
        std::lock_guard lock(mutex_);
        file = std::exchange(file_, nullptr);
    }
    if (file) file->flush();
}

void Logger::flushFile() {
    std::shared_ptr<LogFileOutput> file;
    {
        std::lock_guard lock(mutex_);
        file = file_;
    }
    if (file) file->flush();
}

QString Logger::logFilePath() const {
    std::lock_guard lock(mutex_);
    return file_ ? file_->filePath() : QString();
}

void Logger::log(LogLevel level, const QString& message, const char* category, const Where& where, void* caller, bool withError) {
    LogEntry entry{level, 0, message, category, {}, withError};
    const bool shown = level >= threshold_;
    if (shown) {
        // Two lines, eight for an entry with an error: the call site, then the frames further out.
        const int lines = withError ? kLogErrorTraceLines : kLogTraceLines;
        entry.callTrace.reserve(lines);
        if (where.line() != 0) entry.callTrace.append(callSiteFrame(where));
        if (caller && entry.callTrace.size() < lines) {
            if (withError) {
                entry.callTrace.append(outerFrames(caller, lines - int(entry.callTrace.size())));
            } else {
                QByteArray outer = outerFrame(caller);
                if (!outer.isEmpty()) entry.callTrace.append(std::move(outer));
            }
        }
    }
    std::vector<std::shared_ptr<LogSink>> sinks;
    std::shared_ptr<LogFileOutput> file;
    QByteArray bytes;
    const bool echo = shown && consoleEnabled_ && level >= consoleLevel_;
    bool rendered = false;
    {
        std::lock_guard lock(mutex_);
        entry.timeMs = nowMs();
        if (!sinks_.empty()) sinks = sinks_;
        file = file_;
        if (shown && file) {
            // The usual way: rendered once, straight into the file's pending batch.
            const RenderJob job{&entry, startMs_};
            try {
                file->output(level, renderForFile, &job, echo);
            } catch (...) {
                // The file output must never reach the caller.
            }
            rendered = true;
        } else if (shown) {
            bytes.reserve(1024);
            appendLogEntry(bytes, entry, startMs_, {}, "\r\n");
            bytes.append('\n');
            if (earlyOpen_) {
                early_.push_back({level, bytes});
                if (early_.size() > kEarlyLimit) early_.pop_front();
            }
        }
    }
    if (shown && !rendered && echo) writeConsole(bytes.constData(), bytes.size());
    for (const auto& sink : sinks) {
        try {
            sink->write(entry);
        } catch (...) {
            // A broken sink must never reach the caller.
        }
    }
}

void Logger::addSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(mutex_);
    sinks_.push_back(std::move(sink));
}

void Logger::removeSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(mutex_);
    std::erase(sinks_, sink);
}

}  // namespace pos
