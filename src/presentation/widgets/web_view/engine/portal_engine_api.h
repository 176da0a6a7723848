#pragma once
// The seam between the terminal and its browser-engine module (libpos_web_engine.so). The
// terminal does not link the engine: the module, and with it QtWebEngine, is loaded the first
// time a web view opens, so a terminal that never shows a web page never pays for the engine.
// Both sides are built together by the same compiler, so the table may use C++ and Qt types.
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>

class QObject;

namespace pos {

using PortalHeaderList = QList<QPair<QByteArray, QByteArray>>;

struct PortalProfileSetup {
    QObject* parent = nullptr;  // owns the profile
    QString storagePath;        // cookies and local storage
    QString cachePath;          // the HTTP cache
    // The headers a request may carry (asked for every request the engine makes).
    std::function<PortalHeaderList(const QUrl& request, const QUrl& initiator)> headersFor;
};

struct PortalEngineApi {
    int version = 0;  // kPortalEngineApiVersion of the module's build
    // A QQuickWebEngineProfile for the portal pages.
    QObject* (*makeProfile)(const PortalProfileSetup& setup) = nullptr;
    // Drops the profile's cookies and HTTP cache.
    void (*forgetLiveData)(QObject* profile) = nullptr;
};

inline constexpr int kPortalEngineApiVersion = 1;
// The module's one exported symbol: `const PortalEngineApi* pos_portal_engine_api()`.
inline constexpr char kPortalEngineEntry[] = "pos_portal_engine_api";
inline constexpr char kPortalEngineModule[] = "pos_web_engine";

}  // namespace pos
