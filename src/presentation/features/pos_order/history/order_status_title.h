#pragma once
// The title of an order's status on the order list's cards, in the current language; a draft has
// none.
#include "data/models/order/order.h"

#include <QString>

namespace pos::OrderStatusEnumExt {
QString toPosTitle(OrderStatusEnum status);
}  // namespace pos::OrderStatusEnumExt
