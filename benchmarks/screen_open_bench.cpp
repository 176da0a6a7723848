// How fast the screens a cashier meets first open, each against a bare Qt Quick window opened in
// the same run: the whole terminal in this process (walked_terminal.h), at 1280 × 900.
//
//   BM_Open_BareWindow    the reference: a window holding one text (bare_quick_window.cpp's),
//                         made from its compiled QML and shown, to its first frame on screen
//   BM_Open_Home          the tap on "Continue" of the open shift to the frame that draws the
//                         home's first product tile (the demo catalogue of 35 products, stored
//                         by the runs before and read again from the back office)
//   BM_Open_ProductSheet  the tap on a product tile at home to the frame that draws its sheet
//                         with the product's name (the sheet is closed again between runs)
//
// The terminal's own first frame, a process started fresh against a bare window's process, is
// startup_bench's BM_FirstFrame_Terminal beside BM_FirstFrame_BareQuickWindow (its
// --other-terminal puts an earlier build into the same runs). The runs here are interleaved at
// random; after them the medians and their ratios to the bare window's are printed. The platform
// is the caller's: offscreen unless a display is set.
#include "child_process.h"
#include "support/qml_plugins.h"
#include "walked_terminal.h"

#include <benchmark/benchmark.h>
#include <QQmlComponent>
#include <QQmlEngine>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pos;

const QString kAnyTile = QStringLiteral("productTile_*");
// A product with sizes ("Bạc xỉu"): its tap opens the sheet.
const QString kSheetTile = QStringLiteral("productTile_p03");

std::map<std::string, std::vector<double>>& samples() {
    static std::map<std::string, std::vector<double>> s;
    return s;
}

// The terminal, made by the first run that needs it and ended by main; between runs it is either
// at the sign-in screen or at home with the stored catalogue's tiles.
std::unique_ptr<bench::WalkedTerminal> made;
bench::WalkedTerminal* terminal() {
    if (!made) {
        made = std::make_unique<bench::WalkedTerminal>();
        made->start(QStringLiteral("pos-terminal-screen-open-bench"));
    }
    return made.get();
}

bool atHome(bench::WalkedTerminal* t) { return t->route() == QStringLiteral("/home"); }

// From the sign-in screen up to the shift's "Continue"; the caller taps it.
bool upToContinue(bench::WalkedTerminal* t) {
    if (!t->signInUpToTheShop() || !t->tapNow(QStringLiteral("shopRow_0"))) return false;
    if (!t->ready(QStringLiteral("continueShiftButton"))) return t->fail("no \"Continue\" on the shift's screen");
    return t->ui.settle();
}

bool toHome(bench::WalkedTerminal* t) {
    if (atHome(t)) return true;
    return upToContinue(t) && t->tapNow(QStringLiteral("continueShiftButton")) &&
           (t->at(QStringLiteral("/home")) || t->fail("\"Continue\" did not reach the home")) &&
           t->ready(kSheetTile) && t->ui.settle();
}

void record(benchmark::State& state, const char* name, double seconds) {
    state.SetIterationTime(seconds);
    samples()[name].push_back(seconds);
}

// The bare window's engine and its compiled QML, made by its first run and ended by main.
struct BareWindow {
    QQmlEngine engine;
    QQmlComponent component{&engine};
    BareWindow() {
        component.setData(QByteArrayLiteral("import QtQuick\n"
                                            "Window { width: 1280; height: 800; visible: true; color: \"white\"\n"
                                            "  Text { anchors.centerIn: parent; text: \"POS\"; font.pixelSize: 48 } }"),
                          QUrl(QStringLiteral("qrc:/bench/BareWindow.qml")));
    }
};
std::unique_ptr<BareWindow> bareMade;

void BM_Open_BareWindow(benchmark::State& state) {
    if (!bareMade) bareMade = std::make_unique<BareWindow>();
    QQmlEngine& engine = bareMade->engine;
    QQmlComponent& component = bareMade->component;
    pos::test::QuickFixture& ui = terminal()->ui;  // the terminal runs beside it, as in the screens' runs
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 drawnNs = -1;
        clock.start();
        std::unique_ptr<QObject> root(component.beginCreate(engine.rootContext()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        if (!window) {
            state.SkipWithError(("the bare window did not load: " + component.errorString().toStdString()).c_str());
            break;
        }
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                if (drawnNs < 0) drawnNs = clock.nsecsElapsed();
            },
            Qt::DirectConnection);
        component.completeCreate();
        if (!ui.waitFor([&] { return drawnNs >= 0; }, 20000)) {
            state.SkipWithError("the bare window drew no frame");
            break;
        }
        record(state, "bare window", double(drawnNs) / 1e9);
        root.reset();
        ui.waitFor([] { return false; }, 50);  // the window's resources go before the next run
    }
}

void BM_Open_Home(benchmark::State& state) {
    bench::WalkedTerminal* t = terminal();
    if (!t->error.empty()) {
        state.SkipWithError(t->error.c_str());
        return;
    }
    for (auto _ : state) {
        if ((atHome(t) && !t->signOutForLunch()) || !upToContinue(t)) {
            state.SkipWithError(t->error.c_str());
            break;
        }
        bench::FrameWatch tile(t->ui.window(), kAnyTile);
        tile.start();
        if (!t->tapNow(QStringLiteral("continueShiftButton")) || !tile.waitDrawn(t->ui)) {
            state.SkipWithError(("no product tile drawn on " + t->route().toStdString() + " " + t->error).c_str());
            break;
        }
        record(state, "home", tile.drawnSeconds());
        t->ui.settle();
    }
}

void BM_Open_ProductSheet(benchmark::State& state) {
    bench::WalkedTerminal* t = terminal();
    if (!t->error.empty()) {
        state.SkipWithError(t->error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!toHome(t) || !t->ready(kSheetTile)) {
            state.SkipWithError(t->error.empty() ? "no product tile to tap at home" : t->error.c_str());
            break;
        }
        bench::FrameWatch sheet(t->ui.window(), QStringLiteral("productSheetName"));
        sheet.start();
        if (!t->tapNow(kSheetTile) || !sheet.waitDrawn(t->ui)) {
            state.SkipWithError(("no product sheet drawn " + t->error).c_str());
            break;
        }
        record(state, "product sheet", sheet.drawnSeconds());
        if (!t->tap(QStringLiteral("productSheetClose")) ||
            !t->ui.waitFor([&] { return !t->ui.findVisible(QStringLiteral("productSheet")); }, 20000)) {
            state.SkipWithError("the product sheet did not close");
            break;
        }
        t->ui.settle();
    }
}

BENCHMARK(BM_Open_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);
BENCHMARK(BM_Open_Home)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);
BENCHMARK(BM_Open_ProductSheet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);

// The medians, and their ratios to the bare window's.
void printSummary() {
    auto& s = samples();
    const double bare = bench::median(s["bare window"]);
    if (bare > 0) {
        std::printf("\nmedians: bare window %.1f ms", bare * 1e3);
        for (const char* name : {"home", "product sheet"}) {
            if (const double m = bench::median(s[name]); m > 0)
                std::printf("; %s %.1f ms (%.2f the bare window's)", name, m * 1e3, m / bare);
        }
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runWalkedBenchmarks(argc, argv, [] {
        bareMade.reset();
        made.reset();
        printSummary();
    });
}
