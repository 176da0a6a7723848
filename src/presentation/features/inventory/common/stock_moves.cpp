#include "presentation/features/inventory/common/stock_moves.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/holder_failure.h"

namespace pos::inventory {

QCoro::Task<MoveSeen> mutationSeen(QCoro::Task<gql::CallOutcome<bool>> call, QString what,
                                   std::shared_ptr<std::optional<QString>> refusal) {
    auto [answer, failure] = co_await attempt(std::move(call));
    if (failure) {
        // The repositories raise nothing of the call itself: what did is no answer of the service.
        logger(lcApp()).e(what + holderFailureText(failure));
        co_return MoveSeen::unknown;
    }
    if (answer->value.value_or(false) && !answer->failed()) co_return MoveSeen::done;
    if (answer->outcomeUnknown) {
        logger(lcApp()).w(what + QStringLiteral("the answer does not tell whether it was done: ") + answer->failure.value_or(QString()));
        co_return MoveSeen::unknown;
    }
    if (refusal) *refusal = answer->serviceMessage;
    co_return MoveSeen::refused;
}

QCoro::Task<std::optional<double>> stockNow(AuditDetailRepository& stock, QString warehouseId, QString ingredientId) {
    auto [rows, failure] = co_await attempt(stock.getIngredientQuantityByWarehouseId(warehouseId));
    if (failure) {
        logger(lcApp()).w(QStringLiteral("Reading the stock of %1 failed: %2").arg(warehouseId, holderFailureText(failure)));
        co_return std::nullopt;
    }
    for (const auto& row : *rows)
        if (row.ingredientId == ingredientId) co_return row.inStockQty.value_or(0);
    co_return 0.0;
}

MoveSeen statusMoveSeen(const StatusMove& move, const std::optional<QString>& now) {
    if (!now) return MoveSeen::unknown;
    if (*now == move.to) return MoveSeen::done;
    if (*now == move.from) return MoveSeen::notDone;
    return MoveSeen::unknown;
}

QString seenText(MoveSeen seen, const QString& done, const QString& notDone) {
    return seen == MoveSeen::done ? done : seen == MoveSeen::notDone ? notDone : QStringLiteral("not told apart");
}

QString unsureMoveText() { return S::current().stockMoveMayBeSaved(); }

QCoro::Task<MoveSeen> stockMoveSeen(AuditDetailRepository& stock, StockMove move) {
    const std::optional<double> now = co_await stockNow(stock, move.warehouseId, move.ingredientId);
    const MoveSeen seen = seenByChange(move.before, now, move.change, kStockTolerance);
    logger(lcApp()).i(QStringLiteral("A stock booking of %1 in %2 whose answer did not tell was %3")
                          .arg(move.ingredientId, move.warehouseId,
                               seenText(seen, QStringLiteral("booked"), QStringLiteral("not booked"))));
    co_return seen;
}

}  // namespace pos::inventory
