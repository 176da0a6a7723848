#include "presentation/features/shift_management/common/shift_move_question.h"

#include "generated/s.h"
#include "presentation/widgets/dialogs/dialog_center.h"

namespace pos {

QCoro::Task<ShiftMoveAnswer> askAboutUnsureShiftMove(ShiftMoveQuestion question, QString thisMove, QPointer<QObject> asker) {
    const S& s = S::current();
    const QString title = s.shiftMoveNotConfirmed();
    const QString wasItSaved =
        s.shiftMoveWasItSaved(ShiftMoneyMoves::describe(question.move), ShiftMoneyMoves::figuresRead(question.move, question.readAfter));
    const ConfirmDialogOptions savedOrNot{
        .title = title, .confirmText = s.shiftMoveWasSaved(), .backText = s.shiftMoveWasNotSaved()};
    QCoro::Task<bool> asking = DialogCenter::instance().confirmWith(wasItSaved, savedOrNot);
    const bool saved = co_await std::move(asking);
    if (!asker) co_return ShiftMoveAnswer::notNow;
    if (saved) co_return ShiftMoveAnswer::saved;
    const ConfirmDialogOptions sendOrNot{.title = title, .confirmText = S::current().shiftMoveSend(), .backText = S::current().notNow()};
    QCoro::Task<bool> sending = DialogCenter::instance().confirmWith(S::current().shiftMoveSendNow(thisMove), sendOrNot);
    const bool send = co_await std::move(sending);
    if (!asker || !send) co_return ShiftMoveAnswer::notNow;
    co_return ShiftMoveAnswer::sendNow;
}

}  // namespace pos
