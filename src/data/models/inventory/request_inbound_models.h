#pragma once
// Stock requests ("request inbound" on the screens): goods imported from a vendor into a
// warehouse, moved between warehouses, returned to a vendor or taken out for destruction, asked
// for, approved or rejected, then confirmed with the quantities actually moved.
//
// The records are read from the JSON form of the inventory operations' results, or straight from
// a result row (stock_request_graphql.h), by the same rules. Every field is
// optional; a number takes any JSON number and is held as a real. An enumeration reads strictly:
// a text that names no member fails the whole read with "`text` is not one of the supported
// values: …" (absent and null read as absent). Only `transactionTypeFromString` reads leniently.
#include "common/core/codec.h"
#include "common/core/date_time.h"
#include "data/models/inventory/unknown_member.h"

#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

namespace pos {
class S;
}

namespace pos::inventory {

// The kind of a stock movement. The order is part of the contract: the type filters of the
// history list every member in this order, and the request form picks a code prefix by index.
enum class TransactionTypeEnum {
    importFromVendorsToWarehouses,
    importFromLostToWarehouses,
    importFromOrderToWarehouses,
    importFromBalanceToWarehouses,
    transferFromWarehousesToVendors,
    transferFromWarehousesToWarehouses,
    transferFromWarehousesToDestruction,
    transferFromWarehousesToLost,
    transferFromWarehousesToOrder,
    transferFromWarehousesToBalance,
    transferFromLostToDestruction,
    unknown,
};

// The four kinds a request form could create (same wire texts as the movement kinds).
enum class CreateTransactionTypeEnum {
    importFromVendorsToWarehouses,
    transferFromWarehousesToVendors,
    transferFromWarehousesToWarehouses,
    transferFromWarehousesToDestruction,
};

enum class RequestTransactionStatusEnum { requested, approved, confirmed, rejected };

// Asking the wire text of `TransactionTypeEnum::unknown`: it has none.
class NoWireValue : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Every member of the movement kinds, `unknown` last.
const std::vector<TransactionTypeEnum>& transactionTypeValues();
// The kinds the request list filters by and a request form offers; the first is a new request's.
const std::vector<TransactionTypeEnum>& createTransactionTypes();
const std::vector<RequestTransactionStatusEnum>& requestTransactionStatusValues();

// The wire text sent as a variable or input field; `unknown` throws NoWireValue.
QString value(TransactionTypeEnum type);
QString value(CreateTransactionTypeEnum type);
QString value(RequestTransactionStatusEnum status);
// The member whose wire text equals `text` exactly (case matters); anything else, "unknown"
// and no text included, is `unknown`.
TransactionTypeEnum transactionTypeFromString(const std::optional<QString>& text);
// The localised title ("" for `unknown`).
QString title(TransactionTypeEnum type, const S& s);
QString title(RequestTransactionStatusEnum status, const S& s);

// One line of a request in the list form.
struct RequestTransactionItemModel {
    std::optional<QString> id;
    std::optional<QString> ingredientId;
    std::optional<double> unitCost;
    std::optional<double> requestQuantity;
    std::optional<bool> isPercentageDiscount;
    std::optional<double> discountAmount;
    std::optional<double> total;
    std::optional<double> actualQuantity;
    std::optional<QString> measureUnitCode;
    std::optional<double> ratio;
    std::optional<QString> ingredientName;
    std::optional<QString> purchaseMeasureName;
    std::optional<bool> active;
    std::optional<QString> sku;

    static RequestTransactionItemModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const RequestTransactionItemModel&) const = default;
};

// One request as the list shows it.
struct RequestTransactionModel {
    std::optional<QString> id;
    std::optional<QString> code;
    std::optional<DateTime> execDate;
    std::optional<QString> sourceId;       // a vendor for an import from vendors, else a warehouse
    std::optional<QString> destinationId;  // a vendor for a return to vendors, else a warehouse
    std::optional<TransactionTypeEnum> transactionType;
    std::optional<double> totalAmount;
    std::optional<QString> sourceName;
    std::optional<QString> destinationName;
    std::optional<bool> deletedSource;
    std::optional<bool> deletedDestination;
    std::optional<RequestTransactionStatusEnum> status;
    std::optional<std::vector<RequestTransactionItemModel>> ingredients;  // the list read never fills it

    static RequestTransactionModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const RequestTransactionModel&) const = default;
};

// One line of a request detail or of the edit form.
struct TransactionItemModel {
    std::optional<QString> ingredientId;
    std::optional<double> unitCost;  // one unit of the line's measure
    std::optional<double> requestQuantity;
    std::optional<QString> measureUnitCode;
    std::optional<double> ratio;  // converts warehouse stock into the line's unit
    std::optional<double> total;
    std::optional<double> discountAmount;
    std::optional<bool> isPercentageDiscount;
    std::optional<QString> id;  // none on a line not stored yet
    std::optional<QString> sku;
    std::optional<double> actualQuantity;  // confirmed on receipt
    std::optional<QString> ingredientName;
    std::optional<QString> purchaseMeasureCode;
    std::optional<QString> purchaseMeasureName;
    std::optional<bool> active;

