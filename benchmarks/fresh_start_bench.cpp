// The start as a person meets it: the terminal's own binary, a fresh process for each run, with the
// UI thread's ticks on stderr (POS_MEASURE_UI_TICKS, src/app/ui_tick_probe.h: a 20 ms timer that
// writes each tick), against the demo back office started here on the port of the build's
// addresses, with a private keyring. The longest gap between two ticks is how long a person
// tapping or typing met the window frozen.
//
//   BM_SignInFormTakesKey   nobody signed in, 80,000 products stored: from the process's start to
//                           the first key that reaches the sign-in form's brand field (the
//                           terminal clicks the field and types through its window's event queue
//                           at every tick while the field is on screen, POS_MEASURE_KEY_FIELD);
//                           longest_gap_ms, from the start window's first frame to that key
//   BM_HomeAtRest           the cashier signed in with a shift open, 80,000 products stored and
//                           served: the start goes past the splash to the home, draws the stored
//                           catalogue and takes the back office's; longest_gap_ms, from the first
//                           frame until 3 s after the fresh catalogue is held (the manual time:
//                           from the process's start to that)
//   BM_BareWindowFirstFrame the reference: the bare Qt Quick window's process from its start to
//                           its first frame
//
// Starts that are not counted go first (kWarmStarts for each; the home's first stores its
// catalogue, the others show it from the store as the counted ones do): they bring the files into
// the page cache and leave the graphics driver's shader cache as a terminal that ran before has
// it, each running on for kSettleMs after its key or its catalogue; the runs are interleaved at
// random. The platform is the caller's: offscreen unless a display is set (run under xvfb-run for X11).
// POS_BENCH_GAPS=1 prints every gap over 50 ms with the terminal's log lines written during it;
// POS_BENCH_DUMP=<prefix> keeps each run's whole stderr in a file.
#include "data/local/box/box_store.h"
#include "data/models/history/stored_forms.h"
#include "home_session.h"
#include "large_catalogue.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace bench::home;
using Clock = std::chrono::steady_clock;

constexpr int kProducts = 80000;
constexpr int kSettleMs = 3000;
constexpr double kReportedGapMs = 50;
// The starts before the counted ones: the first leaves the graphics driver's compiled shaders and
// the scene graph's program binaries in their caches, the next ones the driver's shaders for the
// programs read back from those binaries (with llvmpipe, the second and the third start each still
// compiled two of them); a terminal that ran before starts with all of them.
constexpr int kWarmStarts = 3;

std::map<std::string, std::vector<double>>& samples() {
    static std::map<std::string, std::vector<double>> s;
    return s;
}

long long nowUs() { return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count(); }

// What a run's stderr says: the ticks, the marks and, between them, the terminal's log lines.
struct Reading {
    std::vector<long long> ticks;
    std::map<std::string, long long> marks;
    double longestGapMs = 0;
    std::string gaps;  // each gap over kReportedGapMs with the lines written during it
};

Reading readRun(const std::string& out, const char* fromMark, const char* toMark) {
    Reading r;
    std::vector<std::pair<long long, std::string>> between;  // the tick before a line, the line
    long long last = 0;
    std::size_t at = 0;
    while (at < out.size()) {
        std::size_t end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        const std::string line = out.substr(at, end - at);
        at = end + 1;
        if (line.rfind("measure: ", 0) != 0) {
            if (last) between.emplace_back(last, line);
            continue;
        }
        const std::size_t space = line.rfind(' ');
        const std::string what = line.substr(9, space - 9);
        const long long us = std::atoll(line.c_str() + space + 1);
        if (what == "tick") {
            r.ticks.push_back(us);
            last = us;
        } else {
            r.marks[what] = us;
        }
    }
    const long long from = r.marks.count(fromMark) ? r.marks[fromMark] : 0;
    const long long to = toMark && r.marks.count(toMark) ? r.marks[toMark] : (r.ticks.empty() ? 0 : r.ticks.back());
    for (std::size_t i = 1; i < r.ticks.size(); ++i) {
        if (r.ticks[i] < from || r.ticks[i - 1] > to) continue;
        const long long a = std::max(r.ticks[i - 1], from), b = std::min(r.ticks[i], to);
        const double gap = double(b - a) / 1e3;
        r.longestGapMs = std::max(r.longestGapMs, gap);
        if (gap > kReportedGapMs) {
            r.gaps += "  gap " + std::to_string(int(gap)) + " ms at " + std::to_string((a - from) / 1000) +
                      " ms after the first frame\n";
            for (const auto& [tick, line] : between)
                if (tick == r.ticks[i - 1]) r.gaps += "    | " + line.substr(0, 160) + "\n";
        }
    }
    // The gap from the last tick to the end mark (the UI thread may be held right up to it).
    if (to && !r.ticks.empty() && r.ticks.back() < to)
        r.longestGapMs = std::max(r.longestGapMs, double(to - r.ticks.back()) / 1e3);
    return r;
}

