// The product box of a large catalogue (80,000 products, large_catalogue.h) opened and read whole:
// the opening is what the terminal's start waits for, the read what a load from the stored copy
// does on a worker. The box lives in a temporary folder under POS_BENCH_DIR (default: the working
// folder), written once; its file is in the page cache after the first opening.
//
//   BM_OpenProductBox/shape:0   the reference: the opening decodes every record (as it did before)
//   BM_OpenProductBox/shape:1   the opening walks every record's shape without building it (the
//                               catalogue cache's opening); the goal is under 500 ms
//   BM_ReadProductBox           an open box read whole (every record decoded from the file);
//                               heap_bytes_per_product: what the records read hold in the heaps
//   BM_ReadProductNames         the name of every record, the rest stepped over (what the home's
//                               first tiles of a large stored copy read before it is read whole)
// workers:0 lets every worker of the machine help, workers:1 keeps it to one thread. Manual time:
// the step's wall time; five repetitions, and the medians and ratios are printed at the end.
#include "common/core/freed_memory.h"
#include "data/local/box/box_store.h"
#include "data/models/catalog/catalog_stored_forms.h"
#include "data/models/history/stored_forms.h"
#include "large_catalogue.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThreadPool>

#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pos;

constexpr int kProducts = 80000;

QString benchFolder() {
    const QByteArray dir = qgetenv("POS_BENCH_DIR");
    return dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir);
}

// The folder of the written box, removed with everything in it when the benchmark ends.
const QTemporaryDir& boxFolder() {
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        auto dir = std::make_unique<QTemporaryDir>(QDir(benchFolder()).filePath(QStringLiteral("box-read-bench-XXXXXX")));
        Product::setBoxVersion(QStringLiteral("v1"));
        auto store = BoxStore::open(dir->path());
        HiveRegistrar::registerAdapters(*store);
        store->setSyncWrites(false);
        store->openBox<Product>(Product::boxName(), box::Residence::disk).replaceAll(bench::catalogueProducts(kProducts));
        return dir;
    }();
    return *folder;
}

std::map<std::string, std::vector<double>>& samples() {
    static std::map<std::string, std::vector<double>> s;
    return s;
}

// Keeps the pool to `workers` threads (0: as it is) for as long as it lives.
class Workers {
public:
    explicit Workers(long workers) : before_(QThreadPool::globalInstance()->maxThreadCount()) {
        if (workers > 0) QThreadPool::globalInstance()->setMaxThreadCount(int(workers));
    }
    ~Workers() { QThreadPool::globalInstance()->setMaxThreadCount(before_); }

private:
    int before_;
};

struct Opened {
    std::unique_ptr<BoxStore> store;
    box::Box<Product>* products = nullptr;
};

Opened openProducts(box::OpeningCheck check) {
    Opened out;
    out.store = BoxStore::open(boxFolder().path());
    HiveRegistrar::registerAdapters(*out.store);
    out.products = &out.store->openBox<Product>(Product::boxName(), box::Residence::disk, check);
    return out;
}

void BM_OpenProductBox(benchmark::State& state) {
    const auto check = state.range(0) != 0 ? box::OpeningCheck::shape : box::OpeningCheck::decode;
    boxFolder();
    const Workers workers(state.range(1));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const Opened opened = openProducts(check);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        if (opened.products->length() != kProducts) state.SkipWithError("the box did not hold the catalogue");
        state.SetIterationTime(seconds);
        samples()["open/shape:" + std::to_string(state.range(0)) + "/workers:" + std::to_string(state.range(1))].push_back(
            seconds);
    }
}
BENCHMARK(BM_OpenProductBox)
    ->ArgNames({"shape", "workers"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

void BM_ReadProductBox(benchmark::State& state) {
    const Opened opened = openProducts(box::OpeningCheck::shape);
    const Workers workers(state.range(0));
    for (auto _ : state) {
        const auto heap = [] {
            const struct mallinfo2 m = mallinfo2();
            return double(m.uordblks + m.hblkhd);
        };
        const double heapBefore = heap();
        QElapsedTimer clock;
        clock.start();
        const std::vector<Product> products = opened.products->values();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        // What the records read hold in the heaps (every thread's), per product.
        state.counters["heap_bytes_per_product"] = (heap() - heapBefore) / kProducts;
        if (products.size() != std::size_t(kProducts)) state.SkipWithError("the box did not read whole");
        state.SetIterationTime(seconds);
        samples()["read/workers:" + std::to_string(state.range(0))].push_back(seconds);
    }
}
BENCHMARK(BM_ReadProductBox)
    ->ArgName("workers")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

void BM_ReadProductNames(benchmark::State& state) {
    const Opened opened = openProducts(box::OpeningCheck::shape);
    const Workers workers(state.range(0));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const std::vector<box::Value> names = opened.products->fieldOfEach(kProductNameField);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        if (names.size() != std::size_t(kProducts) || names.front().isNull()) state.SkipWithError("the names did not read");
        state.SetIterationTime(seconds);
        samples()["names/workers:" + std::to_string(state.range(0))].push_back(seconds);
    }
}
BENCHMARK(BM_ReadProductNames)
    ->ArgName("workers")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

double medianMs(const std::string& name) {
    std::vector<double> v = samples()[name];
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2] * 1e3;
}

}  // namespace

int main(int argc, char** argv) {
    pos::setUpAllocator();  // as the terminal's main sets it
    QCoreApplication app(argc, argv);  // the workers of the box store's decoding
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (samples().empty()) return 0;
    const double former = medianMs("open/shape:0/workers:0");
    const double now = medianMs("open/shape:1/workers:0");
    std::printf(
        "\n%d products: opening %.0f ms (reference, every record decoded: %.0f ms; %.1f x faster); goal under "
        "500 ms: %s\n",
        kProducts, now, former, now > 0 ? former / now : 0.0, now < 500 ? "met" : "NOT MET");
    std::printf("one thread: opening %.0f ms (reference %.0f ms); read whole %.0f ms on the workers, %.0f ms on one thread\n",
                medianMs("open/shape:1/workers:1"), medianMs("open/shape:0/workers:1"), medianMs("read/workers:0"),
                medianMs("read/workers:1"));
    std::printf("the names alone: %.0f ms on the workers, %.0f ms on one thread\n", medianMs("names/workers:0"),
                medianMs("names/workers:1"));
    return 0;
}
