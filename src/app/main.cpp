// The entry point: the application object, the start window, then the start-up's fixed order
// (app/terminal_start.h).
#include "app/command_line.h"
#include "app/start_window.h"
#include "app/terminal_start.h"
#include "app/ui_tick_probe.h"
#include "common/core/async.h"
#include "common/core/clock.h"
#include "common/core/freed_memory.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "presentation/widgets/web_view/portal_web_profile.h"
#include "shell/env/env.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(Pos_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Pos_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Pos_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Pos_AppPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_ShiftStartPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_ReportPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_PaymentPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_HomePlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_CartPlugin)
Q_IMPORT_QML_PLUGIN(Pos_Features_ShiftPlugin)

using namespace pos;

int main(int argc, char** argv) {
    setUpAllocator();
    // --help and --version answer before anything starts.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto answer = answerCommandLine(arguments)) {
        std::fputs(answer->text.toLocal8Bit().constData(), stdout);
        return answer->exitCode;
    }
    const bool keyboardDropped = keepVirtualKeyboardOut();
    // Before the application object exists: the graphics context a web view will share. The
    // browser engine itself loads only when a web view first opens.
    initWebEngine();
    // 1. The UI binding.
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("PosTerminal"));
    QGuiApplication::setApplicationName(QStringLiteral("pos-terminal"));
    QGuiApplication::setApplicationVersion(semanticVersion());
    // The installed desktop entry (pos-terminal.desktop): a Wayland desktop finds the terminal's
    // name and icon for its windows by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("pos-terminal"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    logger().setTimeSource([] { return appClock().nowMs(); });
    logger().enableFileOutput();
    if (keyboardDropped) logger(lcApp()).w(QStringLiteral("Start: QT_IM_MODULE named Qt's virtual keyboard; it is not loaded"));
    // 2. HTTP: every client made by the process verifies server certificates normally; there is
    // nothing to override.
    // Only for the start-up benchmarks: the UI thread's ticks on stderr (app/ui_tick_probe.h).
    const std::unique_ptr<UiTickProbe> probe = UiTickProbe::fromEnvironment();
    QQmlApplicationEngine engine;
    TerminalStart startup(engine);
    // The splash's logo first; the rest of the start-up begins once it is on screen. A start-up
    // that cannot fill the registry or make the main window logs and exits non-zero instead of
    // idling without a window.
    startup.showStartWindow();
    afterFirstFrame(startup.startWindow()->window(), [&startup, measuring = bool(probe)] {
        if (measuring) UiTickProbe::mark("first frame");
        logger(lcApp()).i(QStringLiteral("Start: first frame"));
        spawn(
            [](TerminalStart* s) -> QCoro::Task<> {
                const TerminalStartOptions options;
                const bool started = co_await s->start(options);
                if (!started) QCoreApplication::exit(2);
            }(&startup),
            QStringLiteral("start-up"));
    });
    return app.exec();
}
