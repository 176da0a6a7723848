#include "presentation/common/payment/payment_failure.h"

#include "common/network/http_client.h"
#include "presentation/common/cart/cart_error.h"
#include "presentation/common/payment/payment_state.h"

namespace pos::PaymentFailure {

QString reported(std::exception_ptr failure) {
    if (const auto code = CartFailure::refusalCode(failure)) return *code;
    return CartFailure::text(failure);
}

namespace {
// Whether the back end may have taken the payment: no answer came (timed out, the connection
// failed or dropped), or an answer of success came that cannot be read.
bool outcomeUnknown(std::exception_ptr failure) {
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const net::HttpClientFailure& f) {
        if (f.kind() == net::FailureKind::invalidBody) {
            // A reply we raise ourselves carries its code; one that cannot be read carries none.
            const auto& body = f.response() ? f.response()->body : std::nullopt;
            return !body || !body->is_object() || !body->contains("error");
        }
        return !f.response() && f.kind() != net::FailureKind::cancelled && f.kind() != net::FailureKind::badCertificate;
    } catch (...) {
        return false;
    }
}
}  // namespace

QString ofPayment(std::exception_ptr failure) {
    if (outcomeUnknown(failure)) return toString(PaymentErrorType::payment_state_unknown);
    if (const auto code = CartFailure::refusalCode(failure)) return CartFailure::productErrorMessage(failure).value_or(*code);
    return CartFailure::text(failure);
}

QString text(std::exception_ptr failure) { return CartFailure::text(failure); }

}  // namespace pos::PaymentFailure
