// Resident memory of the terminal at the home screen with a large catalogue, end to end: the demo
// back office serves its fixtures with the products grown to 20,000 (copies of the fixture's own
// products under ids of their own), on the loopback port the terminal's addresses name. A cashier
// signs in once through the terminal's own sign-in code, into the terminal's data folder and a
// private GNOME keyring, and opens a shift; then each repetition starts the terminal afresh, which
// goes past the splash to the home screen and loads the catalogue. Once the catalogue is held and
// the process has settled, VmRSS is read (and what of it is anonymous memory, and whether the web
// engine is mapped). The first start reads the catalogue from the back office only; later ones
// find the stored copy too, as a cashier's machine does. The reference in the same run is a bare
// Qt Quick window under the same platform; the figures end with the terminal's own share against
// the catalogue's JSON bytes.
//
// The platform is the caller's: offscreen unless a display is set (run it under xvfb-run for X11).
//   home_memory_bench [--products=N] [--terminal=PATH] [benchmark flags]
// --terminal runs another build of the terminal (or a wrapper that starts it, e.g. under a heap
// profiler) against the same back office and sign-in; six repetitions unless a flag says otherwise.
// --photos gives every product and category a picture, as a shop with photographed products has:
// 64 different camera-sized pictures (1600 x 1200) in the fixture folder, named by file address
// and taken in turn, so that each tile on screen shows a picture of its own.
#include "home_session.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

using namespace bench::home;

const char* const kBare = POS_BARE_WINDOW_BINARY;

struct Sample {
    double residentMb = 0;
    double anonymousMb = 0;
    bool webEngine = false;
};
std::vector<Sample> samples;
std::vector<double> bareSamples;

double rollup(pid_t pid, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::strtod(line.c_str() + std::strlen(field), nullptr) / 1024.0;
    return 0;
}

// Starts the terminal afresh for each repetition and samples it at home, once the catalogue is
// held and the screen has settled.
void sampleAtHome(benchmark::State& state, std::vector<Sample>& into) {
    for (auto _ : state) {
        bench::Child terminal(terminalPath.c_str());
        if (!terminal.started() || !terminal.waitFor(kCatalogueHeld, std::chrono::seconds(180))) {
            state.SkipWithError(("the catalogue never reached the home screen:\n" + terminal.output()).c_str());
            break;
        }
        // The screen draws the products and the deferred services start: a few quiet seconds.
        terminal.drainFor(std::chrono::seconds(5));
        Sample sample;
        sample.residentMb = double(bench::residentKb(terminal.pid())) / 1024.0;
        sample.anonymousMb = rollup(terminal.pid(), "Anonymous:");
        sample.webEngine = bench::maps(terminal.pid(), "libQt6WebEngineCore");
        into.push_back(sample);
        state.SetIterationTime(1);
        state.counters["resident_MB"] = sample.residentMb;
        state.counters["anonymous_MB"] = sample.anonymousMb;
        state.counters["web_engine_mapped"] = sample.webEngine ? 1 : 0;
    }
}


void BM_ResidentAtHome(benchmark::State& state) {
    if (ready(state)) sampleAtHome(state, samples);
}
BENCHMARK(BM_ResidentAtHome)->UseManualTime()->Iterations(1);

// The second reference: the same terminal, signed in the same way, at home with the fixture's own
// few products (the back office answers the catalogue with them; the stored copy of the large one
// is removed first). What the large catalogue adds to it is the catalogue's own share.
std::vector<Sample> ownSamples;
void BM_ResidentAtHomeOwnCatalogue(benchmark::State& state) {
    if (!ready(state)) return;
    const nlohmann::json fault{{"path", "/api/v1/kiosk/catalog/products"}, {"rawBody", ownCatalogueReply}};
    if (!control("POST", "/__control/fault", fault.dump())) {
        state.SkipWithError("the demo back office did not take the catalogue to answer");
        return;
    }
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    for (const QString& file : QDir(dataDir).entryList({QStringLiteral("pos.product.*")}, QDir::Files))
        QFile::remove(dataDir + QLatin1Char('/') + file);
    sampleAtHome(state, ownSamples);
    control("DELETE", "/__control/fault", "{}");
}
BENCHMARK(BM_ResidentAtHomeOwnCatalogue)->UseManualTime()->Iterations(1);

