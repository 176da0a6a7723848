#include "presentation/common/printer/print_rules.h"

#include "presentation/common/printer/kitchen_ticket.h"
#include "presentation/common/printer/printer_device_state.h"

#include <stdexcept>

namespace pos {

bool PrintRules::customerReceiptDue(PrintActionTypeEnum trigger, OrderStatusEnum orderStatus) {
    switch (trigger) {
    case PrintActionTypeEnum::place_order: return false;
    case PrintActionTypeEnum::confirm: return orderStatus == OrderStatusEnum::completed;
    case PrintActionTypeEnum::pay:
    case PrintActionTypeEnum::split_payment:
    case PrintActionTypeEnum::other: break;
    }
    return true;
}

bool PrintRules::kitchenTicketDue(const POSPrinterDevice& station, PrintActionTypeEnum trigger,
                                  std::optional<OrderStatusEnum> status) {
    switch (trigger) {
    case PrintActionTypeEnum::pay:
    case PrintActionTypeEnum::split_payment: return POSPrinterExt::canPrintKitchenReceiptWhenPay(station);
    case PrintActionTypeEnum::place_order: return POSPrinterExt::canPrintKitchenReceiptWhenPlaceOrder(station);
    case PrintActionTypeEnum::confirm:
        return status == OrderStatusEnum::completed || POSPrinterExt::canPrintKitchenReceiptWhenPlaceOrder(station);
    case PrintActionTypeEnum::other: break;
    }
    return true;
}

bool PrintRules::labelsDue(const POSPrinterDevice& station, PrintActionTypeEnum trigger, std::optional<OrderStatusEnum> status,
                           bool force) {
    if (force) return true;
    const bool atPay = station.setting.printWhenPay;
    switch (trigger) {
    case PrintActionTypeEnum::pay:
    case PrintActionTypeEnum::split_payment: return atPay;
    case PrintActionTypeEnum::place_order: return !atPay;
    case PrintActionTypeEnum::confirm: return status == OrderStatusEnum::completed || !atPay;
    case PrintActionTypeEnum::other: break;
    }
    return true;
}

bool PrintRules::stationTakesOrder(const POSPrinterDevice& station, const OrderPrint& order) {
    for (const auto& item : order.orderItems)
        if (stationMakesItem(station.setting, item)) return true;
    return false;
}

bool PrintRules::cashTaken(const OrderPrint& order, const std::optional<QString>& transactionId) {
    const auto isCash = [](const OrderTransaction& t) { return t.paymentMethod == PaymentMethodTypeEnum::cash; };
    if (transactionId && !transactionId->isEmpty()) {
        for (const auto& t : order.orderTransactions)
            if (t.id == *transactionId) return isCash(t);
        return false;
    }
    for (const auto& t : order.orderTransactions)
        if (isCash(t) && (!t.status || *t.status == OrderTransactionStatus::succeeded)) return true;
    return order.paymentMethod == PaymentMethodTypeEnum::cash;
}

qint64 PrintRules::copies(qint64 count) {
    if (count < 0) throw std::invalid_argument("A negative number of copies is set for this printer");
    return count;
}

}  // namespace pos
