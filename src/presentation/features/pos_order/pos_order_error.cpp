#include "presentation/features/pos_order/pos_order_error.h"

#include "common/core/codec.h"
#include "common/log/logger.h"
#include "common/network/error_code.h"
#include "common/network/http_client.h"
#include "common/network/network_error.h"
#include "data/models/catalog/product_error.h"
#include "generated/s.h"

namespace pos {

namespace {
using E = PosOrderErrorType;
constexpr EnumEntry<PosOrderErrorType> kNames[] = {
    {E::order_is_serving, "order_is_serving"},
    {E::payment_method_invalid, "payment_method_invalid"},
    {E::not_paid_enough, "not_paid_enough"},
    {E::refund_items_is_required, "refund_items_is_required"},
    {E::refund_amount_invalid, "refund_amount_invalid"},
    {E::refund_transaction_is_required, "refund_transaction_is_required"},
    {E::had_payout_transaction, "had_payout_transaction"},
    {E::user_not_manager, "user_not_manager"},
    {E::you_need_refund_before_reject, "you_need_refund_before_reject"},
    {E::not_found_transaction_adjust, "not_found_transaction_adjust"},
    {E::amount_has_changed, "amount_has_changed"},
    {E::not_refund_extra_fee_and_tip, "not_refund_extra_fee_and_tip"},
    {E::order_not_found, "order_not_found"},
    {E::employee_not_found, "employee_not_found"},
    {E::employee_not_have_permission_to_transfer_order, "employee_not_have_permission_to_transfer_order"},
    {E::not_refund_item_order_has_multi_payment_methods, "not_refund_item_order_has_multi_payment_methods"},
    {E::not_refund_order_has_multi_payment_methods_by_cash, "not_refund_order_has_multi_payment_methods_by_cash"},
    {E::error, "error"},
    {E::order_state_unknown, "order_state_unknown"},
    {E::refund_not_done, "refund_not_done"},
    {E::not_in_shift, "not_in_shift"},
};
}  // namespace

std::optional<PosOrderErrorType> posOrderErrorTypeFromString(const QString& code) { return enumFromString(kNames, code); }
QString toString(PosOrderErrorType type) { return QString::fromLatin1(enumToString(kNames, type)); }

QString message(PosOrderErrorType type) {
    const S s;
    switch (type) {
    case E::order_is_serving: return s.refundOrderServing();
    case E::payment_method_invalid:
    case E::not_paid_enough: return s.paymentMethodInvalid();
    case E::refund_items_is_required: return s.refundItemsRequired();
    case E::refund_amount_invalid: return s.refundAmountInvalid();
    case E::refund_transaction_is_required: return s.refundTransactionRequired();
    case E::had_payout_transaction: return s.hadPayoutTransaction();
    case E::user_not_manager: return s.userNotManager();
    case E::not_found_transaction_adjust: return s.notFoundTransactionAdjust();
    case E::amount_has_changed: return s.amountHasChanged();
    case E::not_refund_extra_fee_and_tip: return s.canNotRefundExtraFeeOrTip();
    case E::order_not_found: return s.orderNotFound();
    case E::employee_not_found: return s.employeeNotFound();
    case E::employee_not_have_permission_to_transfer_order: return s.employeeNotPermissionTransfer();
    case E::not_refund_item_order_has_multi_payment_methods: return s.notAllowPartialRefundForMultipleMethod();
    case E::not_refund_order_has_multi_payment_methods_by_cash: return s.notAllowRefundForMultipleMethodByCash();
    case E::order_state_unknown: return s.orderStateUnknown();
    case E::refund_not_done: return s.refundNotDone();
    case E::not_in_shift: return {};
    case E::you_need_refund_before_reject:
    case E::error: break;
    }
    return s.networkFailed();
}

QString posOrderErrorMessage(const QString& code, const QString& fallback) {
    const auto type = posOrderErrorTypeFromString(code);
    return type ? message(*type) : fallback;
}

namespace PosOrderFailure {

QString text(std::exception_ptr failure) { return failureCodeOrText(failure); }

bool outcomeUnknown(std::exception_ptr failure) { return pos::sentOutcomeUnknown(failure); }

std::optional<QString> catalogueProblem(std::exception_ptr failure) {
    if (!failure) return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const net::HttpClientFailure& f) {
        const auto& response = f.response();
        if (!response || !response->body) return std::nullopt;
        try {
            const NetworkError body = NetworkError::fromJson(*response->body);
            return ProductErrorExt::checkError(body.response).first;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace PosOrderFailure

}  // namespace pos
