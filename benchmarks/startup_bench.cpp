// Start-up to the first frame, and resident memory once the first screen is up, of the terminal
// against a bare Qt Quick window started the same way (same environment, same platform: offscreen
// unless a display is set, e.g. under xvfb-run). Each process is started fresh per iteration and
// is done when it writes "Start: first frame" to stderr. The terminal's first frame is its start
// window (the splash's logo); BM_MainWindow_Terminal times, in the same runs, until its main
// window (the whole shell, on the same splash) has drawn its own ("Start: main window drawn").
// BM_SignInForm_Terminal times, in the same runs, until the sign-in form is the screen shown
// (the splash's logo time over, its route replaced by "/onboarding"), with a data folder whose
// product box holds a catalogue of 80,000 products (large_catalogue.h), as on a large shop's
// till: that is when a person can start typing, and it comes only once the UI thread is free
// after the main window's first frame (the deferred services start then).
// The first run of each binary is the cold one (files not yet in the page cache); the rest are
// warm. After the runs the medians and the ratio terminal / bare window are printed. The runs of
// the benchmarks are interleaved at random (so that a busy moment of the machine hits both alike)
// unless the command line says otherwise.
//   startup_bench [--other-terminal=PATH] [benchmark flags]
// --other-terminal adds another build of the terminal to the same interleaved runs (an earlier
// build, to compare against in the same minutes) and prints its figures and ratios too, also with
// the stored catalogue.
#include "child_process.h"
#include "data/local/box/box_store.h"
#include "data/models/history/stored_forms.h"
#include "large_catalogue.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kTerminal = POS_TERMINAL_BINARY;
const char* const kBare = POS_BARE_WINDOW_BINARY;

using bench::Child;
using bench::maps;
using bench::residentKb;

std::map<std::string, std::vector<double>>& samples() {
    static std::map<std::string, std::vector<double>> s;
    return s;
}

constexpr int kStoredProducts = 80000;

// A private, persistent home: after the first run the terminal starts as it does on a cashier's
// machine, with its data folder in place.
struct Home {
    std::string path;
};

// Every home made, removed with everything in it when the benchmark ends.
struct MadeHomes {
    std::vector<std::string> paths;
    ~MadeHomes() {
        std::error_code ignored;
        for (const std::string& p : paths) std::filesystem::remove_all(p, ignored);
    }
};

Home makeHome() {
    static MadeHomes made;
    char home[] = "/tmp/pos-startup-bench-XXXXXX";
    if (!mkdtemp(home)) return {};
    const std::string h(home);
    made.paths.push_back(h);
    mkdir((h + "/runtime").c_str(), 0700);
    return {h};
}

// Both binaries run in the plain home; the stored-catalogue runs in one whose terminal data
// folder (the application-data folder of "PosTerminal/pos-terminal") holds the product box.
const Home& plainHome() {
    static const Home h = makeHome();
    return h;
}

const Home& storedCatalogueHome() {
    static const Home h = [] {
        Home made = makeHome();
        const QString data = QString::fromStdString(made.path + "/share/PosTerminal/pos-terminal");
        QDir().mkpath(data);
        pos::Product::setBoxVersion(QStringLiteral("v1"));
        auto store = pos::BoxStore::open(data);
        pos::HiveRegistrar::registerAdapters(*store);
        store->openBox<pos::Product>(pos::Product::boxName(), pos::box::Residence::disk)
            .replaceAll(bench::catalogueProducts(kStoredProducts));
        return made;
    }();
    return h;
}

