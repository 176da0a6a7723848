#include "presentation/features/inventory/dashboard/inventory_dashboard_cubit.h"

#include "common/core/async.h"
#include "common/core/clock.h"
#include "common/log/logger.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "data/repositories/inventory/reports/inv_report_repository.h"

#include <QDate>
#include <algorithm>

namespace pos::inventory {

const std::vector<DashboardPeriod>& dashboardPeriodValues() {
    static const std::vector<DashboardPeriod> all{DashboardPeriod::last7Days, DashboardPeriod::thisMonth,
                                                  DashboardPeriod::lastMonth};
    return all;
}

QString toString(DashboardPeriod period) {
    switch (period) {
    case DashboardPeriod::last7Days: return QStringLiteral("DashboardPeriod.last7Days");
    case DashboardPeriod::thisMonth: return QStringLiteral("DashboardPeriod.thisMonth");
    case DashboardPeriod::lastMonth: return QStringLiteral("DashboardPeriod.lastMonth");
    }
    return {};
}

namespace DashboardPeriodX {

namespace {
constexpr qint64 kWeekSeconds = 7 * 24 * 3600;

// The first day of the month `months` away from `date`'s.
QDate firstOfMonth(const QDate& date, int months) { return QDate(date.year(), date.month(), 1).addMonths(months); }
DateTime dayStart(const QDate& d) { return DateTime::local(d.year(), d.month(), d.day()); }
DateTime dayEnd(const QDate& d) { return DateTime::local(d.year(), d.month(), d.day(), 23, 59, 59); }
DateTime localNow() { return appClock().now().toLocal(); }
}  // namespace

int daysInMonth(int year, int month) {
    // Day 0 of the month after: the last day of this one.
    const QDate first = QDate(year, 1, 1).addMonths(month - 1);
    return first.daysInMonth();
}

std::array<DateTime, 2> currentRange(DashboardPeriod period) {
    const DateTime now = localNow();
    const QDate today = now.toQDateTime().date();
    switch (period) {
    case DashboardPeriod::last7Days: return {now.addSecs(-kWeekSeconds), now};
    case DashboardPeriod::thisMonth: return {dayStart(firstOfMonth(today, 0)), now};
    case DashboardPeriod::lastMonth: return {dayStart(firstOfMonth(today, -1)), dayEnd(firstOfMonth(today, 0).addDays(-1))};
    }
    return {now, now};
}

std::array<DateTime, 2> previousRange(DashboardPeriod period) {
    const DateTime now = localNow();
    const QDate today = now.toQDateTime().date();
    switch (period) {
    case DashboardPeriod::last7Days: return {now.addSecs(-2 * kWeekSeconds), now.addSecs(-kWeekSeconds)};
    case DashboardPeriod::thisMonth: {
        // As many days of the month before, cut at its end.
        const QDate first = firstOfMonth(today, -1);
        const int day = std::min(today.day(), daysInMonth(first.year(), first.month()));
        return {dayStart(first), dayEnd(QDate(first.year(), first.month(), day))};
    }
    case DashboardPeriod::lastMonth: return {dayStart(firstOfMonth(today, -2)), dayEnd(firstOfMonth(today, -1).addDays(-1))};
    }
    return {now, now};
}

}  // namespace DashboardPeriodX

InventoryDashboardState InventoryDashboardState::copyWith(const Patch& p) const {
    InventoryDashboardState next = *this;
    if (p.isLoading) next.isLoading = *p.isLoading;
    if (p.isComparativeLoading) next.isComparativeLoading = *p.isComparativeLoading;
    if (p.error) next.error = p.error;
    if (p.totalSkus) next.totalSkus = *p.totalSkus;
    if (p.totalStockValue) next.totalStockValue = *p.totalStockValue;
    if (p.warningStockSummary) next.warningStockSummary = p.warningStockSummary;
    if (p.alerts) next.alerts = *p.alerts;
    if (p.recentTransactions) next.recentTransactions = *p.recentTransactions;
    if (p.ingredientStock) next.ingredientStock = *p.ingredientStock;
    if (p.warehouseStockTotals) next.warehouseStockTotals = *p.warehouseStockTotals;
    if (p.topIngredients) next.topIngredients = *p.topIngredients;
    if (p.purchaseUnits) next.purchaseUnits = *p.purchaseUnits;
    if (p.isTopIngredientsLoading) next.isTopIngredientsLoading = *p.isTopIngredientsLoading;
    if (p.selectedPeriod) next.selectedPeriod = *p.selectedPeriod;
    if (p.currentPeriodTxCount) next.currentPeriodTxCount = *p.currentPeriodTxCount;
    if (p.previousPeriodTxCount) next.previousPeriodTxCount = *p.previousPeriodTxCount;
    if (p.currentPeriodInbound) next.currentPeriodInbound = *p.currentPeriodInbound;
    if (p.previousPeriodInbound) next.previousPeriodInbound = *p.previousPeriodInbound;
    return next;
}

QString dashboardExecDateFilter(const std::array<DateTime, 2>& range) {
    // Whole seconds, the remainder dropped.
    const auto seconds = [](const DateTime& t) { return QString::number(t.msecsSinceEpoch() / 1000); };
    return QStringLiteral("execDate>=") + seconds(range[0]) + QStringLiteral("&execDate<=") + seconds(range[1]);
}

namespace {

// The first failure of the main load's reads, in the order they failed.
struct FirstFailure {
    std::exception_ptr error;
};

// The task's value, or none after noting its failure.
template <class T>
QCoro::Task<std::optional<T>> dashboardRead(QCoro::Task<T> task, std::shared_ptr<FirstFailure> first) {
    std::optional<T> out;
    try {
        T value = co_await std::move(task);
        out = std::move(value);
    } catch (...) {
        if (!first->error) first->error = std::current_exception();
    }
    co_return out;
}

RequestTransactionsQuery dashboardRequests(qint64 limit, qint64 start, std::optional<QString> filter) {
    RequestTransactionsQuery query;
    query.limit = limit;
    query.start = start;
    query.filter = std::move(filter);
    return query;
}

// How many requests the filter matches over all pages; a failed read counts none.
QCoro::Task<qint64> dashboardCount(std::shared_ptr<RequestInboundRepository> requests, QString filter) {
    const RequestTransactionsQuery query = dashboardRequests(1, 0, filter);
    const auto outcome = co_await requests->getRequestTransactions(query);
    co_return outcome.value ? outcome.value->total : 0;
}

// The amounts of every request the filter matches, page after page up to `total`; an absent
// amount adds 0, a failed or empty page ends the sum.
QCoro::Task<double> dashboardSum(std::shared_ptr<RequestInboundRepository> requests, QString filter, qint64 total) {
    double sum = 0.0;
    qint64 start = 0;
    while (start < total) {
        const RequestTransactionsQuery query = dashboardRequests(std::min(kDashboardSumPage, total - start), start, filter);
        const auto outcome = co_await requests->getRequestTransactions(query);
        if (!outcome.value || outcome.value->transactions.empty()) break;
        for (const auto& request : outcome.value->transactions) sum += request.totalAmount.value_or(0.0);
        start += qint64(outcome.value->transactions.size());
    }
    co_return sum;
}

std::vector<QString> dashboardDateRange(const std::array<DateTime, 2>& range) {
    return {range[0].toLocal().toIso(), range[1].toLocal().toIso()};
}

}  // namespace

InventoryDashboardCubit::InventoryDashboardCubit(std::shared_ptr<IngredientRepository> ingredients,
                                                 std::shared_ptr<InvReportRepository> reports,
                                                 std::shared_ptr<RequestInboundRepository> requests)
    : Cubit(InventoryDashboardState{}, QStringLiteral("InventoryDashboardCubit")),
      ingredients_(std::move(ingredients)),
      reports_(std::move(reports)),
      requests_(std::move(requests)) {}

QCoro::Task<> InventoryDashboardCubit::loadData() {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    emitState(state().copyWith({.isLoading = true}));

    // All six at once (each task runs up to its request when made).
    const auto first = std::make_shared<FirstFailure>();
    IngredientStockQuery stockQuery;
    stockQuery.limit = 100;
    stockQuery.start = 0;
    WarningStockQuery alertQuery;
    alertQuery.limit = 5;
    alertQuery.start = 0;
    // The alerts are what is low or gone; stock that is fine is no alert.
    alertQuery.status = {WarningStockStatusEnum::warningStock, WarningStockStatusEnum::outOfStock};
    const RequestTransactionsQuery recentQuery = dashboardRequests(10, 0, std::nullopt);
    auto ingredientPage = dashboardRead(ingredients_->getIngredients(100, 0), first);
    auto stockPage = dashboardRead(reports_->getIngredientStock(stockQuery), first);
    auto summary = dashboardRead(reports_->getSummaryWarningStock(std::nullopt), first);
    auto alertPage = dashboardRead(reports_->getWarningStock(alertQuery), first);
    auto recent = dashboardRead(requests_->getRequestTransactions(recentQuery), first);
    auto values = dashboardRead(reports_->getWarehouseStockValues(), first);
    const auto skus = co_await std::move(ingredientPage);
    const auto stock = co_await std::move(stockPage);
    const auto counts = co_await std::move(summary);
    const auto alerts = co_await std::move(alertPage);
    const auto latest = co_await std::move(recent);
    const auto warehouses = co_await std::move(values);
    if (isClosed()) co_return;

    if (first->error) {
        const QString text = reportErrorText(first->error);
        logger().e(QStringLiteral("LoadData Error: ") + text);
        emitState(state().copyWith({.isLoading = false, .error = text}));
        co_return;
    }

    InventoryDashboardState::Patch patch{.isLoading = false};
    if (skus && skus->value) {
        patch.totalSkus = skus->value->total;
        QMap<QString, QString> units;
        for (const IngredientModel& i : skus->value->data)
            if (i.id && i.purchaseMeasureCode && !i.purchaseMeasureCode->isEmpty()) units.insert(*i.id, *i.purchaseMeasureCode);
        patch.purchaseUnits = std::move(units);
    }
    if (stock) patch.ingredientStock = stock->data;
    if (counts) patch.warningStockSummary = *counts;
    if (alerts) {
        std::vector<WarningStockModel> shown;
        for (const auto& a : alerts->data)
            if (a.status == WarningStockStatusEnum::warningStock || a.status == WarningStockStatusEnum::outOfStock) shown.push_back(a);
        patch.alerts = std::move(shown);
    }
    if (latest && latest->value) patch.recentTransactions = latest->value->transactions;
    if (warehouses) {
        std::vector<WarehouseStockTotal> totals;
        totals.reserve(warehouses->size());
        double sum = 0.0;
        for (const auto& w : *warehouses) {
            totals.push_back({w.warehouseId, w.warehouseName, w.totalIngredientCount, w.totalStockValue});
            sum += w.totalStockValue;
        }
        patch.warehouseStockTotals = std::move(totals);
        patch.totalStockValue = sum;
    }
    emitState(state().copyWith(patch));
    spawn(loadComparativeData(state().selectedPeriod), QStringLiteral("InventoryDashboardCubit"));
}

void InventoryDashboardCubit::setPeriod(DashboardPeriod period) {
    if (isClosed() || period == state().selectedPeriod) return;
    emitState(state().copyWith({.selectedPeriod = period}));
    spawn(loadComparativeData(period), QStringLiteral("InventoryDashboardCubit"));
}

QCoro::Task<> InventoryDashboardCubit::loadComparativeData(DashboardPeriod period) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    const quint64 load = comparisonLoads_.take();
    emitState(state().copyWith({.isComparativeLoading = true, .isTopIngredientsLoading = true}));
    try {
        const auto current = DashboardPeriodX::currentRange(period);
        const auto previous = DashboardPeriodX::previousRange(period);
        const QString currentFilter = dashboardExecDateFilter(current);
        const QString previousFilter = dashboardExecDateFilter(previous);
        const auto requests = requests_;
        auto currentCount = dashboardCount(requests, currentFilter);
        auto previousCount = dashboardCount(requests, previousFilter);
        const qint64 currentTotal = co_await std::move(currentCount);
        const qint64 previousTotal = co_await std::move(previousCount);
        const std::vector<QString> range = dashboardDateRange(current);
        const std::vector<IngredientTransactionStatModel> top = co_await reports_->getTopIngredientsByTransactions(range, 10);
        const double currentSum = co_await dashboardSum(requests, currentFilter, currentTotal);
        const double previousSum = co_await dashboardSum(requests, previousFilter, previousTotal);
        if (isClosed() || !comparisonLoads_.isLatest(load)) co_return;
        emitState(state().copyWith({.isComparativeLoading = false,
                                    .topIngredients = top,
                                    .isTopIngredientsLoading = false,
                                    .selectedPeriod = period,
                                    .currentPeriodTxCount = currentTotal,
                                    .previousPeriodTxCount = previousTotal,
                                    .currentPeriodInbound = currentSum,
                                    .previousPeriodInbound = previousSum}));
    } catch (const std::exception& error) {
        logger().e(QStringLiteral("LoadComparativeData Error: ") + QString::fromUtf8(error.what()));
        if (isClosed() || !comparisonLoads_.isLatest(load)) co_return;
        emitState(state().copyWith({.isComparativeLoading = false, .isTopIngredientsLoading = false}));
    }
}

}  // namespace pos::inventory
