#pragma once
// The argument records of the inventory routes that need one. A route tests its argument by its
// exact record kind (routeArg); another record, or none, opens the "Page not found" page.
#include <QString>
#include <memory>
#include <optional>

namespace pos::inventory {

struct RequestTransactionDetailModel;
enum class TransactionTypeEnum;

// "/inbound/detail": the stock request and, when known, its code.
struct RequestInboundDetailArgs {
    QString id;
    std::optional<QString> code{};
};

// "/inbound/modify": the request to edit (none for a new one) and the kind of stock movement.
struct RequestInboundModifyArgs {
    std::shared_ptr<const RequestTransactionDetailModel> detail;
    TransactionTypeEnum type{};
};

// "/audit/detail": the audit shown.
struct InventoryAuditDetailArgs {
    QString id;
};

// "/audit/modify": the audit edited; none opens the creation form.
struct InventoryAuditModifyArgs {
    std::optional<QString> id{};
};

}  // namespace pos::inventory
