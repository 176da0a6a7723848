// The messages of the order-history error codes, and what a failed call hands its callback.
#include "presentation/features/pos_order/pos_order_error.h"
#include "fake_pos_order_interactor.h"
#include "generated/s.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

TEST(PosOrderErrorType, EachCodeShowsItsMessageAndOthersTheScreensFallback) {
    const S s;
    const std::vector<std::pair<const char*, QString>> cases = {
        {"order_is_serving", s.refundOrderServing()},
        {"payment_method_invalid", s.paymentMethodInvalid()},
        {"not_paid_enough", s.paymentMethodInvalid()},
        {"refund_items_is_required", s.refundItemsRequired()},
        {"refund_amount_invalid", s.refundAmountInvalid()},
        {"refund_transaction_is_required", s.refundTransactionRequired()},
        {"had_payout_transaction", s.hadPayoutTransaction()},
        {"user_not_manager", s.userNotManager()},
        {"you_need_refund_before_reject", s.networkFailed()},
        {"not_found_transaction_adjust", s.notFoundTransactionAdjust()},
        {"amount_has_changed", s.amountHasChanged()},
        {"not_refund_extra_fee_and_tip", s.canNotRefundExtraFeeOrTip()},
        {"order_not_found", s.orderNotFound()},
        {"employee_not_found", s.employeeNotFound()},
        {"employee_not_have_permission_to_transfer_order", s.employeeNotPermissionTransfer()},
        {"not_refund_item_order_has_multi_payment_methods", s.notAllowPartialRefundForMultipleMethod()},
        {"not_refund_order_has_multi_payment_methods_by_cash", s.notAllowRefundForMultipleMethodByCash()},
        {"error", s.networkFailed()},
        {"order_state_unknown", s.orderStateUnknown()},
        {"not_in_shift", QString()},
        {"Balance too low", QStringLiteral("fallback")},
        {"", QStringLiteral("fallback")},
    };
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(posOrderErrorMessage(QString::fromUtf8(code), QStringLiteral("fallback")), text);
        if (const auto type = posOrderErrorTypeFromString(QString::fromUtf8(code))) {
            EXPECT_EQ(toString(*type), code);
        }
    }
}

TEST(PosOrderFailure, TheCallbackTextOfAFailure) {
    const auto failure = [](const std::function<void()>& f) {
        try {
            f();
        } catch (...) {
            return std::current_exception();
        }
        return std::exception_ptr();
    };
    const auto coded = failure([] { refuse("order_not_found"); });
    const auto html = failure([] { refuseWithBody("<html/>", std::nullopt); });
    const auto timedOut = failure([] { timeOut(); });
    const auto dropped =
        failure([] { throw net::HttpClientFailure(net::FailureKind::connectionError, QStringLiteral("closed")); });
    const auto refused = failure([] { throw net::HttpClientFailure(net::FailureKind::badResponse, QStringLiteral("502")); });
    EXPECT_EQ(PosOrderFailure::text(coded), "order_not_found");
    EXPECT_EQ(PosOrderFailure::text(html), "error");
    EXPECT_TRUE(PosOrderFailure::text(timedOut).contains("timed out"));
    EXPECT_FALSE(PosOrderFailure::outcomeUnknown(coded));
    EXPECT_FALSE(PosOrderFailure::outcomeUnknown(html));
    EXPECT_FALSE(PosOrderFailure::outcomeUnknown(refused));
    EXPECT_TRUE(PosOrderFailure::outcomeUnknown(timedOut));
    EXPECT_TRUE(PosOrderFailure::outcomeUnknown(dropped));
}

}  // namespace
