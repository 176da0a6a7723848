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

int main(int argc, char** argv) {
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
    return app.exec();
}
