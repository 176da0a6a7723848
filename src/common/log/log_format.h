#pragma once
// The framed layout of one log entry: the same lines go to the console and into the log file.
#include "common/log/logger.h"

#include <QByteArray>
#include <QStringList>

namespace pos {

struct LogFormatOptions {
    int lineLength = 120;  // frame: one corner character and lineLength - 1 line characters
    bool colors = true;    // ANSI 256-colour escapes per level
    bool symbols = true;   // an emoji per level before each message line
};

// How many call-trace lines an entry shows at most: two, eight for an entry with an error.
constexpr int kLogTraceLines = 2;
constexpr int kLogErrorTraceLines = 8;

// Renders an entry: top frame; the call trace, when the entry has one ("#0   " + frame, …) and
// a divider; the time of day with the time elapsed since `startMs` and a divider; the message
// (one framed line per message line) and the bottom frame.
QStringList renderLogEntry(const LogEntry& entry, qint64 startMs, const LogFormatOptions& options = {});

// The same lines in UTF-8, appended to `out` and joined by `separator` (no separator after the
// last line). This is what the logger writes; renderLogEntry is its text form.
void appendLogEntry(QByteArray& out, const LogEntry& entry, qint64 startMs, const LogFormatOptions& options,
                    const char* separator);

// "HH:mm:ss.zzz" of a local time given in milliseconds since the epoch.
QString logTimeOfDay(qint64 timeMs);
// Elapsed time as hours, two-digit minutes and seconds and six-digit fractions: "0:01:02.500000".
QString logElapsed(qint64 elapsedMs);

}  // namespace pos