// The data folder of a till nobody signed in to, with the product box of a large shop, and a
// keyring of its own (the signed-in runs' keyring holds the cashier's token).
std::string signedOutData;
std::string signedOutBus;

bool prepareSignedOut(benchmark::State& state) {
    if (!ready(state)) return false;
    if (!signedOutData.empty()) return true;
    static QTemporaryDir dir;
    const QString data = dir.path() + QStringLiteral("/PosTerminal/pos-terminal");
    QDir().mkpath(data);
    Product::setBoxVersion(QStringLiteral("v1"));
    auto store = BoxStore::open(data);
    HiveRegistrar::registerAdapters(*store);
    store->openBox<Product>(Product::boxName(), box::Residence::disk).replaceAll(bench::catalogueProducts(kProducts));
    static test::KeyringSession keyring;
    const std::string bus = std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
    if (const QString e = keyring.start(); !e.isEmpty()) {
        state.SkipWithError(("keyring: " + e.toStdString()).c_str());
        return false;
    }
    signedOutBus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    signedOutData = dir.path().toStdString();
    return true;
}

// The child's environment for one run (XDG_DATA_HOME is the data folder's parent), put back after.
struct RunEnvironment {
    std::string savedData, savedBus;
    RunEnvironment(const std::string& data, const std::string& bus, const std::string& field) {
        savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
        savedBus = std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
        if (!data.empty()) setenv("XDG_DATA_HOME", data.c_str(), 1);
        if (!bus.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
        setenv("POS_MEASURE_UI_TICKS", "1", 1);
        if (!field.empty()) setenv("POS_MEASURE_KEY_FIELD", field.c_str(), 1);
    }
    ~RunEnvironment() {
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1);
        unsetenv("POS_MEASURE_UI_TICKS");
        unsetenv("POS_MEASURE_KEY_FIELD");
    }
};

void report(benchmark::State& state, const char* name, const Reading& r, double ms) {
    state.SetIterationTime(ms / 1e3);
    state.counters["longest_gap_ms"] = r.longestGapMs;
    samples()[std::string(name)].push_back(ms);
    samples()[std::string(name) + " gap"].push_back(r.longestGapMs);
    if (qEnvironmentVariableIsSet("POS_BENCH_GAPS") && !r.gaps.empty()) std::fprintf(stderr, "%s:\n%s", name, r.gaps.c_str());
}

// POS_BENCH_DUMP=<prefix> keeps each run's whole stderr in <prefix>-<name>-<n>.txt.
void dump(const char* name, const std::string& out) {
    static std::map<std::string, int> runs;
    const char* prefix = std::getenv("POS_BENCH_DUMP");
    if (!prefix || !*prefix) return;
    const std::string path = std::string(prefix) + "-" + name + "-" + std::to_string(runs[name]++) + ".txt";
    if (std::FILE* f = std::fopen(path.c_str(), "w")) {
        std::fwrite(out.data(), 1, out.size(), f);
        std::fclose(f);
    }
}

// One start to the sign-in form's first key; false (the run skipped) when none came.
bool signInRun(benchmark::State& state, bool counted) {
    RunEnvironment env(signedOutData, signedOutBus, "brandField");
    const long long begin = nowUs();
    bench::Child child(terminalPath.c_str());
    if (!child.started() || !child.waitFor("measure: key in field", std::chrono::seconds(120))) {
        state.SkipWithError(("no key reached the sign-in form:\n" + child.output()).c_str());
        return false;
    }
    // The start that is not counted runs on past the key as a terminal does, so that what it
    // leaves for the next start is written whole (the graphics driver writes the shaders it
    // compiled to its cache from a queue of its own).
    child.drainFor(std::chrono::milliseconds(counted ? 200 : kSettleMs));
    const Reading r = readRun(child.output(), "first frame", "key in field");
    if (counted) report(state, "sign-in key", r, double(r.marks.at("key in field") - begin) / 1e3);
    dump("sign-in", child.output());
    return true;
}

