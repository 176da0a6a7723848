#include "data/models/inventory/audit_models.h"

#include "common/core/codec/json_reader.h"
#include "generated/s.h"

namespace pos {

using inventory::AuditItemModel;
using inventory::AuditModel;
using inventory::IngredientQuantityModel;
using inventory::InventoryAuditItemModel;
using inventory::InventoryAuditModel;
using LostReportIngredient = inventory::lost_report::IngredientModel;
using LostReportRecipeMeasure = inventory::lost_report::IngredientRecipeMeasureDetailModel;

template <>
struct codec::Fields<AuditItemModel> {
    using R = AuditItemModel;
    static constexpr std::string_view name = "AuditItemModel";
    static constexpr auto list = std::tuple{codec::field(&R::ingredientId, "ingredientId"),
                                            codec::field(&R::inStockQty, "inStockQty"),
                                            codec::field(&R::actualQty, "actualQty"),
                                            codec::field(&R::differenceQty, "differenceQty"),
                                            codec::field(&R::measureUnitCode, "measureUnitCode"),
                                            codec::field(&R::active, "active")};
};

template <>
struct codec::Fields<AuditModel> {
    using R = AuditModel;
    static constexpr std::string_view name = "AuditModel";
    static constexpr auto list = std::tuple{codec::field(&R::id, "id"),
                                            codec::field(&R::name, "name"),
                                            codec::field(&R::warehouseId, "warehouseId"),
                                            codec::field(&R::status, "status", codec::strictEnum),
                                            codec::field(&R::balanceDate, "balanceDate"),
                                            codec::field(&R::createdAt, "createdAt"),
                                            codec::field(&R::warehouse, "warehouse"),
                                            codec::field(&R::inventoryAuditItems, "inventoryAuditItems")};
};

template <>
struct codec::Fields<InventoryAuditItemModel> {
    using R = InventoryAuditItemModel;
    static constexpr std::string_view name = "InventoryAuditItemModel";
    static constexpr auto list =
        std::tuple{codec::field(&R::ingredientId, "ingredientId"), codec::field(&R::inStockQty, "inStockQty"),
                   codec::field(&R::actualQty, "actualQty"), codec::field(&R::differenceQty, "differenceQty"),
                   codec::field(&R::measureUnitCode, "measureUnitCode")};
};

template <>
struct codec::Fields<InventoryAuditModel> {
    using R = InventoryAuditModel;
    static constexpr std::string_view name = "InventoryAuditModel";
    static constexpr auto list = std::tuple{codec::field(&R::id, "id"),
                                            codec::field(&R::name, "name"),
                                            codec::field(&R::warehouseId, "warehouseId"),
                                            codec::field(&R::inventoryAuditItems, "inventoryAuditItems"),
                                            codec::field(&R::status, "status"),
                                            codec::field(&R::balanceDate, "balanceDate"),
                                            codec::field(&R::createdAt, "createdAt"),
                                            codec::field(&R::warehouse, "warehouse")};
};

template <>
struct codec::Fields<LostReportRecipeMeasure> {
    using R = LostReportRecipeMeasure;
    static constexpr std::string_view name = "IngredientRecipeMeasureDetailModel";
    static constexpr auto list = std::tuple{codec::field(&R::id, "id"), codec::field(&R::measureUnitCode, "measureUnitCode"),
                                            codec::field(&R::ratio, "ratio"), codec::field(&R::measureUnit, "measureUnit")};
};

template <>
struct codec::Fields<LostReportIngredient> {
    using R = LostReportIngredient;
    static constexpr std::string_view name = "IngredientModel";
    static constexpr auto list =
        std::tuple{codec::field(&R::id, "id"), codec::field(&R::name, "name"), codec::field(&R::sku, "sku"),
                   codec::field(&R::active, "active"), codec::field(&R::recipeMeasures, "recipeMeasures")};
};

template <>
struct codec::Fields<IngredientQuantityModel> {
    using R = IngredientQuantityModel;
    static constexpr std::string_view name = "IngredientQuantityModel";
    static constexpr auto list =
        std::tuple{codec::field(&R::inStockQty, "inStockQty"),           codec::field(&R::lostQty, "lostQty"),
                   codec::field(&R::defectiveQty, "defectiveQty"),       codec::field(&R::requestedQty, "requestedQty"),
                   codec::field(&R::ingredient, "ingredient"),           codec::field(&R::ingredientId, "ingredientId"),
                   codec::field(&R::measureUnitCode, "measureUnitCode"), codec::field(&R::ratio, "ratio")};
};

}  // namespace pos

namespace pos::inventory {

POS_JSON_RECORD(AuditItemModel)
POS_JSON_RECORD(AuditModel)
POS_JSON_RECORD(InventoryAuditItemModel)
POS_JSON_RECORD(InventoryAuditModel)
POS_JSON_RECORD(IngredientQuantityModel)

namespace lost_report {
POS_JSON_RECORD(IngredientRecipeMeasureDetailModel)
POS_JSON_RECORD(IngredientModel)
}  // namespace lost_report

const std::vector<StatusAuditEnum>& statusAuditValues() {
    static const std::vector<StatusAuditEnum> all{StatusAuditEnum::draft, StatusAuditEnum::success, StatusAuditEnum::balance};
    return all;
}

QString value(StatusAuditEnum status) { return QString::fromLatin1(enumToString(kInventoryAuditStatusStrings, status)); }

std::optional<StatusAuditEnum> statusAuditFromValue(const QString& text) {
    return enumFromString(kInventoryAuditStatusStrings, text);
}

QString title(StatusAuditEnum status, const S& s) {
    switch (status) {
    case StatusAuditEnum::draft: return s.draft();
    case StatusAuditEnum::success: return s.success();
    case StatusAuditEnum::balance: return s.balanced();
    }
    return {};
}

QString title(StatusAuditEnum status) { return title(status, S::current()); }

const AuditListResult& AuditListResult::empty() {
    static const AuditListResult none{{}, 0, true};
    return none;
}

}  // namespace pos::inventory
