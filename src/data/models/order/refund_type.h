#pragma once
// How a refund is measured: by items or by an amount. Carried by a refund transaction and by the
// refund records of the order history.
#include "data/models/order/record_codec.h"

namespace pos {

enum class RefundTypeEnum { item, amount };
template <>
struct EnumInfo<RefundTypeEnum> {
    static constexpr std::string_view typeName = "RefundTypeEnum";
    static constexpr EnumEntry<RefundTypeEnum> strings[] = {{RefundTypeEnum::item, "item"}, {RefundTypeEnum::amount, "amount"}};
};
POS_RECORD_ENUM_FUNCTIONS(RefundTypeEnum, refundType)

}  // namespace pos
