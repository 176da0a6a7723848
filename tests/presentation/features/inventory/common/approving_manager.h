#pragma once
// The manager who approves the section's checked steps in the screen tests without a signed-in
// user (`AcceptingManagerPin` of "mgr-stock"). `managerApproves` says yes to the
// open question and gives the PIN.
#include "fakes/accepting_manager_pin.h"
#include "presentation/support/demo_session.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "support/async_test.h"

namespace pos::test {

inline bool managerApproves() {
    if (!waitUntil([] { return DialogCenter::instance().top() != nullptr; }, 5000)) return false;
    DialogCenter::instance().top()->confirm();
    return approveWithPin();
}

}  // namespace pos::test