void BM_SignInFormTakesKey(benchmark::State& state) {
    static bool warmed = false;
    if (!prepareSignedOut(state)) return;
    for (int i = 0; !warmed && i < kWarmStarts; ++i)
        if (!signInRun(state, false)) return;
    warmed = true;
    for (auto _ : state)
        if (!signInRun(state, true)) break;
}

// One start to the home at rest.
bool homeRun(benchmark::State& state, bool counted) {
    RunEnvironment env({}, {}, {});
    const long long begin = nowUs();
    bench::Child child(terminalPath.c_str());
    if (!child.started() || !child.waitFor(kCatalogueHeld, std::chrono::seconds(180))) {
        state.SkipWithError(("the catalogue never reached the home:\n" + child.output()).c_str());
        return false;
    }
    const long long held = nowUs();
    child.drainFor(std::chrono::milliseconds(kSettleMs));
    const Reading r = readRun(child.output(), "first frame", nullptr);
    if (counted) report(state, "home", r, double(held - begin) / 1e3);
    dump("home", child.output());
    return true;
}

void BM_HomeAtRest(benchmark::State& state) {
    static bool warmed = false;
    if (!ready(state)) return;
    for (int i = 0; !warmed && i < kWarmStarts; ++i)
        if (!homeRun(state, false)) return;
    warmed = true;
    for (auto _ : state)
        if (!homeRun(state, true)) break;
}

void BM_BareWindowFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto begin = Clock::now();
        bench::Child child(POS_BARE_WINDOW_BINARY);
        if (!child.started() || !child.waitFor("Start: first frame", std::chrono::seconds(60))) {
            state.SkipWithError(("no first frame from the bare window:\n" + child.output()).c_str());
            break;
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        state.SetIterationTime(ms / 1e3);
        samples()["bare"].push_back(ms);
    }
}

BENCHMARK(BM_BareWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_SignInFormTakesKey)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_HomeAtRest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

double worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

}  // namespace

int main(int argc, char** argv) {
    productCount = kProducts;
    // Before any run: the bare window's reference may come first in the random order, before
    // the terminal's session sets up its environment.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], interleave};  // later flags of the caller win
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--terminal=", 11) == 0)
            terminalPath = argv[i] + 11;
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    args.push_back(nullptr);
    QCoreApplication app(count, args.data());
    if (!runBenchmarks(count, args.data())) return 1;
    auto& s = samples();
    const double bare = bench::median(s["bare"]);
    if (bare > 0) std::printf("\nthe bare window's first frame: median %.0f ms (worst %.0f ms)\n", bare, worst(s["bare"]));
    if (bare > 0 && !s["sign-in key"].empty()) {
        const double key = bench::median(s["sign-in key"]);
        std::printf(
            "sign-in form takes a key (%d stored products): median %.0f ms = %.2f x the bare window (worst %.0f ms = "
            "%.2f x); goal within 6 x: %s\n",
            kProducts, key, key / bare, worst(s["sign-in key"]), worst(s["sign-in key"]) / bare,
            key / bare <= 6 ? "met" : "NOT MET");
        std::printf(
            "  longest UI-thread gap from the first frame to that key: median %.0f ms, worst %.0f ms; goal at most %.0f "
            "ms: %s\n",
            bench::median(s["sign-in key gap"]), worst(s["sign-in key gap"]), kReportedGapMs,
            worst(s["sign-in key gap"]) <= kReportedGapMs ? "met" : "NOT MET");
    }
    if (!s["home"].empty()) {
        std::printf(
            "home at rest (%d products stored and served): catalogue held after median %.0f ms; longest UI-thread gap "
            "from the first frame to %d ms after: median %.0f ms, worst %.0f ms; goal at most %.0f ms: %s\n",
            kProducts, bench::median(s["home"]), kSettleMs, bench::median(s["home gap"]), worst(s["home gap"]), kReportedGapMs,
            worst(s["home gap"]) <= kReportedGapMs ? "met" : "NOT MET");
    }
    delete setting;
    return 0;
}
