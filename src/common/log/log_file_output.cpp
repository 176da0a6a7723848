#include "common/log/log_file_output.h"

#include "common/log/log_format.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdio>

namespace pos {

namespace {

QByteArray encodeEntry(const QStringList& lines) {
    QByteArray out = lines.join(QLatin1String("\r\n")).toUtf8();
    out.append('\n');
    return out;
}

// Removes the daily files of `folder` dated before `oldestKept`; other files stay.
void removeOldDailyFiles(const QString& folder, const QDate& oldestKept) {
    QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("\?\?\?\?-\?\?-\?\?.log")}, QDir::Files)) {
        const QDate day = QDate::fromString(name.left(10), QStringLiteral("yyyy-MM-dd"));
        if (day.isValid() && day < oldestKept && !dir.remove(name))
            std::fprintf(stderr, "could not remove the old log file %s\n", qPrintable(name));
    }
}

}  // namespace

// The console shows the entry's lines one per console line.
void writeConsole(const char* fileBytes, qsizetype size) {
    QByteArray text;
    text.reserve(size);
    for (qsizetype i = 0; i < size; ++i)
        if (fileBytes[i] != '\r') text.append(fileBytes[i]);
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
}

QString LogFileOutput::fileNameFor(qint64 localTimeMs) {
    const QDate d = QDateTime::fromMSecsSinceEpoch(localTimeMs).date();
    return QStringLiteral("%1-%2-%3.log")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

LogFileOutput::LogFileOutput(LogFileOptions options) : options_(std::move(options)) {
    if (!options_.nowMs) options_.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    if (!options_.directory.isEmpty()) {
        const QString folder = QDir(options_.directory).filePath(QStringLiteral("logs"));
        if (QDir().mkpath(folder)) {
            const qint64 now = options_.nowMs();
            path_ = QDir(folder).filePath(fileNameFor(now));
            if (options_.keepDays > 0)
                removeOldDailyFiles(folder, QDateTime::fromMSecsSinceEpoch(now).date().addDays(-options_.keepDays));
        }
    }
    if (path_.isEmpty()) return;  // console only: no timer, no file
    if (!options_.writer) {
        auto file = std::make_unique<QFile>(path_);
        if (file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) file_ = std::move(file);
    }
    if (QCoreApplication::instance() && options_.flushIntervalMs > 0) {
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(options_.flushIntervalMs);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { flush(); });
        timer_->start();
    }
}

LogFileOutput::~LogFileOutput() {
    if (timer_) timer_->stop();
    flush();
}

QString LogFileOutput::filePath() const { return path_; }

bool LogFileOutput::isOpen() const {
    std::lock_guard lock(mutex_);
    return !path_.isEmpty() && (file_ || options_.writer);
}

int LogFileOutput::pendingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(ends_.size());
}

qint64 LogFileOutput::droppedCount() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void LogFileOutput::output(LogLevel level, const QStringList& lines) { output(level, encodeEntry(lines)); }

void LogFileOutput::output(LogLevel level, Render render, const void* context, bool echo) {
    std::lock_guard lock(mutex_);
    const qsizetype start = pending_.size();
    render(pending_, context);
    ends_.push_back(size_t(pending_.size()));
    if (echo) writeConsole(pending_.constData() + start, pending_.size() - start);
    if (static_cast<int>(ends_.size()) > options_.bufferLimit || options_.immediateLevels.count(level)) flushLocked();
    dropOverflowLocked();
}

void LogFileOutput::output(LogLevel level, const QByteArray& encodedEntry) {
    std::lock_guard lock(mutex_);
    pending_.append(encodedEntry);
    ends_.push_back(size_t(pending_.size()));
    if (static_cast<int>(ends_.size()) > options_.bufferLimit || options_.immediateLevels.count(level)) flushLocked();
    dropOverflowLocked();
}

void LogFileOutput::flush() {
    std::lock_guard lock(mutex_);
    flushLocked();
}

qint64 LogFileOutput::writeLocked(const char* data, qsizetype size) {
    if (options_.writer) return options_.writer(QByteArray::fromRawData(data, size));
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file_->write(data + done, size - done);
        if (n <= 0) break;
        done += n;
    }
    return done;
}

void LogFileOutput::flushLocked() {
    if (ends_.empty() || path_.isEmpty() || (!file_ && !options_.writer)) return;
    if (dropped_ > 0) {
        const qint64 now = options_.nowMs();
        const LogEntry note{LogLevel::Warning,
                            now,
                            QStringLiteral("%1 log entries were dropped while the log file could not be written").arg(dropped_),
                            nullptr,
                            {}};
        const QByteArray bytes = encodeEntry(renderLogEntry(note, now));
        const qint64 written = writeLocked(bytes.constData(), bytes.size());
        if (written > 0) {
            dropped_ = 0;
            reportedDropping_ = false;
        }
        if (written < bytes.size()) return;  // the entries wait for the next flush
    }
    // One write for the whole batch.
    const qint64 written = writeLocked(pending_.constData(), pending_.size());
    const size_t w = written < 0 ? 0 : size_t(written);
    if (w >= size_t(pending_.size())) {
        pending_.resize(0);  // keeps its capacity for the next batch
        ends_.clear();
        return;
    }
    // Every entry the write reached, even partly, is done with: a part-way failure never leads
    // to an entry written twice.
    size_t reached = 0;
    while (reached < ends_.size() && (reached == 0 ? 0 : ends_[reached - 1]) < w) ++reached;
    dropFrontLocked(reached);
}

void LogFileOutput::dropFrontLocked(size_t entries) {
    if (entries == 0) return;
    const size_t bytes = ends_[entries - 1];
    pending_.remove(0, qsizetype(bytes));
    ends_.erase(ends_.begin(), ends_.begin() + static_cast<std::ptrdiff_t>(entries));
    for (size_t& end : ends_) end -= bytes;
}

void LogFileOutput::dropOverflowLocked() {
    const size_t cap = static_cast<size_t>(qMax(1, options_.maxPending));
    if (ends_.size() <= cap) return;
    const size_t drop = ends_.size() - cap;
    dropFrontLocked(drop);
    dropped_ += static_cast<qint64>(drop);
    if (!reportedDropping_) {
        reportedDropping_ = true;
        std::fprintf(stderr, "log file not writable: dropping the oldest pending entries\n");
    }
}

}  // namespace pos
