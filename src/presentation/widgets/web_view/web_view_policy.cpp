#include "presentation/widgets/web_view/web_view_policy.h"

#include "presentation/widgets/web_view/portal_web_profile.h"

#include <QDir>
#include <QHostAddress>
#include <QStandardPaths>

namespace pos {

namespace {
int portOf(const QUrl& u) { return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80); }

// A host that never leaves this machine: "localhost", any "….localhost" name (the browser engine
// answers those itself) and loopback addresses.
bool isLoopbackHost(const QString& host) {
    const QString h = host.toLower();
    if (h == QLatin1String("localhost") || h.endsWith(QLatin1String(".localhost"))) return true;
    const QHostAddress address(h);
    return !address.isNull() && address.isLoopback();
}

// The token travels encrypted, or not at all over a network: https, or plain http between two
// loopback addresses (a portal on this machine, as the demo runs it).
bool privateChannel(const QUrl& url, const QUrl& portal) {
    const QString scheme = url.scheme().toLower();
    if (scheme != portal.scheme().toLower()) return false;
    if (scheme == QLatin1String("https")) return true;
    return scheme == QLatin1String("http") && isLoopbackHost(portal.host()) && isLoopbackHost(url.host());
}
}  // namespace

WebNavigation WebViewPolicy::decide(const QUrl& url) const {
    if (!url.isValid()) return WebNavigation::block;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        return url.host().isEmpty() ? WebNavigation::block : WebNavigation::load;
    if (scheme == QLatin1String("tel") || scheme == QLatin1String("mailto")) return WebNavigation::launchExternal;
    // file:, javascript:, data:, chrome: and every other scheme.
    return WebNavigation::block;
}

WebNavigation WebViewPolicy::decide(const QUrl& url, bool mainFrame) const {
    if (mainFrame) return decide(url);
    if (!url.isValid()) return WebNavigation::block;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        return url.host().isEmpty() ? WebNavigation::block : WebNavigation::load;
    if (scheme == QLatin1String("about") || scheme == QLatin1String("data")) return WebNavigation::load;
    return WebNavigation::block;
}

bool WebViewPolicy::sameOrigin(const QUrl& url) const {
    if (!url.isValid() || !portal_.isValid()) return false;
    if (url.scheme().toLower() != portal_.scheme().toLower()) return false;
    if (!url.userInfo().isEmpty()) return false;
    if (url.host().isEmpty() || url.host().compare(portal_.host(), Qt::CaseInsensitive) != 0) return false;
    return portOf(url) == portOf(portal_);
}

bool WebViewPolicy::mayAttachCredentials(const QUrl& request, const QUrl& initiator) const {
    if (!mayReceiveToken(request)) return false;
    if (initiator.isEmpty()) return true;
    return sameOrigin(initiator);
}

bool WebViewPolicy::mayReceiveToken(const QUrl& url) const {
    if (!url.isValid() || !portal_.isValid()) return false;
    if (!privateChannel(url, portal_)) return false;
    if (!url.userInfo().isEmpty()) return false;
    if (url.host().isEmpty() || url.host().compare(portal_.host(), Qt::CaseInsensitive) != 0) return false;
    return portOf(url) == portOf(portal_);
}

std::optional<QByteArray> WebViewPolicy::authorizationFor(const QUrl& url, const std::optional<QString>& token) const {
    if (!token || token->isEmpty() || !mayReceiveToken(url)) return std::nullopt;
    return QByteArrayLiteral("Bearer ") + token->toUtf8();
}

QString WebViewStorage::folder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(base).filePath(QStringLiteral("webview"));
}

bool WebViewStorage::clear(const QString& folder) {
    PortalWebProfile::forgetLiveData();
    QDir dir(folder);
    if (!dir.exists()) return true;
    return dir.removeRecursively();
}

}  // namespace pos
