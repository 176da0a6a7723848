#pragma once
// The name of an order's cart type in the current language: "To go" or "Dine in".
#include "data/models/order/order.h"

#include <QString>

namespace pos::CartTypeExt {
QString toName(CartType type);
}  // namespace pos::CartTypeExt
