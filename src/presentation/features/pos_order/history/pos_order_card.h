#pragma once
// What an order card of the history list shows, worked out from the order alone: the place
// (table, ticket or the ordering PC), the server chip, the customer, the item count, the times
// and the status tag with its colours. Both card layouts read these; QML only lays them out.
#include "data/repositories/order/pos_order.h"
#include "shell/theme/theme.h"

#include <QString>
#include <QVariantList>

namespace pos::PosOrderCard {

struct StatusTag {
    QString label;
    Tone tone = Tone::Neutral;  // the tag's colours
};

bool isToGo(const PosOrder& o);
QString numberText(const PosOrder& o);  // "#123"
// The table of a dine-in order; else "(Ticket: 12)" for a to-go order with a ticket; in the
// Drevik edition an order with external data shows its PC name unless a table wins.
QString placeText(const PosOrder& o, bool drevik);
// Name and phone as shown (the phone in the US layout when it has ten digits); empty when both are.
QString customerName(const PosOrder& o);
QString customerPhone(const PosOrder& o);
bool hasCustomer(const PosOrder& o);
// The wide card shows the customer of to-go orders only (of every order in the Drevik edition).
bool showsCustomerWide(const PosOrder& o, bool drevik);
QString itemCountText(const PosOrder& o);
QString wideTimeText(const PosOrder& o);   // "HH:mm", local
QString smallTimeText(const PosOrder& o);  // the shop's date and time pattern
StatusTag statusTag(const std::optional<OrderStatusEnum>& status);
QString totalText(const PosOrder& o);
// The tag of the order's status; a completed order with a refund reads as partly refunded.
StatusTag statusTag(const PosOrder& o);
// For an order with a refund: what was paid, what was refunded and what the shop kept; else empty.
QString refundText(const PosOrder& o);
// The remaining lines {name, quantityText, amountText} of a card that lists them.
QVariantList lineRows(const PosOrder& o);
QString noteText(const PosOrder& o);  // trimmed

}  // namespace pos::PosOrderCard
