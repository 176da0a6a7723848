#include "data/repositories/inventory/lost_goods/lost_goods_repository.h"

#include "data/repositories/inventory/lost_goods/lost_report_operations.h"

namespace pos::inventory {

// The lost-goods reads take their rows straight from the reply into the lost-goods records (the
// `Options$Rows$…` of their operations): each row is read once, and holds exactly what the query
// selected.
using gql::CallShape;
using gql::CallText;

QCoro::Task<LostReportPageOutcome> LostGoodsRepositoryImpl::getLostReports(LostReportsQuery query) {
    Variables$Query$GetLostReports::Args args;
    args.paging.start = query.start;
    args.paging.limit = query.limit;
    args.paging.sort = query.sort;
    args.paging.filter = query.filter;
    args.warehouseId = query.warehouseId;
    const Options$Rows$Query$GetLostReports options{Variables$Query$GetLostReports(args)};
    const auto result = co_await query$GetLostReports(client_, options);
    const qint64 start = query.start;
    const CallText text{QStringLiteral("Failed to load lost reports: "), true};
    co_return gql::settle<LostReportListResult>(
        CallShape::page, result,
        [start](const Rows$Query$GetLostReports& data) {
            LostReportListResult out;
            out.lostReports = data.getLostReports.data;
            out.total = data.getLostReports.total;
            out.hasReachMax = out.lostReports.empty() || start + qint64(out.lostReports.size()) >= out.total;
            return out;
        },
        text);
}

QCoro::Task<gql::CallOutcome<bool>> LostGoodsRepositoryImpl::createLostReport(LostReportModel report) {
    const Input$CreateLostReportRequest input({.ingredientId = report.ingredientId.value_or(QString()),
                                               .warehouseId = report.warehouseId.value_or(QString()),
                                               .qtyLost = report.qtyLost.value_or(0),
                                               .status = report.status.value_or(QString::fromLatin1(kLostStatus)),
                                               .measureUnitCode = report.measureUnitCode.value_or(QString()),
                                               .ratio = report.ratio.value_or(1)});
    const Options$Mutation$CreateLostReport options{Variables$Mutation$CreateLostReport({.request = input})};
    const auto result = co_await mutate$CreateLostReport(client_, options);
    const CallText text{QStringLiteral("Create lost report failed: ")};
    co_return gql::settle<bool>(
        CallShape::answerFlag, result, [](const Mutation$CreateLostReport& r) { return r.createLostReport; }, text);
}

QCoro::Task<std::optional<TransactionModel>> LostGoodsRepositoryImpl::getLostReportById(QString id) {
    const Options$Rows$Query$GetTransactionByLostId options{Variables$Query$GetTransactionByLostId({.id = id})};
    const auto result = co_await query$GetTransactionByLostId(client_, options);
    const CallText text{QStringLiteral("Failed to load the lost report's transaction: ")};
    try {
        auto first = gql::settle<std::optional<TransactionModel>>(
            CallShape::readRethrown, result,
            [](const Rows$Query$GetTransactionByLostId& data) -> std::optional<TransactionModel> {
                if (data.getTransactionByLostId.empty()) return std::nullopt;
                return data.getTransactionByLostId.front();
            },
            text);
        if (!first.value) co_return std::nullopt;
        co_return std::move(*first.value);
    } catch (const std::exception&) {
        // Logged where it was raised; the sheet shows nothing either way.
        co_return std::nullopt;
    }
}

}  // namespace pos::inventory
