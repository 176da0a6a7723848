#include "data/models/inventory/transaction_history_operations.h"

#include "data/models/inventory/graphql_engine.h"

namespace pos::inventory {

POS_GQL_RESULT_RECORD_BODY(Query$GetTransactions$getTransactionItemsDetail$data)
POS_GQL_RESULT_RECORD_BODY(Query$GetTransactions$getTransactionItemsDetail)
POS_GQL_RESULT_RECORD_BODY(Query$GetTransactions)

Variables$Query$GetTransactions::Variables$Query$GetTransactions(const Args& args) {
    put("start", args.start);
    put("limit", args.limit);
    put("sort", args.sort);
    put("filter", args.filter);
    put("transactionType", args.transactionType);
    put("ingredientName", args.ingredientName);
    put("transactionCode", args.transactionCode);
    put("fromId", args.fromId);
    put("toId", args.toId);
    put("dateRange", args.dateRange);
    put("transactionId", args.transactionId);
    put("requestTransactionId", args.requestTransactionId);
}

Variables$Query$GetTransactions Variables$Query$GetTransactions::historyPage(qint64 start, qint64 limit,
                                                                             const TransactionHistoryFilter& filter,
                                                                             const DateTime& now) {
    Args args;
    args.start = start;
    args.limit = limit;
    args.sort = QStringLiteral("createdAt:desc");
    args.transactionType = filter.transactionType;
    args.ingredientName = filter.ingredientName;
    args.transactionCode = filter.transactionCode;
    args.fromId = filter.fromId;
    args.toId = filter.toId;
    if (filter.fromDate || filter.toDate) {
        const DateTime from = filter.fromDate.value_or(DateTime::fromEpochMicros(0, false));
        const DateTime to = filter.toDate.value_or(now);
        args.dateRange = std::vector<QString>{from.toLocal().toIso(), to.toLocal().toIso()};
    }
    return Variables$Query$GetTransactions(args);
}

std::optional<std::vector<QString>> Variables$Query$GetTransactions::dateRange() const {
    const json::OJson stored = value("dateRange");
    if (!stored.is_array()) return std::nullopt;
    std::vector<QString> out;
    for (const auto& e : stored)
        if (e.is_string()) out.push_back(QString::fromStdString(e.get<std::string>()));
    return out;
}

namespace {
const QString kTransactionHistoryQuery = QStringLiteral(":/inventory/graphql/queries/get_transaction.graphql");
}  // namespace

POS_GQL_OPERATION_BODY(Query$GetTransactions, kTransactionHistoryQuery, "GetTransactions", query$GetTransactions)

}  // namespace pos::inventory
