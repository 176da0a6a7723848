#pragma once
// The terminal's start-up, from the configuration to the root view, in its fixed order, each
// awaited step finished before the next begins. `main` runs it after the start window's first
// frame; the whole-app tests run it against the demo back office and a broker of their own.
#include "shell/env/env_model.h"

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QQmlApplicationEngine;

namespace pos {

class AppRoot;
class IdleDetectorController;
class StartWindow;
class Subscription;

struct TerminalStartOptions {
    // The folder of the preferences and the box store; empty: the application-support folder.
    QString dataDirectory;
    // The name under which tokens are kept in the system's credential store.
    QString credentialService = QStringLiteral("pos-terminal");
    // The addresses to use instead of the compiled ones (the whole-app tests: the demo's).
    std::optional<EnvModel> environment;
    // The process-wide error hooks (a test keeps its own message handler).
    bool installErrorHooks = true;
    // Remote configuration, the notification sound and voice after the first frame.
    bool deferredServices = true;
};

// What the start-up makes and keeps for the life of the process.
class TerminalStart {
public:
    explicit TerminalStart(QQmlApplicationEngine& engine);
    ~TerminalStart();
    TerminalStart(const TerminalStart&) = delete;
    TerminalStart& operator=(const TerminalStart&) = delete;

    // The start window shown before the root view; the root view is made in it and it stays as
    // the main window.
    void showStartWindow();
    StartWindow* startWindow() const { return startWindow_.get(); }
    // Fills the registry and loads the root view; false (logged) when a step fails.
    QCoro::Task<bool> start(TerminalStartOptions options);
    AppRoot* root() const { return root_.get(); }

private:
    void attachSharedHolders();

    QQmlApplicationEngine& engine_;
    std::unique_ptr<StartWindow> startWindow_;
    std::unique_ptr<AppRoot> root_;
    std::unique_ptr<IdleDetectorController> idle_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace pos
