#pragma once
// The manager who approves the section's checked steps in the screen tests without a signed-in
// user: every PIN is accepted as the manager "mgr-stock"'s. `managerApproves` says yes to the
// open question and gives the PIN.
#include "presentation/support/demo_session.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/pin_verifier.h"
#include "support/async_test.h"

namespace pos::test {

class ApprovingManagerPin final : public PinVerifier {
public:
    QCoro::Task<PinCheck> check(VerifyPasswordType, QString) override {
        ++asked;
        PinCheck c;
        c.outcome = PinCheck::Outcome::accepted;
        c.managerId = QStringLiteral("mgr-stock");
        co_return c;
    }
    int asked = 0;
};

inline bool managerApproves() {
    if (!waitUntil([] { return DialogCenter::instance().top() != nullptr; }, 5000)) return false;
    DialogCenter::instance().top()->confirm();
    return approveWithPin();
}

}  // namespace pos::test
