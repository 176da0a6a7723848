#include "support/qml_message_guard.h"

#include <gtest/gtest.h>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstring>

namespace pos::test {

namespace {

struct ListedMessage {
    const char* text;
    const char* reason;
};

// Known and intended messages, each by its exact text.
constexpr ListedMessage kListedMessages[] = {
    // The icon kit's own test gives a name the table does not hold, to see that nothing is drawn;
    // the warning is how such a name shows up on any other screen.
    {"MaterialIcon: unknown icon no_such_icon", "the icon kit's test of an unknown name"},
};

QtMessageHandler previousHandler = nullptr;
QMutex guardMutex;
int outsideTests = 0;

bool startsWith(const char* text, const char* prefix) { return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

bool endsWith(const char* text, const char* suffix) {
    if (!text) return false;
    const size_t n = std::strlen(text), m = std::strlen(suffix);
    return n >= m && std::strcmp(text + n - m, suffix) == 0;
}

void guardHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previousHandler) previousHandler(type, context, message);
    if (!isQmlMessage(type, context.category, context.file, message) || isListedQmlMessage(message)) return;
    QMutexLocker lock(&guardMutex);
    if (::testing::UnitTest::GetInstance()->current_test_info()) {
        ADD_FAILURE() << "QML engine message: " << message.toStdString();
    } else {
        ++outsideTests;
        std::fprintf(stderr, "QML engine message outside a test: %s\n", qPrintable(message));
    }
}

}  // namespace

bool isQmlMessage(QtMsgType type, const char* category, const char* file, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return false;
    // console.warn and console.error of QML and JavaScript files.
    if (category && (std::strcmp(category, "qml") == 0 || std::strcmp(category, "js") == 0)) return true;
    if (startsWith(category, "qt.qml")) return true;
    // The engine's own warnings carry the QML file as their source.
    if (file && (startsWith(file, "qrc:") || startsWith(file, "file:") || endsWith(file, ".qml") || endsWith(file, ".js")))
        return true;
    static const QRegularExpression shape(QStringLiteral(
        R"(^(?:(?:qrc|file):[^\s]*\.(?:qml|js|mjs)(?::\d+)*:|<Unknown File>|QQmlComponent|QQmlExpression|QQmlEngine|QML |Binding loop))"));
    return shape.match(message).hasMatch();
}

bool isListedQmlMessage(const QString& message) {
    for (const auto& listed : kListedMessages)
        if (*listed.text && message == QLatin1String(listed.text)) return true;
    return false;
}

int unattributedQmlMessages() {
    QMutexLocker lock(&guardMutex);
    return outsideTests;
}

void installQmlMessageGuard() { previousHandler = qInstallMessageHandler(guardHandler); }

}  // namespace pos::test
