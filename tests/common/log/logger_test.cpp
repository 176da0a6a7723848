#include "common/log/logger.h"
#include "common/log/log_categories.h"
#include "common/log/log_file_output.h"
#include "common/log/log_format.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <stdexcept>

#include <ctime>

namespace pos::test {
namespace {

qint64 localMs(int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi)).toMSecsSinceEpoch(); }

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Entries in a log file: each ends with a LF that is not part of a CR LF.
QList<QByteArray> entriesOf(const QByteArray& bytes) {
    QList<QByteArray> out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) {
            out << bytes.mid(start, i - start);
            start = i + 1;
        }
    }
    return out;
}

QStringList lines(const QString& text) { return {QStringLiteral("top"), text, QStringLiteral("bottom")}; }

class FileOutput : public ::testing::Test {
protected:
    LogFileOptions options() {
        LogFileOptions o;
        o.directory = dir.path();
        o.nowMs = [this] { return now; };
        o.flushIntervalMs = 0;  // batches only by count and level unless a test starts the timer
        return o;
    }
    QTemporaryDir dir;
    qint64 now = localMs(2025, 3, 5, 10, 0);
};

TEST(LogFileName, YearThenTwoDigitMonthAndDay) {
    EXPECT_EQ(LogFileOutput::fileNameFor(localMs(2025, 3, 5, 10, 0)), QStringLiteral("2025-03-05.log"));
    EXPECT_EQ(LogFileOutput::fileNameFor(localMs(2024, 12, 31, 23, 59)), QStringLiteral("2024-12-31.log"));
}

TEST_F(FileOutput, DailyFilesOlderThanThirtyDaysAreRemovedAtStart) {
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("logs"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Today is 2025-03-05: the 30 days before it are kept, anything older goes; files that are
    // not daily logs stay.
    const QStringList kept = {"2025-03-04.log", "2025-02-03.log", "notes.log", "2020-01-01.txt"};
    const QStringList removed = {"2025-02-02.log", "2024-12-31.log", "2019-06-01.log"};
    for (const QString& name : kept + removed) {
        QFile f(QDir(folder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\n");
    }
    LogFileOutput out(options());
    ASSERT_TRUE(out.isOpen());
    for (const QString& name : kept) EXPECT_TRUE(QFile::exists(QDir(folder).filePath(name))) << name.toStdString();
    for (const QString& name : removed) EXPECT_FALSE(QFile::exists(QDir(folder).filePath(name))) << name.toStdString();
    EXPECT_EQ(QFileInfo(out.filePath()).fileName(), QStringLiteral("2025-03-05.log"));
}

TEST_F(FileOutput, TwoThousandPendingWaitTheTwoThousandAndFirstFlushes) {
    LogFileOutput out(options());
    ASSERT_TRUE(out.isOpen());
    for (int i = 0; i < 2000; ++i) out.output(LogLevel::Info, lines(QString::number(i)));
    EXPECT_EQ(out.pendingCount(), 2000);
    EXPECT_TRUE(readAll(out.filePath()).isEmpty());
    out.output(LogLevel::Info, lines(QStringLiteral("2000")));
    EXPECT_EQ(out.pendingCount(), 0);
    const auto entries = entriesOf(readAll(out.filePath()));
    ASSERT_EQ(entries.size(), 2001);
    EXPECT_EQ(entries.first(), QByteArray("top\r\n0\r\nbottom"));
    EXPECT_EQ(entries.last(), QByteArray("top\r\n2000\r\nbottom"));
}

TEST_F(FileOutput, ImmediateLevelsWriteWhatIsPendingBeforeThem) {
    LogFileOutput out(options());
    out.output(LogLevel::Info, lines(QStringLiteral("a")));
    out.output(LogLevel::Warning, lines(QStringLiteral("b")));
    EXPECT_TRUE(readAll(out.filePath()).isEmpty());
    out.output(LogLevel::Error, lines(QStringLiteral("c")));
    EXPECT_EQ(readAll(out.filePath()), QByteArray("top\r\na\r\nbottom\ntop\r\nb\r\nbottom\ntop\r\nc\r\nbottom\n"));
    out.output(LogLevel::Fatal, lines(QStringLiteral("d")));
    EXPECT_EQ(entriesOf(readAll(out.filePath())).size(), 4);
}

TEST_F(FileOutput, TheTimerFlushesPendingEntries) {
    LogFileOptions o = options();
    o.flushIntervalMs = 50;
    LogFileOutput out(o);
    out.output(LogLevel::Info, lines(QStringLiteral("later")));
    EXPECT_TRUE(readAll(out.filePath()).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!readAll(out.filePath()).isEmpty(), 2000);
    EXPECT_EQ(out.pendingCount(), 0);
}

TEST_F(FileOutput, TheFileOfTheStartDayIsKeptPastMidnightAndAppended) {
    now = localMs(2025, 3, 5, 23, 59);
    {
        LogFileOutput out(options());
        EXPECT_EQ(out.filePath(), QDir(dir.path()).filePath(QStringLiteral("logs/2025-03-05.log")));
        now = localMs(2025, 3, 6, 0, 1);
        out.output(LogLevel::Error, lines(QStringLiteral("after midnight")));
        EXPECT_EQ(out.filePath(), QDir(dir.path()).filePath(QStringLiteral("logs/2025-03-05.log")));
    }
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("logs/2025-03-06.log"))));
    now = localMs(2025, 3, 5, 23, 59);
    LogFileOutput again(options());  // a second start on the same day appends
    again.output(LogLevel::Error, lines(QStringLiteral("second run")));
    EXPECT_EQ(entriesOf(readAll(again.filePath())).size(), 2);
}

