#pragma once
// The ingredient stock report ("/ingredientStock"): one page of the report over a period, the
// warehouse and ingredient filters with their choices, the warehouse type (kept and shown; the
// report has no variable for it, so it narrows nothing), the unit shown per row, and the rebuild
// of one ingredient's report. A new holder for every opening of the page, closed with it.
//
// Page loads are numbered: an answer that arrives after a newer load started is dropped, so the
// rows always belong to the filters and page in the state. A failed load keeps the rows it had.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "data/models/inventory/master_data.h"
#include "data/models/inventory/stock_report_models.h"

#include <QCoroTask>
#include <QDate>
#include <QMap>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

class InvReportRepository;

enum class IngredientStockStatus { initial, loading, success, failure };

struct IngredientStockState {
    IngredientStockStatus status = IngredientStockStatus::initial;
    std::vector<IngredientStockModel> ingredientStocks{};
    qint64 total = 0;
    int currentPage = 1;
    int pageSize = 20;
    std::optional<WarehouseTypesEnum> selectedWarehouseType{};
    bool hasReachedMax = false;
    std::optional<QString> errorMessage{};
    std::optional<QString> selectedWarehouseId{};
    std::optional<QString> selectedIngredientId{};
    std::optional<std::vector<QString>> selectedDateRange{};  // two ISO-8601 texts
    QMap<QString, QString> selectedMeasureUnits{};            // ingredient id → unit code
    std::vector<WarehouseModel> warehouses{};
    std::vector<IngredientModel> ingredients{};

    // A field not given keeps its value; the inner optional of the five clearable fields asks
    // for none when it is empty.
    struct Patch {
        std::optional<IngredientStockStatus> status{};
        std::optional<std::vector<IngredientStockModel>> ingredientStocks{};
        std::optional<qint64> total{};
        std::optional<int> currentPage{};
        std::optional<int> pageSize{};
        std::optional<std::optional<WarehouseTypesEnum>> selectedWarehouseType{};
        std::optional<bool> hasReachedMax{};
        std::optional<std::optional<QString>> errorMessage{};
        std::optional<std::optional<QString>> selectedWarehouseId{};
        std::optional<std::optional<QString>> selectedIngredientId{};
        std::optional<std::optional<std::vector<QString>>> selectedDateRange{};
        std::optional<QMap<QString, QString>> selectedMeasureUnits{};
        std::optional<std::vector<WarehouseModel>> warehouses{};
        std::optional<std::vector<IngredientModel>> ingredients{};
    };
    IngredientStockState copyWith(const Patch& p) const;
    // A range counts as set when it holds exactly two texts.
    bool hasDateRange() const { return selectedDateRange && selectedDateRange->size() == 2; }
    bool operator==(const IngredientStockState&) const = default;
};

// The unit map of a page: each row with an id and units maps to its first unit.
QMap<QString, QString> defaultMeasureUnits(const std::vector<IngredientStockModel>& rows);

// Date ranges of the report.
namespace StockReportRange {
// The opening range: now (the app clock, local) and seven days before, as local ISO-8601 texts
// without a zone designator, [start, end].
std::vector<QString> lastSevenDays();
// A range picked as local days: from the start of `first` to the end of `last`
// (23:59:59.999), both local, written in UTC ("…Z").
std::vector<QString> pickedDays(QDate first, QDate last);
// The local days of a set range (for the picker's initial selection).
std::optional<std::pair<QDate, QDate>> localDays(const std::vector<QString>& range);
// "dd/MM/yyyy – dd/MM/yyyy" in local time; "" unless the range holds two readable texts.
QString displayText(const std::optional<std::vector<QString>>& range);
}  // namespace StockReportRange

class IngredientStockCubit final : public Cubit<IngredientStockState> {
    Q_OBJECT
public:
    explicit IngredientStockCubit(std::shared_ptr<InvReportRepository> repository);

    // The opening range, then the two filter lists and page 1 together.
    QCoro::Task<> loadInitialData();
    QCoro::Task<> loadWarehouses();
    QCoro::Task<> loadIngredients();
    // Page 1 with the current filters.
    QCoro::Task<> getIngredientStock();
    QCoro::Task<> loadPage(int page);
    QCoro::Task<> changePageSize(int pageSize);
    QCoro::Task<> refreshData();
    QCoro::Task<> filterByWarehouseType(std::optional<WarehouseTypesEnum> type);
    QCoro::Task<> filterByIngredient(std::optional<QString> ingredientId);
    QCoro::Task<> filterByWarehouse(std::optional<QString> warehouseId);
    QCoro::Task<> filterByDateRange(std::vector<QString> range);
    void updateMeasureUnit(const QString& ingredientId, const QString& unitCode);
    // True once the back end rebuilt the report (then page 1 is loaded again); false when it
    // refused or failed.
    QCoro::Task<bool> recreateStockReport(QString ingredientId);

private:
    QCoro::Task<> loadReport(int page);

    std::shared_ptr<InvReportRepository> repository_;
    LatestOnly loads_;
};

}  // namespace pos::inventory
