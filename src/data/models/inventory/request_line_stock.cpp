#include "data/models/inventory/request_line_stock.h"

#include "common/core/codec/json_reader.h"

namespace pos {

using inventory::IngredientQuantityItemModel;

template <>
struct codec::Fields<IngredientQuantityItemModel> {
    using R = IngredientQuantityItemModel;
    static constexpr std::string_view name = "IngredientQuantityItemModel";
    static constexpr auto list = std::tuple{codec::field(&R::warehouseId, "warehouseId"),
                                            codec::field(&R::itemId, "itemId"),
                                            codec::field(&R::inStockQty, "inStockQty"),
                                            codec::field(&R::lostQty, "lostQty"),
                                            codec::field(&R::defectiveQty, "defectiveQty"),
                                            codec::field(&R::requestedQty, "requestedQty"),
                                            codec::field(&R::warehouse, "warehouse"),
                                            codec::field(&R::ingredient, "ingredient"),
                                            codec::field(&R::ingredientId, "ingredientId"),
                                            codec::field(&R::ratio, "ratio"),
                                            codec::field(&R::measureUnitCode, "measureUnitCode")};
};

}  // namespace pos

namespace pos::inventory {

POS_JSON_RECORD(IngredientQuantityItemModel)

IngredientTransactionModel IngredientTransactionModel::fromIngredient(const IngredientModel& ingredient,
                                                                      const QString& measureUnitCode, double inStockQty,
                                                                      double lostQty, double defectiveQty, double requestedQty,
                                                                      double ratio) {
    IngredientTransactionModel out;
    out.id = ingredient.id;
    out.name = ingredient.name;
    out.purchaseMeasureCode = ingredient.purchaseMeasureCode;
    out.purchaseMeasureUnit = ingredient.purchaseMeasureUnit;
    out.canDelete = ingredient.canDelete;
    out.costPerUnit = ingredient.costPerUnit;
    out.warningStock = ingredient.warningStock;
    out.requestQuantity = ingredient.requestQuantity;
    out.sku = ingredient.sku;
    out.active = ingredient.active;
    out.inStockQty = inStockQty;
    out.lostQty = lostQty;
    out.defectiveQty = defectiveQty;
    out.requestedQty = requestedQty;
    out.measureUnitCode = measureUnitCode;
    out.ratio = ratio;
    return out;
}

IngredientTransactionModel IngredientTransactionModel::copyWith(const Patch& p) const {
    IngredientTransactionModel out = *this;
    if (p.costPerUnit) out.costPerUnit = p.costPerUnit;
    if (p.inStockQty) out.inStockQty = *p.inStockQty;
    if (p.lostQty) out.lostQty = *p.lostQty;
    if (p.defectiveQty) out.defectiveQty = *p.defectiveQty;
    if (p.requestedQty) out.requestedQty = *p.requestedQty;
    if (p.measureUnitCode) out.measureUnitCode = *p.measureUnitCode;
    if (p.ratio) out.ratio = *p.ratio;
    return out;
}

json::OJson IngredientTransactionModel::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = codec::writeValue(id);
    o["name"] = codec::writeValue(name);
    o["purchaseMeasureCode"] = codec::writeValue(purchaseMeasureCode);
    o["purchaseMeasureUnit"] = codec::writeValue(purchaseMeasureUnit);
    o["canDelete"] = codec::writeValue(canDelete);
    o["costPerUnit"] = codec::writeValue(costPerUnit);
    o["warningStock"] = codec::writeValue(warningStock);
    o["requestQuantity"] = codec::writeValue(requestQuantity);
    o["sku"] = codec::writeValue(sku);
    o["active"] = active;
    o["inStockQty"] = inStockQty;
    o["lostQty"] = lostQty;
    o["defectiveQty"] = defectiveQty;
    o["requestedQty"] = requestedQty;
    o["measureUnitCode"] = measureUnitCode.toStdString();
    o["ratio"] = ratio;
    return o;
}

const IngredientTransactionModel* IngredientStockMap::find(const QString& ingredientId) const {
    const auto it = index_.constFind(ingredientId);
    return it == index_.cend() ? nullptr : &entries_[std::size_t(*it)].second;
}

void IngredientStockMap::put(const QString& ingredientId, IngredientTransactionModel entry) {
    const auto it = index_.constFind(ingredientId);
    if (it != index_.cend()) {
        entries_[std::size_t(*it)].second = std::move(entry);
        return;
    }
    index_.insert(ingredientId, qsizetype(entries_.size()));
    entries_.emplace_back(ingredientId, std::move(entry));
}

void IngredientStockMap::reserve(std::size_t n) {
    entries_.reserve(n);
    index_.reserve(qsizetype(n));
}

}  // namespace pos::inventory
