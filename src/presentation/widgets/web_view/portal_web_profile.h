#pragma once
// The one browser profile of the portal pages: cookies, cache and local storage in the per-user
// application data folder (WebViewStorage::folder()), and the request hook that adds the
// credentials the WebCredentialGate allows. The browser engine lives in a module of its own
// (engine/portal_engine_api.h) that is loaded when the first web view asks for the profile;
// without QtWebEngine in the build, or without the module, there is none.
#include <QObject>

namespace pos {

// Call first thing in main, before the QGuiApplication exists: a browser engine loaded later
// needs a graphics context shared between threads, which only the application object can make
// at its start (Qt::AA_ShareOpenGLContexts). It loads nothing of the engine itself. Safe to call
// more than once; without QtWebEngine it does nothing.
// (Chromium refuses to start as root unless QTWEBENGINE_CHROMIUM_FLAGS holds --no-sandbox; that
// switch is left to whoever runs the terminal so.)
void initWebEngine();
// Web views can show pages: the engine is in the build and its module loads (it is loaded by
// this call when it was not yet).
bool webEngineAvailable();
// Whether the engine module is loaded in this process (nothing of it is before a web view opens).
bool webEngineLoaded();

struct PortalWebProfile {
    // The profile (a QQuickWebEngineProfile), made on first use; nullptr when unavailable.
    static QObject* instance();
    // Sign-out: the open profile drops its cookies and HTTP cache (nothing to do when none is open).
    static void forgetLiveData();
};

}  // namespace pos
