#include "presentation/widgets/web_view/portal_web_profile.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "presentation/widgets/web_view/web_credential_gate.h"
#include "presentation/widgets/web_view/web_view_policy.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#ifdef POS_HAS_WEBENGINE
#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>
#include <QWebEngineUrlRequestInterceptor>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#endif

namespace pos {

namespace {
bool initialised = false;

#ifdef POS_HAS_WEBENGINE
class PortalRequestInterceptor final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const HeaderList headers = WebCredentialGate::instance().headersFor(info.requestUrl(), info.initiator());
        for (const auto& [name, value] : headers) info.setHttpHeader(name, value);
    }
};

QPointer<QQuickWebEngineProfile>& profileSlot() {
    static QPointer<QQuickWebEngineProfile> profile;
    return profile;
}
#endif
}  // namespace

void initWebEngine() {
#ifdef POS_HAS_WEBENGINE
    if (initialised) return;
    QtWebEngineQuick::initialize();
    initialised = true;
#endif
}

bool webEngineAvailable() { return initialised; }

QObject* PortalWebProfile::instance() {
#ifdef POS_HAS_WEBENGINE
    if (!initialised || !QCoreApplication::instance()) return nullptr;
    auto& slot = profileSlot();
    if (slot) return slot;
    const QDir base(WebViewStorage::folder());
    auto* profile = new QQuickWebEngineProfile(QCoreApplication::instance());
    profile->setStorageName(QStringLiteral("portal"));
    profile->setPersistentStoragePath(base.filePath(QStringLiteral("storage")));
    profile->setCachePath(base.filePath(QStringLiteral("cache")));
    profile->setHttpCacheType(QQuickWebEngineProfile::DiskHttpCache);
    profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::AllowPersistentCookies);
    profile->setUrlRequestInterceptor(new PortalRequestInterceptor(profile));
    slot = profile;
    return profile;
#else
    return nullptr;
#endif
}

void PortalWebProfile::forgetLiveData() {
#ifdef POS_HAS_WEBENGINE
    QQuickWebEngineProfile* profile = profileSlot();
    if (!profile) return;
    if (QWebEngineCookieStore* cookies = profile->cookieStore()) cookies->deleteAllCookies();
    profile->clearHttpCache();
    logger(lcUi()).i(QStringLiteral("Web view data forgotten"));
#endif
}

}  // namespace pos
