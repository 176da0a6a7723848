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
// Reported per run: the manual time (the goal is 1.5 s at 80,000), shift_ms (the tap on the shop
// to the shift's screen answering, part of it), longest_stall_ms (the longest gap of a 2 ms
// heartbeat on the UI thread over the same time: the goal is no longer than the reference's).
// The runs of both are interleaved at random. Between runs the cashier signs out by "Lunch
// break" (the shift stays open), the held reply is let go, and the product box is written again.
// The platform is the caller's: offscreen unless a display is set (run under xvfb-run for X11).
// POS_BENCH_GAPS=1 prints every gap over 30 ms.
#include "data/local/manager/data_manager.h"
#include "large_catalogue.h"
#include "screen_bench.h"
#include "support/demo_terminal.h"
#include "support/qml_plugins.h"
#include "ui_core/widgets/tap_throttle.h"
#include "ui_heartbeat.h"

#include <benchmark/benchmark.h>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace pos;

constexpr char kCataloguePath[] = "/api/v1/kiosk/catalog/products";
// The first product by name of the stored catalogue ("Product 0"), in both sizes.
const QString kFirstTile = QStringLiteral("productTile_p0");

// The terminal, signed in once and left at the sign-in screen between runs.
struct Terminal {
    test::DemoTerminal app;
    test::QuickFixture& ui = app.ui;
    std::map<int, std::vector<Product>> catalogues;
    std::string error;

    QString route() const { return app.route(); }
    bool at(const QString& name, int timeoutMs = 20000) {
        return ui.waitFor([&] { return route() == name; }, timeoutMs);
    }
    // The item once it shows and can be tapped (not disabled, not loading, no overlay over it).
    QQuickItem* ready(const QString& name, int timeoutMs = 20000) {
        QQuickItem* found = nullptr;
        ui.waitFor(
            [&] {
                found = ui.findVisible(name);
                return found && found->isEnabled() && !found->property("disabled").toBool() &&
                       !found->property("loading").toBool() && !ui.loading();
            },
            timeoutMs);
        return found;
    }
    // A tap at the item's place as soon as it can be tapped.
    bool tapNow(const QString& name) {
        QQuickItem* item = ready(name);
        if (!item) return fail("nothing to tap named " + name.toStdString() + " on " + route().toStdString());
        TapThrottle::resetForTests();  // a person's taps are further apart than the throttle
        ui.clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return true;
    }
    bool tap(const QString& name) {
        if (!ready(name)) return fail("nothing to tap named " + name.toStdString() + " on " + route().toStdString());
        ui.settle();
        return tapNow(name);
    }
    bool typeInto(const QString& field, const QString& text) {
        if (!tap(field)) return false;
        QQuickItem* item = ui.findVisible(field);
        for (int i = item ? int(item->property("text").toString().size()) : 0; i > 0; --i) {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(ui.window(), &back);
        }
        ui.type(text);
        return true;
    }
    bool fail(std::string what) {
        if (error.empty()) error = std::move(what);
        return false;
    }

    // Everything up to the sign-in's last tap: the form filled and sent, the shop row shown.
    bool signInUpToTheShop() {
        if (!at(QStringLiteral("/onboarding"))) return fail("no sign-in screen: on " + route().toStdString());
        return typeInto(QStringLiteral("brandField"), QStringLiteral("demo")) &&
               typeInto(QStringLiteral("phoneField"), QStringLiteral("0900000002")) &&
               typeInto(QStringLiteral("pinField"), QStringLiteral("5678")) && tap(QStringLiteral("enterButton")) &&
               ready(QStringLiteral("shopRow_0")) != nullptr && ui.settle();
    }
    bool signOutForLunch() {
        if (!tap(QStringLiteral("drawerButton")) || !tap(QStringLiteral("drawerLogout")) ||
            !tap(QStringLiteral("logoutLunchBreak")))
            return false;
        return at(QStringLiteral("/onboarding")) || fail("the sign-out did not reach the sign-in screen");
    }

