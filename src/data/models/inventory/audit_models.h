#pragma once
// Stock audits ("check sheets" on the screens): for one warehouse, the counted (actual) quantity
// of each ingredient beside the quantity the system holds and their difference. An audit is
// saved as a draft or finished ("success"); balancing a finished audit applies the counted
// quantities to the stock and leaves the audit "balance".
//
// The records are read from the JSON form of the audit operations' results. Every field is
// optional; quantities take any JSON number and are held as reals; a nested record or list is
// read only when its key holds a value (an absent list stays absent). An audit list row's status
// reads strictly: a text that names no status fails the whole read.
#include "common/core/codec.h"
#include "common/core/date_time.h"
#include "data/models/inventory/master_data.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {
class S;
}

namespace pos::inventory {

// The status of an audit, in this order. It travels to the back end as its wire text.
enum class StatusAuditEnum { draft, success, balance };

const std::vector<StatusAuditEnum>& statusAuditValues();
QString value(StatusAuditEnum status);
// The member whose wire text equals `text` exactly; none for any other text.
std::optional<StatusAuditEnum> statusAuditFromValue(const QString& text);
// The localised title, in the given catalogue or the current language's.
QString title(StatusAuditEnum status, const S& s);
QString title(StatusAuditEnum status);

// An item of an audit list row; the list fills only `differenceQty` and `active`.
struct AuditItemModel {
    std::optional<QString> ingredientId{};
    std::optional<double> inStockQty{};
    std::optional<double> actualQty{};
    std::optional<double> differenceQty{};
    std::optional<QString> measureUnitCode{};
    std::optional<bool> active{};

    static AuditItemModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const AuditItemModel&) const = default;
};

// One row of the audit list.
struct AuditModel {
    std::optional<QString> id{};
    std::optional<QString> name{};
    std::optional<QString> warehouseId{};
    std::optional<StatusAuditEnum> status{};
    std::optional<DateTime> balanceDate{};
    std::optional<DateTime> createdAt{};
    std::optional<WarehouseModel> warehouse{};  // its name and deletion date
    std::optional<std::vector<AuditItemModel>> inventoryAuditItems{};

    static AuditModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const AuditModel&) const = default;
};

// One counted line of an audit: the held and the counted quantity and the counted less the held,
// all three in `measureUnitCode`.
struct InventoryAuditItemModel {
    std::optional<QString> ingredientId{};
    std::optional<double> inStockQty{};
    std::optional<double> actualQty{};
    std::optional<double> differenceQty{};
    std::optional<QString> measureUnitCode{};

    static InventoryAuditItemModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const InventoryAuditItemModel&) const = default;
};

// One full audit.
struct InventoryAuditModel {
    std::optional<QString> id{};
    std::optional<QString> name{};
    std::optional<QString> warehouseId{};
    std::optional<std::vector<InventoryAuditItemModel>> inventoryAuditItems{};
    std::optional<QString> status{};  // a status's wire text, held as it came
    std::optional<DateTime> balanceDate{};
    std::optional<DateTime> createdAt{};
    std::optional<WarehouseModel> warehouse{};

    static InventoryAuditModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const InventoryAuditModel&) const = default;
};

// The records of the lost-goods report: a small ingredient record of its own, apart from the
// master-data ingredient.
namespace lost_report {

// One unit an ingredient may be counted in, with its conversion ratio.
struct IngredientRecipeMeasureDetailModel {
    std::optional<QString> id{};  // the stock query selects none
    std::optional<QString> measureUnitCode{};
    std::optional<double> ratio{};
    std::optional<UnitModel> measureUnit{};  // its name

    static IngredientRecipeMeasureDetailModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const IngredientRecipeMeasureDetailModel&) const = default;
};

struct IngredientModel {
    std::optional<QString> id{};
    std::optional<QString> name{};
    std::optional<QString> sku{};
    std::optional<bool> active{};
    std::optional<std::vector<IngredientRecipeMeasureDetailModel>> recipeMeasures{};

    static IngredientModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const IngredientModel&) const = default;
};

}  // namespace lost_report

// The stock of one ingredient in one warehouse, held in `measureUnitCode`.
struct IngredientQuantityModel {
    std::optional<double> inStockQty{};
    std::optional<double> lostQty{};
    std::optional<double> defectiveQty{};
    std::optional<double> requestedQty{};
    std::optional<lost_report::IngredientModel> ingredient{};
    std::optional<QString> ingredientId{};
    std::optional<QString> measureUnitCode{};
    std::optional<double> ratio{};

    static IngredientQuantityModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const IngredientQuantityModel&) const = default;
};

// One page of audits; `hasReachMax` is true when no page follows.
struct AuditListResult {
    std::vector<AuditModel> audits;
    qint64 total = 0;  // matches over all pages
    bool hasReachMax = false;
    // Why the page could not be read; absent for a page that was read (empty or not).
    std::optional<QString> failure{};

    // No audits, total 0, no page following: also what a failed page gives (with its failure).
    static const AuditListResult& empty();
    bool operator==(const AuditListResult&) const = default;
};

}  // namespace pos::inventory

namespace pos {
POS_ENUM_TABLE(inventory::StatusAuditEnum, kInventoryAuditStatusStrings,
               {{inventory::StatusAuditEnum::draft, "draft"},
                {inventory::StatusAuditEnum::success, "success"},
                {inventory::StatusAuditEnum::balance, "balance"}});
}  // namespace pos
