#include "data/repositories/inventory/lost_goods/lost_report_operations.h"

#include <algorithm>

namespace pos::inventory {

Variables$Query$GetLostReports Variables$Query$GetLostReports::listPage(qint64 page, const std::optional<QString>& search,
                                                                        const std::optional<QString>& warehouseId) {
    Args args;
    args.paging.start = (std::max<qint64>(page, 1) - 1) * 10;
    args.paging.limit = 10;
    args.paging.sort = QStringLiteral("createdAt:desc");
    if (search && !search->isEmpty()) args.paging.filter = search;
    args.warehouseId = warehouseId;
    return Variables$Query$GetLostReports(args);
}

}  // namespace pos::inventory
