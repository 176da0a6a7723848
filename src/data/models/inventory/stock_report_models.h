#pragma once
// The records of the two stock reports: the ingredient stock report (a period's figures per
// ingredient) and the warning stock report (each ingredient's status against its warning level,
// with the counts per status).
//
// A quantity map holds one quantity per measure unit, keyed by unit code, each computed by the
// back end in that unit; a value is a number or a text holding one. `measureUnits` maps the codes
// to their labels. Maps keep the back end's key order: the first unit is a row's default. The
// terminal never converts between units, it only picks which entry it reads.
#include "common/core/json_fwd.h"
#include "common/core/json_library.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace pos {
class S;
}

namespace pos::inventory {

// ---- Warning stock status ------------------------------------------------------------------

enum class WarningStockStatusEnum { inStock, warningStock, outOfStock, unknown };

// Every member in order; the status chips offer the first three.
const std::vector<WarningStockStatusEnum>& warningStockStatusValues();
// The wire text: "in_stock", "warning_stock", "out_of_stock", "unknown".
QString value(WarningStockStatusEnum status);
// The member whose wire text equals `text` exactly (case matters); any other text is `unknown`.
WarningStockStatusEnum warningStockStatusFromValue(const QString& text);
QString title(WarningStockStatusEnum status, const S& s);

// ---- Warehouse type ------------------------------------------------------------------------

// The report's warehouse-type filter; it has no wire text.
enum class WarehouseTypesEnum { dry, cold, store };
const std::vector<WarehouseTypesEnum>& warehouseTypeValues();
QString title(WarehouseTypesEnum type, const S& s);

// ---- Quantity maps -------------------------------------------------------------------------

namespace StockQuantityExt {
// A reply's map as a record keeps it: an object unchanged, null or absent as none, anything
// else (an array, a text, a number) as an empty map.
std::optional<::pos::json::OJson> convertJsonMap(const ::pos::json::OJson* value);
// The (code, label) pairs of `measureUnits` in its order; a label that is no text reads as the
// code when `codeForMissingLabel`, else as "".
std::vector<std::pair<QString, QString>> unitChoices(const std::optional<::pos::json::OJson>& measureUnits,
                                                     bool codeForMissingLabel = true);
// The chosen unit when given, else the first key of `measureUnits`, else "".
QString effectiveUnit(const std::optional<QString>& chosen, const std::optional<::pos::json::OJson>& measureUnits);
// The map's quantity under `unit`: a number as it is, a numeric text read, anything else (no
// map, no unit, no entry, a text that is no number) 0.
double quantity(const std::optional<::pos::json::OJson>& map, const QString& unit);
// Whether the map holds a number (or a numeric text) under `unit`.
bool hasQuantity(const std::optional<::pos::json::OJson>& map, const QString& unit);
// 0 as "0", a whole number without decimals ("12"), anything else with two ("2.50").
QString formatQuantity(double quantity);
}  // namespace StockQuantityExt

// ---- Ingredient stock report ---------------------------------------------------------------

// One row of the report. Amounts are in cents.
struct IngredientStockModel {
    std::optional<QString> ingredientId{};
    std::optional<QString> ingredientName{};
    std::optional<::pos::json::OJson> inStock{};
    std::optional<::pos::json::OJson> inStockBegin{};
    std::optional<::pos::json::OJson> inStockImport{};
    std::optional<::pos::json::OJson> inStockLost{};
    std::optional<::pos::json::OJson> inStockExport{};
    std::optional<::pos::json::OJson> inStockEnd{};
    std::optional<double> amountBegin{};
    std::optional<double> amountImport{};
    std::optional<double> amountLost{};
    std::optional<double> amountExport{};
    std::optional<double> amountEnd{};
    std::optional<::pos::json::OJson> measureUnits{};

    ::pos::json::OJson toJson() const;
    bool operator==(const IngredientStockModel&) const = default;
};

// One page of the report and the rows of the whole report.
struct IngredientStockListModel {
    std::vector<IngredientStockModel> data{};
    qint64 total = 0;

    ::pos::json::OJson toJson() const;
    bool operator==(const IngredientStockListModel&) const = default;
};

// ---- Warning stock report ------------------------------------------------------------------

struct WarningStockModel {
    QString ingredientId{};
    QString ingredientName{};
    WarningStockStatusEnum status = WarningStockStatusEnum::unknown;
    ::pos::json::OJson inStock = ::pos::json::OJson::object();
    ::pos::json::OJson measureUnits = ::pos::json::OJson::object();
    ::pos::json::OJson warningStock = ::pos::json::OJson::object();  // a unit may be missing

    ::pos::json::OJson toJson() const;
    bool operator==(const WarningStockModel&) const = default;
};

// How many ingredients are in each state.
struct WarningStockSummaryModel {
    qint64 amountInStock = 0;
    qint64 amountWarningStock = 0;
    qint64 amountOutOfStock = 0;

    // Three zeros: what stands in for counts that could not be read.
    static const WarningStockSummaryModel& zero();
    ::pos::json::OJson toJson() const;
    bool operator==(const WarningStockSummaryModel&) const = default;
};

// One warehouse's stock figures: how many ingredients it counts and what its stock is worth (whole
// currency units).
struct WarehouseStockValueModel {
    QString warehouseId;
    QString warehouseName;
    double totalStockValue = 0;
    double totalIngredientCount = 0;

    bool operator==(const WarehouseStockValueModel&) const = default;
};

// One ingredient of the top-ingredients report: in how many stock transactions of the range it
// moved, the quantity moved in all of them and the median quantity per transaction.
struct IngredientTransactionStatModel {
    QString ingredientId;
    QString ingredientName;
    qint64 transactionCount = 0;
    double totalQty = 0;
    double medianQty = 0;

    // Missing or null reads as "" and 0; a value of another kind fails the read (json::ReadError).
    static IngredientTransactionStatModel fromJson(const ::pos::json::OJson& j);
    bool operator==(const IngredientTransactionStatModel&) const = default;
};

struct WarningStockListModel {
    std::vector<WarningStockModel> data{};
    qint64 total = 0;

    ::pos::json::OJson toJson() const;
    bool operator==(const WarningStockListModel&) const = default;
};

}  // namespace pos::inventory
