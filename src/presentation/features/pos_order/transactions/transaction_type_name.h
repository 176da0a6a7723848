#pragma once
// The label of a payment row of an order in the current language: "Payment", "Adjust" (a tip or an
// adjusted payment), "Refund", "Recalled" / "Recalled (Tip)"; none for other statuses.
#include "data/models/order/order_transaction.h"

#include <QString>

namespace pos::OrderTransactionExt {
QString toTypeName(const OrderTransaction& t);
}  // namespace pos::OrderTransactionExt
