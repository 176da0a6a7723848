#include "data/repositories/inventory/reports/stock_report_operations.h"

#include "common/core/json.h"
#include "common/core/json_library.h"

#include <algorithm>

namespace pos::inventory {

Variables$Query$GetIngredientStock Variables$Query$GetIngredientStock::reportPage(qint64 page, qint64 pageSize,
                                                                                  const std::vector<QString>& period,
                                                                                  const std::optional<QString>& warehouseId,
                                                                                  const std::optional<QString>& ingredientId) {
    Args args;
    args.paging.start = (std::max<qint64>(page, 1) - 1) * pageSize;
    args.paging.limit = pageSize;
    args.dateRange = period;
    args.warehouseId = warehouseId;
    args.ingredientId = ingredientId;
    args.isActive = true;
    return Variables$Query$GetIngredientStock(args);
}

Variables$Query$GetIngredientStock Variables$Query$GetIngredientStock::dashboard() {
    return Variables$Query$GetIngredientStock({.paging = {.start = 0, .limit = 100}});
}

Variables$Query$GetWarningStock Variables$Query$GetWarningStock::screenPage(qint64 page, qint64 pageSize,
                                                                            const std::optional<QString>& warehouseId,
                                                                            const std::vector<QString>& statuses,
                                                                            const QString& search) {
    Args args;
    args.start = (std::max<qint64>(page, 1) - 1) * pageSize;
    args.limit = pageSize;
    args.warehouseId = warehouseId;
    if (!statuses.empty()) args.status = statuses;
    const QString name = search.trimmed();
    if (!name.isEmpty()) args.ingredientName = name;
    return Variables$Query$GetWarningStock(args);
}

Variables$Query$GetWarningStock Variables$Query$GetWarningStock::dashboard() {
    return Variables$Query$GetWarningStock({.start = 0, .limit = 5});
}

Query$GetTopIngredientsByTransactions Query$GetTopIngredientsByTransactions::fromJson(const ::pos::json::OJson& data) {
    json::requireObject(data, "data");
    Query$GetTopIngredientsByTransactions out;
    out.getTopIngredientsByTransactions = json::list(data, "getTopIngredientsByTransactions", [](const json::OJson& row) {
        return IngredientTransactionStatModel::fromJson(row);
    });
    return out;
}

}  // namespace pos::inventory
