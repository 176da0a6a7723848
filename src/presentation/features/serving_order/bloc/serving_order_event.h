#pragma once
// The events of the serving holder. Every callback is called exactly once, also when the holder
// was closed meanwhile.
#include "data/models/history/printing/print_payloads.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

// A serve of one item or one order: no error and the ticket to print on success; `isDone` (only
// from the by-table serve) when the item's table has nothing left to serve.
struct ServingServeOutcome {
    std::optional<QString> error;
    std::optional<ServedOrderPrint> order;
    bool isDone = false;
};
using ServingServeCallback = std::function<void(ServingServeOutcome)>;

// A table's served-all: no error and one ticket per order served.
struct ServingTableOutcome {
    std::optional<QString> error;
    std::vector<ServedOrderPrint> orders;
};
using ServingTableCallback = std::function<void(ServingTableOutcome)>;

using ServingClearCallback = std::function<void(std::optional<QString> error)>;

struct GetServingOrderEvent {
    QString shopId;
};
struct GetServingOrderByTableEvent {
    QString shopId;
};
struct GetServingOrderByItemEvent {
    QString shopId;
};
struct ServedItemByOrderEvent {
    QString itemId;
    ServingServeCallback callback;
};
struct ServedItemByTableEvent {
    QString itemId;
    ServingServeCallback callback;
};
struct ServedItemByItemEvent {
    QString itemId;
    ServingServeCallback callback;
};
struct ServedAllOrderEvent {
    QString orderId;
    ServingServeCallback callback;
};
struct ServedAllTableEvent {
    QString tableId;
    ServingTableCallback callback;
};
struct ClearServingOrderEvent {
    ServingClearCallback callback;
};
struct SyncServingOrderEvent {
    std::vector<QString> orderIds;
};

}  // namespace pos
