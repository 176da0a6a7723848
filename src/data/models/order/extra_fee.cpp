#include "data/models/order/extra_fee.h"

#include "common/core/codec/json_reader.h"

namespace pos {

using rec::patch;
using rec::readField;
using rec::writeField;

ExtraFeeShop ExtraFeeShop::copyWith(const Patch& p) const {
    ExtraFeeShop c = *this;
    patch(c.id, p.id);
    patch(c.name, p.name);
    return c;
}

template <>
struct codec::Fields<ExtraFeeShop> {
    static constexpr std::string_view name = "extra fee shop";
    static constexpr auto list =
        std::tuple{field(&ExtraFeeShop::id, "id", looseEnum), field(&ExtraFeeShop::name, "name", looseEnum)};
};

POS_JSON_RECORD(ExtraFeeShop)

ExtraFee ExtraFee::copyWith(const Patch& p) const {
    ExtraFee c = *this;
    patch(c.id, p.id);
    patch(c.name, p.name);
    patch(c.percent, p.percent);
    patch(c.cents, p.cents);
    patch(c.shopIds, p.shopIds);
    patch(c.isAutoApplyForDineIn, p.isAutoApplyForDineIn);
    patch(c.isAutoApplyForTakeAway, p.isAutoApplyForTakeAway);
    patch(c.isPercent, p.isPercent);
    patch(c.shops, p.shops);
    return c;
}

template <>
struct codec::Fields<ExtraFee> {
    static constexpr std::string_view name = "extra fee";
    static constexpr auto list = std::tuple{field(&ExtraFee::id, "id", looseEnum),
                                            field(&ExtraFee::name, "name", looseEnum),
                                            field(&ExtraFee::percent, "percent", looseEnum),
                                            field(&ExtraFee::cents, "cents", looseEnum),
                                            field(&ExtraFee::shopIds, "shopIds", looseEnum),
                                            field(&ExtraFee::isAutoApplyForDineIn, "isAutoApplyForDineIn", looseEnum),
                                            field(&ExtraFee::isAutoApplyForTakeAway, "isAutoApplyForTakeAway", looseEnum),
                                            field(&ExtraFee::isPercent, "isPercent", looseEnum),
                                            field(&ExtraFee::shops, "shops", looseEnum)};
};

POS_JSON_RECORD(ExtraFee)

OrderExtraFee OrderExtraFee::copyWith(const Patch& p) const {
    OrderExtraFee c = *this;
    patch(c.id, p.id);
    patch(c.name, p.name);
    patch(c.amount, p.amount);
    patch(c.percent, p.percent);
    patch(c.cent, p.cent);
    return c;
}

template <>
struct codec::Fields<OrderExtraFee> {
    static constexpr std::string_view name = "order extra fee";
    static constexpr auto list =
        std::tuple{field(&OrderExtraFee::id, "id", looseEnum), field(&OrderExtraFee::name, "name", looseEnum),
                   field(&OrderExtraFee::amount, "amount", looseEnum), field(&OrderExtraFee::percent, "percent", looseEnum),
                   field(&OrderExtraFee::cent, "cent", looseEnum)};
};

POS_JSON_RECORD(OrderExtraFee)

}  // namespace pos
