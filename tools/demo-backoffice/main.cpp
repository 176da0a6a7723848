// The demo back office: serves the terminal's REST interface on 127.0.0.1 from fixture files.
//   demo-backoffice [--port N] [--data DIR] [--mqtt tcp://127.0.0.1:P] [--state DIR [--fresh]]
// With --port 0 (the default) a free port is chosen; the first line on stdout is
// "listening on <port>".
#include "demo_server.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QHostAddress>
#include <QTextStream>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <unistd.h>

namespace {

// How the server ends is the last line of its log (standard error), whatever ends it: a return
// from the event loop, an exit() from anywhere, an uncaught exception, a signal that stops it or
// a fatal one. The signal handlers only write() a fixed text, then let the signal do what it
// would have done, so the exit status stays the signal's.
std::atomic<bool> endWritten{false};

void writeEnd(const char* text) {
    if (endWritten.exchange(true)) return;
    const char prefix[] = "demo-backoffice: ";
    [[maybe_unused]] auto a = ::write(STDERR_FILENO, prefix, sizeof prefix - 1);
    [[maybe_unused]] auto b = ::write(STDERR_FILENO, text, std::strlen(text));
    [[maybe_unused]] auto c = ::write(STDERR_FILENO, "\n", 1);
}

const char* endBySignal(int sig) {
    switch (sig) {
    case SIGSEGV: return "ended by the fatal signal SIGSEGV (segmentation fault)";
    case SIGBUS: return "ended by the fatal signal SIGBUS (bus error)";
    case SIGFPE: return "ended by the fatal signal SIGFPE (arithmetic error)";
    case SIGILL: return "ended by the fatal signal SIGILL (illegal instruction)";
    case SIGABRT: return "ended by the signal SIGABRT (aborted)";
    case SIGTERM: return "stopped by the signal SIGTERM";
    case SIGINT: return "stopped by the signal SIGINT (interrupt)";
    case SIGHUP: return "stopped by the signal SIGHUP (hang-up)";
    case SIGQUIT: return "stopped by the signal SIGQUIT";
    default: return "ended by a signal";
    }
}

extern "C" void onEndingSignal(int sig) {
    writeEnd(endBySignal(sig));
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void writeEndOnEveryRoad() {
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM}) std::signal(sig, onEndingSignal);
    // The keyboard's and the terminal's signals only where they would end it: a server started in
    // the background of a script ignores them and is stopped by the script instead.
    for (int sig : {SIGINT, SIGHUP, SIGQUIT}) {
        struct sigaction was {};
        if (::sigaction(sig, nullptr, &was) == 0 && was.sa_handler != SIG_IGN) std::signal(sig, onEndingSignal);
    }
    // A client that hangs up while it is answered must not end the server: the write fails and
    // the connection closes instead.
    std::signal(SIGPIPE, SIG_IGN);
    std::set_terminate([] {
        std::string text = "ended by an uncaught exception";
        if (const auto e = std::current_exception()) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                text += std::string(": ") + x.what();
            } catch (...) {
            }
        }
        writeEnd(text.c_str());
        std::signal(SIGABRT, SIG_DFL);
        std::abort();
    });
    std::atexit([] { writeEnd("exited"); });
}

}  // namespace

int main(int argc, char** argv) {
    writeEndOnEveryRoad();
    // Receipts are drawn with fonts (receipt_layout.cpp); no window is ever shown, so without a
    // platform of the caller's choice the server draws offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("demo-backoffice"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Port to listen on (0: a free one)."), QStringLiteral("N"),
                               QStringLiteral("0"));
    QCommandLineOption dataOpt(QStringLiteral("data"), QStringLiteral("Folder of the JSON fixture files."),
                               QStringLiteral("DIR"));
    QCommandLineOption mqttOpt(QStringLiteral("mqtt"), QStringLiteral("MQTT broker to publish events to."),
                               QStringLiteral("URL"));
    QCommandLineOption stateOpt(QStringLiteral("state"),
                                QStringLiteral("Folder whose state.json keeps orders, shifts and refunds across restarts."),
                                QStringLiteral("DIR"));
    QCommandLineOption freshOpt(QStringLiteral("fresh"), QStringLiteral("Start with no kept orders, shifts or refunds."));
    QCommandLineOption deductOpt(QStringLiteral("deduct-port"),
                                 QStringLiteral("Serve the LAN deduct service of the Drevik edition on this port."),
                                 QStringLiteral("P"));
    parser.addOptions({portOpt, dataOpt, mqttOpt, stateOpt, freshOpt, deductOpt});
    parser.process(app);

    demo::Options options;
    bool portOk = false;
    const uint port = parser.value(portOpt).toUInt(&portOk);
    if (!portOk || port > 65535) {
        QTextStream(stderr) << "invalid --port\n";
        return 2;
    }
    options.port = quint16(port);
    options.dataDir = parser.isSet(dataOpt) ? parser.value(dataOpt) : QStringLiteral(DEMO_DEFAULT_FIXTURES);
    options.mqttUrl = parser.value(mqttOpt);
    if (!QDir(options.dataDir).exists()) {
        QTextStream(stderr) << "fixture folder not found: " << options.dataDir << "\n";
        return 2;
    }

    if (parser.isSet(stateOpt)) {
        if (!QDir().mkpath(parser.value(stateOpt))) {
            QTextStream(stderr) << "cannot make the state folder: " << parser.value(stateOpt) << "\n";
            return 2;
        }
        options.stateFile = QDir(parser.value(stateOpt)).filePath(QStringLiteral("state.json"));
    }
    options.fresh = parser.isSet(freshOpt);
    if (parser.isSet(deductOpt)) {
        bool ok = false;
        const uint deduct = parser.value(deductOpt).toUInt(&ok);
        if (!ok || deduct == 0 || deduct > 65535) {
            QTextStream(stderr) << "invalid --deduct-port\n";
            return 2;
        }
        options.deductPort = quint16(deduct);
    }

    demo::DemoServer server(options);
    server.loadState();
    for (const auto& [area, setup] : demo::registeredAreas()) setup(server);

    const quint16 bound = server.listen(QHostAddress::LocalHost, options.port);
    if (bound == 0) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    {
        QTextStream out(stdout);
        out << "listening on " << bound << Qt::endl;
    }
    server.runStarted();
    const int code = app.exec();
    writeEnd(code == 0 ? "stopped (exit code 0)" : qPrintable(QStringLiteral("stopped (exit code %1)").arg(code)));
    return code;
}
