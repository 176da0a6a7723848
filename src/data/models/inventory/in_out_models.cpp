#include "data/models/inventory/in_out_models.h"

#include "common/core/codec/json_reader.h"

namespace pos {

using inventory::InOutTransactionItemModel;

template <>
struct codec::Fields<InOutTransactionItemModel> {
    using R = InOutTransactionItemModel;
    static constexpr std::string_view name = "InOutTransactionItemModel";
    static constexpr auto list = std::tuple{codec::field(&R::transactionId, "transactionId"),
                                            codec::field(&R::code, "code"),
                                            codec::field(&R::transactionType, "transactionType"),
                                            codec::field(&R::sourceId, "sourceId"),
                                            codec::field(&R::sourceName, "sourceName"),
                                            codec::field(&R::destinationName, "destinationName"),
                                            codec::field(&R::destinationId, "destinationId"),
                                            codec::field(&R::createdAt, "createdAt"),
                                            codec::field(&R::ingredientId, "ingredientId"),
                                            codec::field(&R::ingredientName, "ingredientName"),
                                            codec::field(&R::unitCost, "unitCost"),
                                            codec::field(&R::actualQuantity, "actualQuantity"),
                                            codec::field(&R::requestQuantity, "requestQuantity"),
                                            codec::field(&R::total, "total"),
                                            codec::field(&R::purchaseMeasureCode, "purchaseMeasureCode"),
                                            codec::field(&R::measureUnitCode, "measureUnitCode"),
                                            codec::field(&R::deletedDestination, "deletedDestination"),
                                            codec::field(&R::deletedSource, "deletedSource"),
                                            codec::field(&R::requestTransactionId, "requestTransactionId"),
                                            codec::field(&R::transferDate, "transferDate")};
};

}  // namespace pos

namespace pos::inventory {

POS_JSON_RECORD(InOutTransactionItemModel)

InvInOutFilter InvInOutFilter::copyWith(const Patch& p) const {
    InvInOutFilter out = *this;
    if (p.transactionType) out.transactionType = p.transactionType;
    if (p.transactionCode) out.transactionCode = p.transactionCode;
    if (p.ingredientName) out.ingredientName = p.ingredientName;
    if (p.fromId) out.fromId = p.fromId;
    if (p.toId) out.toId = p.toId;
    if (p.fromDate) out.fromDate = p.fromDate;
    if (p.toDate) out.toDate = p.toDate;
    return out;
}

InvInOutFilter InvInOutFilter::copyWithNullable(const NullablePatch& p) const {
    InvInOutFilter out = *this;
    if (p.transactionType) out.transactionType = p.transactionType();
    if (p.transactionCode) out.transactionCode = p.transactionCode();
    if (p.ingredientName) out.ingredientName = p.ingredientName();
    if (p.fromId) out.fromId = p.fromId();
    if (p.toId) out.toId = p.toId();
    if (p.fromDate) out.fromDate = p.fromDate();
    if (p.toDate) out.toDate = p.toDate();
    return out;
}

std::optional<std::vector<QString>> inOutDateRange(const InvInOutFilter& filter, const DateTime& now) {
    if (!filter.fromDate && !filter.toDate) return std::nullopt;
    const DateTime from = filter.fromDate.value_or(DateTime::fromEpochMicros(0, false));
    const DateTime to = filter.toDate.value_or(now);
    return std::vector<QString>{from.toLocal().toIso(), to.toLocal().toIso()};
}

InvInOutFilter lastThirtyDaysFilter(const DateTime& now) {
    constexpr qint64 kThirtyDaysSecs = 30LL * 24 * 60 * 60;
    InvInOutFilter f;
    f.toDate = now.toLocal();
    f.fromDate = f.toDate->addSecs(-kThirtyDaysSecs);
    return f;
}

}  // namespace pos::inventory
