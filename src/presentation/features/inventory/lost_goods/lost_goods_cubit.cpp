#include "presentation/features/inventory/lost_goods/lost_goods_cubit.h"

#include "common/core/async.h"
#include "common/core/json_library.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "data/repositories/inventory/lost_goods/lost_goods_repository.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "presentation/features/inventory/common/holder_failure.h"

#include <cmath>

namespace pos::inventory {

LostGoodsState LostGoodsState::copyWith(const Patch& p) const {
    LostGoodsState next = *this;
    if (p.lostReportsList) next.lostReportsList = *p.lostReportsList;
    if (p.total) next.total = *p.total;
    if (p.pageIndex) next.pageIndex = *p.pageIndex;
    if (p.filterString) next.filterString = *p.filterString;
    if (p.warehouseIdFilter) next.warehouseIdFilter = *p.warehouseIdFilter;
    if (p.warehouses) next.warehouses = *p.warehouses;
    if (p.ingredientQuantities) next.ingredientQuantities = *p.ingredientQuantities;
    if (p.selectedIngredientQuantities) next.selectedIngredientQuantities = *p.selectedIngredientQuantities;
    if (p.hasReachMax) next.hasReachMax = *p.hasReachMax;
    if (p.status) next.status = *p.status;
    if (p.errorMessage) next.errorMessage = *p.errorMessage;
    return next;
}

double lostRowRatio(const IngredientItemModifierDataProps& row) {
    return IngredientItemModifierExt::ratioOf(row, row.measureUnitCode).value_or(1);
}

LostGoodsCubit::LostGoodsCubit(std::shared_ptr<AuditDetailRepository> auditDetail,
                               std::shared_ptr<InventoryRepository> inventory,
                               std::shared_ptr<LostGoodsRepository> lostGoods)
    : Cubit(LostGoodsState{}, QStringLiteral("LostGoodsCubit")),
      auditDetail_(std::move(auditDetail)),
      inventory_(std::move(inventory)),
      lostGoods_(std::move(lostGoods)) {}

QCoro::Task<> LostGoodsCubit::fetchLostReports(LostReportsFetch fetch) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    const quint64 load = loads_.take();
    const int page = fetch.page ? *fetch.page : state().pageIndex + 1;
    const auto filter = fetch.filterStringFn ? fetch.filterStringFn() : state().filterString;
    const auto warehouseId = fetch.warehouseIdFn ? fetch.warehouseIdFn() : state().warehouseIdFilter;
    const auto answer = fetch.callback;

    LostReportsQuery query;
    query.filter = filter;
    query.limit = state().pageSize;
    query.start = qint64(page - 1) * state().pageSize;
    query.warehouseId = warehouseId;
    auto [result, failure] = co_await attempt(lostGoods_->getLostReports(query));
    if (isClosed() || !loads_.isLatest(load)) co_return;
    std::optional<QString> why;
    if (failure)
        why = holderFailureText(failure);
    else if (result->failed() || !result->value)
        why = result->failure.value_or(QStringLiteral("No data available"));
    if (why) {
        logger(lcApp()).e(QStringLiteral("Failed to load lost reports: ") + *why);
        // The rows on show and the filters they belong to stay.
        emitState(state().copyWith({.status = LostGoodsStatus::failure, .errorMessage = why}));
        if (answer) answer(why);
        co_return;
    }
    LostReportListResult& got = *result->value;
    std::vector<LostReportModel> rows;
    if (page == 1) {
        rows = std::move(got.lostReports);
    } else {
        rows = state().lostReportsList;
        rows.insert(rows.end(), std::make_move_iterator(got.lostReports.begin()), std::make_move_iterator(got.lostReports.end()));
    }
    emitState(state().copyWith({.lostReportsList = std::move(rows),
                                .total = got.total,
                                .pageIndex = page,
                                .filterString = filter,
                                .warehouseIdFilter = warehouseId,
                                .hasReachMax = got.hasReachMax,
                                .status = LostGoodsStatus::success,
                                .errorMessage = std::optional<QString>{}}));
    if (answer) answer(std::nullopt);
}

QCoro::Task<LostBooking> LostGoodsCubit::onCreateLostReport(QString ingredientId, QString measureUnitCode, QString warehouseId,
                                                     double qtyLost, double ratio, QString status) {
    const auto repository = lostGoods_;
    LostReportModel report;
    report.ingredientId = ingredientId;
    report.warehouseId = warehouseId;
    report.qtyLost = qtyLost;
    report.measureUnitCode = measureUnitCode;
    report.ratio = ratio;
    report.status = status;
    const auto keep = weak_from_this().lock();
    const auto stock = auditDetail_;
    // A loss takes from the stock, a make-up puts back, both in the stock's unit.
    const double booked = std::round(qtyLost * ratio * 1000) / 1000;
    StockMove move{warehouseId, ingredientId, status == QLatin1String(kMakeUpStatus) ? booked : -booked,
                   QString::fromStdString(report.toJson().dump()), std::nullopt};
    move.before = co_await stockNow(*stock, warehouseId, ingredientId);
    const auto refusal = std::make_shared<std::optional<QString>>();
    auto send = [repository, report, refusal](const StockMove&) {
        return mutationSeen(repository->createLostReport(report), QStringLiteral("Create lost report failed: "), refusal);
    };
    auto read = [stock](const StockMove& m) { return stockMoveSeen(*stock, m); };
    UnsureMove<StockMove>& unsure = unsureBookings_[{warehouseId, ingredientId}];
    const MoveOutcome outcome = co_await settleMove(unsure, std::move(move), send, read);
    if (outcome == MoveOutcome::done) co_return LostBooking{.booked = true};
    co_return LostBooking{.booked = false, .refusal = outcome == MoveOutcome::refused ? *refusal : std::nullopt};
}

