#pragma once
// The application logger: levels, console output always; the daily file output is added by
// Logger::enableFileOutput (desktop systems, at start-up). Entries below the threshold (info)
// reach neither the console nor the file; extra sinks (test capture) see every entry.
// Logging never raises and never blocks its caller for long.
//
// Each entry shows where it was logged: the calling function with its file and line, and for
// warnings and worse also the function that called it (see LogEntry::callTrace).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <source_location>
#include <vector>

class QLoggingCategory;

namespace pos {

enum class LogLevel { Trace = 0, Debug, Info, Warning, Error, Fatal };

struct LogEntry {
    LogLevel level{};
    qint64 timeMs{};  // milliseconds since the epoch
    QString message{};
    // The category's name ("pos.http"); null for entries logged without one.
    const char* category = nullptr;
    // Where the entry was logged, innermost first, frames of the logger itself left out: the
    // calling function with its file and line, then its own caller (and, for an entry that
    // carries an error, the callers further out, eight frames in all). UTF-8.
    QList<QByteArray> callTrace{};
    // The entry carries an error (logged with the failure beside the message).
    bool withError = false;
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

    using Where = std::source_location;
    void t(const QString& message, Where where = Where::current());
    void d(const QString& message, Where where = Where::current());
    void i(const QString& message, Where where = Where::current());
    void w(const QString& message, Where where = Where::current());
    void e(const QString& message, Where where = Where::current());
    void e(const QString& message, const std::exception& error, Where where = Where::current());
    void e(const QString& message, std::exception_ptr error, Where where = Where::current());

    void log(LogLevel level, const QString& message, Where where = Where::current());
    // The one way in: every overload above and every category's logger end here. `caller` is the
    // return address into the function that logged (frames above it belong to the logger);
    // `withError`: the message carries a failure, and the call trace goes further out.
    void log(LogLevel level, const QString& message, const char* category, const Where& where, void* caller,
             bool withError = false);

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
        QByteArray bytes;  // the entry as the file takes it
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
    std::atomic<LogLevel> threshold_{LogLevel::Info};
};

Logger& logger();

// The application logger seen through one category: entries carry the category's name, and an
// entry whose level the category has switched off (Qt logging rules) is not logged at all.
class CategoryLogger {
public:
    using Where = std::source_location;
    explicit CategoryLogger(const QLoggingCategory& category) : category_(&category) {}
    void t(const QString& message, Where where = Where::current()) const;
    void d(const QString& message, Where where = Where::current()) const;
    void i(const QString& message, Where where = Where::current()) const;
    void w(const QString& message, Where where = Where::current()) const;
    void e(const QString& message, Where where = Where::current()) const;
    void e(const QString& message, const std::exception& error, Where where = Where::current()) const;
    void e(const QString& message, std::exception_ptr error, Where where = Where::current()) const;

private:
    void log(LogLevel level, const QString& message, const Where& where, void* caller, bool withError = false) const;
    const QLoggingCategory* category_;
};

inline CategoryLogger logger(const QLoggingCategory& category) { return CategoryLogger(category); }

QString describeException(std::exception_ptr error);
const char* levelName(LogLevel level);

}  // namespace pos
