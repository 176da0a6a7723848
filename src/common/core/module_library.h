#pragma once
// The terminal's optional modules (the web engine, sound and voice) are shared libraries loaded
// when first needed, so that start-up does not pay for them.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

namespace pos {

// Loads `fileName` from the first of `folders` that holds a build of it whose `entry` function
// `open` turns into an interface (calling it as the type it is, and answering nullptr for an
// interface of another build), and answers that interface; nullptr (with the reason in `failure`)
// when none does. A loaded module is never unloaded: what it made may still be alive.
const void* loadModuleInterface(const QString& fileName, const char* entry, const QStringList& folders,
                                const std::function<const void*(QFunctionPointer)>& open, QString* failure);

// Where a module is looked for: beside the executable (an installed terminal), else in the build
// tree that made it (tests run from their own folders).
QStringList moduleFolders(const QString& buildTreeFolder);

}  // namespace pos
