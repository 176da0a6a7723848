// From sign-in to the home with its first product tiles drawn, on screen, from the stored
// catalogue: the whole terminal in this process (its start-up, registry, box store and root view,
// as the whole-app tests start it) against the demo back office and a broker, walked through its
// window as a cashier does. The cashier signs in (shop, phone, PIN, "Enter"), picks the shop, is
// told the shift is still open and carries on with it; the time runs from the tap on the shop
// to the frame that shows the first product tile (the first product by name), each screen's
// button tapped as soon as it can be. The back office's catalogue reply is held back meanwhile,
// so the tiles are the stored copy's, as on a shop's network whose answer takes seconds.
//
//   BM_SignInToHomeTiles/80000  the product box holds 80,000 products (large_catalogue.h)
//   BM_SignInToHomeTiles/8      the reference in the same run: the same road with 8 stored
//
//   BM_ShopToHomeTilesRepliesLate/3000  the same road from 80,000 stored products with every
//                                       reply of the back office 3 s late (the catalogue's still
//                                       held): replies_in_a_row is the time over the delay, the
//                                       replies the road waited for one after another (the goal:
//                                       two, the shop's sign-in, whose token every later call
//                                       carries, and then the current shift, which the route's
//                                       choice needs; the home itself waits for none)
//   BM_ShopToHomeTilesRepliesLate/0     the reference in the same run: no delay
//
// Reported per run: the manual time (the goal is 1.5 s at 80,000), shift_ms (the tap on the shop
// to the shift's screen answering, part of it), longest_stall_ms (the longest gap of a 2 ms
// heartbeat on the UI thread over the same time: the goal is no longer than the reference's).
// The runs of both are interleaved at random. Between runs the cashier signs out by "Lunch
// break" (the shift stays open), the held reply is let go, and the product box is written again.
// The platform is the caller's: offscreen unless a display is set (run under xvfb-run for X11).
// POS_BENCH_GAPS=1 prints every gap over 30 ms.
#include "data/local/manager/data_manager.h"
#include "support/qml_plugins.h"
#include "ui_heartbeat.h"
#include "walked_terminal.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace pos;

constexpr char kCataloguePath[] = "/api/v1/kiosk/catalog/products";
// The first product by name of the stored catalogue ("Product 0"), in both sizes.
const QString kFirstTile = QStringLiteral("productTile_p0");

// Made by the first run, ended by main once the runs are over.
std::unique_ptr<bench::WalkedTerminal> made;
bench::WalkedTerminal* terminal() {
    if (!made) {
        made = std::make_unique<bench::WalkedTerminal>();
        made->start(QStringLiteral("pos-terminal-home-tiles-bench"));
    }
    return made.get();
}

// One walk from the shop's row to the first tile drawn, `stored` products in the box and every
// other reply of the back office `lateMs` late once the shop is to be picked.
void walkToHomeTiles(benchmark::State& state, int stored, int lateMs) {
    bench::WalkedTerminal* t = terminal();
    if (!t->error.empty()) {
        state.SkipWithError(t->error.c_str());
        return;
    }
    for (auto _ : state) {
        // At the sign-in screen: the stored copy written, the back office's reply held back.
        getIt().get<DataManager>()->saveProducts(t->catalogue(stored));
        t->demo->clearFaults();
        t->demo->fault({{"path", kCataloguePath}, {"hold", true}});
        if (!t->signInUpToTheShop()) {
            state.SkipWithError(t->error.c_str());
            break;
        }
        // A fault is taken by the first that matches: the held catalogue stays held.
        if (lateMs > 0) t->demo->fault({{"path", "/api/*"}, {"delayMs", lateMs}});

        // The frame that draws the first tile.
        bench::FrameWatch tile(t->ui.window(), kFirstTile);
        bench::Heartbeat beat;
        beat.start();
        tile.start();
        // The shift's screen is tapped once its page has come to rest, as a person can.
        if (!t->tapNow(QStringLiteral("shopRow_0")) || !t->tap(QStringLiteral("continueShiftButton"))) {
            state.SkipWithError(t->error.c_str());
            break;
        }
        const double shiftMs = tile.elapsedMs();
        const bool drawn = tile.waitDrawn(t->ui);
        const double stall = beat.stop();
        if (!drawn) {
            state.SkipWithError(("no product tile drawn on " + t->route().toStdString()).c_str());
            break;
        }
        state.SetIterationTime(tile.drawnSeconds());
        state.counters["shift_ms"] = shiftMs;
        state.counters["longest_stall_ms"] = stall;
        if (lateMs > 0) state.counters["replies_in_a_row"] = double(int(tile.drawnSeconds() * 1000 / lateMs));

        // The held reply goes out and the catalogue (and every late reply) settles before the
        // cashier leaves for lunch.
        t->demo->clearFaults();
        t->demo->release();
        t->ui.waitFor([] { return false; }, 1500 + lateMs);
        if (!t->signOutForLunch()) {
            state.SkipWithError(t->error.c_str());
            break;
        }
    }
}

void BM_SignInToHomeTiles(benchmark::State& state) { walkToHomeTiles(state, int(state.range(0)), 0); }
BENCHMARK(BM_SignInToHomeTiles)
    ->Arg(80000)
    ->Arg(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

void BM_ShopToHomeTilesRepliesLate(benchmark::State& state) { walkToHomeTiles(state, 80000, int(state.range(0))); }
BENCHMARK(BM_ShopToHomeTilesRepliesLate)
    ->Arg(3000)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWalkedBenchmarks(argc, argv, [] { made.reset(); });
}
