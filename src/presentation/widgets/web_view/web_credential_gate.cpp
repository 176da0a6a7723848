#include "presentation/widgets/web_view/web_credential_gate.h"

namespace pos {

namespace {
bool safeHeaderText(const QByteArray& text) { return !text.contains('\r') && !text.contains('\n') && !text.contains('\0'); }
}  // namespace

WebCredentialGate& WebCredentialGate::instance() {
    static WebCredentialGate gate;
    return gate;
}

void WebCredentialGate::grant(const void* owner, const QUrl& portalAddress, const QVariantMap& headers) {
    HeaderList list;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        const QByteArray name = it.key().trimmed().toLatin1();
        const QByteArray value = it.value().toString().toUtf8();
        if (name.isEmpty() || !safeHeaderText(name) || !safeHeaderText(value)) continue;
        list.append({name, value});
    }
    grants_.erase(owner);
    if (list.isEmpty()) return;
    grants_.emplace(owner, Grant{WebViewPolicy(portalAddress), list});
}

void WebCredentialGate::revoke(const void* owner) { grants_.erase(owner); }

HeaderList WebCredentialGate::headersFor(const QUrl& request, const QUrl& initiator) const {
    HeaderList out;
    for (const auto& [owner, g] : grants_)
        if (g.policy.mayAttachCredentials(request, initiator)) out.append(g.headers);
    return out;
}

}  // namespace pos
