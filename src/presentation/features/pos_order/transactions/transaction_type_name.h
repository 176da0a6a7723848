#pragma once
// The label of a payment row of an order in the current language: "Payment", "Adjust" (a tip or an
// adjusted payment), "Refund", "Recalled" / "Recalled (Tip)"; none for other statuses. And the
// label's tone: plain text, amber when marked, orange-red when the money was given back.
#include "data/models/order/order_transaction.h"
#include "shell/theme/theme.h"

#include <QString>

namespace pos::OrderTransactionExt {
QString toTypeName(const OrderTransaction& t);
}  // namespace pos::OrderTransactionExt

namespace pos {
Tone transactionLabelTone(OrderTransactionExt::TransactionLabelKind kind);
}  // namespace pos
