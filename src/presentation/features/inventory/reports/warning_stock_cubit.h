#pragma once
// The warning stock report ("/warningStock"): one page of ingredients with their status against
// the warning level, the counts per status for the chosen warehouse, the warehouse, status and
// name filters, and the unit shown per row. A new holder for every opening of the page, closed
// with it.
//
// Page loads and count loads are numbered: an answer that arrives after a newer load of its kind
// started is dropped, so rows and counts always belong to the filters in the state. A failed page
// load keeps the rows it had; counts that cannot be read are three zeros.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "data/models/inventory/master_data.h"
#include "data/models/inventory/stock_report_models.h"

#include <QCoroTask>
#include <QMap>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

class InvReportRepository;

enum class WarningStockStatus { initial, loading, success, failure };

struct WarningStockState {
    WarningStockStatus status = WarningStockStatus::initial;
    std::vector<WarningStockModel> warningStocks{};
    std::optional<WarningStockSummaryModel> summaryData{};  // none until the first counts
    qint64 total = 0;
    int currentPage = 1;
    int pageSize = 20;
    std::optional<QString> errorMessage{};
    std::optional<QString> selectedWarehouseId{};
    QMap<QString, QString> selectedMeasureUnits{};  // ingredient id → unit code
    std::vector<WarehouseModel> warehouses{};
    std::vector<WarningStockStatusEnum> selectedStatuses{};  // in the order chosen; empty: all
    std::optional<QString> ingredientNameFilter{};           // trimmed, never empty

    struct Patch {
        std::optional<WarningStockStatus> status{};
        std::optional<std::vector<WarningStockModel>> warningStocks{};
        std::optional<WarningStockSummaryModel> summaryData{};
        std::optional<qint64> total{};
        std::optional<int> currentPage{};
        std::optional<int> pageSize{};
        std::optional<std::optional<QString>> errorMessage{};
        std::optional<std::optional<QString>> selectedWarehouseId{};
        std::optional<QMap<QString, QString>> selectedMeasureUnits{};
        std::optional<std::vector<WarehouseModel>> warehouses{};
        std::optional<std::vector<WarningStockStatusEnum>> selectedStatuses{};
        std::optional<std::optional<QString>> ingredientNameFilter{};
    };
    WarningStockState copyWith(const Patch& p) const;
    bool operator==(const WarningStockState&) const = default;
};

class WarningStockCubit final : public Cubit<WarningStockState> {
    Q_OBJECT
public:
    explicit WarningStockCubit(std::shared_ptr<InvReportRepository> repository);

    // The warehouses, page 1 and the counts together.
    QCoro::Task<> loadInitialData();
    QCoro::Task<> loadWarehouses();
    QCoro::Task<> getWarningStock();
    QCoro::Task<> getSummaryData();
    QCoro::Task<> loadPage(int page);
    QCoro::Task<> changePageSize(int pageSize);
    QCoro::Task<> refreshData();
    QCoro::Task<> filterByWarehouse(std::optional<QString> warehouseId);
    QCoro::Task<> filterByIngredientName(std::optional<QString> name);
    QCoro::Task<> filterByStatuses(std::vector<WarningStockStatusEnum> statuses);
    void updateMeasureUnit(const QString& ingredientId, const QString& unitCode);

private:
    QCoro::Task<> loadList(int page);
    QCoro::Task<> listAndCounts();

    std::shared_ptr<InvReportRepository> repository_;
    LatestOnly listLoads_;
    LatestOnly countLoads_;
};

}  // namespace pos::inventory
