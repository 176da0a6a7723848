// The floor-map element list: filling 300 elements, replacing one, and bringing a list of 300 in
// step with a new one that differs in ten elements (what a reload of a busy floor does).
#include "floor_canvas/dashboard.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using pos::Dashboard;
using pos::FlowElement;

FlowElement element(int i, int version = 0) {
    return FlowElement{QStringLiteral("tbl-%1").arg(i),
                       {(i % 20) / 20.0, (i / 20) / 15.0},
                       {0.04, 0.05},
                       double((i * 15) % 360),
                       QVariantMap{{QStringLiteral("name"), QStringLiteral("T%1").arg(i)}, {QStringLiteral("version"), version}}};
}

void fill(Dashboard& d, int n) {
    for (int i = 0; i < n; ++i) d.addElement(element(i));
}

void BM_Fill300(benchmark::State& state) {
    for (auto _ : state) {
        Dashboard d;
        d.setCanvasSize({1280, 800});
        fill(d, 300);
        benchmark::DoNotOptimize(d.count());
    }
}
BENCHMARK(BM_Fill300);

void BM_UpdateOneOf300(benchmark::State& state) {
    Dashboard d;
    d.setCanvasSize({1280, 800});
    fill(d, 300);
    int v = 0;
    for (auto _ : state) {
        d.updatedElement(element(150, ++v));
        benchmark::DoNotOptimize(d.count());
    }
}
BENCHMARK(BM_UpdateOneOf300);

// Ten of the 300 changed: three replaced, four removed, three added (the two passes of a reload).
void BM_ApplyListWithTenChanges(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Dashboard d;
        d.setCanvasSize({1280, 800});
        fill(d, 300);
        state.ResumeTiming();
        for (int i : {10, 120, 250}) d.updatedElement(element(i, 1));
        for (int i : {5, 55, 155, 255}) d.removeElementById(QStringLiteral("tbl-%1").arg(i));
        for (int i : {300, 301, 302}) d.addElement(element(i));
        benchmark::DoNotOptimize(d.count());
    }
}
BENCHMARK(BM_ApplyListWithTenChanges);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
