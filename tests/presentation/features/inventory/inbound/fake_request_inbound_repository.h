#pragma once
// A stock request repository for the list holder's tests: records every call, answers from a
// script, and may hold list loads until the test lets them go (a load replaced while it runs).
#include "data/repositories/inventory/inbound/request_inbound_repository.h"

#include <QObject>
#include <deque>
#include <memory>

namespace pos::test {


// n rows "RQ-<first>" … with the given status.
std::vector<inventory::RequestTransactionModel> requestRows(int first, int n,
                                                 inventory::RequestTransactionStatusEnum status = inventory::RequestTransactionStatusEnum::requested);

class LoadGate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void released();
};

class FakeRequestInboundRepository final : public inventory::RequestInboundRepository {
public:
    // What list loads answer, in call order; when none is left, an empty last page.
    std::deque<gql::CallOutcome<inventory::RequestTransactionListResult>> pages;
    std::vector<inventory::RequestTransactionsQuery> queries;
    // While set, each list load waits for `gate`'s release before it answers.
    bool holdLoads = false;
    LoadGate gate;
    int heldLoads = 0;

    std::deque<gql::CallOutcome<bool>> deletes;
    std::vector<QString> deleted;
    std::deque<inventory::ReportResult> reports;
    bool reportRaises = false;
    std::vector<std::pair<QString, QString>> reportLookups;

    static gql::CallOutcome<inventory::RequestTransactionListResult> page(std::vector<inventory::RequestTransactionModel> rows, bool hasReachMax);
    static gql::CallOutcome<inventory::RequestTransactionListResult> failedPage(QString why);

    QCoro::Task<gql::CallOutcome<inventory::RequestTransactionListResult>> getRequestTransactions(inventory::RequestTransactionsQuery query) override;
    QCoro::Task<inventory::RequestTransactionDetailModel> getRequestTransactionDetail(QString id) override;
    QCoro::Task<gql::CallOutcome<bool>> createRequestTransaction(json::OJson request) override;
    QCoro::Task<gql::CallOutcome<bool>> updateRequestTransaction(json::OJson request) override;
    QCoro::Task<gql::CallOutcome<bool>> updateRequestTransactionStatus(QString id, inventory::RequestTransactionStatusEnum status) override;
    QCoro::Task<gql::CallOutcome<bool>> confirmQuantityRequestTransaction(json::OJson request) override;
    QCoro::Task<gql::CallOutcome<bool>> deleteRequestTransaction(QString id) override;
    QCoro::Task<inventory::ReportResult> getReportPath(QString requestTransactionId, QString type) override;
    // The lookups of the detail and edit holders: empty lists.
    QCoro::Task<gql::CallOutcome<std::vector<inventory::IngredientModel>>> getAllIngredients() override;
    QCoro::Task<gql::CallOutcome<std::vector<inventory::WarehouseModel>>> getAllWarehouses() override;
    QCoro::Task<gql::CallOutcome<std::vector<inventory::VendorModel>>> getAllVendors() override;
    QCoro::Task<gql::CallOutcome<std::vector<inventory::IngredientQuantityItemModel>>> getIngredientQuantityByWarehouseId(
        QString warehouseId) override;
};

}  // namespace pos::test