    bool start() {
        if (const QString e = app.startServices(); !e.isEmpty()) return fail(e.toStdString());
        if (const QString e = app.startTerminal(QStringLiteral("pos-terminal-home-tiles-bench")); !e.isEmpty())
            return fail(e.toStdString());
        // The first sign-in opens the shift that every run then carries on with.
        if (!signInUpToTheShop() || !tap(QStringLiteral("shopRow_0"))) return false;
        if (!at(QStringLiteral("/startShift"))) return fail("no shift screen after the sign-in");
        ui.waitFor([&] { return ui.findVisible("amountField") || ui.findVisible("shiftCard"); }, 20000);
        if (ui.findVisible(QStringLiteral("shiftCard")) && !tap(QStringLiteral("startNewShiftButton"))) return false;
        if (!tap(QStringLiteral("amountField"))) return false;
        ui.type(QStringLiteral("50000"));
        if (!tap(QStringLiteral("confirmButton")) || !at(QStringLiteral("/home"))) return fail("the shift did not open");
        return signOutForLunch();
    }

    const std::vector<Product>& catalogue(int count) {
        auto found = catalogues.find(count);
        if (found == catalogues.end()) {
            std::vector<Product> products = bench::catalogueProducts(count);
            // On sale the whole day in the shop's zone, so that the tiles show whatever hour the
            // benchmark runs at (the sale hours are still checked for every tile).
            for (Product& p : products)
                for (OpeningHour& hours : p.openingHours)
                    for (TimeRange& range : hours.timeRanges) {
                        range.fromHour = QStringLiteral("00:00");
                        range.toHour = QStringLiteral("23:59");
                    }
            found = catalogues.emplace(count, std::move(products)).first;
        }
        return found->second;
    }
};

// Made by the first run, ended by main once the runs are over.
std::unique_ptr<Terminal> made;
Terminal* terminal() {
    if (!made) {
        made = std::make_unique<Terminal>();
        made->start();
    }
    return made.get();
}

// Whether the first tile is shown, looked for where the items are drawn from: the visible
// items of the window, a hidden branch skipped whole.
bool showsTile(QQuickItem* item) {
    if (!item->isVisible() || item->opacity() <= 0) return false;
    if (item->objectName() == kFirstTile) return item->width() > 0 && item->height() > 0;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), showsTile);
}

// The names of the first few product tiles shown, for a run that did not find its own.
void shownTiles(QQuickItem* item, QStringList& out) {
    if (out.size() >= 3 || !item->isVisible()) return;
    if (item->objectName().startsWith(QStringLiteral("productTile_"))) out << item->objectName();
    for (QQuickItem* child : item->childItems()) shownTiles(child, out);
}

void BM_SignInToHomeTiles(benchmark::State& state) {
    Terminal* t = terminal();
    if (!t->error.empty()) {
        state.SkipWithError(t->error.c_str());
        return;
    }
    const int stored = int(state.range(0));
    for (auto _ : state) {
        // At the sign-in screen: the stored copy written, the back office's reply held back.
        getIt().get<DataManager>()->saveProducts(t->catalogue(stored));
        t->app.demo->clearFaults();
        t->app.demo->fault({{"path", kCataloguePath}, {"hold", true}});
        if (!t->signInUpToTheShop()) {
            state.SkipWithError(t->error.c_str());
            break;
        }

        // The frame that draws the first tile.
        QQuickWindow* window = t->ui.window();
        bench::FirstFrame frame(window, [&] { return showsTile(window->contentItem()); });
        bench::Heartbeat beat;
        beat.start();
        frame.start();
        // The shift's screen is tapped once its page has come to rest, as a person can.
        if (!t->tapNow(QStringLiteral("shopRow_0")) || !t->tap(QStringLiteral("continueShiftButton"))) {
            state.SkipWithError(t->error.c_str());
            break;
        }
        const double shiftMs = frame.sinceStartMs();
        const bool drawn = t->ui.waitFor([&] { return frame.drawn(); }, 60000);
        const double stall = beat.stop();
        if (!drawn) {
            QStringList shown;
            shownTiles(window->contentItem(), shown);
            state.SkipWithError(("no product tile drawn on " + t->route().toStdString() + " (shown: " +
                                 shown.join(QStringLiteral(", ")).toStdString() + ")")
                                    .c_str());
            break;
        }
        state.SetIterationTime(frame.ms() / 1e3);
        state.counters["shift_ms"] = shiftMs;
        state.counters["longest_stall_ms"] = stall;

        // The held reply goes out and the catalogue settles before the cashier leaves for lunch.
        t->app.demo->clearFaults();
        t->app.demo->release();
        t->ui.waitFor([] { return false; }, 1500);
        if (!t->signOutForLunch()) {
            state.SkipWithError(t->error.c_str());
            break;
        }
    }
}
BENCHMARK(BM_SignInToHomeTiles)
    ->Arg(80000)
    ->Arg(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    return bench::runScreenBenchmarks(argc, argv, "en", {}, [] { made.reset(); });
}
