#include "presentation/features/inventory/reports/ingredient_stock_cubit.h"

#include "common/core/async.h"
#include "common/core/clock.h"
#include "common/core/date_time.h"
#include "data/repositories/inventory/reports/inv_report_repository.h"

#include <QTime>

namespace pos::inventory {

IngredientStockState IngredientStockState::copyWith(const Patch& p) const {
    IngredientStockState next = *this;
    if (p.status) next.status = *p.status;
    if (p.ingredientStocks) next.ingredientStocks = *p.ingredientStocks;
    if (p.total) next.total = *p.total;
    if (p.currentPage) next.currentPage = *p.currentPage;
    if (p.pageSize) next.pageSize = *p.pageSize;
    if (p.selectedWarehouseType) next.selectedWarehouseType = *p.selectedWarehouseType;
    if (p.hasReachedMax) next.hasReachedMax = *p.hasReachedMax;
    if (p.errorMessage) next.errorMessage = *p.errorMessage;
    if (p.selectedWarehouseId) next.selectedWarehouseId = *p.selectedWarehouseId;
    if (p.selectedIngredientId) next.selectedIngredientId = *p.selectedIngredientId;
    if (p.selectedDateRange) next.selectedDateRange = *p.selectedDateRange;
    if (p.selectedMeasureUnits) next.selectedMeasureUnits = *p.selectedMeasureUnits;
    if (p.warehouses) next.warehouses = *p.warehouses;
    if (p.ingredients) next.ingredients = *p.ingredients;
    return next;
}

QMap<QString, QString> defaultMeasureUnits(const std::vector<IngredientStockModel>& rows) {
    QMap<QString, QString> units;
    for (const auto& row : rows) {
        if (!row.ingredientId || !row.measureUnits || !row.measureUnits->is_object() || row.measureUnits->empty()) continue;
        units.insert(*row.ingredientId, QString::fromStdString(row.measureUnits->begin().key()));
    }
    return units;
}

namespace StockReportRange {

std::vector<QString> lastSevenDays() {
    const DateTime end = appClock().now().toLocal();
    const DateTime start = end.addSecs(-604800);
    return {start.toIso(), end.toIso()};
}

std::vector<QString> pickedDays(QDate first, QDate last) {
    const DateTime start = DateTime::local(first.year(), first.month(), first.day());
    const DateTime end = DateTime::local(last.year(), last.month(), last.day(), 23, 59, 59, 999);
    return {start.toUtc().toIso(), end.toUtc().toIso()};
}

std::optional<std::pair<QDate, QDate>> localDays(const std::vector<QString>& range) {
    if (range.size() != 2) return std::nullopt;
    const auto start = DateTime::parse(range[0]);
    const auto end = DateTime::parse(range[1]);
    if (!start || !end) return std::nullopt;
    return std::pair{start->toLocal().toQDateTime().date(), end->toLocal().toQDateTime().date()};
}

QString displayText(const std::optional<std::vector<QString>>& range) {
    if (!range) return {};
    const auto days = localDays(*range);
    if (!days) return {};
    const auto day = [](QDate d) {
        return QStringLiteral("%1/%2/%3").arg(d.day(), 2, 10, QLatin1Char('0')).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.year());
    };
    return day(days->first) + QStringLiteral(" \u2013 ") + day(days->second);
}

}  // namespace StockReportRange

IngredientStockCubit::IngredientStockCubit(std::shared_ptr<InvReportRepository> repository)
    : Cubit(IngredientStockState{}, QStringLiteral("IngredientStockCubit")), repository_(std::move(repository)) {}

QCoro::Task<> IngredientStockCubit::loadInitialData() {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    emitState(state().copyWith({.selectedDateRange = std::optional(StockReportRange::lastSevenDays())}));
    QCoro::Task<> warehouses = loadWarehouses();
    QCoro::Task<> ingredients = loadIngredients();
    QCoro::Task<> report = getIngredientStock();
    co_await std::move(warehouses);
    co_await std::move(ingredients);
    co_await std::move(report);
}

QCoro::Task<> IngredientStockCubit::loadWarehouses() {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    auto [list, failure] = co_await attempt(repository_->getWarehousesInStockReport());
    if (isClosed()) co_return;
    emitState(state().copyWith({.warehouses = failure ? std::vector<WarehouseModel>{} : std::move(*list)}));
}

