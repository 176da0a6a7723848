#pragma once
// The events of the kitchen order holder. Each callback is called exactly once.
#include "data/models/history/printing/print_payloads.h"
#include "data/remote/kds/kds_order.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

// Nothing on success, else the error text (a KdsOrderErrorType name or another text).
using KdsActionCallback = std::function<void(std::optional<QString> error)>;

// What a serve or complete comes to: on success no error and the ticket to print.
struct KdsServeOutcome {
    std::optional<QString> error;
    std::optional<ServedOrderPrint> order;
    bool isDone = false;  // never set by the holder
};
using KdsServeCallback = std::function<void(KdsServeOutcome)>;

struct KdsOrderGetOrders {};
struct KdsOrderGetSummaryItems {};
struct KdsLoadAllOrderEvent {};
struct KdsOrderClearOrders {
    KdsActionCallback callback;
};
struct KdsOrderSelectOrder {
    KdsOrder order;
};
struct KdsOrderClearSelectedOrder {};
struct KdsCompleteOrderEvent {
    KdsOrder order;
    KdsServeCallback callback;
};
struct KdsServedItemOrderEvent {
    QString itemId;
    KdsServeCallback callback;
};
struct KdsSetPriorityEvent {
    KdsActionCallback callback;
};
struct KdsPositionOrderEvent {
    KdsOrderPositionEnum position = KdsOrderPositionEnum::forward;
    KdsActionCallback callback;
};
struct KdsHoldOrderEvent {
    QString orderId;
    DateTime holdTime;
    KdsOrder order;
    KdsActionCallback callback;
};
struct KdsReleaseOrderEvent {
    QString orderId;
    KdsOrder order;
    KdsActionCallback callback;
};
struct KdsSyncServingOrderEvent {
    std::vector<QString> orderIds;
};

}  // namespace pos
