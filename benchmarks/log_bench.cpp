// The logger against a plain buffered write of the same bytes. One iteration logs 2 000 info
// entries (one batch) into the daily file and flushes; the reference writes the bytes those
// entries produced with one write. Both write to a file in a temporary folder that is emptied
// between iterations, outside the timing. The console is off: it is the file path that matters
// for throughput. "Cold" is the first batch in the process (run first, once).
#include "common/log/log_categories.h"
#include "common/log/log_file_output.h"
#include "common/log/logger.h"

#include "bench_ratio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace {

constexpr int kEntries = 2000;

struct Bench {
    QTemporaryDir dir;
    QFile file;
    std::vector<QString> messages;

    Bench() : file(QDir(dir.path()).filePath(QStringLiteral("out.log"))) {
        file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered);
        for (int i = 0; i < kEntries; ++i)
            messages.push_back(QStringLiteral("GET /api/v1/orders?page=%1 200 (%2 ms)").arg(i).arg(i % 97));
    }
    void reset() {
        file.resize(0);
        file.seek(0);
    }
    void logBatch(pos::LogLevel level) {
        for (const QString& m : messages) {
            if (level == pos::LogLevel::Info)
                pos::logger(lcHttp()).i(m);
            else
                pos::logger(lcHttp()).w(m);
        }
        pos::logger().flushFile();
    }
    // The bytes one batch of this level produces.
    QByteArray batchBytes(pos::LogLevel level) {
        reset();
        logBatch(level);
        file.seek(0);
        QByteArray bytes = file.readAll();
        reset();
        return bytes;
    }
};

// pos::logger(category) goes to the application logger: point it at the bench's file.
Bench& bench() {
    static Bench* b = [] {
        auto* made = new Bench;
        pos::logger().setConsoleEnabled(false);
        pos::LogFileOptions o;
        o.directory = made->dir.path();
        o.flushIntervalMs = 0;
        o.bufferLimit = kEntries + 1;
        o.maxPending = kEntries + 1;
        o.writer = [made](const QByteArray& bytes) { return made->file.write(bytes); };
        pos::logger().enableFileOutput(std::move(o));
        return made;
    }();
    return *b;
}

void runLogger(benchmark::State& state, pos::LogLevel level) {
    Bench& b = bench();
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
        b.logBatch(level);
        bytes += b.file.size();
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    state.SetBytesProcessed(bytes);
}

void runWrite(benchmark::State& state, pos::LogLevel level) {
    Bench& b = bench();
    static QByteArray infoBytes, warningBytes;
    QByteArray& bytes = level == pos::LogLevel::Info ? infoBytes : warningBytes;
    if (bytes.isEmpty()) bytes = b.batchBytes(level);
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
        // One buffered write: a copy into the stream's buffer, then the write of the whole buffer.
        QByteArray buffer;
        buffer.reserve(bytes.size());
        buffer.append(bytes);
        b.file.write(buffer);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_LoggerInfoCold(benchmark::State& s) { runLogger(s, pos::LogLevel::Info); }
void BM_PlainWriteInfoCold(benchmark::State& s) { runWrite(s, pos::LogLevel::Info); }
void BM_LoggerInfo(benchmark::State& s) { runLogger(s, pos::LogLevel::Info); }
void BM_PlainWriteInfo(benchmark::State& s) { runWrite(s, pos::LogLevel::Info); }
void BM_LoggerWarning(benchmark::State& s) { runLogger(s, pos::LogLevel::Warning); }
void BM_PlainWriteWarning(benchmark::State& s) { runWrite(s, pos::LogLevel::Warning); }

}  // namespace

BENCHMARK(BM_LoggerInfoCold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteInfoCold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoggerInfo)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteInfo)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoggerWarning)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteWarning)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios({{"BM_LoggerInfoCold", "BM_PlainWriteInfoCold"},
                          {"BM_LoggerInfo", "BM_PlainWriteInfo"},
                          {"BM_LoggerWarning", "BM_PlainWriteWarning"}},
                         3.0);
    benchmark::Shutdown();
    return 0;
}
