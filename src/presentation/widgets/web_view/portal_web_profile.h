#pragma once
// The one browser profile of the portal pages: cookies, cache and local storage in the per-user
// application data folder (WebViewStorage::folder()), and the request hook that adds the
// credentials the WebCredentialGate allows. Without QtWebEngine in the build there is none.
#include <QObject>

namespace pos {

// Call first thing in main, before the QGuiApplication exists: QtWebEngine must prepare the
// shared graphics context. Safe to call more than once; without QtWebEngine it does nothing.
// (Chromium refuses to start as root unless QTWEBENGINE_CHROMIUM_FLAGS holds --no-sandbox; that
// switch is left to whoever runs the terminal so.)
void initWebEngine();
// QtWebEngine is built in and was initialised: web views can show pages.
bool webEngineAvailable();

struct PortalWebProfile {
    // The profile (a QQuickWebEngineProfile), made on first use; nullptr when unavailable.
    static QObject* instance();
    // Sign-out: the open profile drops its cookies and HTTP cache.
    static void forgetLiveData();
};

}  // namespace pos