// The environment of the children: `home` for everything a process keeps.
void useHome(const Home& home) {
    const std::string& h = home.path;
    setenv("HOME", h.c_str(), 1);
    setenv("XDG_DATA_HOME", (h + "/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (h + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (h + "/cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (h + "/runtime").c_str(), 1);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (geteuid() == 0) setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox", 0);
}

void firstFrame(benchmark::State& state, const char* name, const char* path, const char* line = "Start: first frame",
                const Home& home = plainHome()) {
    useHome(home);
    for (auto _ : state) {
        const auto begin = Clock::now();
        Child child(path);
        if (!child.started() || !child.waitFor(line, std::chrono::seconds(60))) {
            state.SkipWithError(("no first frame from " + std::string(path) + ":\n" + child.output()).c_str());
            break;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(seconds);
        samples()[name].push_back(seconds);
    }
}

// Resident memory once the first screen is up and the deferred services have started (the
// terminal logs "platform services ready"; the bare window has none), after a short settle.
void residentAtFirstScreen(benchmark::State& state, const char* path, const char* ready) {
    useHome(plainHome());
    long kb = 0;
    bool engine = false;
    for (auto _ : state) {
        Child child(path);
        if (!child.started() || !child.waitFor(ready, std::chrono::seconds(60))) {
            state.SkipWithError(("not ready: " + std::string(path) + ":\n" + child.output()).c_str());
            break;
        }
        usleep(2'000'000);
        kb = residentKb(child.pid());
        engine = maps(child.pid(), "libQt6WebEngineCore");
        state.SetIterationTime(1);
    }
    state.counters["resident_MB"] = double(kb) / 1024.0;
    state.counters["web_engine_mapped"] = engine ? 1 : 0;
}

void BM_FirstFrame_BareQuickWindow(benchmark::State& state) { firstFrame(state, "bare", kBare); }
void BM_FirstFrame_Terminal(benchmark::State& state) { firstFrame(state, "terminal", kTerminal); }
void BM_MainWindow_Terminal(benchmark::State& state) { firstFrame(state, "main window", kTerminal, "Start: main window drawn"); }
constexpr char kSignInFormShown[] = "didReplace new screenName /onboarding";
void BM_SignInForm_Terminal(benchmark::State& state) {
    firstFrame(state, "sign-in form", kTerminal, kSignInFormShown, storedCatalogueHome());
}
void BM_Resident_BareQuickWindow(benchmark::State& state) { residentAtFirstScreen(state, kBare, "Start: first frame"); }
void BM_Resident_Terminal(benchmark::State& state) { residentAtFirstScreen(state, kTerminal, "Start: platform services ready"); }

BENCHMARK(BM_FirstFrame_BareQuickWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(12);
BENCHMARK(BM_FirstFrame_Terminal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(12);
BENCHMARK(BM_MainWindow_Terminal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(12);
BENCHMARK(BM_SignInForm_Terminal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(12);
BENCHMARK(BM_Resident_BareQuickWindow)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Resident_Terminal)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);  // later flags of the caller win
    int count = int(args.size());
    args.push_back(nullptr);
    std::string other;
    for (int i = 1; i < count; ++i) {
        if (std::strncmp(args[size_t(i)], "--other-terminal=", 17) == 0) {
            other = args[size_t(i)] + 17;
            args.erase(args.begin() + i);
            --count;
            --i;
        }
    }
    if (!other.empty()) {
        benchmark::RegisterBenchmark("BM_FirstFrame_OtherTerminal",
                                     [other](benchmark::State& state) { firstFrame(state, "other", other.c_str()); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(12);
        benchmark::RegisterBenchmark("BM_SignInForm_OtherTerminal",
                                     [other](benchmark::State& state) {
                                         firstFrame(state, "other sign-in form", other.c_str(), kSignInFormShown,
                                                    storedCatalogueHome());
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(12);
    }
    benchmark::Initialize(&count, args.data());
    argc = count;
    argv = args.data();
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& s = samples();
    if (s["bare"].size() < 2 || s["terminal"].size() < 2) return 0;
    const auto warm = [](const std::vector<double>& v) { return bench::median(std::vector<double>(v.begin() + 1, v.end())); };
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("\nfirst frame (%s): bare window cold %.0f ms, warm median %.0f ms; terminal cold %.0f ms, warm median %.0f ms\n",
                platform ? platform : "default", s["bare"].front() * 1e3, warm(s["bare"]) * 1e3, s["terminal"].front() * 1e3,
                warm(s["terminal"]) * 1e3);
    std::printf("ratio terminal / bare window: cold %.2f, warm %.2f\n", s["terminal"].front() / s["bare"].front(),
                warm(s["terminal"]) / warm(s["bare"]));
    if (s["main window"].size() >= 2) {
        std::printf("terminal's main window drawn: cold %.0f ms, warm median %.0f ms (%.2f the bare window's first frame)\n",
                    s["main window"].front() * 1e3, warm(s["main window"]) * 1e3, warm(s["main window"]) / warm(s["bare"]));
    }
    if (s["sign-in form"].size() >= 2) {
        const double form = warm(s["sign-in form"]);
        std::printf(
            "sign-in form shown (%d stored products): cold %.0f ms, warm median %.0f ms, %.2f the bare window's first "
            "frame; goal within 6: %s\n",
            kStoredProducts, s["sign-in form"].front() * 1e3, form * 1e3, form / warm(s["bare"]),
            form / warm(s["bare"]) <= 6 ? "met" : "NOT MET");
        if (s["other sign-in form"].size() >= 2)
            std::printf("other terminal's sign-in form: warm median %.0f ms (terminal / other %.2f)\n",
                        warm(s["other sign-in form"]) * 1e3, form / warm(s["other sign-in form"]));
    }
    if (s["other"].size() >= 2) {
        std::printf(
            "other terminal (%s): cold %.0f ms, warm median %.0f ms; ratio other / bare window: cold %.2f, "
            "warm %.2f; terminal / other: cold %.2f, warm %.2f\n",
            other.c_str(), s["other"].front() * 1e3, warm(s["other"]) * 1e3, s["other"].front() / s["bare"].front(),
            warm(s["other"]) / warm(s["bare"]), s["terminal"].front() / s["other"].front(),
            warm(s["terminal"]) / warm(s["other"]));
    }
    return 0;
}
