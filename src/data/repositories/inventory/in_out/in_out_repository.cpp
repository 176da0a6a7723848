#include "data/repositories/inventory/in_out/in_out_repository.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/models/inventory/graphql_call_shape.h"
#include "data/repositories/inventory/in_out/transaction_history_operations.h"

namespace pos::inventory {

namespace {

const QString& inOutFailureText() {
    static const QString text = QStringLiteral("Failed to load transactions: ");
    return text;
}

}  // namespace

QCoro::Task<InvInOutResult> InvInOutRepositoryImpl::getTransactions(InOutTransactionsQuery query) {
    Variables$Query$GetTransactions::Args args;
    args.paging.start = query.start;
    args.paging.limit = query.limit;
    args.paging.sort = query.sort;
    try {
        if (query.transactionType) args.transactionType = value(*query.transactionType);
    } catch (const std::exception& error) {
        logger(lcData()).e(inOutFailureText() + QString::fromUtf8(error.what()), error);
        throw;
    }
    args.ingredientName = query.ingredientName;
    args.transactionCode = query.transactionCode;
    args.fromId = query.fromId;
    args.toId = query.toId;
    args.dateRange = query.dateRange;
    const Options$Rows$Query$GetTransactions options{Variables$Query$GetTransactions(args)};
    const auto result = co_await query$GetTransactions(client_, options);
    const qint64 start = query.start;
    const gql::CallText text{inOutFailureText()};
    auto outcome = gql::settle<InvInOutResult>(
        gql::CallShape::readRethrown, result,
        [start](const Rows$Query$GetTransactions& data) {
            InvInOutResult page;
            const auto& detail = data.getTransactionItemsDetail;
            page.transactions = detail.data;  // read straight into the history's rows
            page.total = detail.total;
            const auto rows = qint64(page.transactions.size());
            page.hasReachMax = rows == 0 || page.total < start + rows;
            return page;
        },
        text);
    if (!outcome.value) {
        InvInOutResult empty;
        empty.hasReachMax = true;
        co_return empty;
    }
    co_return std::move(*outcome.value);
}

}  // namespace pos::inventory
