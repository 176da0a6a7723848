#pragma once
// The events of the printer state holder: the station list events of the setup screens and
// the print events of the selling, history and shift screens. Every callback is called once:
// with nothing when the work was done or its jobs were queued, "no_equipment_setting" when no
// station takes that document, "error" for a refused input, else a failure's text.
#include "data/models/history/printing/print_payloads.h"
#include "data/models/history/printing/printer_device.h"
#include "data/models/order/order.h"
#include "data/models/order/order_item.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

using PrinterCallback = std::function<void(std::optional<QString>)>;

// The shift printouts, in print order.
enum class ShiftReceiptModeType { total, product, ingredient, managerWithdrawal, staffBank };

// Station list.
struct GetAllPrinterDeviceEvent {
    PrinterCallback callback{};
};
struct AddNewPrinterDeviceEvent {
    POSPrinterDevice device;
    PrinterCallback callback{};
};
struct DeletePrinterDeviceEvent {
    QString deviceId;
};
struct SyncPrinterDeviceEvent {
    std::vector<POSPrinterDevice> devices;
    PrinterCallback callback{};
};
struct UpdateDeviceNameEvent {
    QString name;
};
struct RequestPermissionEvent {};

// Printing.
struct StartPrintCustomerReceiptEvent {
    QString orderId;
    std::optional<QString> transactionId{};
    PrinterCallback callback{};
    std::function<void()> connecting{};
    bool reprint = false;
    PrintActionTypeEnum actionType = PrintActionTypeEnum::other;
    std::optional<QString> creditTransactionId{};
    bool autoPrint = false;
    OrderStatusEnum orderStatus = OrderStatusEnum::draft;
    // The customer chooses the receipt afterwards: the payment sends its kitchen tickets and
    // opens the drawer now, and the receipt waits for the choice.
    bool withoutReceipt = false;
};
struct StartPrintListOrderEvent {
    std::vector<QString> orderIds;
};
struct SendPrintCustomerTypeEvent {
    QString orderId;
    QString displayType;
    std::optional<QString> email{};
    std::optional<QString> phoneNumber{};
    PrinterCallback callback{};
};
struct PrintKitchenReceiptEvent {
    QString orderId;
    PrintActionTypeEnum actionType = PrintActionTypeEnum::other;
};
struct StartPrintLabelEvent {
    OrderPrint order;
    PrintActionTypeEnum actionType = PrintActionTypeEnum::other;
    bool force = false;
};
struct StartPrintVoidOrderEvent {
    QString orderId;
    std::vector<OrderItem> orderItems;
    PrinterCallback callback{};
};
struct StartPrintServedItemEvent {
    ServedOrderPrint order;
};
struct StartPrintServedItemListEvent {
    std::vector<ServedOrderPrint> orders;
};
struct StartPrintQRCodePaymentEvent {
    std::optional<QString> paymentLink{};
    std::optional<QString> imageUrl{};
    PrinterCallback callback{};
};
struct StartPrintCreditBillEvent {
    QString transactionId;
    PrinterCallback callback{};
};
struct StartPrintListTransactionEvent {
    std::vector<QString> transactionIds;
};
struct StartPrintCreditBillDeclineEvent {
    QString transactionId;
    PrinterCallback callback{};
};
struct StartPrintShiftEvent {
    PrinterCallback callback{};
    std::vector<ShiftReceiptModeType> modes;
    std::optional<QString> shiftId{};
};
struct StartOpenDrawerEvent {};

}  // namespace pos