TEST_F(FileOutput, AWriteFailingPartWayNeverWritesAnEntryTwice) {
    QByteArray disk;
    qint64 budget = 0;  // bytes the "disk" still takes
    LogFileOptions o = options();
    o.writer = [&](const QByteArray& bytes) -> qint64 {
        const qint64 n = qMin<qint64>(budget, bytes.size());
        disk += bytes.left(n);
        budget -= n;
        return n < bytes.size() ? (n == 0 ? -1 : n) : n;
    };
    LogFileOutput out(o);
    out.output(LogLevel::Info, lines(QStringLiteral("one")));
    out.output(LogLevel::Info, lines(QStringLiteral("two")));
    out.output(LogLevel::Info, lines(QStringLiteral("three")));
    budget = 24;  // all of "one" (17 bytes) and "top\r\ntw" of "two"
    out.flush();
    EXPECT_EQ(out.pendingCount(), 1);  // only "three" is left
    budget = 1000;
    out.flush();
    EXPECT_EQ(out.pendingCount(), 0);
    EXPECT_EQ(disk.count("one"), 1);
    EXPECT_EQ(disk.count("tw"), 1);
    EXPECT_EQ(disk.count("two"), 0);
    EXPECT_EQ(disk.count("three"), 1);
    EXPECT_TRUE(disk.endsWith("top\r\nthree\r\nbottom\n"));
}

TEST_F(FileOutput, PendingEntriesAreCappedAndTheDropsReported) {
    bool failing = true;
    QByteArray disk;
    LogFileOptions o = options();
    o.bufferLimit = 5;
    o.maxPending = 5;
    o.writer = [&](const QByteArray& bytes) -> qint64 {
        if (failing) return -1;
        disk += bytes;
        return bytes.size();
    };
    LogFileOutput out(o);
    for (int i = 0; i < 12; ++i) out.output(LogLevel::Info, lines(QString::number(i)));
    EXPECT_EQ(out.pendingCount(), 5);
    EXPECT_EQ(out.droppedCount(), 7);
    failing = false;
    out.flush();
    const auto entries = entriesOf(disk);
    ASSERT_EQ(entries.size(), 6);
    EXPECT_TRUE(entries[0].contains("7 log entries were dropped"));
    EXPECT_EQ(entries[1], QByteArray("top\r\n7\r\nbottom"));  // the newest five are kept
    EXPECT_EQ(entries[5], QByteArray("top\r\n11\r\nbottom"));
    EXPECT_EQ(out.droppedCount(), 0);
}

