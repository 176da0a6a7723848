#include "presentation/common/printer/printer_device_state.h"

#include "generated/s.h"

#include <algorithm>

namespace pos {

namespace {
bool takes(const POSPrinterDevice& d, BillType t) {
    return std::find(d.billTypes.begin(), d.billTypes.end(), t) != d.billTypes.end();
}
}  // namespace

bool POSPrinterExt::hasCustomerReceipt(const POSPrinterDevice& d) { return takes(d, BillType::customer_receipt); }
bool POSPrinterExt::hasKitchenReceiptSetting(const POSPrinterDevice& d) {
    return takes(d, BillType::food_service_counter_receipt);
}
bool POSPrinterExt::hasAfterServingDishReceipt(const POSPrinterDevice& d) {
    return takes(d, BillType::after_serving_the_dish_receipt);
}
bool POSPrinterExt::hasShiftReceipt(const POSPrinterDevice& d) { return takes(d, BillType::shift_receipt); }
bool POSPrinterExt::canPrintKitchenReceiptWhenPay(const POSPrinterDevice& d) {
    return hasKitchenReceiptSetting(d) && d.setting.printWhenPay;
}
bool POSPrinterExt::canPrintKitchenReceiptWhenPlaceOrder(const POSPrinterDevice& d) {
    return hasKitchenReceiptSetting(d) && !d.setting.printWhenPay;
}

PrinterDeviceState PrinterDeviceState::copyWith(const QString& name,
                                                const std::optional<std::vector<POSPrinterDevice>>& list) const {
    PrinterDeviceState next;
    next.deviceName = name;
    next.devices = list.value_or(devices);
    for (auto& d : next.devices) d.setting.applyAllCategories = d.setting.productIds.empty() && d.setting.categoryIds.empty();
    return next;
}

std::vector<POSPrinterDevice> PrinterDeviceStateX::customerDevices(const PrinterDeviceState& s) {
    std::vector<POSPrinterDevice> out;
    std::copy_if(s.devices.begin(), s.devices.end(), std::back_inserter(out), POSPrinterExt::hasCustomerReceipt);
    return out;
}

QString toString(PrinterErrorType) { return QStringLiteral("no_equipment_setting"); }

std::optional<PrinterErrorType> printerErrorTypeFromString(const QString& text) {
    if (text == QLatin1String("no_equipment_setting")) return PrinterErrorType::no_equipment_setting;
    return std::nullopt;
}

QString PrinterErrorTypeExt::msg(PrinterErrorType, const S& s) { return s.noEquipmentSetting(); }

}  // namespace pos