// The reference: a bare Qt Quick window started the same way (same environment and platform),
// sampled after the same settle once its first frame is on screen.
void BM_ResidentBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        bench::Child bare(kBare);
        if (!bare.started() || !bare.waitFor("Start: first frame", std::chrono::seconds(60))) {
            state.SkipWithError(("the bare window never drew:\n" + bare.output()).c_str());
            break;
        }
        bare.drainFor(std::chrono::seconds(5));
        const double resident = double(bench::residentKb(bare.pid())) / 1024.0;
        bareSamples.push_back(resident);
        state.SetIterationTime(1);
        state.counters["resident_MB"] = resident;
    }
}
BENCHMARK(BM_ResidentBareWindow)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    static char repetitions[] = "--benchmark_repetitions=6";
    std::vector<char*> args{argv[0], repetitions};  // later flags of the caller win
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--products=", 11) == 0)
            productCount = std::max(1, std::atoi(argv[i] + 11));
        else if (std::strncmp(argv[i], "--terminal=", 11) == 0)
            terminalPath = argv[i] + 11;
        else if (std::strcmp(argv[i], "--photos") == 0)
            withPhotos = true;
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    args.push_back(nullptr);
    QCoreApplication app(count, args.data());
    if (!runBenchmarks(count, args.data())) return 1;
    if (samples.size() >= 2) {
        std::vector<double> warm, anonymous;
        for (size_t i = 1; i < samples.size(); ++i) {
            warm.push_back(samples[i].residentMb);
            anonymous.push_back(samples[i].anonymousMb);
        }
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        std::printf(
            "\nresident at home, %d products%s (%s): first start %.1f MB, later starts median %.1f MB "
            "(anonymous %.1f MB); web engine mapped: %s; goal under 150 MB: %s\n",
            productCount, withPhotos ? " with pictures" : "", platform ? platform : "default", samples.front().residentMb,
            bench::median(warm), bench::median(anonymous), samples.back().webEngine ? "yes" : "no",
            bench::median(warm) < 150 ? "ok" : "ABOVE GOAL");
        if (!bareSamples.empty()) {
            const double bare = bench::median(bareSamples);
            const double json = double(catalogueJsonBytes) / (1024.0 * 1024.0);
            const double limit = bare + 1.5 * json;
            std::printf("bare window median %.1f MB, catalogue JSON %.1f MB; the terminal's own %.1f MB (%.2f x the JSON); "
                        "goal at most bare + 1.5 x JSON = %.1f MB: %s\n",
                        bare, json, bench::median(warm) - bare, (bench::median(warm) - bare) / json, limit,
                        bench::median(warm) <= limit ? "ok" : "ABOVE GOAL");
        }
        if (ownSamples.size() >= 2) {
            std::vector<double> ownWarm;
            for (size_t i = 1; i < ownSamples.size(); ++i) ownWarm.push_back(ownSamples[i].residentMb);
            const double base = bench::median(ownWarm);
            const double share = bench::median(warm) - base;
            const double json = double(catalogueJsonBytes - std::min(ownJsonBytes, catalogueJsonBytes)) / (1024.0 * 1024.0);
            std::printf("the terminal with the fixture's own products at home: median %.1f MB; what the %d products add: "
                        "%.1f MB (%.2f x their JSON); goal for the catalogue's share at most 1.5 x its JSON = %.1f MB: %s\n",
                        base, productCount, share, share / json, 1.5 * json, share <= 1.5 * json ? "ok" : "ABOVE GOAL");
        }
    }
    delete setting;
    return 0;
}
