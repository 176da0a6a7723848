#pragma once
// The name of an order discount's kind in the current language: "Discount" or "Coupon".
#include "data/models/order/discount.h"

#include <QString>

namespace pos::OrderDiscountTypeEnumExt {
QString toName(OrderDiscountTypeEnum value);
}  // namespace pos::OrderDiscountTypeEnumExt
