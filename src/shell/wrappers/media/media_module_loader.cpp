#include "shell/wrappers/media/media_module_api.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace pos {

namespace {
struct MediaModule {
    bool tried = false;
    const MediaModuleApi* api = nullptr;
};

MediaModule& module() {
    static MediaModule m;
    return m;
}
}  // namespace

// The module next to the executable (an installed terminal), else the one of this build tree
// (tests run from their own folders).
const MediaModuleApi* mediaModule() {
    MediaModule& m = module();
    if (m.tried) return m.api;
    m.tried = true;
    QStringList folders;
    if (QCoreApplication::instance()) folders << QCoreApplication::applicationDirPath();
    folders << QStringLiteral(POS_MEDIA_MODULE_DIR);
    QString failure;
    for (const QString& folder : folders) {
        QLibrary library(QDir(folder).filePath(QString::fromLatin1(kMediaModule)));
        if (!library.load()) {
            failure = library.errorString();
            continue;
        }
        using Entry = const MediaModuleApi* (*)();
        const auto entry = reinterpret_cast<Entry>(library.resolve(kMediaModuleEntry));
        const MediaModuleApi* api = entry ? entry() : nullptr;
        if (!api || api->version != kMediaModuleApiVersion || !api->makeSoundPlayer || !api->makeSpeechEngine) {
            failure = QStringLiteral("%1 is not this build's media module").arg(library.fileName());
            continue;  // never unloaded: the objects it made may still be alive
        }
        m.api = api;
        logger(lcApp()).i(QStringLiteral("Media module loaded"));
        return m.api;
    }
    logger(lcApp()).e(QStringLiteral("Media module unavailable: ") + failure);
    return nullptr;
}

bool mediaModuleLoaded() { return module().api != nullptr; }

}  // namespace pos
