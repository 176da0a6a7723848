#pragma once
// The error codes that the order-history actions hand to their callbacks, with the message a
// screen shows for each. A code that names no member is shown as the screen's own fallback.
#include <QString>
#include <exception>
#include <optional>

namespace pos {

enum class PosOrderErrorType {
    order_is_serving,
    payment_method_invalid,
    not_paid_enough,
    refund_items_is_required,
    refund_amount_invalid,
    refund_transaction_is_required,
    had_payout_transaction,
    user_not_manager,
    you_need_refund_before_reject,
    not_found_transaction_adjust,
    amount_has_changed,
    not_refund_extra_fee_and_tip,
    order_not_found,
    employee_not_found,
    employee_not_have_permission_to_transfer_order,
    not_refund_item_order_has_multi_payment_methods,
    not_refund_order_has_multi_payment_methods_by_cash,
    error,
    // A request whose reply was lost, cut or unreadable, and the back office could not be asked
    // what became of it: it may have gone through.
    order_state_unknown,
    // A refund whose reply was lost, and the order shows no such refund: refund again.
    refund_not_done,
    // The shift ran out: the shared shift renewal takes over, the screen shows nothing.
    not_in_shift,
};

std::optional<PosOrderErrorType> posOrderErrorTypeFromString(const QString& code);
QString toString(PosOrderErrorType type);
// In the current language; empty for not_in_shift (nothing is shown for it).
QString message(PosOrderErrorType type);
// The message of the member named `code`, else `fallback`.
QString posOrderErrorMessage(const QString& code, const QString& fallback);

namespace PosOrderFailure {
// The text a failed call gives its callback: the error code of the reply's body ("error" when
// the body names none or is not JSON), "not_in_shift" among them; without a reply, the failure's
// own text.
QString text(std::exception_ptr failure);
// The request may have been done by the back end (the rule of the calls that move money,
// `sentOutcomeUnknown`).
bool outcomeUnknown(std::exception_ptr failure);
// The catalogue problem's message when the reply's body carries one the catalogue knows.
std::optional<QString> catalogueProblem(std::exception_ptr failure);
}  // namespace PosOrderFailure

}  // namespace pos
