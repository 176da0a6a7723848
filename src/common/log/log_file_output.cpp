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
    return lines.join(QLatin1String("\r\n")).toUtf8() + '\n';
}

}  // namespace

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
        if (QDir().mkpath(folder)) path_ = QDir(folder).filePath(fileNameFor(options_.nowMs()));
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
    return static_cast<int>(pending_.size());
}

qint64 LogFileOutput::droppedCount() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void LogFileOutput::output(LogLevel level, const QStringList& lines) {
    std::lock_guard lock(mutex_);
    pending_.push_back(encodeEntry(lines));
    if (static_cast<int>(pending_.size()) > options_.bufferLimit || options_.immediateLevels.count(level))
        flushLocked();
    dropOverflowLocked();
}

void LogFileOutput::flush() {
    std::lock_guard lock(mutex_);
    flushLocked();
}

qint64 LogFileOutput::writeLocked(const QByteArray& bytes) {
    if (options_.writer) return options_.writer(bytes);
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file_->write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) break;
        done += n;
    }
    return done;
}

void LogFileOutput::flushLocked() {
    if (pending_.empty() || path_.isEmpty() || (!file_ && !options_.writer)) return;
    QByteArray batch;
    if (dropped_ > 0) {
        const qint64 now = options_.nowMs();
        const LogEntry note{LogLevel::Warning, now,
                            QStringLiteral("%1 log entries were dropped while the log file could not be written")
                                .arg(dropped_)};
        batch = encodeEntry(renderLogEntry(note, now));
    }
    const qsizetype noteSize = batch.size();
    std::vector<qsizetype> starts;
    starts.reserve(pending_.size());
    for (const QByteArray& e : pending_) {
        starts.push_back(batch.size());
        batch += e;
    }
    const qint64 written = writeLocked(batch);
    const qsizetype w = written < 0 ? 0 : static_cast<qsizetype>(qMin<qint64>(written, batch.size()));
    if (noteSize > 0 && w > 0) {
        dropped_ = 0;
        reportedDropping_ = false;
    }
    // Every entry the write reached, even partly, is done with: a part-way failure never leads
    // to an entry written twice.
    size_t reached = 0;
    while (reached < starts.size() && starts[reached] < w) ++reached;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(reached));
}

void LogFileOutput::dropOverflowLocked() {
    const size_t cap = static_cast<size_t>(qMax(1, options_.maxPending));
    if (pending_.size() <= cap) return;
    const size_t drop = pending_.size() - cap;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(drop));
    dropped_ += static_cast<qint64>(drop);
    if (!reportedDropping_) {
        reportedDropping_ = true;
        std::fprintf(stderr, "log file not writable: dropping the oldest pending entries\n");
    }
}

}  // namespace pos
