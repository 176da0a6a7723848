#pragma once
// The whole terminal in this process as the README's demo starts it: a private keyring, a broker
// and the demo back office, then the terminal's own start-up (registry, box store, root view)
// against them, its window adopted by the Qt Quick fixture at the desktop size. Shared by the
// walks through the terminal's window and the benchmarks that time them.
#include "../data/local/keyring_session.h"
#include "app/terminal_start.h"
#include "common/core/service_locator.h"
#include "presentation/app/app_root.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/routes/app_navigate.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/mosquitto_broker.h"
#include "support/quick_fixture.h"
#include "support/small_canvas_switch.h"

#include <QTemporaryDir>
#include <memory>

namespace pos::test {

class DemoTerminal {
public:
    DemoTerminal() = default;
    DemoTerminal(const DemoTerminal&) = delete;
    DemoTerminal& operator=(const DemoTerminal&) = delete;
    // The window and the registry go before the back office and the broker they talk to.
    ~DemoTerminal() {
        stopTerminal();
        demo.reset();
    }

    // The keyring, the broker and the demo back office: empty once all three run, else what did
    // not start.
    QString startServices() {
        if (!MosquittoBroker::available()) return QStringLiteral("mosquitto is not installed");
        if (const QString e = keyring.start(); !e.isEmpty()) return QStringLiteral("keyring: ") + e;
        if (!broker.start()) return QStringLiteral("the broker did not start");
        demo = std::make_unique<DemoBackoffice>(broker.tcpUri());
        if (!demo->running()) return QStringLiteral("the demo back office did not start");
        if (!dataDir.isValid()) return QStringLiteral("no temporary folder");
        return {};
    }

    // The terminal started against them in a fresh registry, tokens kept under
    // `credentialService`; `extra` adds addresses of its own (the configuration's). Empty once its
    // root view shows, else what failed.
    QString startTerminal(const QString& credentialService, EnvModel::Patch extra = {}) {
        const QString base = demo->baseUrl();
        EnvModel::Patch env = std::move(extra);
        env.baseUrl = base;
        // The inventory service the caller started, else the back office's own address.
        if (!env.inventoryBaseUrl) env.inventoryBaseUrl = base + QStringLiteral("/graphql");
        env.resourceUrl = base + QStringLiteral("/resources");
        env.crmUrl = base + QStringLiteral("/crm");
        env.mqttHost = broker.wsUri();
        env.invoiceUrl = base + QStringLiteral("/portal/invoices");
        env.defaultLang = language;
        TerminalStartOptions options;
        options.dataDirectory = dataDir.path();
        options.credentialService = credentialService;
        options.environment = EnvModel::compiled().copyWith(env);
        options.installErrorHooks = false;  // the caller's own message handler stays
        options.deferredServices = deferredServices;
        getIt().reset();                    // a fresh process's registry
        // The small-device canvas is chosen as a debug build's start chooses it.
        if (small && !smallCanvas) smallCanvas = std::make_unique<SmallCanvasSwitch>("1");
        terminal = std::make_unique<TerminalStart>(ui.engine());
        if (!await(terminal->start(options)) || !terminal->root()) return QStringLiteral("the terminal did not start");
        terminal->root()->window()->resize(small ? kSmallCanvas.size : kDesktopCanvas.size);
        ui.adoptWindow(terminal->root()->window());
        return {};
    }

    // The terminal and its registry gone, the services left running.
    void stopTerminal() {
        terminal.reset();
        getIt().reset();
        smallCanvas.reset();
    }

    // The terminal ended and started again as the next process would: its data folder, the
    // keyring and the services stay, the window and the QML engine are new.
    QString restartTerminal(const QString& credentialService, EnvModel::Patch extra = {}) {
        // The window first, then the engine whose singletons hold the registry's pieces, then the
        // registry: the box store is closed before the next start opens it.
        // Nor does a new process find the old one's open dialogs and PIN questions.
        VerificationCenter::instance().dismissAll();
        DialogCenter::instance().dismissAll();
        terminal.reset();
        ui.renewEngine();
        stopTerminal();
        return startTerminal(credentialService, std::move(extra));
    }

    QString route() const { return terminal->root()->navigator()->currentName(); }

    // Remote configuration, the notification sound and voice after the first frame, as the
    // terminal's own start makes them; off for the walks (no sound card, no speech engine).
    bool deferredServices = false;
    // The language the terminal starts in ("en", "vi" …) and whether it starts on the small canvas.
    QString language = QStringLiteral("en");
    bool small = false;
    std::unique_ptr<SmallCanvasSwitch> smallCanvas;
    KeyringSession keyring;
    MosquittoBroker broker;
    std::unique_ptr<DemoBackoffice> demo;
    QTemporaryDir dataDir;
    QuickFixture ui;
    std::unique_ptr<TerminalStart> terminal;
};

}  // namespace pos::test
