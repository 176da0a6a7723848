#pragma once
// The events of the order detail. Most carry the callback through which the screen hears the
// outcome: nothing on success, else an error text (a PosOrderErrorType name, the back end's
// code or a transport failure's text).
#include "data/repositories/order/pos_order.h"
#include "data/repositories/order/refund.h"
#include "data/models/order/refund_type.h"
#include "data/repositories/order/refund_request.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

using PosOrderTextCallback = std::function<void(std::optional<QString> error)>;
using AdjustTipCallback =
    std::function<void(std::optional<QString> error, std::optional<QString> refNum, std::optional<double> tipCents)>;
using RecallPaymentCallback =
    std::function<void(std::optional<QString> error, std::optional<std::vector<QString>> transactionIds)>;
using RefundCallback = std::function<void(std::optional<QString> error, std::optional<RefundRes> response)>;

struct PosGetOrderEvent {
    QString orderId;
};
struct ConfirmOrderEvent {
    PosOrderTextCallback callback;
    std::optional<QString> approvedById;
    bool isCorvask = false;
};
struct RejectOrderEvent {
    PosOrderTextCallback callback;
    std::optional<QString> approvedById;
    bool isCorvask = false;
};
struct AdjustTipEvent {
    double tip = 0;  // currency units, as typed
    QString orderTransactionId;
    std::optional<QString> approvedById;
    AdjustTipCallback callback;
};
struct RecallPaymentEvent {
    RecallPaymentCallback callback;
    std::optional<QString> approvedById;
};
struct QuickPayEvent {
    PosOrderTextCallback callback;
    std::function<void()> onMovePayment;  // the order needs the payment screen
};
struct CancelEvent {
    PosOrderTextCallback callback;
    std::optional<QString> approvedById;
    std::optional<QString> reason;
};
struct DeductOrderEvent {
    bool isCorvask = false;
    PosOrderTextCallback callback;
};
struct CorvaskSendMessEvent {
    std::optional<PosOrder> order;
    bool isConfirm = false;
};
struct AddOrderDetailEvent {
    std::optional<PosOrder> order;
    std::function<void()> callback;
};

struct InitRefundEvent {
    std::optional<QString> approvedById;  // absent: keep the approval of the first preparation
    bool isFullRefund = false;
    PosOrderTextCallback callback;
};
struct UpdateItemRefundEvent {
    ItemToRefund item;
};
struct UpdateAllItemRefundEvent {
    bool isSelect = false;
};
struct UpdateRefundTypeEvent {
    RefundTypeEnum refundType = RefundTypeEnum::item;
};
struct UpdateRefundAmountEvent {
    double amount = 0;  // cents
};
struct UpdateRefundTransactionEvent {
    TransactionToRefund transaction;
};
struct ResetRefundTransactionEvent {};
struct ToggleRefundCashEvent {
    bool isRequestAcceptCash = false;
};
// The refund sheet or pages closed: the refund choices and the approving manager go with them.
struct ClearRefundEvent {};
struct RefundEvent {
    QString reason;
    RefundCallback callback;
};
struct RefundOrderEvent {
    QString reason;
    RefundCallback callback;
};
struct RefundItemEvent {
    QString reason;
    RefundCallback callback;
};

}  // namespace pos
