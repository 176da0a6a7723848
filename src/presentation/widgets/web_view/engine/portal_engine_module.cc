// The browser-engine module: the only code that links QtWebEngine. The terminal loads it on the
// first web view (see portal_engine_api.h).
#include "portal_engine_api.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QCoreApplication>
#include <QOpenGLContext>
#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>
#include <QWebEngineUrlRequestInterceptor>

namespace {

using namespace pos;

class PortalRequestInterceptor final : public QWebEngineUrlRequestInterceptor {
public:
    PortalRequestInterceptor(std::function<PortalHeaderList(const QUrl&, const QUrl&)> headersFor, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), headersFor_(std::move(headersFor)) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (!headersFor_) return;
        for (const auto& [name, value] : headersFor_(info.requestUrl(), info.initiator())) info.setHttpHeader(name, value);
    }

private:
    std::function<PortalHeaderList(const QUrl&, const QUrl&)> headersFor_;
};

QObject* makeProfile(const PortalProfileSetup& setup) {
    // The terminal asks for the shared graphics context before its application object exists
    // (Qt::AA_ShareOpenGLContexts); a host that did not (a test) gets the engine's own late set-up.
    if (!QOpenGLContext::globalShareContext()) QtWebEngineQuick::initialize();
    auto* profile = new QQuickWebEngineProfile(setup.parent);
    profile->setStorageName(QStringLiteral("portal"));
    profile->setPersistentStoragePath(setup.storagePath);
    profile->setCachePath(setup.cachePath);
    profile->setHttpCacheType(QQuickWebEngineProfile::DiskHttpCache);
    profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::AllowPersistentCookies);
    profile->setUrlRequestInterceptor(new PortalRequestInterceptor(setup.headersFor, profile));
    return profile;
}

void forgetLiveData(QObject* object) {
    auto* profile = qobject_cast<QQuickWebEngineProfile*>(object);
    if (!profile) return;
    if (QWebEngineCookieStore* cookies = profile->cookieStore()) cookies->deleteAllCookies();
    profile->clearHttpCache();
}

const PortalEngineApi api{kPortalEngineApiVersion, &makeProfile, &forgetLiveData};

}  // namespace

extern "C" Q_DECL_EXPORT const pos::PortalEngineApi* pos_portal_engine_api() { return &api; }
