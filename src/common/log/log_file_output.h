#pragma once
// The daily log file: one file per start day in <directory>/logs, named "yyyy-MM-dd.log" after the
// local date when the output is made and kept for the whole run (also past midnight); files of
// days older than `keepDays` are removed then. Entries are
// written in batches: every flush interval, at once when more than `bufferLimit` entries are
// pending, and at once for the immediate levels (everything pending before such an entry is
// written first). UTF-8, appended; the lines of one entry are separated by CR LF, and each entry
// ends with LF.
//
// Thread-safe: entries may arrive from any thread; the flush timer runs on the thread that made
// the output.
#include "common/log/logger.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class QFile;
class QTimer;

namespace pos {

struct LogFileOptions {
    QString directory;              // the application support directory
    std::function<qint64()> nowMs;  // local "now" in ms since the epoch; system clock when empty
    int flushIntervalMs = 2000;
    int bufferLimit = 2000;  // more pending entries than this flush at once
    int maxPending = 2000;   // kept while nothing can be written; oldest dropped
    std::set<LogLevel> immediateLevels{LogLevel::Error, LogLevel::Fatal};
    // Daily files dated more than this many days before today are removed when the output is
    // made, so that years of running never fill the disk.
    int keepDays = 30;
    // Writes bytes to the file and answers how many were written (-1 on failure). Tests replace
    // it to make a write fail part-way; empty: the opened file.
    std::function<qint64(const QByteArray&)> writer;
};

// Writes an entry in the file's form (CR LF between lines) to the console, one line per line.
void writeConsole(const char* fileBytes, qsizetype size);

class LogFileOutput {
public:
    explicit LogFileOutput(LogFileOptions options);
    ~LogFileOutput();
    LogFileOutput(const LogFileOutput&) = delete;
    LogFileOutput& operator=(const LogFileOutput&) = delete;

    // "2025-03-05.log" for a local time in ms since the epoch.
    static QString fileNameFor(qint64 localTimeMs);

    // The chosen file (empty when the folder or the file could not be made).
    QString filePath() const;
    bool isOpen() const;

    // Queues one rendered entry; may flush (see above).
    void output(LogLevel level, const QStringList& lines);
    // The same for an entry already in the file's form: its lines joined by CR LF, then LF.
    void output(LogLevel level, const QByteArray& encodedEntry);
    // The same, rendered by `render` straight into the pending batch (no copy of the entry);
    // with `echo`, the entry's lines also go to the console (stderr).
    using Render = void (*)(QByteArray& out, const void* context);
    void output(LogLevel level, Render render, const void* context, bool echo);
    // Writes everything pending. An entry is written at most once: after a write that fails
    // part-way, the entries it reached are gone from the queue and the rest stay pending.
    void flush();

    int pendingCount() const;
    qint64 droppedCount() const;  // dropped since the last report written to the file

private:
    void flushLocked();
    void dropOverflowLocked();
    void dropFrontLocked(size_t entries);
    qint64 writeLocked(const char* data, qsizetype size);

    LogFileOptions options_;
    mutable std::mutex mutex_;
    QString path_;
    std::unique_ptr<QFile> file_;
    std::unique_ptr<QTimer> timer_;
    // The pending entries back to back, as one write takes them, and where each one ends.
    QByteArray pending_;
    std::vector<size_t> ends_;
    qint64 dropped_ = 0;
    bool reportedDropping_ = false;
};

}  // namespace pos
