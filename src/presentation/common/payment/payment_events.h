#pragma once
// The events of the payment holder. A callback is called once: with nothing on success, or with
// an error code (PaymentErrorType names) or the failure's text.
#include "data/models/order/customer.h"
#include "data/models/order/order_transaction.h"
#include "data/models/order/payment_method.h"
#include "data/remote/discount/discount_request.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

using PaymentCallback = std::function<void(std::optional<QString> error)>;
using GiftCardCodeCallback = std::function<void(std::optional<QString> error, std::optional<GiftCardCode> code)>;
using TransactionCallback = std::function<void(std::optional<QString> error, std::optional<OrderTransaction> transaction)>;

struct SetPaymentMethodEvent {
    PaymentMethodModel method;
};
struct InitialValue {
    QString orderId;
};
struct PayEvent {};
struct SetCashAdvance {
    qint64 cashAdvance = 0;  // minor units
};
// Cancels the payment being processed; with a transaction, that one (a payment given up on the
// screen earlier), whatever the screen's state.
struct CancelPaymentEvent {
    PaymentCallback callback;
    std::optional<QString> orderId{};
    std::optional<QString> transactionId{};
};
struct UpdateTipEvent {
    qint64 tip = 0;  // minor units
};
struct PaymentCreateDiscountEvent {
    CreateDiscountRequest request;
    PaymentCallback callback;
};
struct PaymentUpdateDiscountEvent {
    std::optional<UpdateDiscountRequest> request;  // none: remove the manual discount
    PaymentCallback callback;
};
struct PaymentHandleDiscountEvent {};
struct ResetPaymentStatusEvent {};
struct RemoveCustomerEvent {};
struct SelectCustomerEvent {};
// Named apart from the customer list's update event: two event types of one name would be one
// type to the linker, and the payment's customer would be read as the other's request.
struct PaymentUpdateCustomerEvent {
    Customer customer;
};
struct GetCustomerEvent {
    QString code;
    PaymentCallback callback;
};
struct GetGiftCardCodeEvent {
    QString code;
    GiftCardCodeCallback callback;
};
struct EditGiftCardCodeEvent {
    GiftCardCode giftCardCode;  // with the wanted appliedAmount; 0 removes it
    PaymentCallback callback;   // may be empty
};
struct CompleteBillableItemEvent {
    PaymentCallback callback;
};
struct GetCouponEvent {
    PaymentCallback callback;
    QString code;
};
struct RemoveCouponEvent {};
struct SignTransactionEvent {
    PaymentCallback callback;
    QString file;       // the signature as a PNG image in Base64
    qint64 newTip = 0;  // minor units
};
struct CheckTransactionEvent {
    TransactionCallback callback;
    std::optional<QString> transactionId;  // none: the payment's own transaction
};
struct UpdateExtraFeesEvent {
    std::vector<QString> extraFeeIds;
    PaymentCallback callback;
};

}  // namespace pos
