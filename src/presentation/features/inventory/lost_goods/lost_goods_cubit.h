#pragma once
// The lost-goods screens' holder: the reports ten at a time with the name search and the
// warehouse filter, the warehouses for the filter and the create sheet, the chosen warehouse's
// stock and the rows of the create sheet, and the bookings (a loss, or a make-up of one). A new
// holder for every opening of the list, closed with it; its sheets share it.
//
// Page loads are numbered: an answer that arrives after a newer load started is dropped, so the
// rows on show always belong to the filters in the state. A page that fails is a failure (the
// rows on show stay and the callback gets the reason), never an empty last page.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "data/models/inventory/audit_models.h"
#include "data/models/inventory/lost_goods_models.h"
#include "data/models/inventory/master_data.h"
#include "presentation/features/inventory/common/ingredient_item_modifier_rows.h"
#include "presentation/features/inventory/common/stock_moves.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

class AuditDetailRepository;
class InventoryRepository;
class LostGoodsRepository;

enum class LostGoodsStatus { initial, success, failure };

struct LostGoodsState {
    std::vector<LostReportModel> lostReportsList{};
    qint64 total = 0;  // reports matching the filters over all pages
    int pageSize = 10;
    int pageIndex = 1;  // the page last loaded, from 1
    std::optional<QString> filterString{};
    std::optional<QString> warehouseIdFilter{};
    std::optional<std::vector<WarehouseModel>> warehouses{};  // none until loaded
    std::vector<IngredientQuantityModel> ingredientQuantities{};  // the create sheet's warehouse's stock
    std::vector<IngredientItemModifierDataProps> selectedIngredientQuantities{};  // its rows, in order
    bool hasReachMax = false;
    LostGoodsStatus status = LostGoodsStatus::initial;  // of the last page load
    std::optional<QString> errorMessage{};              // why it failed

    // A field left out keeps its value; the filters and the error take a value that may be none.
    // The page size never changes.
    struct Patch {
        std::optional<std::vector<LostReportModel>> lostReportsList{};
        std::optional<qint64> total{};
        std::optional<int> pageIndex{};
        std::optional<std::optional<QString>> filterString{};
        std::optional<std::optional<QString>> warehouseIdFilter{};
        std::optional<std::vector<WarehouseModel>> warehouses{};
        std::optional<std::vector<IngredientQuantityModel>> ingredientQuantities{};
        std::optional<std::vector<IngredientItemModifierDataProps>> selectedIngredientQuantities{};
        std::optional<bool> hasReachMax{};
        std::optional<LostGoodsStatus> status{};
        std::optional<std::optional<QString>> errorMessage{};
    };
    LostGoodsState copyWith(const Patch& p) const;
    bool operator==(const LostGoodsState&) const = default;
};

// How one fetch pages and filters. Without a page it loads the one after the last; a filter
// function given gives that filter's new value (none clears it), one left out keeps the stored
// filter. The callback gets none when the page arrived, else the reason it did not.
struct LostReportsFetch {
    std::optional<int> page{};
    std::function<std::optional<QString>()> filterStringFn{};
    std::function<std::optional<QString>()> warehouseIdFn{};
    std::function<void(std::optional<QString>)> callback{};
};

// What one booking came to: booked, or not, with the service's reason where it refused and gave
// one.
struct LostBooking {
    bool booked = false;
    std::optional<QString> refusal{};
    explicit operator bool() const { return booked; }
};

class LostGoodsCubit final : public Cubit<LostGoodsState> {
    Q_OBJECT
public:
    LostGoodsCubit(std::shared_ptr<AuditDetailRepository> auditDetail, std::shared_ptr<InventoryRepository> inventory,
                   std::shared_ptr<LostGoodsRepository> lostGoods);

    QCoro::Task<> fetchLostReports(LostReportsFetch fetch = {});
    // Booked only when the back end recorded the report; nothing is emitted (the screens reload).
    // A booking whose answer does not tell whether it was booked (lost, cut, unreadable, a 5xx, a
    // time-out) is true when the warehouse's stock read back shows it; one the stock cannot tell
    // is false and stays unsure: the next booking of that row reads the stock first and sends
    // nothing until the stock tells (`bookingUnsure`).
    // A refusal carries the service's words of it.
    QCoro::Task<LostBooking> onCreateLostReport(QString ingredientId, QString measureUnitCode, QString warehouseId, double qtyLost,
                                         double ratio, QString status = QStringLiteral("lost"));
    // Every warehouse, deleted ones included; a failed read gives none.
    QCoro::Task<> onGetWarehouseList();
    // The transaction booked for the report; none when there is none or it cannot be read.
    QCoro::Task<std::optional<TransactionModel>> getLostTransactionById(QString id);
    // The warehouse's whole stock into the state, also given back; the rows are emptied. Empty
    // when the read fails. The answer for a warehouse chosen before another is dropped.
    QCoro::Task<std::vector<IngredientQuantityModel>> getIngredientQuantityByWarehouseId(QString warehouseId);

    // The rows of the create sheet.
    void addSelectedIngredientQuantity(const IngredientQuantityModel& quantity);
    void removeSelectedIngredientQuantity(const QString& ingredientId);
    // Replaces the first row of the same ingredient; a row of no listed ingredient changes nothing.
    void updateSelectedIngredientQuantity(const IngredientItemModifierDataProps& row);
    void clearSelectedIngredientQuantities();

    // The ratio a make-up of the report is booked with, in the report's unit: the report's own,
    // else that of the report's unit among the ingredient's recipe measures (read from the
    // warehouse's stock, nothing emitted), else 1.
    QCoro::Task<double> makeUpRatioOf(LostReportModel report);

    // Whether a booking of the ingredient in the warehouse is still unsure.
    bool bookingUnsure(const QString& warehouseId, const QString& ingredientId) const;

private:
    std::shared_ptr<AuditDetailRepository> auditDetail_;
    std::shared_ptr<InventoryRepository> inventory_;
    std::shared_ptr<LostGoodsRepository> lostGoods_;
    LatestOnly loads_;
    LatestOnly stockLoads_;
    // The bookings whose outcome is still unknown, by warehouse and ingredient.
    std::map<std::pair<QString, QString>, UnsureMove<StockMove>> unsureBookings_;
};

// The ratio a row of the create sheet is booked with: that of its unit among its recipe measures,
// else 1.
double lostRowRatio(const IngredientItemModifierDataProps& row);

}  // namespace pos::inventory
