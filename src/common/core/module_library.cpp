#include "common/core/module_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace pos {

const void* loadModuleInterface(const QString& fileName, const char* entry, const QStringList& folders,
                                const std::function<const void*(QFunctionPointer)>& open, QString* failure) {
    for (const QString& folder : folders) {
        QLibrary library(QDir(folder).filePath(fileName));
        if (!library.load()) {
            if (failure) *failure = library.errorString();
            continue;
        }
        const QFunctionPointer resolved = library.resolve(entry);
        if (const void* api = resolved ? open(resolved) : nullptr) return api;
        if (failure) *failure = QStringLiteral("%1 is not this build's module").arg(library.fileName());
    }
    return nullptr;
}

QStringList moduleFolders(const QString& buildTreeFolder) {
    QStringList folders;
    if (QCoreApplication::instance()) folders << QCoreApplication::applicationDirPath();
    folders << buildTreeFolder;
    return folders;
}

}  // namespace pos
