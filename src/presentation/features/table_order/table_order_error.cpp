#include "presentation/features/table_order/table_order_error.h"

#include "common/core/codec.h"
#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "generated/s.h"

namespace pos {

namespace {
using E = TableOrderErrorType;
constexpr EnumEntry<TableOrderErrorType> kNames[] = {
    {E::order_is_serving, "order_is_serving"},
    {E::order_invalid, "order_invalid"},
    {E::unfinished_order, "unfinished_order"},
    {E::table_duplicate, "table_duplicate"},
    {E::order_duplicate, "order_duplicate"},
    {E::order_has_been_paid, "order_has_been_paid"},
    {E::order_not_found, "order_not_found"},
    {E::order_had_paid, "order_had_paid"},
    {E::order_items_not_found, "order_items_not_found"},
    {E::quantity_invalid, "quantity_invalid"},
    {E::new_table_not_found, "new_table_not_found"},
    {E::orders_not_found, "orders_not_found"},
    {E::from_or_to_orders, "from_or_to_orders"},
    {E::user_not_manager, "user_not_manager"},
    {E::change_not_saved, "change_not_saved"},
    {E::change_state_unknown, "change_state_unknown"},
    {E::error, "error"},
};
}  // namespace

std::optional<TableOrderErrorType> tableOrderErrorTypeFromString(const QString& code) { return enumFromString(kNames, code); }
QString toString(TableOrderErrorType type) { return QString::fromLatin1(enumToString(kNames, type)); }

QString message(TableOrderErrorType type) {
    const S s;
    switch (type) {
    case E::order_is_serving: return s.errorOrderIsServing();
    case E::order_invalid: return s.errorOrderInvalid();
    case E::unfinished_order: return s.errorUnfinishedOrder();
    case E::table_duplicate: return s.errorTableDuplicate();
    case E::order_duplicate: return s.errorOrderDuplicate();
    case E::order_has_been_paid:
    case E::order_had_paid: return s.orderHasBeenPaid();
    case E::order_not_found: return s.orderNotFound();
    case E::order_items_not_found: return s.errorOrderItemNotFound();
    case E::quantity_invalid: return s.qtyInvalid();
    case E::new_table_not_found: return s.errorNewTableNotFound();
    case E::orders_not_found: return s.errorOrdersNotFound();
    case E::from_or_to_orders: return s.errorLengthOrdersMergeInvalid();
    case E::user_not_manager: return s.userNotManager();
    case E::change_not_saved: return s.tableChangeNotSaved();
    case E::change_state_unknown: return s.tableChangeMayBeSaved();
    case E::error: break;
    }
    return s.networkFailed();
}

QString tableOrderErrorMessage(const QString& code, const QString& fallback) {
    const auto type = tableOrderErrorTypeFromString(code);
    return type ? message(*type) : fallback;
}

QString tableActionFailureText(std::exception_ptr failure) {
    if (const auto code = replyErrorCode(failure)) return *code;
    return describeException(failure);
}

}  // namespace pos
