#pragma once
// The printer stations of this terminal and its station name, which kinds of document each
// station takes, and the codes print callbacks answer.
#include "data/models/history/printing/printer_device.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

class S;

// Document kinds of a station.
namespace POSPrinterExt {
bool hasCustomerReceipt(const POSPrinterDevice& d);
bool hasKitchenReceiptSetting(const POSPrinterDevice& d);
bool hasAfterServingDishReceipt(const POSPrinterDevice& d);
bool hasShiftReceipt(const POSPrinterDevice& d);
bool canPrintKitchenReceiptWhenPay(const POSPrinterDevice& d);
bool canPrintKitchenReceiptWhenPlaceOrder(const POSPrinterDevice& d);
}  // namespace POSPrinterExt

struct PrinterDeviceState {
    std::vector<POSPrinterDevice> devices;
    QString deviceName;

    // Every device placed in the new state prints all categories exactly when it filters on no
    // product and no category, whatever was stored.
    PrinterDeviceState copyWith(const QString& deviceName,
                                const std::optional<std::vector<POSPrinterDevice>>& devices = std::nullopt) const;
    bool operator==(const PrinterDeviceState&) const = default;
};

namespace PrinterDeviceStateX {
std::vector<POSPrinterDevice> customerDevices(const PrinterDeviceState& s);
}

// Codes a print callback may answer besides nothing, "error" and a failure's text.
enum class PrinterErrorType { no_equipment_setting };
QString toString(PrinterErrorType v);
std::optional<PrinterErrorType> printerErrorTypeFromString(const QString& text);
namespace PrinterErrorTypeExt {
QString msg(PrinterErrorType v, const S& s);
}

}  // namespace pos
