#include "data/models/inventory/lost_report_operations.h"

#include "data/models/inventory/graphql_engine.h"

#include <algorithm>

namespace pos::inventory {

POS_GQL_RESULT_RECORD_BODY(Query$GetLostReports$getLostReports$data$warehouse)
POS_GQL_RESULT_RECORD_BODY(Query$GetLostReports$getLostReports$data$ingredient)
POS_GQL_RESULT_RECORD_BODY(Query$GetLostReports$getLostReports$data$unit)
POS_GQL_RESULT_RECORD_BODY(Query$GetLostReports$getLostReports$data)
POS_GQL_RESULT_RECORD_BODY(Query$GetLostReports$getLostReports)
POS_GQL_RESULT_RECORD_BODY(Query$GetLostReports)
POS_GQL_RESULT_RECORD_BODY(Mutation$CreateLostReport)
POS_GQL_RESULT_RECORD_BODY(Query$GetTransactionByLostId$getTransactionByLostId$ingredients)
POS_GQL_RESULT_RECORD_BODY(Query$GetTransactionByLostId$getTransactionByLostId)
POS_GQL_RESULT_RECORD_BODY(Query$GetTransactionByLostId)

Variables$Query$GetLostReports::Variables$Query$GetLostReports(const Args& args) {
    put("start", args.start);
    put("limit", args.limit);
    put("sort", args.sort);
    put("filter", args.filter);
    put("dateRange", args.dateRange);
    put("warehouseId", args.warehouseId);
}

Variables$Query$GetLostReports Variables$Query$GetLostReports::listPage(qint64 page, const std::optional<QString>& search,
                                                                        const std::optional<QString>& warehouseId) {
    Args args;
    args.start = (std::max<qint64>(page, 1) - 1) * 10;
    args.limit = 10;
    args.sort = QStringLiteral("createdAt:desc");
    if (search && !search->isEmpty()) args.filter = search;
    args.warehouseId = warehouseId;
    return Variables$Query$GetLostReports(args);
}

std::optional<std::vector<QString>> Variables$Query$GetLostReports::dateRange() const {
    const json::OJson stored = value("dateRange");
    if (!stored.is_array()) return std::nullopt;
    std::vector<QString> out;
    for (const auto& e : stored)
        if (e.is_string()) out.push_back(QString::fromStdString(e.get<std::string>()));
    return out;
}

Input$CreateLostReportRequest::Input$CreateLostReportRequest(const Args& args) {
    put("ingredientId", args.ingredientId);
    put("warehouseId", args.warehouseId);
    put("qtyLost", args.qtyLost);
    put("status", args.status);
    put("measureUnitCode", args.measureUnitCode);
    put("ratio", args.ratio);
}

namespace {
const QString kLostReportDocuments = QStringLiteral(":/inventory/graphql/queries/get_lost_reports.graphql");
}  // namespace

POS_GQL_OPERATION_BODY(Query$GetLostReports, kLostReportDocuments, "GetLostReports", query$GetLostReports)
POS_GQL_OPERATION_BODY(Mutation$CreateLostReport, kLostReportDocuments, "CreateLostReport", mutate$CreateLostReport)
POS_GQL_OPERATION_BODY(Query$GetTransactionByLostId, kLostReportDocuments, "GetTransactionByLostId", query$GetTransactionByLostId)

}  // namespace pos::inventory
