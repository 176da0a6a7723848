#pragma once
// The rows that TableOrderProductWidget draws for the lines of an order: the table-order screen
// and the order-history detail show the same line alike. Each row: {id, name (with its size),
// quantityText ("x" and the units left after refunds), sizeText (empty: the size is in the name),
// optionsText, linkedText, billableText, note (with a voided line's reason), amountText (the unit
// price as shown), seat, voided}.
#include "data/models/order/order_item.h"

#include <QVariantList>
#include <vector>

namespace pos::OrderLineRows {

QVariantList rows(const std::vector<OrderItem>& lines);

}  // namespace pos::OrderLineRows
