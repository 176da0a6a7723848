#pragma once
// What a station prints for a trigger: the trigger table of customer receipts, kitchen tickets
// and item labels, the station filter by product and category, copies, and when the cash
// drawer opens.
#include "data/models/history/printing/print_payloads.h"
#include "data/models/history/printing/printer_device.h"

namespace pos::PrintRules {

// place_order: no receipt; confirm: only for a completed order; every other trigger: yes.
bool customerReceiptDue(PrintActionTypeEnum trigger, OrderStatusEnum orderStatus);
// The kitchen ticket of the trigger on a kitchen station, from the printed order's status.
bool kitchenTicketDue(const POSPrinterDevice& station, PrintActionTypeEnum trigger, std::optional<OrderStatusEnum> status);
// The item labels of the trigger on a label station; `force` prints whatever the trigger.
bool labelsDue(const POSPrinterDevice& station, PrintActionTypeEnum trigger, std::optional<OrderStatusEnum> status, bool force);
// A station that names products takes an order with one of them; else one that takes all
// categories, or one with a line of its categories.
bool stationTakesOrder(const POSPrinterDevice& station, const OrderPrint& order);
// Cash was taken for the order: the wanted transaction's method when one is named, else any
// successful transaction or the order's own method.
bool cashTaken(const OrderPrint& order, const std::optional<QString>& transactionId);
// A copy count below zero is a broken setting: the operation fails instead of guessing.
qint64 copies(qint64 count);

}  // namespace pos::PrintRules