    // Only these six change; the other fields are always copied.
    struct Patch {
        std::optional<double> unitCost{};
        std::optional<double> requestQuantity{};
        std::optional<QString> measureUnitCode{};
        std::optional<double> ratio{};
        std::optional<double> total{};
        std::optional<double> discountAmount{};
    };
    TransactionItemModel copyWith(const Patch& p) const;

    static TransactionItemModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const TransactionItemModel&) const = default;
};

// One request as the detail screen and the edit form use it.
struct RequestTransactionDetailModel {
    std::optional<QString> id;
    std::optional<QString> code;
    std::optional<QString> execDate;  // ISO-8601 text, sent back unchanged by the confirmation
    std::optional<TransactionTypeEnum> transactionType;
    std::optional<RequestTransactionStatusEnum> status;
    std::optional<QString> sourceId;
    std::optional<QString> destinationId;
    std::optional<double> totalAmount;  // as the back end sends it, fraction included
    std::optional<QString> createdBy;
    std::optional<std::vector<TransactionItemModel>> ingredients;
    std::optional<QString> sourceName;
    std::optional<QString> destinationName;
    std::optional<bool> deletedSource;
    std::optional<bool> deletedDestination;
    std::optional<bool> isAuth;

    static RequestTransactionDetailModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const RequestTransactionDetailModel&) const = default;
};

// One page of the request list.
struct RequestTransactionListResult {
    std::vector<RequestTransactionModel> transactions;
    qint64 total = 0;          // matches over all pages
    bool hasReachMax = false;  // no further page can follow
    bool operator==(const RequestTransactionListResult&) const = default;
};

// The outcome of a report-file lookup: exactly one of the two is set.
struct ReportResult {
    std::optional<QString> url;
    std::optional<QString> error;
    static ReportResult noFile() { return {std::nullopt, QStringLiteral("error")}; }
    bool operator==(const ReportResult&) const = default;
};

}  // namespace pos::inventory

namespace pos {
POS_ENUM_TABLE(inventory::TransactionTypeEnum, kInventoryTransactionTypeStrings,
               {{inventory::TransactionTypeEnum::importFromVendorsToWarehouses, "import_from_vendors_to_warehouses"},
                {inventory::TransactionTypeEnum::importFromLostToWarehouses, "import_from_lost_to_warehouses"},
                {inventory::TransactionTypeEnum::importFromOrderToWarehouses, "import_from_order_to_warehouses"},
                {inventory::TransactionTypeEnum::importFromBalanceToWarehouses, "import_from_balance_to_warehouses"},
                {inventory::TransactionTypeEnum::transferFromWarehousesToVendors, "transfer_from_warehouses_to_vendors"},
                {inventory::TransactionTypeEnum::transferFromWarehousesToWarehouses, "transfer_from_warehouses_to_warehouses"},
                {inventory::TransactionTypeEnum::transferFromWarehousesToDestruction, "transfer_from_warehouses_to_destruction"},
                {inventory::TransactionTypeEnum::transferFromWarehousesToLost, "transfer_from_warehouses_to_lost"},
                {inventory::TransactionTypeEnum::transferFromWarehousesToOrder, "transfer_from_warehouses_to_order"},
                {inventory::TransactionTypeEnum::transferFromWarehousesToBalance, "transfer_from_warehouses_to_balance"},
                {inventory::TransactionTypeEnum::transferFromLostToDestruction, "transfer_from_lost_to_destruction"},
                {inventory::TransactionTypeEnum::unknown, "unknown"}});
POS_ENUM_TABLE(
    inventory::CreateTransactionTypeEnum, kInventoryCreateTransactionTypeStrings,
    {{inventory::CreateTransactionTypeEnum::importFromVendorsToWarehouses, "import_from_vendors_to_warehouses"},
     {inventory::CreateTransactionTypeEnum::transferFromWarehousesToVendors, "transfer_from_warehouses_to_vendors"},
     {inventory::CreateTransactionTypeEnum::transferFromWarehousesToWarehouses, "transfer_from_warehouses_to_warehouses"},
     {inventory::CreateTransactionTypeEnum::transferFromWarehousesToDestruction, "transfer_from_warehouses_to_destruction"}});
// The requests' enumerations fail without naming the key, as their field rule does, also where a
// row is read straight into them.
template <>
inline constexpr bool gql::kUnkeyedUnknownMember<inventory::RequestTransactionModel> = true;
template <>
inline constexpr bool gql::kUnkeyedUnknownMember<inventory::RequestTransactionDetailModel> = true;
POS_ENUM_TABLE(inventory::RequestTransactionStatusEnum, kInventoryRequestStatusStrings,
               {{inventory::RequestTransactionStatusEnum::requested, "requested"},
                {inventory::RequestTransactionStatusEnum::approved, "approved"},
                {inventory::RequestTransactionStatusEnum::confirmed, "confirmed"},
                {inventory::RequestTransactionStatusEnum::rejected, "rejected"}});
}  // namespace pos
