#pragma once
// The cart's error codes, matched by name against an error text, and how a failure of a call
// becomes the text the cart shows.
#include <QString>
#include <exception>
#include <optional>

namespace pos {

enum class CartErrorType {
    ticket_number_is_duplicated,
    out_of_stock,
    product_expired,
    service_not_support_togo,
    // A placement whose reply was lost, cut or unreadable, and the back office could not be
    // asked what became of it: it may have been placed.
    order_state_unknown,
    // A placement whose reply was lost, and the back office shows no such order: place it again.
    order_not_placed,
    // A placement whose reply was lost, and the back office shows orders like it that cannot be
    // told apart from other sales (the state's `unconfirmed`): the cashier decides.
    order_not_confirmed,
    // Placing waits for the discounts of the cart to come back.
    discount_pending,
    // A product with sizes reached the cart without a chosen size.
    size_required,
    error,
};

std::optional<CartErrorType> cartErrorTypeFromString(const QString& text);
QString toString(CartErrorType value);
QString message(CartErrorType value);
// The message for an error text: the member's message when the text names one, else the text.
QString cartErrorMessage(const QString& text);

namespace CartFailure {
// A failure after which the back end may or may not have done the call (the rule of every call
// that moves money or places an order, `sentOutcomeUnknown`).
bool outcomeUnknown(std::exception_ptr failure);
// The failure's own text.
QString text(std::exception_ptr failure);
// The code of a refusal with an error body, as the shared error handling reads it.
std::optional<QString> refusalCode(std::exception_ptr failure);
// A refusal naming products ("key" and "items" of the body's "response"): its localised message.
std::optional<QString> productErrorMessage(std::exception_ptr failure);
}  // namespace CartFailure

}  // namespace pos