TEST_F(FileOutput, AnUnusableDirectoryLeavesConsoleOnly) {
    QFile blocker(QDir(dir.path()).filePath(QStringLiteral("logs")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    LogFileOutput out(options());
    EXPECT_TRUE(out.filePath().isEmpty());
    EXPECT_FALSE(out.isOpen());
    out.output(LogLevel::Error, lines(QStringLiteral("x")));  // no crash, nothing written
}

class LoggerFile : public ::testing::Test {
protected:
    void SetUp() override {
        log.setConsoleEnabled(false);
        log.setTimeSource([this] { return now; });
    }
    LogFileOptions options() {
        LogFileOptions o;
        o.directory = dir.path();
        o.flushIntervalMs = 0;
        return o;
    }
    QTemporaryDir dir;
    qint64 now = localMs(2025, 3, 5, 23, 59);
    Logger log;
};

TEST_F(LoggerFile, TheInjectedClockNamesTheFile) {
    ASSERT_TRUE(log.enableFileOutput(options()));
    EXPECT_EQ(QFileInfo(log.logFilePath()).fileName(), QStringLiteral("2025-03-05.log"));
    EXPECT_EQ(QFileInfo(log.logFilePath()).dir().dirName(), QStringLiteral("logs"));
    now = localMs(2025, 3, 6, 0, 1);
    log.e(QStringLiteral("still the first day's file"));
    EXPECT_TRUE(readAll(QDir(dir.path()).filePath(QStringLiteral("logs/2025-03-05.log"))).contains("still the first"));
}

TEST_F(LoggerFile, DebugEntriesAreNotWritten) {
    log.enableFileOutput(options());
    log.d(QStringLiteral("debug-entry"));
    log.i(QStringLiteral("info-entry"));
    log.flushFile();
    const QByteArray bytes = readAll(log.logFilePath());
    EXPECT_TRUE(bytes.contains("info-entry"));
    EXPECT_FALSE(bytes.contains("debug-entry"));
}

TEST_F(LoggerFile, EntriesBeforeTheFileStartsGoWithTheFirstBatch) {
    log.i(QStringLiteral("early-1"));
    log.w(QStringLiteral("early-2"));
    log.enableFileOutput(options());
    EXPECT_TRUE(readAll(log.logFilePath()).isEmpty());
    log.e(QStringLiteral("failure"));
    const auto entries = entriesOf(readAll(log.logFilePath()));
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0].contains("early-1"));
    EXPECT_TRUE(entries[1].contains("early-2"));
    EXPECT_TRUE(entries[2].contains("failure"));
}

TEST_F(LoggerFile, ExtraSinksSeeEveryLevel) {
    struct Sink : LogSink {
        std::vector<LogLevel> seen;
        void write(const LogEntry& e) override { seen.push_back(e.level); }
    };
    auto sink = std::make_shared<Sink>();
    log.addSink(sink);
    log.d(QStringLiteral("d"));
    log.e(QStringLiteral("boom"), std::runtime_error("bad"));
    log.removeSink(sink);
    log.i(QStringLiteral("after"));
    EXPECT_EQ(sink->seen, (std::vector<LogLevel>{LogLevel::Debug, LogLevel::Error}));
}

