// From the terminal's start to its sign-in form on screen, with 80,000 products stored: the
// longest gap of a 2 ms heartbeat on the UI thread over it, what a person tapping meanwhile would
// meet frozen, beside the bare Qt Quick window's first frame from its own process start in the
// same run (the goal: no gap longer than that).
//
//   BM_StartToSignInForm     the whole terminal, started as the demo starts it (the deferred
//                            services included: remote configuration, the sound and the voice
//                            after the main window's first frame), in a process of its own for
//                            each run (this program again, with a keyring, a broker, the demo
//                            back office and the product box of its own), from the start to the
//                            frame that draws the sign-in form: the manual time;
//                            longest_stall_ms, the longest gap from the start until 3 s after
//                            that frame, while the deferred services come up
//   BM_BareWindowFirstFrame  the reference: the bare window's process from its start to its
//                            first frame
//
// The runs are interleaved at random. The platform is the caller's: offscreen unless a display
// is set (run under xvfb-run for X11). POS_BENCH_GAPS=1 prints every gap over 30 ms.
#include "child_process.h"
#include "data/local/box/box_store.h"
#include "data/models/history/stored_forms.h"
#include "support/qml_plugins.h"
#include "ui_heartbeat.h"
#include "walked_terminal.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace pos;

constexpr int kStoredProducts = 80000;
// How long the heartbeat runs on after the sign-in form is drawn: the deferred services start
// after the main window's first frame and are up well within it.
constexpr int kAfterFormMs = 3000;

std::map<std::string, std::vector<double>>& samples() {
    static std::map<std::string, std::vector<double>> s;
    return s;
}

// The line a start's own process ends its run with.
constexpr char kChildFlag[] = "--start-child";
constexpr char kChildLine[] = "start-child:";

// In a start's own process: the terminal and the services it talks to, ended by main.
std::unique_ptr<test::DemoTerminal> made;

// One start in this process (it is the start's own): its figures on stderr.
void BM_StartChild(benchmark::State& state) {
    made = std::make_unique<test::DemoTerminal>();
    test::DemoTerminal* t = made.get();
    t->deferredServices = true;
    if (const QString e = t->startServices(); !e.isEmpty()) {
        state.SkipWithError(e.toStdString().c_str());
        return;
    }
    {
        // The product box as a large shop's till keeps it, in the terminal's data folder.
        Product::setBoxVersion(QStringLiteral("v1"));
        auto store = BoxStore::open(t->dataDir.path());
        HiveRegistrar::registerAdapters(*store);
        store->openBox<Product>(Product::boxName(), box::Residence::disk).replaceAll(bench::catalogueProducts(kStoredProducts));
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        bench::Heartbeat beat;
        clock.start();
        beat.start();
        if (const QString e = t->startTerminal(QStringLiteral("pos-terminal-start-stall-bench")); !e.isEmpty()) {
            state.SkipWithError(e.toStdString().c_str());
            break;
        }
        // The root view is up: from here its frames are watched for the sign-in form.
        const double loadedMs = double(clock.nsecsElapsed()) / 1e6;
        bench::FrameWatch form(t->terminal->root()->window(), QStringLiteral("phoneField"));
        form.start();
        if (!form.waitDrawn(t->ui)) {
            state.SkipWithError(("no sign-in form drawn on " + t->route().toStdString()).c_str());
            break;
        }
        t->ui.waitFor([] { return false; }, kAfterFormMs);
        const double stall = beat.stop();
        const double formMs = loadedMs + form.ms();
        state.SetIterationTime(formMs / 1e3);
        std::fprintf(stderr, "\n%s %f %f\n", kChildLine, formMs, stall);
    }
}

void BM_StartToSignInForm(benchmark::State& state) {
    for (auto _ : state) {
        bench::Child child("/proc/self/exe", {kChildFlag});
        double formMs = 0, stall = 0;
        const bool told = child.started() && child.waitFor(kChildLine, std::chrono::seconds(180));
        // The start's process ends its keyring, broker and back office itself when it ends;
        // ended from here it would leave them running.
        if (told && !child.waitExit(std::chrono::seconds(60))) {
            state.SkipWithError("the start's own process did not end");
            break;
        }
        const std::string out = child.output();
        const std::size_t at = out.rfind(kChildLine);
        if (!told || at == std::string::npos ||
            std::sscanf(out.c_str() + at + sizeof(kChildLine) - 1, "%lf %lf", &formMs, &stall) != 2) {
            state.SkipWithError(("the start's own process told nothing:\n" + out).c_str());
            break;
        }
        state.SetIterationTime(formMs / 1e3);
        state.counters["longest_stall_ms"] = stall;
        samples()["form"].push_back(formMs);
        samples()["stall"].push_back(stall);
    }
}
BENCHMARK(BM_StartToSignInForm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_BareWindowFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        bench::Child child(POS_BARE_WINDOW_BINARY);
        if (!child.started() || !child.waitFor("Start: first frame", std::chrono::seconds(60))) {
            state.SkipWithError(("no first frame from the bare window:\n" + child.output()).c_str());
            break;
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(ms / 1e3);
        samples()["bare"].push_back(ms);
    }
}
BENCHMARK(BM_BareWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // A start's own process runs that start alone.
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) {
        static char only[] = "--benchmark_filter=^BM_StartChild/";
        argv[1] = only;
        const auto registerChild = [] {
            benchmark::RegisterBenchmark("BM_StartChild", BM_StartChild)->UseManualTime()->Iterations(1);
        };
        return bench::runScreenBenchmarks(argc, argv, "en", registerChild, [] { made.reset(); });
    }
    return bench::runWalkedBenchmarks(argc, argv, [] {
        auto& s = samples();
        if (s["stall"].empty() || s["bare"].empty()) return;
        const double stall = bench::median(s["stall"]);
        const double bare = bench::median(s["bare"]);
        std::printf("\nstart to the sign-in form (%d stored products): median %.0f ms, longest UI-thread gap median %.0f ms "
                    "(worst %.0f ms); the bare window's first frame %.0f ms; goal no gap longer: %s\n",
                    kStoredProducts, bench::median(s["form"]), stall,
                    *std::max_element(s["stall"].begin(), s["stall"].end()), bare, stall <= bare ? "met" : "NOT MET");
    });
}
