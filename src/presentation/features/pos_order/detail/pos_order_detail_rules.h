#pragma once
// What the order detail shows of an order: the header's ticket and customer texts, the lines as
// the order-line widget draws them, and the money summary with its gross-total count.
#include "data/repositories/order/pos_order.h"

#include <QString>
#include <QVariantList>

namespace pos {

namespace PosOrderDetailRules {
// The header's text beside the order number: the customer and the delivery time (the customer,
// the ordering PC and the creation time in the Drevik edition).
QString infoText(const PosOrder& o, bool drevik);
// "(Ticket: 12)" for a to-go order with a ticket.
QString ticketText(const PosOrder& o);
// The lines as the order-line widget draws them.
QVariantList lineRows(const PosOrder& o);
// The summary rows {key, label, amountText, green} in order.
QVariantList summaryRows(const PosOrder& o);
// The item count of the gross total: the quantities of the lines not voided.
qint64 itemCount(const PosOrder& o);
// The units not refunded, and the gross row's label: the order's total, or after a refund what
// was kept of it.
qint64 keptItemCount(const PosOrder& o);
QString grossLabel(const PosOrder& o);
bool showsUnpaid(const PosOrder& o);
}  // namespace PosOrderDetailRules

}  // namespace pos
