#include "common/log/logger.h"

#include <QDateTime>
#include <cstdio>

namespace pos {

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

void Logger::log(LogLevel level, const QString& message) {
    std::vector<std::shared_ptr<LogSink>> sinks;
    LogEntry entry{level, 0, message};
    {
        std::lock_guard lock(mutex_);
        entry.timeMs = nowMs();
        sinks = sinks_;
    }
    if (consoleEnabled_ && level >= consoleLevel_) {
        const QByteArray stamp = QDateTime::fromMSecsSinceEpoch(entry.timeMs).toString(Qt::ISODateWithMs).toUtf8();
        std::fprintf(stderr, "%s [%s] %s\n", stamp.constData(), levelName(level), message.toUtf8().constData());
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
