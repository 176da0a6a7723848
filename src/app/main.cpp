#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/QQmlExtensionPlugin>

#include "presentation/app/app_root.h"

Q_IMPORT_QML_PLUGIN(Pos_AppPlugin)

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    // Run the root view: the main window, the root navigator and the splash.
    pos::AppRoot root;
    if (!root.load(engine)) return 1;
    return app.exec();
}
