#include "shell/wrappers/media/media_module_api.h"

#include "common/core/module_library.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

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

const MediaModuleApi* mediaModule() {
    MediaModule& m = module();
    if (m.tried) return m.api;
    m.tried = true;
    QString failure;
    const auto open = [](QFunctionPointer entry) -> const void* {
        const MediaModuleApi* api = reinterpret_cast<const MediaModuleApi* (*)()>(entry)();
        const bool ours = api && api->version == kMediaModuleApiVersion && api->makeSoundPlayer && api->makeSpeechEngine;
        return ours ? api : nullptr;
    };
    m.api = static_cast<const MediaModuleApi*>(loadModuleInterface(QString::fromLatin1(kMediaModule), kMediaModuleEntry,
                                                                   moduleFolders(QStringLiteral(POS_MEDIA_MODULE_DIR)), open,
                                                                   &failure));
    if (m.api) {
        logger(lcApp()).i(QStringLiteral("Media module loaded"));
        return m.api;
    }
    logger(lcApp()).e(QStringLiteral("Media module unavailable: ") + failure);
    return nullptr;
}

bool mediaModuleLoaded() { return module().api != nullptr; }

}  // namespace pos
