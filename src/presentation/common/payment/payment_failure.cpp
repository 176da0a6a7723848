#include "presentation/common/payment/payment_failure.h"

#include "common/network/error_code.h"
#include "presentation/common/cart/cart_error.h"
#include "presentation/common/payment/payment_state.h"

namespace pos::PaymentFailure {

QString reported(std::exception_ptr failure) {
    if (const auto code = CartFailure::refusalCode(failure)) return *code;
    return CartFailure::text(failure);
}

QString ofPayment(std::exception_ptr failure) {
    if (sentOutcomeUnknown(failure)) return toString(PaymentErrorType::payment_state_unknown);
    if (const auto code = CartFailure::refusalCode(failure)) return CartFailure::productErrorMessage(failure).value_or(*code);
    return CartFailure::text(failure);
}

QString text(std::exception_ptr failure) { return CartFailure::text(failure); }

}  // namespace pos::PaymentFailure
