#pragma once
// The error codes the table actions report (the back end's, or the holders' own), with the
// message a screen shows for each. A code that names no member gets the screen's own text.
#include <QString>
#include <exception>
#include <optional>

namespace pos {

enum class TableOrderErrorType {
    order_is_serving,
    order_invalid,
    unfinished_order,
    table_duplicate,
    order_duplicate,
    order_has_been_paid,
    order_not_found,
    order_had_paid,
    order_items_not_found,
    quantity_invalid,
    new_table_not_found,
    orders_not_found,
    from_or_to_orders,
    user_not_manager,
    // A move whose reply did not tell, and the back office read afterwards shows it was not done.
    change_not_saved,
    // A move whose reply did not tell, and the back office could not be read either.
    change_state_unknown,
    error,
};

std::optional<TableOrderErrorType> tableOrderErrorTypeFromString(const QString& code);
QString toString(TableOrderErrorType type);
// In the current language.
QString message(TableOrderErrorType type);
// The message of the member named `code`, else `fallback`.
QString tableOrderErrorMessage(const QString& code, const QString& fallback);

// What a failed table action reports: the error code of the reply's body ("error" when it
// names none), else the failure's own text.
QString tableActionFailureText(std::exception_ptr failure);

}  // namespace pos
