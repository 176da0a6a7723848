#pragma once
// The question put to the manager about a money move the shift cannot tell apart (its reply was
// lost and the figure read back moved otherwise than by the move): what was read is shown and
// the manager says whether it was saved; where it was not, whether to send the move now. The
// area's sheets ask it and carry out the answer.
#include "presentation/common/shift/shift_money_moves.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

namespace pos {

enum class ShiftMoveAnswer { saved, sendNow, notNow };

// Asks about `question`; `thisMove` is the move the manager has just confirmed ("Cash Safe
// Deposit of $25.00"), which "Send" sends. An `asker` that is gone between two questions ends
// them with "Not now".
QCoro::Task<ShiftMoveAnswer> askAboutUnsureShiftMove(ShiftMoveQuestion question, QString thisMove, QPointer<QObject> asker);

}  // namespace pos
