#pragma once
// The approval of the section's steps that change what others rely on: approving, rejecting and
// confirming the quantities of a stock request, balancing an audit (it overwrites the
// warehouse's stock). The person first says yes to the step's question; then, unless the
// signed-in user holds the manager's right, a manager approves it with the PIN. Nothing is sent
// without both.
#include "presentation/widgets/dialogs/dialog_center.h"

#include <QCoroTask>
#include <QString>

namespace pos::inventory {

// Whether the signed-in user approves without a PIN (the manager's right).
bool approvesWithoutPin();

// The manager's approval: at once for a manager, else the PIN entry; false when that entry closed
// without a passed check.
QCoro::Task<bool> managerApproval();

// The step's question, then the manager's approval: true only when both passed.
QCoro::Task<bool> confirmAndApprove(QString question, ConfirmDialogOptions options);

}  // namespace pos::inventory
