#include "shell/wrappers/scanner/scanner_module_api.h"

#include "common/core/module_library.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "shell/wrappers/scanner/frame_source.h"

#include <QStringList>

namespace pos {

namespace {
struct ScannerModule {
    bool tried = false;
    const ScannerModuleApi* api = nullptr;
};

ScannerModule& scannerModuleSlot() {
    static ScannerModule m;
    return m;
}

FrameSourceFactory& installedFrameSourceFactory() {
    static FrameSourceFactory factory;
    return factory;
}
}  // namespace

const ScannerModuleApi* scannerModule() {
    ScannerModule& m = scannerModuleSlot();
    if (m.tried) return m.api;
    m.tried = true;
    QString failure;
    const auto open = [](QFunctionPointer entry) -> const void* {
        const ScannerModuleApi* api = reinterpret_cast<const ScannerModuleApi* (*)()>(entry)();
        const bool ours = api && api->version == kScannerModuleApiVersion && api->makeCameraSource && api->decode;
        return ours ? api : nullptr;
    };
    m.api = static_cast<const ScannerModuleApi*>(loadModuleInterface(QString::fromLatin1(kScannerModule), kScannerModuleEntry,
                                                                     moduleFolders(QStringLiteral(POS_SCANNER_MODULE_DIR)),
                                                                     open, &failure));
    if (m.api) {
        logger(lcApp()).i(QStringLiteral("Scanner module loaded"));
        return m.api;
    }
    logger(lcApp()).e(QStringLiteral("Scanner module unavailable: ") + failure);
    return nullptr;
}

bool scannerModuleLoaded() { return scannerModuleSlot().api != nullptr; }

std::unique_ptr<FrameSource> makeFrameSource() {
    if (const FrameSourceFactory& factory = installedFrameSourceFactory()) {
        if (auto source = factory()) return source;
        return std::make_unique<UnavailableFrameSource>();
    }
    const ScannerModuleApi* api = scannerModule();
    if (!api) return std::make_unique<UnavailableFrameSource>();
    return std::unique_ptr<FrameSource>(api->makeCameraSource());
}

void setFrameSourceFactory(FrameSourceFactory factory) { installedFrameSourceFactory() = std::move(factory); }
void resetFrameSourceFactory() { installedFrameSourceFactory() = {}; }

}  // namespace pos
