#include "presentation/widgets/web_view/portal_web_profile.h"

#include "common/core/module_library.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "presentation/widgets/web_view/engine/portal_engine_api.h"
#include "presentation/widgets/web_view/web_credential_gate.h"
#include "presentation/widgets/web_view/web_view_policy.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

namespace pos {

namespace {

#ifdef POS_HAS_WEBENGINE
struct EngineModule {
    bool tried = false;
    const PortalEngineApi* api = nullptr;
};

EngineModule& module() {
    static EngineModule m;
    return m;
}

const PortalEngineApi* loadModule() {
    EngineModule& m = module();
    if (m.tried) return m.api;
    m.tried = true;
    QString failure;
    const auto open = [](QFunctionPointer entry) -> const void* {
        const PortalEngineApi* api = reinterpret_cast<const PortalEngineApi* (*)()>(entry)();
        const bool ours = api && api->version == kPortalEngineApiVersion && api->makeProfile && api->forgetLiveData;
        return ours ? api : nullptr;
    };
    m.api = static_cast<const PortalEngineApi*>(loadModuleInterface(QString::fromLatin1(kPortalEngineModule), kPortalEngineEntry,
                                                                    moduleFolders(QStringLiteral(POS_WEB_ENGINE_MODULE_DIR)),
                                                                    open, &failure));
    if (m.api) {
        logger(lcUi()).i(QStringLiteral("Web engine loaded"));
        return m.api;
    }
    logger(lcUi()).w(QStringLiteral("Web engine unavailable: ") + failure);
    return nullptr;
}

QPointer<QObject>& profileSlot() {
    static QPointer<QObject> profile;
    return profile;
}
#endif

}  // namespace

void initWebEngine() {
#ifdef POS_HAS_WEBENGINE
    if (!QCoreApplication::instance()) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
}

bool webEngineAvailable() {
#ifdef POS_HAS_WEBENGINE
    return QCoreApplication::instance() && loadModule() != nullptr;
#else
    return false;
#endif
}

bool webEngineLoaded() {
#ifdef POS_HAS_WEBENGINE
    return module().api != nullptr;
#else
    return false;
#endif
}

QObject* PortalWebProfile::instance() {
#ifdef POS_HAS_WEBENGINE
    if (!webEngineAvailable()) return nullptr;
    auto& slot = profileSlot();
    if (slot) return slot;
    const QDir base(WebViewStorage::folder());
    PortalProfileSetup setup;
    setup.parent = QCoreApplication::instance();
    setup.storagePath = base.filePath(QStringLiteral("storage"));
    setup.cachePath = base.filePath(QStringLiteral("cache"));
    setup.headersFor = [](const QUrl& request, const QUrl& initiator) {
        return WebCredentialGate::instance().headersFor(request, initiator);
    };
    slot = module().api->makeProfile(setup);
    return slot;
#else
    return nullptr;
#endif
}

void PortalWebProfile::forgetLiveData() {
#ifdef POS_HAS_WEBENGINE
    QObject* profile = profileSlot();
    if (!profile || !module().api) return;
    module().api->forgetLiveData(profile);
    logger(lcUi()).i(QStringLiteral("Web view data forgotten"));
#endif
}

}  // namespace pos