QCoro::Task<> IngredientStockCubit::loadIngredients() {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    auto [list, failure] = co_await attempt(repository_->getIngredientsInStockReport());
    if (isClosed()) co_return;
    emitState(state().copyWith({.ingredients = failure ? std::vector<IngredientModel>{} : std::move(*list)}));
}

QCoro::Task<> IngredientStockCubit::loadReport(int page) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    const quint64 load = loads_.take();
    emitState(state().copyWith({.status = IngredientStockStatus::loading, .currentPage = page}));
    IngredientStockQuery query;
    query.limit = state().pageSize;
    query.start = qint64(page - 1) * state().pageSize;
    query.warehouseId = state().selectedWarehouseId;
    query.ingredientId = state().selectedIngredientId;
    query.dateRange = state().selectedDateRange;
    query.isActive = true;
    auto [result, failure] = co_await attempt(repository_->getIngredientStock(query));
    // A newer load started meanwhile: its answer decides.
    if (isClosed() || !loads_.isLatest(load)) co_return;
    if (failure) {
        emitState(state().copyWith({.status = IngredientStockStatus::failure,
                                    .errorMessage = std::optional(reportErrorText(failure))}));
        co_return;
    }
    const bool firstPageHoldsAll = page == 1 && qint64(result->data.size()) >= result->total;
    auto units = defaultMeasureUnits(result->data);
    emitState(state().copyWith({.status = IngredientStockStatus::success,
                                .ingredientStocks = std::move(result->data),
                                .total = result->total,
                                .currentPage = page,
                                .hasReachedMax = firstPageHoldsAll,
                                .errorMessage = std::optional<QString>{}}));
    emitState(state().copyWith({.selectedMeasureUnits = std::move(units)}));
}

QCoro::Task<> IngredientStockCubit::getIngredientStock() { return loadReport(1); }

QCoro::Task<> IngredientStockCubit::loadPage(int page) {
    const auto keep = weak_from_this().lock();
    if (page < 1) co_return;
    co_await loadReport(page);
}

QCoro::Task<> IngredientStockCubit::changePageSize(int pageSize) {
    const auto keep = weak_from_this().lock();
    if (isClosed() || pageSize < 1) co_return;
    emitState(state().copyWith({.currentPage = 1, .pageSize = pageSize, .hasReachedMax = false}));
    co_await loadReport(1);
}

QCoro::Task<> IngredientStockCubit::refreshData() { return loadReport(1); }

QCoro::Task<> IngredientStockCubit::filterByWarehouseType(std::optional<WarehouseTypesEnum> type) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    emitState(state().copyWith({.currentPage = 1, .selectedWarehouseType = type, .hasReachedMax = false}));
    co_await loadReport(1);
}

QCoro::Task<> IngredientStockCubit::filterByIngredient(std::optional<QString> ingredientId) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    emitState(state().copyWith({.currentPage = 1, .hasReachedMax = false, .selectedIngredientId = ingredientId}));
    co_await loadReport(1);
}

QCoro::Task<> IngredientStockCubit::filterByWarehouse(std::optional<QString> warehouseId) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    emitState(state().copyWith({.currentPage = 1, .hasReachedMax = false, .selectedWarehouseId = warehouseId}));
    co_await loadReport(1);
}

QCoro::Task<> IngredientStockCubit::filterByDateRange(std::vector<QString> range) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    emitState(state().copyWith({.currentPage = 1, .hasReachedMax = false, .selectedDateRange = std::optional(range)}));
    co_await loadReport(1);
}

void IngredientStockCubit::updateMeasureUnit(const QString& ingredientId, const QString& unitCode) {
    if (isClosed()) return;
    auto units = state().selectedMeasureUnits;
    units.insert(ingredientId, unitCode);
    emitState(state().copyWith({.selectedMeasureUnits = std::move(units)}));
}

QCoro::Task<bool> IngredientStockCubit::recreateStockReport(QString ingredientId) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return false;
    auto [rebuilt, failure] = co_await attempt(repository_->updateRecreateStockReport(ingredientId));
    if (failure || !rebuilt || !*rebuilt) co_return false;
    if (isClosed()) co_return true;
    co_await loadReport(1);
    co_return true;
}

}  // namespace pos::inventory
