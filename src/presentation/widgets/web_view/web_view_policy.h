#pragma once
// The rules of the embedded portal pages (sales report, employee payouts), kept apart from any
// browser engine so that they hold whatever view draws the page:
// - the access token goes only to the portal's own origin, and only over https (or plain http
//   when the portal and the request both stay on this machine's loopback);
// - top-level navigations to file:, javascript:, data: and chrome: (and any scheme not known
//   here) are blocked; tel: and mailto: are handed to the system; http(s) loads in the view;
// - the view's web data lives in the per-user application data folder and is wiped at sign-out.
#include <QString>
#include <QUrl>
#include <optional>

namespace pos {

enum class WebNavigation { load, launchExternal, block };

class WebViewPolicy {
public:
    // portalAddress: any page of the configured tenant portal; its scheme, host and port are the
    // origin that may receive the token.
    explicit WebViewPolicy(const QUrl& portalAddress) : portal_(portalAddress) {}

    WebNavigation decide(const QUrl& url) const;
    // A frame inside the page may show web content (http(s), about:, data:) but never hands
    // anything to another application.
    WebNavigation decide(const QUrl& url, bool mainFrame) const;
    // Same scheme, host (any case) and port as the portal, and no user-info in the address.
    bool sameOrigin(const QUrl& url) const;
    // True only for addresses of the portal's own host and port, over https (or http on loopback).
    bool mayReceiveToken(const QUrl& url) const;
    // The "Authorization" header value for a request to url, or nothing when the token must not
    // go there (or there is none).
    std::optional<QByteArray> authorizationFor(const QUrl& url, const std::optional<QString>& token) const;
    // Whether a request may carry the credentials: it goes to the portal origin over https, and
    // either the terminal itself started it (no initiator) or a portal page did. A foreign page
    // that links, posts or embeds the portal never makes the view send them.
    bool mayAttachCredentials(const QUrl& request, const QUrl& initiator) const;

    const QUrl& portal() const { return portal_; }

private:
    QUrl portal_;
};

// Where the view keeps cookies, cache and local storage.
struct WebViewStorage {
    // "<application data folder>/webview"; created on demand.
    static QString folder();
    // Sign-out: the open web profile forgets its cookies and cache, then
    // everything the view stored is deleted. Answers false when something stayed.
    static bool clear(const QString& folder = WebViewStorage::folder());
};

}  // namespace pos
