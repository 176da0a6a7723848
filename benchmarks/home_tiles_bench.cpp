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
#include "../tests/data/local/keyring_session.h"
#include "app/di/feature_modules.h"
#include "app/terminal_start.h"
#include "common/core/freed_memory.h"
#include "common/core/service_locator.h"
#include "common/widgets/app_fonts.h"
#include "data/local/manager/data_manager.h"
#include "generated/s.h"
#include "large_catalogue.h"
#include "presentation/app/app_root.h"
#include "shell/routes/app_navigate.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/mosquitto_broker.h"
#include "support/qml_plugins.h"
#include "support/quick_fixture.h"
#include "ui_core/widgets/tap_throttle.h"
#include "ui_heartbeat.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickStyle>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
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
    test::KeyringSession keyring;
    test::MosquittoBroker broker;
    std::unique_ptr<test::DemoBackoffice> demo;
    QTemporaryDir dataDir;
    test::QuickFixture ui;
    std::unique_ptr<TerminalStart> terminal;
    std::map<int, std::vector<Product>> catalogues;
    std::string error;

    // The window and the registry go before the back office and the broker they talk to.
    ~Terminal() {
        terminal.reset();
        getIt().reset();
        demo.reset();
    }

    QString route() const { return terminal->root()->navigator()->currentName(); }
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
        if (!test::MosquittoBroker::available()) return fail("mosquitto is not installed");
        if (const QString e = keyring.start(); !e.isEmpty()) return fail("keyring: " + e.toStdString());
        if (!broker.start()) return fail("the broker did not start");
        demo = std::make_unique<test::DemoBackoffice>(broker.tcpUri());
        if (!demo->running()) return fail("the demo back office did not start");
        const QString base = demo->baseUrl();
        EnvModel::Patch env;
        env.baseUrl = base;
        env.inventoryBaseUrl = base + QStringLiteral("/graphql");
        env.resourceUrl = base + QStringLiteral("/resources");
        env.crmUrl = base + QStringLiteral("/crm");
        env.mqttHost = broker.wsUri();
        env.invoiceUrl = base + QStringLiteral("/portal/invoices");
        env.defaultLang = QStringLiteral("en");
        TerminalStartOptions options;
        options.dataDirectory = dataDir.path();
        options.credentialService = QStringLiteral("pos-terminal-home-tiles-bench");
        options.environment = EnvModel::compiled().copyWith(env);
        options.deferredServices = false;  // no sound card, no speech engine here
        getIt().reset();
        terminal = std::make_unique<TerminalStart>(ui.engine());
        if (!test::await(terminal->start(options)) || !terminal->root()) return fail("the terminal did not start");
        terminal->root()->window()->resize(1280, 900);
        ui.adoptWindow(terminal->root()->window());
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
        if (found == catalogues.end()) found = catalogues.emplace(count, bench::catalogueProducts(count)).first;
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
        t->demo->clearFaults();
        t->demo->fault({{"path", kCataloguePath}, {"hold", true}});
        if (!t->signInUpToTheShop()) {
            state.SkipWithError(t->error.c_str());
            break;
        }

        // The frame that draws the first tile: looked for as each frame is synchronised (the UI
        // thread waits then, under either render loop), timed when that frame is on screen.
        QQuickWindow* window = t->ui.window();
        QElapsedTimer clock;
        std::atomic<bool> inFrame{false};
        std::atomic<qint64> drawnNs{-1};
        const auto sync = QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, window,
            [&] {
                if (drawnNs < 0 && !inFrame) inFrame = showsTile(window->contentItem());
            },
            Qt::DirectConnection);
        const auto swap = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                if (inFrame && drawnNs < 0) drawnNs = clock.nsecsElapsed();
            },
            Qt::DirectConnection);
        bench::Heartbeat beat;
        beat.start();
        clock.start();
        // The shift's screen is tapped once its page has come to rest, as a person can.
        if (!t->tapNow(QStringLiteral("shopRow_0")) || !t->tap(QStringLiteral("continueShiftButton"))) {
            QObject::disconnect(sync);
            QObject::disconnect(swap);
            state.SkipWithError(t->error.c_str());
            break;
        }
        const double shiftMs = double(clock.nsecsElapsed()) / 1e6;
        const bool drawn = t->ui.waitFor([&] { return drawnNs >= 0; }, 60000);
        const double stall = beat.stop();
        QObject::disconnect(sync);
        QObject::disconnect(swap);
        if (!drawn) {
            state.SkipWithError(("no product tile drawn on " + t->route().toStdString()).c_str());
            break;
        }
        state.SetIterationTime(double(drawnNs) / 1e9);
        state.counters["shift_ms"] = shiftMs;
        state.counters["longest_stall_ms"] = stall;

        // The held reply goes out and the catalogue settles before the cashier leaves for lunch.
        t->demo->clearFaults();
        t->demo->release();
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
    setUpAllocator();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);  // later flags of the caller win
    int count = int(args.size());
    args.push_back(nullptr);
    QGuiApplication app(count, args.data());
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    loadAppFonts();
    S::load(QStringLiteral("en"));
    registerFeatureModules();
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    made.reset();
    return 0;
}
