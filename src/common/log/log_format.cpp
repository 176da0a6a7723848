#include "common/log/log_format.h"

#include <QDateTime>
#include <algorithm>
#include <cstring>
#include <limits>

namespace pos {

namespace {

int levelColor(LogLevel level) {
    switch (level) {
    case LogLevel::Trace: return 244;
    case LogLevel::Debug: return -1;
    case LogLevel::Info: return 12;
    case LogLevel::Warning: return 208;
    case LogLevel::Error: return 196;
    case LogLevel::Fatal: return 199;
    }
    return -1;
}

// UTF-8 of the level symbols.
const char* levelSymbol(LogLevel level) {
    switch (level) {
    case LogLevel::Trace: return " ";
    case LogLevel::Debug: return "\xF0\x9F\x90\x9B ";            // U+1F41B
    case LogLevel::Info: return "\xF0\x9F\x92\xA1 ";             // U+1F4A1
    case LogLevel::Warning: return "\xE2\x9A\xA0\xEF\xB8\x8F ";  // U+26A0 U+FE0F
    case LogLevel::Error: return "\xE2\x9B\x94 ";                // U+26D4
    case LogLevel::Fatal: return "\xF0\x9F\x91\xBE ";            // U+1F47E
    }
    return " ";
}

constexpr char kTopLeft[] = "\xE2\x94\x8C";     // ┌
constexpr char kMiddleLeft[] = "\xE2\x94\x9C";  // ├
constexpr char kBottomLeft[] = "\xE2\x94\x94";  // └
constexpr char kHorizontal[] = "\xE2\x94\x80";  // ─
constexpr char kDashed[] = "\xE2\x94\x84";      // ┄
constexpr char kVertical[] = "\xE2\x94\x82 ";   // "│ "

// The three frame lines of one width, made once per width and thread.
struct Frames {
    int width = -1;
    QByteArray top, divider, bottom;
};

QByteArray frameLine(const char* corner, const char* piece, int width) {
    QByteArray out;
    out.reserve(3 + 3 * width);
    out.append(corner);
    for (int i = 0; i < width; ++i) out.append(piece, 3);
    return out;
}

const Frames& framesFor(int width) {
    thread_local Frames frames;
    if (frames.width != width) {
        frames.top = frameLine(kTopLeft, kHorizontal, width);
        frames.divider = frameLine(kMiddleLeft, kDashed, width);
        frames.bottom = frameLine(kBottomLeft, kHorizontal, width);
        frames.width = width;
    }
    return frames;
}

// The local time's offset from UTC, looked up once per minute of entry times: zones change their
// offset only at whole minutes, and the look-up costs more than the rest of an entry.
qint64 localMs(qint64 utcMs) {
    struct Cache {
        qint64 minute = std::numeric_limits<qint64>::min();
        qint64 offsetMs = 0;
    };
    thread_local Cache cache;
    const qint64 minute = utcMs >= 0 ? utcMs / 60000 : -((-utcMs + 59999) / 60000);
    if (minute != cache.minute) {
        cache.offsetMs = qint64(QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc()) * 1000;
        cache.minute = minute;
    }
    return utcMs + cache.offsetMs;
}

char* putDigits(char* p, qint64 value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        p[i] = char('0' + value % 10);
        value /= 10;
    }
    return p + width;
}

char* putNumber(char* p, qint64 value) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n > 0) *p++ = digits[--n];
    return p;
}

// "HH:mm:ss.zzz (+H:mm:ss.ffffff)"
qsizetype writeTimes(char* out, qint64 timeMs, qint64 elapsedMs) {
    char* p = out;
    const qint64 local = localMs(timeMs);
    qint64 msOfDay = local % 86400000;
    if (msOfDay < 0) msOfDay += 86400000;
    p = putDigits(p, msOfDay / 3600000, 2);
    *p++ = ':';
    p = putDigits(p, msOfDay / 60000 % 60, 2);
    *p++ = ':';
    p = putDigits(p, msOfDay / 1000 % 60, 2);
    *p++ = '.';
    p = putDigits(p, msOfDay % 1000, 3);
    std::memcpy(p, " (+", 3);
    p += 3;
    if (elapsedMs < 0) elapsedMs = 0;
    p = putNumber(p, elapsedMs / 3600000);
    *p++ = ':';
    p = putDigits(p, elapsedMs / 60000 % 60, 2);
    *p++ = ':';
    p = putDigits(p, elapsedMs / 1000 % 60, 2);
    *p++ = '.';
    p = putDigits(p, elapsedMs % 1000 * 1000, 6);
    *p++ = ')';
    return p - out;
}

// UTF-8 of UTF-16 text exactly as QString::toUtf8 gives it (an unpaired surrogate becomes
// '?'), written straight into the entry's buffer. At most three bytes per UTF-16 unit.
char* putUtf8(char* p, const char16_t* s, const char16_t* end) {
    while (s != end) {
        const char16_t c = *s++;
        if (c < 0x80) {
            *p++ = char(c);
        } else if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (c < 0xD800 || c > 0xDFFF) {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (c <= 0xDBFF && s != end && *s >= 0xDC00 && *s <= 0xDFFF) {
            const char32_t u = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(*s++) - 0xDC00);
            *p++ = char(0xF0 | (u >> 18));
            *p++ = char(0x80 | ((u >> 12) & 0x3F));
            *p++ = char(0x80 | ((u >> 6) & 0x3F));
            *p++ = char(0x80 | (u & 0x3F));
        } else {
            *p++ = '?';
        }
    }
    return p;
}

