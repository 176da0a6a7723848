#include "data/repositories/inventory/in_out/transaction_history_operations.h"

namespace pos::inventory {

Variables$Query$GetTransactions Variables$Query$GetTransactions::historyPage(qint64 start, qint64 limit,
                                                                             const TransactionHistoryFilter& filter,
                                                                             const DateTime& now) {
    Args args;
    args.paging.start = start;
    args.paging.limit = limit;
    args.paging.sort = QStringLiteral("createdAt:desc");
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

}  // namespace pos::inventory
