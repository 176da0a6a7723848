#pragma once
// Fails the running test on every message the QML engine prints (a TypeError, a binding loop, a
// component that is not ready, a picture that cannot be opened, console.warn …): what a person
// would never see but the screen would get wrong. A message that is known and intended is listed
// in qml_message_guard.cpp by its exact text, with the reason.
#include <QString>
#include <QtGlobal>

namespace pos::test {

// Installed once by the test main, before the application object.
void installQmlMessageGuard();
// Whether a message came from the QML engine (by its category, its source or its shape).
bool isQmlMessage(QtMsgType type, const char* category, const char* file, const QString& message);
// Whether a QML message is one of the listed, intended ones.
bool isListedQmlMessage(const QString& message);
// Messages met outside any test (a suite's own set-up or tear-down, the end of the process):
// the test main fails the run when there were any.
int unattributedQmlMessages();

}  // namespace pos::test
