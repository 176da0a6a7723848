#pragma once
// What a warehouse holds of an ingredient, and that stock as one stock request sees it: joined
// with the ingredient and converted into the measure unit of the request's line.
#include "common/core/codec.h"
#include "data/models/inventory/master_data.h"

#include <QHash>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace pos::inventory {

// The stock of one ingredient in one warehouse; the four quantities are counted in
// `measureUnitCode`, whose ratio to the ingredient's purchase unit is `ratio`.
struct IngredientQuantityItemModel {
    std::optional<QString> warehouseId;
    std::optional<QString> itemId;
    std::optional<double> inStockQty;
    std::optional<double> lostQty;
    std::optional<double> defectiveQty;
    std::optional<double> requestedQty;
    std::optional<WarehouseModel> warehouse;
    std::optional<IngredientModel> ingredient;
    std::optional<QString> ingredientId;
    std::optional<double> ratio;
    std::optional<QString> measureUnitCode;

    static IngredientQuantityItemModel fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const IngredientQuantityItemModel&) const = default;
};

// An ingredient joined with its warehouse stock, as seen by one request: the ingredient's own
// fields, the stock in the line's measure unit and that unit's ratio. Written to JSON, never read.
struct IngredientTransactionModel {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> purchaseMeasureCode;
    std::optional<UnitModel> purchaseMeasureUnit;
    std::optional<bool> canDelete;
    std::optional<double> costPerUnit;
    std::optional<double> warningStock;
    std::optional<double> requestQuantity;  // the ingredient's own, not the line's
    std::optional<QString> sku;
    bool active = false;
    double inStockQty = 0;
    double lostQty = 0;
    double defectiveQty = 0;
    double requestedQty = 0;
    QString measureUnitCode;
    double ratio = 1;

    // The ingredient's fields with the given unit, quantities and ratio.
    static IngredientTransactionModel fromIngredient(const IngredientModel& ingredient, const QString& measureUnitCode,
                                                     double inStockQty, double lostQty, double defectiveQty, double requestedQty,
                                                     double ratio);

    // Only the cost, the four quantities, the unit and the ratio change.
    struct Patch {
        std::optional<double> costPerUnit{};
        std::optional<double> inStockQty{};
        std::optional<double> lostQty{};
        std::optional<double> defectiveQty{};
        std::optional<double> requestedQty{};
        std::optional<QString> measureUnitCode{};
        std::optional<double> ratio{};
    };
    IngredientTransactionModel copyWith(const Patch& p) const;

    json::OJson toJson() const;
    bool operator==(const IngredientTransactionModel&) const = default;
};

// The joined ingredients by id, in the catalogue's order (a later ingredient under the same id
// takes the earlier one's place).
class IngredientStockMap {
public:
    const IngredientTransactionModel* find(const QString& ingredientId) const;
    bool contains(const QString& ingredientId) const { return index_.contains(ingredientId); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<std::pair<QString, IngredientTransactionModel>>& entries() const { return entries_; }

    void put(const QString& ingredientId, IngredientTransactionModel entry);
    void reserve(std::size_t n);

    bool operator==(const IngredientStockMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<std::pair<QString, IngredientTransactionModel>> entries_;
    QHash<QString, qsizetype> index_;
};

}  // namespace pos::inventory
