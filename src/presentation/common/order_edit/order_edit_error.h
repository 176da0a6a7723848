#pragma once
// The error codes of the order edit, matched by name against an error text, and their messages.
#include <QString>
#include <optional>

namespace pos {

enum class OrderEditTypeError {
    order_invalid,
    order_not_found,
    item_remove_not_found,
    qty_remove_invalid,
    service_not_support_togo,
    service_is_processing,
    item_duplicate_not_found,
    product_duplicate_not_found,
    product_expired,
    no_matching_product_found,
    // A stay whose end is not after its start.
    time_invalid,
    // A save whose reply was lost, cut, unreadable or a 5xx: it may have been applied, and the
    // order read back did not show whether it was.
    order_state_unknown,
    // A save whose reply was lost, and the order read back shows it was not applied.
    order_not_saved,
    order_has_paid,
    user_not_manager,
    product_is_not_yet_open_for_sale,
    error,
};

std::optional<OrderEditTypeError> orderEditTypeErrorFromString(const QString& text);
QString toString(OrderEditTypeError value);
QString message(OrderEditTypeError value);
// The message for an error text: the member's message when the text names one, else the text.
QString orderEditErrorMessage(const QString& text);
// The message for the error code of a line action (duplicate, undo, removal): the member's
// message when the code names one, else the generic network message.
QString orderEditLineErrorMessage(const QString& code);

}  // namespace pos
