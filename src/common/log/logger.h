#pragma once
// The application logger: levels, console output always; the daily file output is added by
// Logger::enableFileOutput (desktop systems, at start-up). Entries below the threshold (info)
// reach neither the console nor the file; extra sinks (test capture) see every entry.
// Logging never raises and never blocks its caller for long.
#include <QString>
#include <QStringList>
#include <deque>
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

class LogFileOutput;
struct LogFileOptions;

class Logger {
public:
    Logger();
    ~Logger();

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
    // Entries below this level reach neither the console nor the file (info unless changed).
    void setThreshold(LogLevel level) { threshold_ = level; }
    LogLevel threshold() const { return threshold_; }

    // Starts the daily log file in <directory>/logs; the default directory is the application
    // support directory (QStandardPaths::AppDataLocation). Only on desktop systems; elsewhere, or
    // when the folder cannot be used, the logger stays console-only. Entries logged since start
    // (up to 2000) are written with the first batch. Returns whether a file was obtained.
    bool enableFileOutput(const QString& directory = QString());
    bool enableFileOutput(LogFileOptions options);
    // Writes what is pending and stops the file output (tests; the process end does the same).
    void disableFileOutput();
    void flushFile();
    QString logFilePath() const;
    // Injectable time source for file naming and entry stamps (tests).
    void setTimeSource(std::function<qint64()> nowMs);
    qint64 nowMs() const;

private:
    struct Early {
        LogLevel level;
        QStringList lines;
    };
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<LogSink>> sinks_;
    std::function<qint64()> nowMs_;
    std::shared_ptr<LogFileOutput> file_;
    std::deque<Early> early_;  // rendered entries kept until the file output starts
    bool earlyOpen_ = true;
    qint64 startMs_ = 0;
    bool consoleEnabled_ = true;
    LogLevel consoleLevel_ = LogLevel::Info;
    LogLevel threshold_ = LogLevel::Info;
};

Logger& logger();

QString describeException(std::exception_ptr error);
const char* levelName(LogLevel level);

}  // namespace pos
