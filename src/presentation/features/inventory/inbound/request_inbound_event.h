#pragma once
// The events of the stock request list holder. A callback gets nothing on success and an error
// text otherwise ("error" when the back end said no).
#include "data/models/inventory/request_inbound_models.h"

#include <QString>
#include <functional>
#include <optional>

namespace pos::inventory {

using RequestInboundCallback = std::function<void(const std::optional<QString>& error)>;
// A report lookup's answer: the file's address, or the error.
using ReportPathCallback = std::function<void(const std::optional<QString>& url, const std::optional<QString>& error)>;

// Loads `page` (none: the page after the last one loaded). Loads are debounced and a newer one
// replaces a running one; every callback is answered, a replaced load's by the load that took
// its place. `atOnce` (opening the list) skips the pause and replaces any load asked before it.
struct GetRequestTransactionEvent {
    bool isRefresh = false;
    std::optional<int> page{};
    RequestInboundCallback onComplete{};
    bool atOnce = false;
    quint64 ticket = 0;  // set by the holder as the event arrives
};
// Each filter event stores its value (none clears it) and reloads page 1.
struct SetRequestTransactionFilterEvent {
    std::optional<QString> filter{};
};
struct SetRequestTransactionTypeEvent {
    std::optional<TransactionTypeEnum> transactionType{};
};
struct SetRequestTransactionStatusEvent {
    std::optional<RequestTransactionStatusEnum> status{};
};
struct SetRequestVendorOrWarehouseIdEvent {
    std::optional<QString> vendorOrWarehouseId{};
};
struct DeleteRequestInboundEvent {
    QString id{};
    RequestInboundCallback onComplete{};
};
struct GetReportPathEvent {
    QString requestTransactionId{};
    ReportPathCallback onResult{};
};

}  // namespace pos::inventory
