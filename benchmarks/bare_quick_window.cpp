// The reference of the start-up benchmark: the smallest Qt Quick window, started the way the
// terminal is (same platform, same style), writing the terminal's "Start: first frame" line to
// stderr when its first frame is on screen.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.loadData(
        QByteArrayLiteral("import QtQuick\n"
                          "Window { width: 1280; height: 800; visible: true; color: \"white\"\n"
                          "  Text { anchors.centerIn: parent; text: \"POS\"; font.pixelSize: 48 } }"));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) return 1;
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [once] {
            QObject::disconnect(*once);
            std::fprintf(stderr, "Start: first frame\n");
            std::fflush(stderr);
        },
        Qt::QueuedConnection);
    return app.exec();
}
