#pragma once
// The application logger: levels, console output always; the daily file sink is added by
// Logger::enableFileOutput. Logging never raises and never blocks its caller.
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace pos {

enum class LogLevel { Trace = 0, Debug, Info, Warning, Error, Fatal };

struct LogEntry {
    LogLevel level;
    qint64 timeMs;  // milliseconds since the epoch
    QString message;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(const LogEntry& entry) = 0;
};

class Logger {
public:
    void t(const QString& message) { log(LogLevel::Trace, message); }
    void d(const QString& message) { log(LogLevel::Debug, message); }
    void i(const QString& message) { log(LogLevel::Info, message); }
    void w(const QString& message) { log(LogLevel::Warning, message); }
    void e(const QString& message) { log(LogLevel::Error, message); }
    void e(const QString& message, const std::exception& error);
    void e(const QString& message, std::exception_ptr error);

    void log(LogLevel level, const QString& message);

    // Extra sinks (log file, test capture). The console sink is always present.
    void addSink(std::shared_ptr<LogSink> sink);
    void removeSink(const std::shared_ptr<LogSink>& sink);
    void setConsoleEnabled(bool on) { consoleEnabled_ = on; }
    void setMinimumConsoleLevel(LogLevel level) { consoleLevel_ = level; }
    // Injectable time source for file naming and entry stamps (tests).
    void setTimeSource(std::function<qint64()> nowMs);
    qint64 nowMs() const;

private:
    std::mutex mutex_;
    std::vector<std::shared_ptr<LogSink>> sinks_;
    std::function<qint64()> nowMs_;
    bool consoleEnabled_ = true;
    LogLevel consoleLevel_ = LogLevel::Debug;
};

Logger& logger();

QString describeException(std::exception_ptr error);
const char* levelName(LogLevel level);

}  // namespace pos