TEST(LogLayout, FramedLinesWithTimeAndSymbols) {
    const qint64 start = localMs(2025, 3, 5, 10, 0);
    const LogEntry entry{LogLevel::Info, start + 62500, QStringLiteral("one\ntwo\nthree")};
    const QStringList out = renderLogEntry(entry, start, {120, false, true});
    ASSERT_EQ(out.size(), 7);
    EXPECT_EQ(out[0], QStringLiteral("┌") + QString(119, QChar(0x2500)));
    EXPECT_EQ(out[1], QStringLiteral("│ 10:01:02.500 (+0:01:02.500000)"));
    EXPECT_EQ(out[2], QStringLiteral("├") + QString(119, QChar(0x2504)));
    EXPECT_EQ(out[3], QStringLiteral("│ \U0001F4A1 one"));
    EXPECT_EQ(out[5], QStringLiteral("│ \U0001F4A1 three"));
    EXPECT_EQ(out[6], QStringLiteral("└") + QString(119, QChar(0x2500)));

    const QStringList colored = renderLogEntry({LogLevel::Error, start, QStringLiteral("x")}, start);
    EXPECT_TRUE(colored[0].startsWith(QStringLiteral("\033[38;5;196m")));
    EXPECT_TRUE(colored[0].endsWith(QStringLiteral("\033[0m")));
    const QStringList plainDebug = renderLogEntry({LogLevel::Debug, start, QStringLiteral("x")}, start);
    EXPECT_FALSE(plainDebug[0].contains(QLatin1Char('\033')));
    EXPECT_EQ(plainDebug[3], QStringLiteral("│ \U0001F41B x"));
}

TEST(LogLayout, CallTraceLinesComeFirstNumberedTwoOrEightWithAnError) {
    const qint64 start = localMs(2025, 3, 5, 10, 0);
    QList<QByteArray> trace{"pos::Cart::add() (src/cart.cpp:12)", "pos::Screen::tap() + 0x1c (pos-terminal)"};
    for (int i = 2; i < 10; ++i) trace.append("frame" + QByteArray::number(i));
    struct Case {
        const char* name;
        LogLevel level;
        bool withError;
        int traceLines;
    };
    for (const Case& c :
         {Case{"info", LogLevel::Info, false, 2}, Case{"warning", LogLevel::Warning, false, 2},
          Case{"error without a failure", LogLevel::Error, false, 2}, Case{"error with a failure", LogLevel::Error, true, 8}}) {
        SCOPED_TRACE(c.name);
        LogEntry entry{c.level, start, QStringLiteral("m")};
        entry.callTrace = trace;
        entry.withError = c.withError;
        const QStringList out = renderLogEntry(entry, start, {120, false, false});
        ASSERT_EQ(out.size(), 6 + c.traceLines);
        EXPECT_EQ(out[1], QStringLiteral("│ #0   pos::Cart::add() (src/cart.cpp:12)"));
        EXPECT_EQ(out[2], QStringLiteral("│ #1   pos::Screen::tap() + 0x1c (pos-terminal)"));
        EXPECT_EQ(out[c.traceLines],
                  QStringLiteral("│ #%1   %2").arg(c.traceLines - 1).arg(QString::fromLatin1(trace[c.traceLines - 1])));
        EXPECT_EQ(out[c.traceLines + 1], QStringLiteral("├") + QString(119, QChar(0x2504)));
        EXPECT_TRUE(out[c.traceLines + 2].startsWith(QStringLiteral("│ 10:00:00.000 (+0:00:00.000000)")));
        EXPECT_EQ(out[c.traceLines + 3], QStringLiteral("├") + QString(119, QChar(0x2504)));
        EXPECT_EQ(out[c.traceLines + 4], QStringLiteral("│ m"));
    }
}

TEST(LogLayout, CrLfInAMessageIsOneLineBreakAndALoneCrStays) {
    const LogEntry entry{LogLevel::Info, 0, QStringLiteral("a\r\nb\rc\n")};
    const QStringList out = renderLogEntry(entry, 0, {40, false, false});
    ASSERT_EQ(out.size(), 7);
    EXPECT_EQ(out[3], QStringLiteral("│ a"));
    EXPECT_EQ(out[4], QStringLiteral("│ b\rc"));
    EXPECT_EQ(out[5], QStringLiteral("│ "));
    EXPECT_EQ(out[0].size(), 40);
}

