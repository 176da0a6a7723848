// Test main shared by every test executable: a QGuiApplication so that timers, network replies,
// coroutines and (offscreen) Qt Quick all have their event loop.
#include "presentation/kit/app_fonts.h"
#include "generated/s.h"
#include "support/qml_message_guard.h"
#include "support/speech_dispatcher.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QGuiApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // As the terminal's main does: a web view may start the browser engine later, and the engine
    // needs shared graphics contexts asked for before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // No speech engine reaches the user session's speech-dispatcher; a voice test starts its own.
    pos::test::pointSpeechAtNoDispatcher();
    // Whatever the QML engine prints fails the test that was running.
    pos::test::installQmlMessageGuard();
    QGuiApplication app(argc, argv);
    pos::loadAppFonts();  // as in the app: the screenshots show the real faces and icons
    // As in the app, the catalogue is loaded before anything shows or speaks a text; ctest runs
    // every test in a process of its own, so no test may rely on another having loaded it.
    // The catalogue's own tests check what happens before the first load.
    const bool catalogueTests = QCoreApplication::applicationFilePath().endsWith(QLatin1String("pos_messages_tests"));
    if (!catalogueTests) pos::S::load(QStringLiteral("en"));
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    return result != 0 || pos::test::unattributedQmlMessages() == 0 ? result : 1;
}
