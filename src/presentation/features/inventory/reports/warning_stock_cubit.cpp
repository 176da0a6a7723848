#include "presentation/features/inventory/reports/warning_stock_cubit.h"

#include "common/core/async.h"
#include "data/repositories/inventory/reports/inv_report_repository.h"

namespace pos::inventory {

WarningStockState WarningStockState::copyWith(const Patch& p) const {
    WarningStockState next = *this;
    if (p.status) next.status = *p.status;
    if (p.warningStocks) next.warningStocks = *p.warningStocks;
    if (p.summaryData) next.summaryData = p.summaryData;
    if (p.total) next.total = *p.total;
    if (p.currentPage) next.currentPage = *p.currentPage;
    if (p.pageSize) next.pageSize = *p.pageSize;
    if (p.errorMessage) next.errorMessage = *p.errorMessage;
    if (p.selectedWarehouseId) next.selectedWarehouseId = *p.selectedWarehouseId;
    if (p.selectedMeasureUnits) next.selectedMeasureUnits = *p.selectedMeasureUnits;
    if (p.warehouses) next.warehouses = *p.warehouses;
    if (p.selectedStatuses) next.selectedStatuses = *p.selectedStatuses;
    if (p.ingredientNameFilter) next.ingredientNameFilter = *p.ingredientNameFilter;
    return next;
}

namespace {
QMap<QString, QString> warningDefaultUnits(const std::vector<WarningStockModel>& rows) {
    QMap<QString, QString> units;
    for (const auto& row : rows)
        if (row.measureUnits.is_object() && !row.measureUnits.empty())
            units.insert(row.ingredientId, QString::fromStdString(row.measureUnits.begin().key()));
    return units;
}
}  // namespace

WarningStockCubit::WarningStockCubit(std::shared_ptr<InvReportRepository> repository)
    : Cubit(WarningStockState{}, QStringLiteral("WarningStockCubit")), repository_(std::move(repository)) {}

QCoro::Task<> WarningStockCubit::loadInitialData() {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    QCoro::Task<> warehouses = loadWarehouses();
    QCoro::Task<> list = loadList(1);
    QCoro::Task<> counts = getSummaryData();
    co_await std::move(warehouses);
    co_await std::move(list);
    co_await std::move(counts);
}

QCoro::Task<> WarningStockCubit::loadWarehouses() {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    auto [list, failure] = co_await attempt(repository_->getWarehousesInStockReport());
    if (isClosed()) co_return;
    emitState(state().copyWith({.warehouses = failure ? std::vector<WarehouseModel>{} : std::move(*list)}));
}

QCoro::Task<> WarningStockCubit::loadList(int page) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    const quint64 load = listLoads_.take();
    emitState(state().copyWith({.status = WarningStockStatus::loading, .currentPage = page}));
    WarningStockQuery query;
    query.limit = state().pageSize;
    query.start = qint64(page - 1) * state().pageSize;
    query.warehouseId = state().selectedWarehouseId;
    query.status = state().selectedStatuses;
    query.ingredientName = state().ingredientNameFilter;
    auto [result, failure] = co_await attempt(repository_->getWarningStock(query));
    if (isClosed() || !listLoads_.isLatest(load)) co_return;
    if (failure) {
        emitState(
            state().copyWith({.status = WarningStockStatus::failure, .errorMessage = std::optional(reportErrorText(failure))}));
        co_return;
    }
    auto units = warningDefaultUnits(result->data);
    emitState(state().copyWith({.status = WarningStockStatus::success,
                                .warningStocks = std::move(result->data),
                                .total = result->total,
                                .currentPage = page,
                                .errorMessage = std::optional<QString>{}}));
    emitState(state().copyWith({.selectedMeasureUnits = std::move(units)}));
}

QCoro::Task<> WarningStockCubit::getWarningStock() { return loadList(1); }

QCoro::Task<> WarningStockCubit::getSummaryData() {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    const quint64 load = countLoads_.take();
    auto [counts, failure] = co_await attempt(repository_->getSummaryWarningStock(state().selectedWarehouseId));
    if (isClosed() || !countLoads_.isLatest(load)) co_return;
    emitState(state().copyWith({.summaryData = failure ? WarningStockSummaryModel::zero() : *counts}));
}

QCoro::Task<> WarningStockCubit::listAndCounts() {
    QCoro::Task<> list = loadList(1);
    QCoro::Task<> counts = getSummaryData();
    co_await std::move(list);
    co_await std::move(counts);
}

QCoro::Task<> WarningStockCubit::loadPage(int page) {
    const auto keep = weak_from_this().lock();
    if (page < 1) co_return;
    co_await loadList(page);
}

QCoro::Task<> WarningStockCubit::changePageSize(int pageSize) {
    const auto keep = weak_from_this().lock();
    if (isClosed() || pageSize < 1) co_return;
    emitState(state().copyWith({.currentPage = 1, .pageSize = pageSize}));
    co_await listAndCounts();
}

QCoro::Task<> WarningStockCubit::refreshData() {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    co_await listAndCounts();
}

QCoro::Task<> WarningStockCubit::filterByWarehouse(std::optional<QString> warehouseId) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    emitState(state().copyWith({.currentPage = 1, .selectedWarehouseId = warehouseId}));
    co_await listAndCounts();
}

QCoro::Task<> WarningStockCubit::filterByIngredientName(std::optional<QString> name) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    std::optional<QString> trimmed;
    if (name && !name->trimmed().isEmpty()) trimmed = name->trimmed();
    emitState(state().copyWith({.currentPage = 1, .ingredientNameFilter = trimmed}));
    co_await loadList(1);
}

QCoro::Task<> WarningStockCubit::filterByStatuses(std::vector<WarningStockStatusEnum> statuses) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    emitState(state().copyWith({.currentPage = 1, .selectedStatuses = std::move(statuses)}));
    co_await loadList(1);
}

void WarningStockCubit::updateMeasureUnit(const QString& ingredientId, const QString& unitCode) {
    if (isClosed()) return;
    auto units = state().selectedMeasureUnits;
    units.insert(ingredientId, unitCode);
    emitState(state().copyWith({.selectedMeasureUnits = std::move(units)}));
}

}  // namespace pos::inventory
