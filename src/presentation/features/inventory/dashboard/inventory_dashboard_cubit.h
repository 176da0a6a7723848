#pragma once
// The inventory dashboard ("/dashboard"): how many ingredients exist, what the stock is worth in
// all and per warehouse, the warning counts and the first alerts, the latest stock requests, and
// a comparison of the chosen period with the one before it (how many stock requests were
// executed, what they amounted to, which ingredients moved most). A new holder for every opening
// of the page, closed with it. It keeps raw counts and sums; the screen derives the changes.
//
// The main load runs its six reads at the same time and fails as a whole with the text of the
// first read that failed. The comparison load follows it and every other period choice; it counts
// each range's requests, sums the amounts of all of them page after page, and reads the top
// ingredients of the current range. Comparison loads are numbered: one overtaken by a later
// period choice is dropped, so the figures always belong to the period shown.
#include "common/core/date_time.h"
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "data/models/inventory/request_inbound_models.h"
#include "data/models/inventory/stock_report_models.h"

#include <QCoroTask>
#include <QMap>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

class IngredientRepository;
class InvReportRepository;
class RequestInboundRepository;

// The comparison period. It never travels on the wire.
enum class DashboardPeriod { last7Days, thisMonth, lastMonth };

// Every member in order (the chips' order).
const std::vector<DashboardPeriod>& dashboardPeriodValues();
// "DashboardPeriod." and the member's name.
QString toString(DashboardPeriod period);

// The ranges of a period, [start, end], both inclusive, in local time, from the clock's now.
// A start built from parts is at 00:00:00.000, an end at 23:59:59.000.
namespace DashboardPeriodX {
std::array<DateTime, 2> currentRange(DashboardPeriod period);
std::array<DateTime, 2> previousRange(DashboardPeriod period);
int daysInMonth(int year, int month);  // month 0 is December of the year before
}  // namespace DashboardPeriodX

// One warehouse of the stock figures, in the back end's order.
struct WarehouseStockTotal {
    QString id;
    QString name;
    double total = 0;  // how many ingredients it holds
    double value = 0;  // what its stock is worth, whole currency units
    bool operator==(const WarehouseStockTotal&) const = default;
};

struct InventoryDashboardState {
    bool isLoading = false;
    bool isComparativeLoading = false;
    std::optional<QString> error{};  // once set, it stays
    qint64 totalSkus = 0;
    double totalStockValue = 0;
    std::optional<WarningStockSummaryModel> warningStockSummary{};
    std::vector<WarningStockModel> alerts{};
    std::vector<RequestTransactionModel> recentTransactions{};
    std::vector<IngredientStockModel> ingredientStock{};  // kept; nothing shows it
    std::vector<WarehouseStockTotal> warehouseStockTotals{};
    std::vector<IngredientTransactionStatModel> topIngredients{};
    // The purchase unit of each ingredient of the main load's page (id to unit code): the unit
    // the top ingredients' quantities are in.
    QMap<QString, QString> purchaseUnits{};
    bool isTopIngredientsLoading = false;
    DashboardPeriod selectedPeriod = DashboardPeriod::thisMonth;
    qint64 currentPeriodTxCount = 0;
    qint64 previousPeriodTxCount = 0;
    double currentPeriodInbound = 0;  // the amounts (cents) of every request of the range
    double previousPeriodInbound = 0;

    struct Patch {
        std::optional<bool> isLoading{};
        std::optional<bool> isComparativeLoading{};
        std::optional<QString> error{};
        std::optional<qint64> totalSkus{};
        std::optional<double> totalStockValue{};
        std::optional<WarningStockSummaryModel> warningStockSummary{};
        std::optional<std::vector<WarningStockModel>> alerts{};
        std::optional<std::vector<RequestTransactionModel>> recentTransactions{};
        std::optional<std::vector<IngredientStockModel>> ingredientStock{};
        std::optional<std::vector<WarehouseStockTotal>> warehouseStockTotals{};
        std::optional<std::vector<IngredientTransactionStatModel>> topIngredients{};
        std::optional<QMap<QString, QString>> purchaseUnits{};
        std::optional<bool> isTopIngredientsLoading{};
        std::optional<DashboardPeriod> selectedPeriod{};
        std::optional<qint64> currentPeriodTxCount{};
        std::optional<qint64> previousPeriodTxCount{};
        std::optional<double> currentPeriodInbound{};
        std::optional<double> previousPeriodInbound{};
    };
    InventoryDashboardState copyWith(const Patch& p) const;
    bool operator==(const InventoryDashboardState&) const = default;
};

// The stock requests summed per page of the comparison.
inline constexpr qint64 kDashboardSumPage = 50;

// "execDate>=<start>&execDate<=<end>", each in whole seconds since the epoch.
QString dashboardExecDateFilter(const std::array<DateTime, 2>& range);

class InventoryDashboardCubit final : public Cubit<InventoryDashboardState> {
    Q_OBJECT
public:
    InventoryDashboardCubit(std::shared_ptr<IngredientRepository> ingredients, std::shared_ptr<InvReportRepository> reports,
                            std::shared_ptr<RequestInboundRepository> requests);

    // The main figures, then (not awaited) the comparison of the selected period.
    QCoro::Task<> loadData();
    // Another period: its comparison is loaded; the same period reads nothing.
    void setPeriod(DashboardPeriod period);
    QCoro::Task<> loadComparativeData(DashboardPeriod period);

private:
    std::shared_ptr<IngredientRepository> ingredients_;
    std::shared_ptr<InvReportRepository> reports_;
    std::shared_ptr<RequestInboundRepository> requests_;
    LatestOnly comparisonLoads_;
};

}  // namespace pos::inventory
