#include "presentation/common/order_edit/order_edit_error.h"

#include "common/core/codec.h"
#include "generated/s.h"

namespace pos {

namespace {
constexpr EnumEntry<OrderEditTypeError> kNames[] = {
    {OrderEditTypeError::order_invalid, "order_invalid"},
    {OrderEditTypeError::order_not_found, "order_not_found"},
    {OrderEditTypeError::item_remove_not_found, "item_remove_not_found"},
    {OrderEditTypeError::qty_remove_invalid, "qty_remove_invalid"},
    {OrderEditTypeError::service_not_support_togo, "service_not_support_togo"},
    {OrderEditTypeError::service_is_processing, "service_is_processing"},
    {OrderEditTypeError::item_duplicate_not_found, "item_duplicate_not_found"},
    {OrderEditTypeError::product_duplicate_not_found, "product_duplicate_not_found"},
    {OrderEditTypeError::product_expired, "product_expired"},
    {OrderEditTypeError::no_matching_product_found, "no_matching_product_found"},
    {OrderEditTypeError::time_invalid, "time_invalid"},
    {OrderEditTypeError::order_state_unknown, "order_state_unknown"},
    {OrderEditTypeError::order_not_saved, "order_not_saved"},
    {OrderEditTypeError::order_has_paid, "order_has_paid"},
    {OrderEditTypeError::user_not_manager, "user_not_manager"},
    {OrderEditTypeError::product_is_not_yet_open_for_sale, "product_is_not_yet_open_for_sale"},
    {OrderEditTypeError::error, "error"},
};
}  // namespace

std::optional<OrderEditTypeError> orderEditTypeErrorFromString(const QString& text) { return enumFromString(kNames, text); }
QString toString(OrderEditTypeError value) { return QString::fromLatin1(enumToString(kNames, value)); }

QString message(OrderEditTypeError value) {
    using E = OrderEditTypeError;
    switch (value) {
    case E::order_invalid: return S().orderInvalid();
    case E::order_not_found: return S().orderNotFound();
    case E::item_remove_not_found: return S().itemRemoveNotFound();
    case E::qty_remove_invalid: return S().quantityRemoveInvalid();
    case E::service_not_support_togo: return S().serviceNotSupportTogo();
    case E::service_is_processing: return S().serviceIsProcessing();
    case E::item_duplicate_not_found: return S().itemDuplicateNotFound();
    case E::product_duplicate_not_found: return S().productDuplicateNotFound();
    case E::product_expired: return S().productExpired();
    case E::no_matching_product_found: return S().noMatchingProductFound();
    case E::time_invalid: return S().timeInvalid();
    case E::order_state_unknown: return S().orderStateUnknown();
    case E::order_not_saved: return S().orderEditNotSaved();
    case E::order_has_paid: return S().orderHasBeenPaid();
    case E::user_not_manager: return S().userNotManager();
    case E::product_is_not_yet_open_for_sale: return S().productErrorExpired(S().product());
    case E::error: break;
    }
    return S().networkFailed();
}

QString orderEditErrorMessage(const QString& text) {
    const auto type = orderEditTypeErrorFromString(text);
    return type ? message(*type) : text;
}

QString orderEditLineErrorMessage(const QString& code) {
    const auto type = orderEditTypeErrorFromString(code);
    return type ? message(*type) : S().networkFailed();
}

}  // namespace pos