bool LostGoodsCubit::bookingUnsure(const QString& warehouseId, const QString& ingredientId) const {
    const auto it = unsureBookings_.find({warehouseId, ingredientId});
    return it != unsureBookings_.end() && it->second.holds();
}

QCoro::Task<> LostGoodsCubit::onGetWarehouseList() {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    const auto repository = inventory_;
    auto [result, failure] = co_await attempt(repository->getAllWarehouses());
    if (isClosed()) co_return;
    std::vector<WarehouseModel> warehouses;
    if (failure)
        logger(lcApp()).e(QStringLiteral("Failed to load warehouses: ") + holderFailureText(failure));
    else if (result->value)
        warehouses = std::move(*result->value);
    emitState(state().copyWith({.warehouses = std::move(warehouses)}));
}

QCoro::Task<std::optional<TransactionModel>> LostGoodsCubit::getLostTransactionById(QString id) {
    const auto repository = lostGoods_;
    auto [found, failure] = co_await attempt(repository->getLostReportById(id));
    if (failure) {
        logger(lcApp()).e(QStringLiteral("Failed to load the lost report's transaction: ") + holderFailureText(failure));
        co_return std::nullopt;
    }
    co_return std::move(*found);
}

QCoro::Task<std::vector<IngredientQuantityModel>> LostGoodsCubit::getIngredientQuantityByWarehouseId(QString warehouseId) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return std::vector<IngredientQuantityModel>{};
    const quint64 load = stockLoads_.take();
    auto [stock, failure] = co_await attempt(auditDetail_->getIngredientQuantityByWarehouseId(warehouseId));
    if (isClosed() || !stockLoads_.isLatest(load)) co_return std::vector<IngredientQuantityModel>{};
    std::vector<IngredientQuantityModel> rows;
    if (failure)
        logger(lcApp()).e(QStringLiteral("Failed to load the warehouse stock: ") + holderFailureText(failure));
    else
        rows = std::move(*stock);
    emitState(state().copyWith(
        {.ingredientQuantities = rows, .selectedIngredientQuantities = std::vector<IngredientItemModifierDataProps>{}}));
    co_return rows;
}

void LostGoodsCubit::addSelectedIngredientQuantity(const IngredientQuantityModel& quantity) {
    if (isClosed()) return;
    auto rows = state().selectedIngredientQuantities;
    rows.push_back(IngredientQuantityExtension::toIngredientItemModifierDataProps(quantity, quantity.measureUnitCode.value_or(QString())));
    emitState(state().copyWith({.selectedIngredientQuantities = std::move(rows)}));
}

void LostGoodsCubit::removeSelectedIngredientQuantity(const QString& ingredientId) {
    if (isClosed()) return;
    auto rows = state().selectedIngredientQuantities;
    std::erase_if(rows, [&](const IngredientItemModifierDataProps& row) { return row.ingredientId == ingredientId; });
    emitState(state().copyWith({.selectedIngredientQuantities = std::move(rows)}));
}

void LostGoodsCubit::updateSelectedIngredientQuantity(const IngredientItemModifierDataProps& row) {
    if (isClosed()) return;
    auto rows = state().selectedIngredientQuantities;
    for (auto& shown : rows) {
        if (shown.ingredientId != row.ingredientId) continue;
        shown = row;
        emitState(state().copyWith({.selectedIngredientQuantities = std::move(rows)}));
        return;
    }
}

void LostGoodsCubit::clearSelectedIngredientQuantities() {
    if (isClosed()) return;
    emitState(state().copyWith({.selectedIngredientQuantities = std::vector<IngredientItemModifierDataProps>{}}));
}

QCoro::Task<double> LostGoodsCubit::makeUpRatioOf(LostReportModel report) {
    if (report.ratio) {
        const double own = *report.ratio;
        co_return own;
    }
    const auto repository = auditDetail_;
    const QString unit = report.measureUnitCode.value_or(QString());
    const QString ingredientId = report.ingredientId.value_or(QString());
    auto [stock, failure] = co_await attempt(repository->getIngredientQuantityByWarehouseId(report.warehouseId.value_or(QString())));
    if (failure) {
        logger(lcApp()).e(QStringLiteral("Failed to read the recipe measures for a make-up: ") + holderFailureText(failure));
        co_return 1.0;
    }
    for (const auto& line : *stock) {
        if (line.ingredientId.value_or(QString()) != ingredientId) continue;
        IngredientItemModifierDataProps row = IngredientQuantityExtension::toIngredientItemModifierDataProps(line, unit);
        co_return lostRowRatio(row);
    }
    co_return 1.0;
}

}  // namespace pos::inventory
