#include "common/log/logger.h"

#include "common/log/log_file_output.h"
#include "common/log/log_format.h"

#include <QDateTime>
#include <QStandardPaths>
#include <cstdio>

namespace pos {

namespace {
constexpr size_t kEarlyLimit = 2000;
}  // namespace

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

void Logger::e(const QString& message, const std::exception& error) {
    log(LogLevel::Error, message + QStringLiteral(" | ") + QString::fromUtf8(error.what()));
}

void Logger::e(const QString& message, std::exception_ptr error) {
    log(LogLevel::Error, message + QStringLiteral(" | ") + describeException(error));
}

void Logger::setTimeSource(std::function<qint64()> nowMs) {
    std::lock_guard lock(mutex_);
    nowMs_ = std::move(nowMs);
}

qint64 Logger::nowMs() const {
    return nowMs_ ? nowMs_() : QDateTime::currentMSecsSinceEpoch();
}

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
    for (const Early& e : early) file->output(e.level, e.lines);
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

void Logger::log(LogLevel level, const QString& message) {
    std::vector<std::shared_ptr<LogSink>> sinks;
    std::shared_ptr<LogFileOutput> file;
    LogEntry entry{level, 0, message};
    QStringList lines;
    {
        std::lock_guard lock(mutex_);
        entry.timeMs = nowMs();
        sinks = sinks_;
        file = file_;
        if (level >= threshold_) {
            lines = renderLogEntry(entry, startMs_);
            if (!file && earlyOpen_) {
                early_.push_back({level, lines});
                if (early_.size() > kEarlyLimit) early_.pop_front();
            }
        }
    }
    if (!lines.isEmpty()) {
        if (consoleEnabled_ && level >= consoleLevel_) {
            const QByteArray text = lines.join(QLatin1Char('\n')).toUtf8();
            std::fprintf(stderr, "%s\n", text.constData());
        }
        if (file) {
            try {
                file->output(level, lines);
            } catch (...) {
                // The file output must never reach the caller.
            }
        }
    }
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
