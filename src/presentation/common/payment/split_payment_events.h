#pragma once
// The events of the split-payment holder. A callback is called once with nothing on success or
// with an error code (PaymentErrorType names) or the failure's text.
#include "data/models/order/order_transaction.h"
#include "data/models/order/payment_method.h"
#include "presentation/common/payment/payment_events.h"
#include "presentation/common/payment/split_payment_state.h"

namespace pos {

struct GetPaymentOrderEvent {
    QString orderId;
};
struct SplitUpdateEvent {
    SplitUpdateType type = SplitUpdateType::add;
};
struct SplitRemoveEvent {
    QString id;
};
struct SplitUpdatePaymentMethodEvent {
    PaymentMethodModel paymentMethod;
    QString id;
};
struct SplitUpdateCashAdvanceEvent {
    qint64 cashAdvance = 0;  // minor units
    QString id;
};
struct SplitUpdateAmountEvent {
    double amount = 0;  // cents
    QString id;
    PaymentCallback callback;
};
struct SplitPayEvent {
    QString id;
    PaymentCallback callback;
};
struct SplitPaySuccessEvent {};
struct SplitCancelPayEvent {
    PaymentCallback callback;
};
struct SplitResetStatusEvent {};
struct SplitSignTransactionEvent {
    PaymentCallback callback;
    QString file;       // the signature as a PNG image in Base64
    qint64 newTip = 0;  // minor units
};
struct SplitCheckTransactionEvent {
    TransactionCallback callback;
};
struct QuickSplitEvent {
    qint64 amount = 0;  // the cash typed, minor units
    PaymentMethodModel paymentMethod;
    PaymentCallback callback;
};

}  // namespace pos
