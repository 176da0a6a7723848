#include "data/models/inventory/lost_goods_models.h"

#include "common/core/codec/json_reader.h"

namespace pos {

using inventory::LostReportModel;
using inventory::TransactionModel;

template <>
struct codec::Fields<LostReportModel> {
    using R = LostReportModel;
    static constexpr std::string_view name = "LostReportModel";
    static constexpr auto list = std::tuple{codec::field(&R::id, "id"),
                                            codec::field(&R::ingredientId, "ingredientId"),
                                            codec::field(&R::warehouseId, "warehouseId"),
                                            codec::field(&R::qtyLost, "qtyLost"),
                                            codec::field(&R::createdByName, "createdByName"),
                                            codec::field(&R::measureUnitCode, "measureUnitCode"),
                                            codec::field(&R::ratio, "ratio"),
                                            codec::field(&R::status, "status"),
                                            codec::field(&R::createdAt, "createdAt"),
                                            codec::field(&R::warehouse, "warehouse"),
                                            codec::field(&R::ingredient, "ingredient"),
                                            codec::field(&R::unit, "unit")};
};

template <>
struct codec::Fields<TransactionModel> {
    using R = TransactionModel;
    static constexpr std::string_view name = "TransactionModel";
    static constexpr auto list = std::tuple{codec::field(&R::id, "id"),
                                            codec::field(&R::createdAt, "createdAt"),
                                            codec::field(&R::createdBy, "createdBy"),
                                            codec::field(&R::updatedBy, "updatedBy"),
                                            codec::field(&R::updatedAt, "updatedAt"),
                                            codec::field(&R::deletedBy, "deletedBy"),
                                            codec::field(&R::deletedAt, "deletedAt"),
                                            codec::field(&R::code, "code"),
                                            codec::field(&R::sourceId, "sourceId"),
                                            codec::field(&R::sourceName, "sourceName"),
                                            codec::field(&R::destinationId, "destinationId"),
                                            codec::field(&R::destinationName, "destinationName"),
                                            codec::field(&R::transactionType, "transactionType"),
                                            codec::field(&R::totalAmount, "totalAmount"),
                                            codec::field(&R::referencesId, "referencesId"),
                                            codec::field(&R::ingredients, "ingredients"),
                                            codec::field(&R::transferDate, "transferDate"),
                                            codec::field(&R::deletedSource, "deletedSource"),
                                            codec::field(&R::deletedDestination, "deletedDestination")};
};

}  // namespace pos

namespace pos::inventory {

POS_JSON_RECORD(LostReportModel)
POS_JSON_RECORD(TransactionModel)

bool LostReportModelExt::hasActiveWarehouse(const LostReportModel& report) {
    return !report.warehouse || !report.warehouse->deletedAt;
}

const LostReportListResult& LostReportListResult::empty() {
    static const LostReportListResult none{{}, 0, true};
    return none;
}

}  // namespace pos::inventory
