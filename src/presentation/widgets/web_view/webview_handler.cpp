#include "presentation/widgets/web_view/webview_handler.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "generated/s.h"
#include "presentation/widgets/web_view/portal_web_profile.h"
#include "presentation/widgets/web_view/web_credential_gate.h"

#include <QDesktopServices>

namespace pos {

namespace {
WebviewHandler::Launcher& launcher() {
    static WebviewHandler::Launcher l = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return l;
}
const S& webTexts() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }
}  // namespace

WebviewHandler::WebviewHandler(QObject* parent) : QObject(parent) {}

WebviewHandler::~WebviewHandler() { WebCredentialGate::instance().revoke(this); }

bool WebviewHandler::available() const { return webEngineAvailable(); }

QObject* WebviewHandler::profile() const { return PortalWebProfile::instance(); }

QString WebviewHandler::unavailableText() const { return webTexts().featureUnavailable(); }

void WebviewHandler::setExternalLauncher(Launcher l) {
    launcher() = l ? std::move(l) : Launcher([](const QUrl& url) { QDesktopServices::openUrl(url); });
}

void WebviewHandler::loadUrl(const QString& address, const QVariantMap& headers) {
    if (disposed_) return;
    const QUrl url(address);
    policy_ = WebViewPolicy(url);
    // Only headers travel, never the address: what the owner gave stays bound to this origin.
    WebCredentialGate::instance().grant(this, url, headers);
    Q_EMIT loadRequested(url);
}

void WebviewHandler::reload() {
    if (!disposed_) Q_EMIT reloadRequested();
}

void WebviewHandler::runJavaScript(const QString& script) {
    if (!disposed_) Q_EMIT runJavaScriptRequested(script);
}

void WebviewHandler::dispose() {
    if (disposed_) return;
    disposed_ = true;
    WebCredentialGate::instance().revoke(this);
    Q_EMIT disposedChanged();
}

int WebviewHandler::navigationAction(const QUrl& url, bool mainFrame) {
    if (disposed_) return ignore;
    switch (policy_.decide(url, mainFrame)) {
    case WebNavigation::load: return accept;
    case WebNavigation::launchExternal:
        launcher()(url);
        Q_EMIT externalOpened(url);
        return ignore;
    case WebNavigation::block: break;
    }
    // The scheme alone: the rest of the address may hold what a page should not leak to a log.
    logger(lcUi()).w(QStringLiteral("Web view refused a navigation (%1:)").arg(url.scheme()));
    Q_EMIT navigationBlocked(url);
    return ignore;
}

void WebviewHandler::viewUrlChanged(const QUrl& url) {
    if (disposed_ || url == current_) return;
    current_ = url;
    Q_EMIT urlChanged(url.toString());
}

void WebviewHandler::viewLoadFinished(const QUrl& url) {
    if (!disposed_) Q_EMIT pageFinished(url.toString());
}

void WebviewHandler::pageConsoleMessage(int level, const QString& message, int line, const QString& source) {
    logger(lcUi()).d(QStringLiteral("Web page console (%1) %2:%3: %4").arg(level).arg(source).arg(line).arg(message));
}

}  // namespace pos
