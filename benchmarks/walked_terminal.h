#pragma once
// The whole terminal in a benchmark's process (its start-up, registry, box store and root view, as
// the whole-app tests start it) against the demo back office and a broker, walked through its
// window as a cashier does: signed in once (shop, phone, PIN, "Enter"), its shift opened, and left
// at the sign-in screen after a "Lunch break" sign-out (the shift stays open). And the time from a
// tap to the frame on screen that first shows an item; and the main of such a benchmark. The
// benchmarks that use it add the tests' fixtures to their sources (benchmarks/CMakeLists.txt).
#include "../tests/data/local/keyring_session.h"
#include "app/di/feature_modules.h"
#include "app/terminal_start.h"
#include "common/core/freed_memory.h"
#include "common/widgets/app_fonts.h"
#include "generated/s.h"
#include "common/core/service_locator.h"
#include "data/models/catalog/product.h"
#include "large_catalogue.h"
#include "presentation/app/app_root.h"
#include "shell/routes/app_navigate.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/mosquitto_broker.h"
#include "support/quick_fixture.h"
#include "ui_core/widgets/tap_throttle.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bench {

struct WalkedTerminal {
    pos::test::KeyringSession keyring;
    pos::test::MosquittoBroker broker;
    std::unique_ptr<pos::test::DemoBackoffice> demo;
    QTemporaryDir dataDir;
    pos::test::QuickFixture ui;
    std::unique_ptr<pos::TerminalStart> terminal;
    std::map<int, std::vector<pos::Product>> catalogues;
    std::string error;

    // The window and the registry go before the back office and the broker they talk to.
    ~WalkedTerminal() {
        terminal.reset();
        pos::getIt().reset();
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
        pos::TapThrottle::resetForTests();  // a person's taps are further apart than the throttle
        ui.clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return true;
    }
    // The same once the page has come to rest, as a person taps.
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

    // Starts everything, opens the shift that every run then carries on with and signs out for
    // lunch; `credentialService` keeps the benchmark's keyring entries apart.
    bool start(const QString& credentialService) {
        using namespace pos;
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
        options.credentialService = credentialService;
        options.environment = EnvModel::compiled().copyWith(env);
        options.deferredServices = false;  // no sound card, no speech engine here
        getIt().reset();
        terminal = std::make_unique<TerminalStart>(ui.engine());
        if (!test::await(terminal->start(options)) || !terminal->root()) return fail("the terminal did not start");
        terminal->root()->window()->resize(1280, 900);
        ui.adoptWindow(terminal->root()->window());
        if (!signInUpToTheShop() || !tap(QStringLiteral("shopRow_0"))) return false;
        if (!at(QStringLiteral("/startShift"))) return fail("no shift screen after the sign-in");
        ui.waitFor([&] { return ui.findVisible("amountField") || ui.findVisible("shiftCard"); }, 20000);
        if (ui.findVisible(QStringLiteral("shiftCard")) && !tap(QStringLiteral("startNewShiftButton"))) return false;
        if (!tap(QStringLiteral("amountField"))) return false;
        ui.type(QStringLiteral("50000"));
        if (!tap(QStringLiteral("confirmButton")) || !at(QStringLiteral("/home"))) return fail("the shift did not open");
        return signOutForLunch();
    }

    const std::vector<pos::Product>& catalogue(int count) {
        auto found = catalogues.find(count);
        if (found == catalogues.end()) found = catalogues.emplace(count, catalogueProducts(count)).first;
        return found->second;
    }
};

// Whether a visible item of that name (with a size) is drawn below `item`, a name ending in '*'
// being any name it begins: looked for where the items are drawn from, a hidden branch skipped
// whole.
inline bool showsItem(QQuickItem* item, const QString& name) {
    if (!item->isVisible() || item->opacity() <= 0) return false;
    const bool named = name.endsWith(QLatin1Char('*')) ? item->objectName().startsWith(QStringView(name).chopped(1))
                                                       : item->objectName() == name;
    if (named) return item->width() > 0 && item->height() > 0;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem* child) { return showsItem(child, name); });
}

// The time from start() to the frame on screen that first draws a visible item of that name:
// looked for as each frame is synchronised (the UI thread waits then, under either render loop),
// timed when that frame is swapped.
class FrameWatch {
public:
    FrameWatch(QQuickWindow* window, QString name) : window_(window), name_(std::move(name)) {
        sync_ = QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, window,
            [this] {
                if (drawnNs_ < 0 && !inFrame_) inFrame_ = showsItem(window_->contentItem(), name_);
            },
            Qt::DirectConnection);
        swap_ = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                if (inFrame_ && drawnNs_ < 0) drawnNs_ = clock_.nsecsElapsed();
            },
            Qt::DirectConnection);
    }
    ~FrameWatch() {
        QObject::disconnect(sync_);
        QObject::disconnect(swap_);
    }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    void start() { clock_.start(); }
    double elapsedMs() const { return double(clock_.nsecsElapsed()) / 1e6; }
    // Waits for that frame; false when it does not come in time.
    bool waitDrawn(pos::test::QuickFixture& ui, int timeoutMs = 60000) {
        return ui.waitFor([&] { return drawnNs_ >= 0; }, timeoutMs);
    }
    double drawnSeconds() const { return double(drawnNs_) / 1e9; }

private:
    QQuickWindow* window_;
    QString name_;
    QElapsedTimer clock_;
    std::atomic<bool> inFrame_{false};
    std::atomic<qint64> drawnNs_{-1};
    QMetaObject::Connection sync_, swap_;
};

// The main of a benchmark that walks the terminal: the application as the terminal makes it
// (offscreen unless a display is set, the Basic style, its fonts, English texts, the feature
// modules), the runs interleaved at random unless the command line says otherwise; `done` runs
// after them, while the application still stands (it ends the terminal and prints the summary).
inline int runWalkedBenchmarks(int argc, char** argv, const std::function<void()>& done) {
    using namespace pos;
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
    done();
    return 0;
}

}  // namespace bench
