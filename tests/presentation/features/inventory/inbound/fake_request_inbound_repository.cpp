#include "fake_request_inbound_repository.h"

#include "common/core/json_library.h"

#include <QCoroSignal>
#include <stdexcept>

namespace pos::test {

std::vector<inventory::RequestTransactionModel> requestRows(int first, int n, inventory::RequestTransactionStatusEnum status) {
    std::vector<inventory::RequestTransactionModel> rows;
    for (int i = first; i < first + n; ++i) {
        inventory::RequestTransactionModel r;
        r.id = QStringLiteral("rt-%1").arg(i);
        r.code = QStringLiteral("RQ-%1").arg(i, 4, 10, QLatin1Char('0'));
        r.transactionType = inventory::TransactionTypeEnum::importFromVendorsToWarehouses;
        r.status = status;
        r.totalAmount = 1000.0 * i;
        r.sourceName = QStringLiteral("Vendor %1").arg(i);
        r.destinationName = QStringLiteral("Warehouse %1").arg(i);
        r.deletedSource = false;
        r.deletedDestination = false;
        r.execDate = DateTime::local(2024, 3, 1, 9, 30);
        rows.push_back(r);
    }
    return rows;
}

gql::CallOutcome<inventory::RequestTransactionListResult> FakeRequestInboundRepository::page(std::vector<inventory::RequestTransactionModel> rows,
                                                                                   bool hasReachMax) {
    gql::CallOutcome<inventory::RequestTransactionListResult> out;
    inventory::RequestTransactionListResult result;
    result.total = qint64(rows.size());
    result.transactions = std::move(rows);
    result.hasReachMax = hasReachMax;
    out.value = result;
    return out;
}

gql::CallOutcome<inventory::RequestTransactionListResult> FakeRequestInboundRepository::failedPage(QString why) {
    gql::CallOutcome<inventory::RequestTransactionListResult> out;
    out.failure = std::move(why);
    return out;
}

QCoro::Task<gql::CallOutcome<inventory::RequestTransactionListResult>> FakeRequestInboundRepository::getRequestTransactions(
    inventory::RequestTransactionsQuery query) {
    queries.push_back(query);
    gql::CallOutcome<inventory::RequestTransactionListResult> answer = page({}, true);
    if (!pages.empty()) {
        answer = pages.front();
        pages.pop_front();
    }
    if (holdLoads) {
        ++heldLoads;
        co_await qCoro(&gate, &LoadGate::released);
        --heldLoads;
    }
    co_return answer;
}

QCoro::Task<inventory::RequestTransactionDetailModel> FakeRequestInboundRepository::getRequestTransactionDetail(QString) {
    throw std::logic_error("not used by the list");
    co_return inventory::RequestTransactionDetailModel{};
}

QCoro::Task<gql::CallOutcome<bool>> FakeRequestInboundRepository::createRequestTransaction(json::OJson) { co_return {false, QStringLiteral("not used")}; }
QCoro::Task<gql::CallOutcome<bool>> FakeRequestInboundRepository::updateRequestTransaction(json::OJson) { co_return {false, QStringLiteral("not used")}; }
QCoro::Task<gql::CallOutcome<bool>> FakeRequestInboundRepository::updateRequestTransactionStatus(QString, inventory::RequestTransactionStatusEnum) {
    co_return {false, QStringLiteral("not used")};
}
QCoro::Task<gql::CallOutcome<bool>> FakeRequestInboundRepository::confirmQuantityRequestTransaction(json::OJson) {
    co_return {false, QStringLiteral("not used")};
}

QCoro::Task<gql::CallOutcome<bool>> FakeRequestInboundRepository::deleteRequestTransaction(QString id) {
    deleted.push_back(id);
    gql::CallOutcome<bool> answer{true, std::nullopt};
    if (!deletes.empty()) {
        answer = deletes.front();
        deletes.pop_front();
    }
    co_return answer;
}

QCoro::Task<inventory::ReportResult> FakeRequestInboundRepository::getReportPath(QString requestTransactionId, QString type) {
    reportLookups.emplace_back(requestTransactionId, type);
    if (reportRaises) throw std::runtime_error("report lookup broke");
    inventory::ReportResult answer = inventory::ReportResult::noFile();
    if (!reports.empty()) {
        answer = reports.front();
        reports.pop_front();
    }
    co_return answer;
}

QCoro::Task<gql::CallOutcome<std::vector<inventory::IngredientModel>>> FakeRequestInboundRepository::getAllIngredients() {
    co_return gql::CallOutcome<std::vector<inventory::IngredientModel>>{std::vector<inventory::IngredientModel>{}, std::nullopt};
}
QCoro::Task<gql::CallOutcome<std::vector<inventory::WarehouseModel>>> FakeRequestInboundRepository::getAllWarehouses() {
    co_return gql::CallOutcome<std::vector<inventory::WarehouseModel>>{std::vector<inventory::WarehouseModel>{}, std::nullopt};
}
QCoro::Task<gql::CallOutcome<std::vector<inventory::VendorModel>>> FakeRequestInboundRepository::getAllVendors() {
    co_return gql::CallOutcome<std::vector<inventory::VendorModel>>{std::vector<inventory::VendorModel>{}, std::nullopt};
}
QCoro::Task<gql::CallOutcome<std::vector<inventory::IngredientQuantityItemModel>>>
FakeRequestInboundRepository::getIngredientQuantityByWarehouseId(QString) {
    co_return gql::CallOutcome<std::vector<inventory::IngredientQuantityItemModel>>{
        std::vector<inventory::IngredientQuantityItemModel>{}, std::nullopt};
}

}  // namespace pos::test
