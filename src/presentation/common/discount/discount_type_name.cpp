#include "presentation/common/discount/discount_type_name.h"

#include "generated/s.h"

namespace pos::OrderDiscountTypeEnumExt {

QString toName(OrderDiscountTypeEnum value) {
    return value == OrderDiscountTypeEnum::coupon ? S::current().coupon() : S::current().discount();
}

}  // namespace pos::OrderDiscountTypeEnumExt
