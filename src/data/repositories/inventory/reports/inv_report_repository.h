#pragma once
// The report repository: the reads of the ingredient stock and warning stock reports, their
// filter lists and the rebuild of one ingredient's report, each one inventory operation through
// the inventory client.
//
// The report reads raise: a failed call raises ReportError whose message is the operation's
// fixed prefix ("Failed to fetch ingredient stock: ", …) and the client's text; a reply that does
// not read raises as well. `reportErrorText` gives the text a state holder shows for it.
#include "data/models/inventory/graphql_call_shape.h"
#include "data/models/inventory/master_data.h"
#include "data/models/inventory/stock_report_models.h"

#include <QCoroTask>
#include <QString>
#include <exception>
#include <optional>
#include <vector>

namespace pos::inventory {

using ReportError = gql::CallError;

// "Exception: " and the error's message, the form the report screens show.
QString reportErrorText(const std::exception& error);
QString reportErrorText(std::exception_ptr error);

// One page of the ingredient stock report: "start" and "limit" always, the rest only when given.
struct IngredientStockQuery {
    qint64 limit = 20;
    qint64 start = 0;
    std::optional<QString> warehouseId{};
    std::optional<QString> ingredientId{};
    std::optional<std::vector<QString>> dateRange{};  // two ISO-8601 texts
    std::optional<bool> isActive{};
};

// One page of the warning stock report: the statuses' wire texts in the given order (none or an
// empty list: every status), the name trimmed (blank: no name).
struct WarningStockQuery {
    qint64 limit = 20;
    qint64 start = 0;
    std::optional<QString> warehouseId{};
    std::vector<WarningStockStatusEnum> status{};
    std::optional<QString> ingredientName{};
};

class InvReportRepository {
public:
    virtual ~InvReportRepository() = default;

    virtual QCoro::Task<IngredientStockListModel> getIngredientStock(IngredientStockQuery query) = 0;
    // The filter lists: id and name of each, in the order received.
    virtual QCoro::Task<std::vector<IngredientModel>> getIngredientsInStockReport() = 0;
    virtual QCoro::Task<std::vector<WarehouseModel>> getWarehousesInStockReport() = 0;
    // True when the back end rebuilt the ingredient's report; false when it answered no flag.
    virtual QCoro::Task<bool> updateRecreateStockReport(QString ingredientId) = 0;

    virtual QCoro::Task<WarningStockListModel> getWarningStock(WarningStockQuery query) = 0;
    virtual QCoro::Task<WarningStockSummaryModel> getSummaryWarningStock(std::optional<QString> warehouseId) = 0;
    // The stock figures of every warehouse, active or not, one row each in the order received.
    virtual QCoro::Task<std::vector<WarehouseStockValueModel>> getWarehouseStockValues() = 0;
    // The ingredients that moved in the most stock transactions of `dateRange` (two ISO-8601
    // texts), at most `limit`, in the back end's order. Never raises: a failure is logged and
    // gives no rows.
    virtual QCoro::Task<std::vector<IngredientTransactionStatModel>> getTopIngredientsByTransactions(
        std::vector<QString> dateRange, qint64 limit) = 0;
};

class InvReportRepositoryImpl final : public InvReportRepository {
public:
    explicit InvReportRepositoryImpl(gql::Client& client) : client_(client) {}

    QCoro::Task<IngredientStockListModel> getIngredientStock(IngredientStockQuery query) override;
    QCoro::Task<std::vector<IngredientModel>> getIngredientsInStockReport() override;
    QCoro::Task<std::vector<WarehouseModel>> getWarehousesInStockReport() override;
    QCoro::Task<bool> updateRecreateStockReport(QString ingredientId) override;
    QCoro::Task<WarningStockListModel> getWarningStock(WarningStockQuery query) override;
    QCoro::Task<WarningStockSummaryModel> getSummaryWarningStock(std::optional<QString> warehouseId) override;
    QCoro::Task<std::vector<WarehouseStockValueModel>> getWarehouseStockValues() override;
    QCoro::Task<std::vector<IngredientTransactionStatModel>> getTopIngredientsByTransactions(std::vector<QString> dateRange,
                                                                                             qint64 limit) override;

private:
    gql::Client& client_;
};

}  // namespace pos::inventory
