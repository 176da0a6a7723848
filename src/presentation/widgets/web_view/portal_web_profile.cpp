#include "presentation/widgets/web_view/portal_web_profile.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "presentation/widgets/web_view/engine/portal_engine_api.h"
#include "presentation/widgets/web_view/web_credential_gate.h"
#include "presentation/widgets/web_view/web_view_policy.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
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

// The module next to the executable (an installed terminal), else the one of this build tree
// (tests run from their own folders).
const PortalEngineApi* loadModule() {
    EngineModule& m = module();
    if (m.tried) return m.api;
    m.tried = true;
    QStringList folders;
    if (QCoreApplication::instance()) folders << QCoreApplication::applicationDirPath();
    folders << QStringLiteral(POS_WEB_ENGINE_MODULE_DIR);
    QString failure;
    for (const QString& folder : folders) {
        QLibrary library(QDir(folder).filePath(QString::fromLatin1(kPortalEngineModule)));
        if (!library.load()) {
            failure = library.errorString();
            continue;
        }
        using Entry = const PortalEngineApi* (*)();
        const auto entry = reinterpret_cast<Entry>(library.resolve(kPortalEngineEntry));
        const PortalEngineApi* api = entry ? entry() : nullptr;
        if (!api || api->version != kPortalEngineApiVersion || !api->makeProfile || !api->forgetLiveData) {
            failure = QStringLiteral("%1 is not this build's engine module").arg(library.fileName());
            continue;  // never unloaded: the engine cannot be taken out of a running process
        }
        m.api = api;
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