// Writes the lines of one entry into room made once for the whole entry: appending piece by
// piece to the byte array cost more than everything else an entry does.
class LineWriter {
public:
    LineWriter(char* p, int color, const char* separator)
        : p_(p), separator_(separator), separatorSize_(qsizetype(std::strlen(separator))) {
        if (color >= 0) {
            char* q = on_;
            std::memcpy(q, "\033[38;5;", 7);
            q = putNumber(q + 7, color);
            *q++ = 'm';
            onSize_ = q - on_;
        }
    }
    // The most one line adds besides its own text.
    qsizetype lineOverhead() const { return separatorSize_ + onSize_ + 4; }
    void begin() {
        if (!first_) put(separator_, separatorSize_);
        first_ = false;
        if (onSize_) put(on_, onSize_);
    }
    void end() {
        if (onSize_) put("\033[0m", 4);
    }
    void line(const QByteArray& text) {
        begin();
        put(text.constData(), text.size());
        end();
    }
    void put(const char* data, qsizetype size) {
        std::memcpy(p_, data, size_t(size));
        p_ += size;
    }
    char*& at() { return p_; }

private:
    char* p_;
    const char* separator_;
    qsizetype separatorSize_;
    char on_[16];
    qsizetype onSize_ = 0;
    bool first_ = true;
};

}  // namespace

void appendLogEntry(QByteArray& out, const LogEntry& entry, qint64 startMs, const LogFormatOptions& options,
                    const char* separator) {
    const Frames& frames = framesFor(qMax(2, options.lineLength) - 1);
    const int traceLines = qMin<int>(entry.withError ? kLogErrorTraceLines : kLogTraceLines, int(entry.callTrace.size()));
    const char* symbol = options.symbols ? levelSymbol(entry.level) : "";
    const qsizetype symbolSize = qsizetype(std::strlen(symbol));
    const char16_t* text = reinterpret_cast<const char16_t*>(entry.message.constData());
    const char16_t* const endOfText = text + entry.message.size();
    const qsizetype messageLines = 1 + std::count(text, endOfText, u'\n');

    // Room for the whole entry first, then the bytes straight into it.
    const qsizetype start = out.size();
    qsizetype room = 4 * frames.top.size() + 64 + 3 * entry.message.size();
    for (int i = 0; i < traceLines; ++i) room += entry.callTrace[i].size() + 32;
    const qsizetype lineCount = 5 + traceLines + messageLines;
    room += lineCount * (qsizetype(std::strlen(separator)) + 16 + 4 + qsizetype(std::strlen(kVertical)) + symbolSize);
    out.resize(start + room);

    LineWriter lines(out.data() + start, options.colors ? levelColor(entry.level) : -1, separator);
    lines.line(frames.top);

    if (traceLines > 0) {
        for (int i = 0; i < traceLines; ++i) {
            lines.begin();
            lines.put(kVertical, qsizetype(sizeof kVertical - 1));
            char number[24];
            number[0] = '#';
            char* p = putNumber(number + 1, i);
            std::memcpy(p, "   ", 3);
            lines.put(number, p + 3 - number);
            lines.put(entry.callTrace[i].constData(), entry.callTrace[i].size());
            lines.end();
        }
        lines.line(frames.divider);
    }

    lines.begin();
    lines.put(kVertical, qsizetype(sizeof kVertical - 1));
    lines.at() += writeTimes(lines.at(), entry.timeMs, entry.timeMs - startMs);
    lines.end();
    lines.line(frames.divider);

    // One framed line per message line; CR LF counts as one line break, a lone CR stays.
    while (true) {
        const char16_t* nl = std::find(text, endOfText, u'\n');
        const bool atEnd = nl == endOfText;
        const char16_t* lineEnd = (!atEnd && nl > text && nl[-1] == u'\r') ? nl - 1 : nl;
        lines.begin();
        lines.put(kVertical, qsizetype(sizeof kVertical - 1));
        lines.put(symbol, symbolSize);
        lines.at() = putUtf8(lines.at(), text, lineEnd);
        lines.end();
        if (atEnd) break;
        text = nl + 1;
    }
    lines.line(frames.bottom);
    out.resize(lines.at() - out.constData());
}

QStringList renderLogEntry(const LogEntry& entry, qint64 startMs, const LogFormatOptions& options) {
    QByteArray bytes;
    appendLogEntry(bytes, entry, startMs, options, "\n");
    QStringList out;
    for (const QByteArray& line : bytes.split('\n')) out << QString::fromUtf8(line);
    return out;
}

QString logTimeOfDay(qint64 timeMs) {
    char times[64];
    writeTimes(times, timeMs, 0);
    return QString::fromLatin1(times, 12);
}

QString logElapsed(qint64 elapsedMs) {
    char times[64];
    const qsizetype n = writeTimes(times, 0, elapsedMs);
    return QString::fromLatin1(times + 15, n - 16);
}

}  // namespace pos
