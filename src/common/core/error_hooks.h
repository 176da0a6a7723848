#pragma once
// The two process-wide error hooks: the framework hook (Qt's message handler, for errors the
// toolkit reports) and the asynchronous hook (errors no coroutine, handler or queue task
// caught). Both log every error; off the desktop, with crash collection on, they also report
// it as fatal, and only the framework hook skips the known harmless messages.
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

namespace pos {

// Fragments of error texts that are harmless (plain, case-sensitive substring test).
const QStringList& ignoredErrorFragments();
bool shouldIgnoreError(const QString& errorText);

struct ErrorHookOptions {
    bool desktop = true;
    std::function<bool()> crashCollectionEnabled;                 // may be empty
    std::function<void(const QString& text, bool fatal)> report;  // crash-reporting service
};

void installErrorHooks(ErrorHookOptions options);
// The framework hook's logic, callable from tests without going through qWarning.
void handleFrameworkError(const QString& text);
void handleAsyncError(std::exception_ptr error, const QString& where);

}  // namespace pos
