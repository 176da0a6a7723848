#pragma once
// The stock-request repository: each call is one inventory operation (or, for the lookups, one
// operation page after page) through the inventory client, its result turned into the
// stock-request records. A failure stays a failure (`failed()`, with its text), apart from an
// empty page or list; a flag is true only when the back end answered true. The detail read
// raises instead (gql::CallError), the report lookup answers a ReportResult.
#include "common/core/json_fwd.h"
#include "data/models/inventory/graphql_call_shape.h"
#include "data/models/inventory/request_inbound_models.h"
#include "data/models/inventory/request_line_stock.h"

#include <QCoroTask>
#include <QString>
#include <optional>
#include <vector>

namespace pos::inventory {

// One page of the request list: "start", "limit" and "sort" always, the filters when given.
struct RequestTransactionsQuery {
    qint64 limit = 10;
    QString sort = QStringLiteral("createdAt:desc");
    qint64 start = 0;
    std::optional<QString> filter{};    // a back-end filter expression (see requestCodeFilter)
    std::optional<QString> objectId{};  // the vendor or warehouse on either side
    std::optional<RequestTransactionStatusEnum> status{};
    std::optional<TransactionTypeEnum> type{};
};

// The filter of a code search as typed: trimmed, without "&", "=", "<" and ">" (which no request
// code holds and which would add clauses to the back end's filter); none when nothing is left.
std::optional<QString> requestCodeFilter(const QString& typed);

class RequestInboundRepository {
public:
    virtual ~RequestInboundRepository() = default;

    virtual QCoro::Task<gql::CallOutcome<RequestTransactionListResult>> getRequestTransactions(
        RequestTransactionsQuery query) = 0;
    // Raises gql::CallError with the back end's failure, or "No data available".
    virtual QCoro::Task<RequestTransactionDetailModel> getRequestTransactionDetail(QString id) = 0;
    // The maps hold the keys and value kinds of the inputs CreateTransactionRequest,
    // UpdateRequestTransactionRequest and ConfirmQuantityRequestTransactionRequest.
    virtual QCoro::Task<gql::CallOutcome<bool>> createRequestTransaction(json::OJson request) = 0;
    virtual QCoro::Task<gql::CallOutcome<bool>> updateRequestTransaction(json::OJson request) = 0;
    virtual QCoro::Task<gql::CallOutcome<bool>> updateRequestTransactionStatus(QString id,
                                                                               RequestTransactionStatusEnum status) = 0;
    virtual QCoro::Task<gql::CallOutcome<bool>> confirmQuantityRequestTransaction(json::OJson request) = 0;
    virtual QCoro::Task<gql::CallOutcome<bool>> deleteRequestTransaction(QString id) = 0;
    // The report file's address, or ReportResult::noFile(), or the raised error's text.
    virtual QCoro::Task<ReportResult> getReportPath(QString requestTransactionId, QString type) = 0;

    // The lookups of the forms, read whole: the ingredient catalogue page after page up to its
    // total, a warehouse's stock rows page after page up to a short page.
    virtual QCoro::Task<gql::CallOutcome<std::vector<IngredientModel>>> getAllIngredients() = 0;
    virtual QCoro::Task<gql::CallOutcome<std::vector<WarehouseModel>>> getAllWarehouses() = 0;
    virtual QCoro::Task<gql::CallOutcome<std::vector<VendorModel>>> getAllVendors() = 0;
    virtual QCoro::Task<gql::CallOutcome<std::vector<IngredientQuantityItemModel>>> getIngredientQuantityByWarehouseId(
        QString warehouseId) = 0;
};

// Rows asked for per page by the lookups.
inline constexpr qint64 kRequestLookupPage = 100;

class RequestInboundRepositoryImpl final : public RequestInboundRepository {
public:
    explicit RequestInboundRepositoryImpl(gql::Client& client) : client_(client) {}

    QCoro::Task<gql::CallOutcome<RequestTransactionListResult>> getRequestTransactions(RequestTransactionsQuery query) override;
    QCoro::Task<RequestTransactionDetailModel> getRequestTransactionDetail(QString id) override;
    QCoro::Task<gql::CallOutcome<bool>> createRequestTransaction(json::OJson request) override;
    QCoro::Task<gql::CallOutcome<bool>> updateRequestTransaction(json::OJson request) override;
    QCoro::Task<gql::CallOutcome<bool>> updateRequestTransactionStatus(QString id, RequestTransactionStatusEnum status) override;
    QCoro::Task<gql::CallOutcome<bool>> confirmQuantityRequestTransaction(json::OJson request) override;
    QCoro::Task<gql::CallOutcome<bool>> deleteRequestTransaction(QString id) override;
    QCoro::Task<ReportResult> getReportPath(QString requestTransactionId, QString type) override;
    QCoro::Task<gql::CallOutcome<std::vector<IngredientModel>>> getAllIngredients() override;
    QCoro::Task<gql::CallOutcome<std::vector<WarehouseModel>>> getAllWarehouses() override;
    QCoro::Task<gql::CallOutcome<std::vector<VendorModel>>> getAllVendors() override;
    QCoro::Task<gql::CallOutcome<std::vector<IngredientQuantityItemModel>>> getIngredientQuantityByWarehouseId(
        QString warehouseId) override;

private:
    gql::Client& client_;
};

}  // namespace pos::inventory