// The local offset is looked up once per minute of entry times; across a change of the clocks the
// times shown must still be the local ones.
TEST(LogLayout, TimeOfDayFollowsTheLocalZoneAcrossAClockChange) {
    const QByteArray savedTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const qint64 change = QDateTime(QDate(2025, 3, 30), QTime(1, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    for (const qint64 t :
         {change - 60001, change - 1, change, change + 59999, change + 3600000, qint64(0), qint64(-1), qint64(-86400001)}) {
        EXPECT_EQ(logTimeOfDay(t), QDateTime::fromMSecsSinceEpoch(t).time().toString(QStringLiteral("HH:mm:ss.zzz"))) << t;
    }
    EXPECT_EQ(logTimeOfDay(change - 1), QStringLiteral("01:59:59.999"));
    EXPECT_EQ(logTimeOfDay(change), QStringLiteral("03:00:00.000"));
    if (savedTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedTz);
    tzset();
}

TEST(LogLayout, ElapsedTimeAsHoursMinutesSecondsAndMicroseconds) {
    EXPECT_EQ(logElapsed(0), QStringLiteral("0:00:00.000000"));
    EXPECT_EQ(logElapsed(62500), QStringLiteral("0:01:02.500000"));
    EXPECT_EQ(logElapsed(3600000LL * 27 + 59999), QStringLiteral("27:00:59.999000"));
    EXPECT_EQ(logElapsed(-5), QStringLiteral("0:00:00.000000"));
}

struct Captured : LogSink {
    std::vector<LogEntry> entries;
    void write(const LogEntry& e) override { entries.push_back(e); }
};

TEST_F(LoggerFile, AnEntryShowsWhereItWasLogged) {
    auto sink = std::make_shared<Captured>();
    log.addSink(sink);
    log.enableFileOutput(options());
    const int infoLine = __LINE__ + 1;
    log.i(QStringLiteral("here"));
    const int warningLine = __LINE__ + 1;
    log.w(QStringLiteral("there"));
    log.d(QStringLiteral("below the threshold"));
    const int errorLine = __LINE__ + 1;
    log.e(QStringLiteral("failed"));
    const int failureLine = __LINE__ + 1;
    log.e(QStringLiteral("failed"), std::runtime_error("the reason"));
    log.flushFile();
    log.removeSink(sink);

    ASSERT_EQ(sink->entries.size(), 5u);
    const LogEntry& info = sink->entries[0];
    ASSERT_EQ(info.callTrace.size(), 2);
    EXPECT_TRUE(info.callTrace[0].contains("AnEntryShowsWhereItWasLogged")) << info.callTrace[0].constData();
    EXPECT_TRUE(info.callTrace[0].endsWith("(tests/common/log/logger_test.cpp:" + QByteArray::number(infoLine) + ")"))
        << info.callTrace[0].constData();
    EXPECT_TRUE(sink->entries[2].callTrace.isEmpty());
    // Two lines, eight for the entry with a failure; every one names a frame, none the logger's own.
    struct Case {
        const LogEntry* entry;
        int line;
        int traceLines;
    };
    for (const Case& c : {Case{&info, infoLine, 2}, Case{&sink->entries[1], warningLine, 2},
                          Case{&sink->entries[3], errorLine, 2}, Case{&sink->entries[4], failureLine, 8}}) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(c.entry->callTrace.size(), c.traceLines);
        EXPECT_EQ(c.entry->withError, c.traceLines == 8);
        EXPECT_TRUE(c.entry->callTrace[0].endsWith(":" + QByteArray::number(c.line) + ")"));
        for (const QByteArray& frame : c.entry->callTrace) {
            EXPECT_FALSE(frame.isEmpty());
            EXPECT_FALSE(frame.contains("pos::Logger")) << frame.constData();
        }
        EXPECT_EQ(c.entry->callTrace[1], info.callTrace[1]) << "the same test body called every entry";
    }

    const QByteArray file = readAll(log.logFilePath());
    EXPECT_TRUE(file.contains("\xE2\x94\x82 #0   " + info.callTrace[0] + "\033[0m\r\n"));
    EXPECT_TRUE(file.contains("\xE2\x94\x82 #1   " + info.callTrace[1] + "\033[0m\r\n"));
    EXPECT_TRUE(file.contains("\xE2\x94\x82 #7   " + sink->entries[4].callTrace[7] + "\033[0m\r\n"));
}

// The frame further out is learned per call site after the first walks; it must still name the
// caller of this very entry when one logging function is reached from different callers, in
// turn, at different stack depths.
__attribute__((noinline)) void warnFrom(Logger& log) {
    log.w(QStringLiteral("from a helper"));
    asm volatile("" ::: "memory");  // not a tail call: the helper's frame stays on the stack
}
__attribute__((noinline)) void callerA(Logger& log) {
    warnFrom(log);
    asm volatile("" ::: "memory");
}
__attribute__((noinline)) void callerB(Logger& log, int depth) {
    if (depth > 0)
        callerB(log, depth - 1);
    else
        warnFrom(log);
    asm volatile("" ::: "memory");
}

TEST_F(LoggerFile, TheOuterFrameFollowsEachCallerWhenItRepeats) {
    auto sink = std::make_shared<Captured>();
    log.addSink(sink);
    for (int round = 0; round < 6; ++round) {
        callerA(log);
        callerB(log, round % 3);
    }
    log.removeSink(sink);

    ASSERT_EQ(sink->entries.size(), 12u);
    for (const auto& e : sink->entries) ASSERT_EQ(e.callTrace.size(), 2);
    const QByteArray a = sink->entries[0].callTrace[1];
    const QByteArray b = sink->entries[1].callTrace[1];
    EXPECT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    for (std::size_t i = 0; i < sink->entries.size(); i += 2) {
        EXPECT_EQ(sink->entries[i].callTrace[1], a) << "entry " << i;
        EXPECT_EQ(sink->entries[i + 1].callTrace[1], b) << "entry " << i + 1;
    }
}

// What the file takes of a message is its UTF-8, an unpaired surrogate written as '?', as
// QString::toUtf8 gives it.
TEST(LogLayout, MessageTextIsWrittenAsItsUtf8) {
    const char16_t raw[] = {u'a', 0xD800, u'b', 0xDC00, u'c', 0xD83D, 0xDE00, 0x00E9, 0x20AB, 0xD800};
    const QString message = QString::fromUtf16(raw, std::size(raw));
    QByteArray bytes;
    appendLogEntry(bytes, {LogLevel::Info, 0, message}, 0, {120, false, false}, "\n");
    EXPECT_TRUE(bytes.contains("\xE2\x94\x82 " + message.toUtf8() + "\n")) << bytes.toHex().constData();
    EXPECT_TRUE(bytes.contains("a?b?c\xF0\x9F\x98\x80\xC3\xA9\xE2\x82\xAB?"));
}

TEST_F(LoggerFile, CategoriesNameTheirEntriesAndQtRulesSilenceThem) {
    auto sink = std::make_shared<Captured>();
    logger().addSink(sink);
    logger().setConsoleEnabled(false);
    logger(lcHttp()).w(QStringLiteral("request failed"));
    logger(lcBox()).i(QStringLiteral("box opened"));
    QLoggingCategory::setFilterRules(QStringLiteral("pos.http.warning=false"));
    logger(lcHttp()).w(QStringLiteral("silenced"));
    logger(lcHttp()).e(QStringLiteral("still an error"));
    QLoggingCategory::setFilterRules(QString());
    logger().i(QStringLiteral("plain"));
    logger().removeSink(sink);
    logger().setConsoleEnabled(true);

    ASSERT_EQ(sink->entries.size(), 4u);
    EXPECT_STREQ(sink->entries[0].category, "pos.http");
    EXPECT_STREQ(sink->entries[1].category, "pos.box");
    EXPECT_EQ(sink->entries[2].message, QStringLiteral("still an error"));
    EXPECT_EQ(sink->entries[3].category, nullptr);
    EXPECT_TRUE(sink->entries[0].callTrace[0].contains("logger_test.cpp"));
}

}  // namespace
}  // namespace pos::test
