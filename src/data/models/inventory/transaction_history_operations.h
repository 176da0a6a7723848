#pragma once
// The in-and-out history of the inventory back end: GetTransactions
// (graphql/queries/get_transaction.graphql), a page of stock transaction lines, newest first.
// Its root field is `getTransactionItemsDetail`, after which its records are named.
//
// A line is one ingredient of one stock transaction; its type travels as text:
// "import_from_vendors_to_warehouses", "import_from_lost_to_warehouses",
// "import_from_order_to_warehouses", "import_from_balance_to_warehouses",
// "transfer_from_warehouses_to_vendors", "transfer_from_warehouses_to_warehouses",
// "transfer_from_warehouses_to_destruction", "transfer_from_warehouses_to_lost",
// "transfer_from_warehouses_to_order", "transfer_from_warehouses_to_balance",
// "transfer_from_lost_to_destruction". The wrapper's `total` counts the matching lines, a
// line's `total` is its value.
#include "data/models/inventory/graphql_family.h"

namespace pos::inventory {

using gql::field;

struct Query$GetTransactions$getTransactionItemsDetail$data {
    QString transactionId;
    std::optional<QString> code;
    QString transactionType;
    std::optional<QString> sourceId;
    std::optional<QString> sourceName;
    std::optional<QString> destinationName;
    std::optional<QString> destinationId;
    std::optional<DateTime> createdAt;
    QString ingredientId;
    std::optional<QString> ingredientName;
    std::optional<double> unitCost;
    std::optional<double> actualQuantity;
    double requestQuantity = 0;
    std::optional<double> total;
    std::optional<QString> purchaseMeasureCode;
    QString measureUnitCode;
    std::optional<bool> deletedDestination;
    std::optional<bool> deletedSource;
    std::optional<QString> requestTransactionId;
    std::optional<DateTime> transferDate;
    QString __typename;
    static constexpr auto fields() {
        using R = Query$GetTransactions$getTransactionItemsDetail$data;
        return std::tuple{field(&R::transactionId, "transactionId"),
                          field(&R::code, "code"),
                          field(&R::transactionType, "transactionType"),
                          field(&R::sourceId, "sourceId"),
                          field(&R::sourceName, "sourceName"),
                          field(&R::destinationName, "destinationName"),
                          field(&R::destinationId, "destinationId"),
                          field(&R::createdAt, "createdAt"),
                          field(&R::ingredientId, "ingredientId"),
                          field(&R::ingredientName, "ingredientName"),
                          field(&R::unitCost, "unitCost"),
                          field(&R::actualQuantity, "actualQuantity"),
                          field(&R::requestQuantity, "requestQuantity"),
                          field(&R::total, "total"),
                          field(&R::purchaseMeasureCode, "purchaseMeasureCode"),
                          field(&R::measureUnitCode, "measureUnitCode"),
                          field(&R::deletedDestination, "deletedDestination"),
                          field(&R::deletedSource, "deletedSource"),
                          field(&R::requestTransactionId, "requestTransactionId"),
                          field(&R::transferDate, "transferDate"),
                          field(&R::__typename, "__typename")};
    }
    POS_GQL_RESULT_RECORD(Query$GetTransactions$getTransactionItemsDetail$data);
};

POS_GQL_PAGE_RESULT(Query$GetTransactions$getTransactionItemsDetail, Query$GetTransactions$getTransactionItemsDetail$data);

POS_GQL_ROOT_RESULT(Query$GetTransactions, Query$GetTransactions$getTransactionItemsDetail, getTransactionItemsDetail);

// What the history's filter holds: each part when it is set.
struct TransactionHistoryFilter {
    std::optional<QString> transactionType{};
    std::optional<QString> ingredientName{};
    std::optional<QString> transactionCode{};
    std::optional<QString> fromId{};
    std::optional<QString> toId{};
    std::optional<DateTime> fromDate{};
    std::optional<DateTime> toDate{};
};

// Every variable is optional; `start` and `limit` default to 0 and 10 in the document.
class Variables$Query$GetTransactions : public gql::InputObject {
public:
    struct Args {
        std::optional<qint64> start{};
        std::optional<qint64> limit{};
        std::optional<QString> sort{};
        std::optional<QString> filter{};
        std::optional<QString> transactionType{};
        std::optional<QString> ingredientName{};
        std::optional<QString> transactionCode{};
        std::optional<QString> fromId{};
        std::optional<QString> toId{};
        std::optional<std::vector<QString>> dateRange{};
        std::optional<QString> transactionId{};
        std::optional<QString> requestTransactionId{};
    };
    explicit Variables$Query$GetTransactions(const Args& args);
    using InputObject::InputObject;

    // The history screens' request: `limit` lines from `start`, newest first, with the filter's
    // parts. A filter with a from or a to date sends both ends as local texts without a zone (no
    // from date: the epoch; no to date: `now`).
    static Variables$Query$GetTransactions historyPage(qint64 start, qint64 limit, const TransactionHistoryFilter& filter,
                                                       const DateTime& now);

    std::optional<qint64> start() const { return optInteger("start"); }
    std::optional<qint64> limit() const { return optInteger("limit"); }
    std::optional<QString> sort() const { return optText("sort"); }
    std::optional<QString> filter() const { return optText("filter"); }
    std::optional<QString> transactionType() const { return optText("transactionType"); }
    std::optional<QString> ingredientName() const { return optText("ingredientName"); }
    std::optional<QString> transactionCode() const { return optText("transactionCode"); }
    std::optional<QString> fromId() const { return optText("fromId"); }
    std::optional<QString> toId() const { return optText("toId"); }
    std::optional<std::vector<QString>> dateRange() const;
    std::optional<QString> transactionId() const { return optText("transactionId"); }
    std::optional<QString> requestTransactionId() const { return optText("requestTransactionId"); }

    static constexpr std::array<std::string_view, 12> keys{
        "start",           "limit",  "sort", "filter",    "transactionType", "ingredientName",
        "transactionCode", "fromId", "toId", "dateRange", "transactionId",   "requestTransactionId"};
    bool operator==(const Variables$Query$GetTransactions& other) const { return sameValues(other); }
    std::size_t hash() const { return hashOver(keys); }
};

POS_GQL_OPERATION(Query$GetTransactions);

QCoro::Task<gql::Result<Query$GetTransactions>> query$GetTransactions(gql::Client& client, Options$Query$GetTransactions options);

}  // namespace pos::inventory
