#pragma once
// The credentials (request headers such as "Authorization") that open web views were asked to
// send, each bound to the portal address its view shows. The browser engine asks for every
// request; only requests that the portal rules allow get them (see WebViewPolicy).
#include "presentation/widgets/web_view/web_view_policy.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QVariantMap>
#include <map>

namespace pos {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

class WebCredentialGate {
public:
    static WebCredentialGate& instance();

    // Replaces what owner granted before. Header names or values that could split a request
    // line (CR, LF, NUL) are dropped.
    void grant(const void* owner, const QUrl& portalAddress, const QVariantMap& headers);
    void revoke(const void* owner);
    HeaderList headersFor(const QUrl& request, const QUrl& initiator) const;
    bool isEmpty() const { return grants_.empty(); }

private:
    struct Grant {
        WebViewPolicy policy;
        HeaderList headers;
    };
    std::map<const void*, Grant> grants_;
};

}  // namespace pos
