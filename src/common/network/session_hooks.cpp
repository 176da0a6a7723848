#include "common/network/session_hooks.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QCoreApplication>
#include <QTimer>

namespace pos::net {

namespace {
std::shared_ptr<SessionHooks>& hooksSlot() {
    static std::shared_ptr<SessionHooks> hooks;
    return hooks;
}
}  // namespace

void setSessionHooks(std::shared_ptr<SessionHooks> hooks) { hooksSlot() = std::move(hooks); }
std::shared_ptr<SessionHooks> sessionHooks() { return hooksSlot(); }

bool SessionGate::claimSignOut(quint64 sentIn) {
    if (!signedIn_ || !signOutEpoch_.isLatest(sentIn)) return false;
    endSession();
    return true;
}

bool SessionGate::claimRenewal(quint64 sentIn) {
    if (!renewEpoch_.isLatest(sentIn)) return false;
    renewEpoch_.drop();
    return true;
}

SessionGate& sessionGate() {
    static SessionGate gate;
    return gate;
}

void requestSignOut(quint64 sentInEpoch) {
    if (!sessionGate().claimSignOut(sentInEpoch)) return;
    QTimer::singleShot(0, QCoreApplication::instance(), []() {
        if (auto hooks = sessionHooks())
            hooks->signOut();
        else
            logger(lcHttp()).w(QStringLiteral("[HTTP] sign-out requested, but no session is registered"));
    });
}

void requestShiftRenewal(quint64 sentInEpoch) {
    if (!sessionGate().claimRenewal(sentInEpoch)) return;
    QTimer::singleShot(0, QCoreApplication::instance(), []() {
        if (auto hooks = sessionHooks())
            hooks->renewShift();
        else
            logger(lcHttp()).w(QStringLiteral("[HTTP] shift renewal requested, but no session is registered"));
    });
}

}  // namespace pos::net
