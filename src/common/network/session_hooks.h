#pragma once
// What the HTTP client asks of the signed-in session: sign the user out (a 401 from the back
// office) and send the user back to the start of a shift (400 "not_in_shift"). The user state
// holder registers itself at start-up; until then a request of either is only logged.
//
// A burst of failing requests of one session starts one sign-out or one renewal: each request
// carries the epoch in which it left, and only a failure of the current epoch acts (and ends the
// epoch). Requests sent after that belong to the next epoch.
#include "common/core/latest_only.h"

#include <QString>
#include <memory>

namespace pos::net {

class SessionHooks {
public:
    virtual ~SessionHooks() = default;
    virtual void signOut() = 0;
    virtual void renewShift() = 0;
};

void setSessionHooks(std::shared_ptr<SessionHooks> hooks);  // empty: none
std::shared_ptr<SessionHooks> sessionHooks();

class SessionGate {
public:
    quint64 signOutEpoch() const { return signOutEpoch_.current(); }
    quint64 renewEpoch() const { return renewEpoch_.current(); }
    // True when the failure of a request sent in that epoch should act; ends the epoch then. A
    // sign-out ends the session too: until the next sign-in no failure signs out again (what the
    // sign-out itself sends, or what was still on its way, would otherwise start another one).
    bool claimSignOut(quint64 sentIn);
    bool claimRenewal(quint64 sentIn);
    // A new session (sign-in) or a new shift: later failures act again.
    void newSignOutEpoch() {
        signOutEpoch_.drop();
        signedIn_ = true;
    }
    void newRenewEpoch() { renewEpoch_.drop(); }
    // The session ends (a sign-out has begun, whoever started it).
    void endSession() {
        signOutEpoch_.drop();
        signedIn_ = false;
    }
    bool signedIn() const { return signedIn_; }

private:
    LatestOnly signOutEpoch_{1};  // from 1: a request that carries no epoch (0) never acts
    LatestOnly renewEpoch_{1};
    // A terminal starts with its stored sign-in: a session until a sign-out ends it.
    bool signedIn_ = true;
};

SessionGate& sessionGate();

// Starts the sign-out / renewal on the next turn of the event loop (never inside the failing
// call), through the registered hooks.
void requestSignOut(quint64 sentInEpoch);
void requestShiftRenewal(quint64 sentInEpoch);

}  // namespace pos::net
