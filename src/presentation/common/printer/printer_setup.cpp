#include "presentation/common/printer/printer_setup.h"

#include "common/utils/string_utils.h"
#include "common/utils/validator.h"
#include "printer_link/printer_manager.h"

#include <algorithm>

namespace pos {

using printer::DeviceConnectionType;
using printer::DeviceInfoModel;
using printer::PrinterSeries;

namespace POSPrinterExt {

PrinterSeries series(const POSPrinterDevice& d) {
    return d.modelSeries ? printer::printerSeriesFromName(*d.modelSeries) : PrinterSeries::UNKNOWN;
}

DeviceInfoModel deviceModelInfo(const POSPrinterDevice& d) {
    DeviceInfoModel m;
    m.ip = d.ip;
    m.name = d.modelName && !d.modelName->isEmpty() ? *d.modelName : QStringLiteral("Printer");
    m.series = series(d);
    m.port = int(d.port);
    m.vendorId = d.vendorId;
    m.productId = d.productId;
    switch (d.type) {
    case ConnectionType::tcp: m.type = DeviceConnectionType::tcp; break;
    case ConnectionType::usb: m.type = DeviceConnectionType::usb; break;
    case ConnectionType::blt: m.type = DeviceConnectionType::blt; break;
    case ConnectionType::sunmi_internal: m.type = DeviceConnectionType::sunmi_internal; break;
    }
    m.portName = d.portName;
    m.connectionName = d.connectionName;
    return m;
}

}  // namespace POSPrinterExt

namespace DeviceInfoModelExt {

QString deviceInfo(const DeviceInfoModel& m) {
    switch (m.type) {
    case DeviceConnectionType::tcp: return QStringLiteral("TCP:") + m.ip.value_or(QString());
    case DeviceConnectionType::usb: return QStringLiteral("USB:") + m.portName.value_or(QString());
    case DeviceConnectionType::pax_internal: return QStringLiteral("PAX Internal Printer");
    case DeviceConnectionType::sunmi_internal: return QStringLiteral("SUNMI Internal Printer");
    case DeviceConnectionType::blt: break;
    }
    return {};
}

std::optional<QString> primaryId(const DeviceInfoModel& m) {
    switch (m.type) {
    case DeviceConnectionType::pax_internal: return QStringLiteral("pax_internal_printer");
    case DeviceConnectionType::sunmi_internal: return QStringLiteral("sunmi_internal_printer");
    case DeviceConnectionType::usb: return m.portName ? m.portName : m.connectionName;
    case DeviceConnectionType::tcp:
    case DeviceConnectionType::blt: break;
    }
    return m.ip ? m.ip : m.vendorId;
}

}  // namespace DeviceInfoModelExt

CreatePrinterDeviceState CreatePrinterDeviceState::copyWith(std::optional<POSPrinterDevice> d,
                                                            std::optional<std::vector<DeviceInfoModel>> m) const {
    CreatePrinterDeviceState c = *this;
    if (d) c.device = std::move(*d);
    if (m) c.models = std::move(*m);
    return c;
}

CreatePrinterDeviceCubit::CreatePrinterDeviceCubit(std::optional<POSPrinterDevice> device, Discovery discovery)
    : Cubit<CreatePrinterDeviceState>(CreatePrinterDeviceState{device ? *device : POSPrinterDevice::create(), {}},
                                      QStringLiteral("CreatePrinterDeviceCubit")),
      discovery_(std::move(discovery)) {}

void CreatePrinterDeviceCubit::updateDeviceInfo(POSPrinterDevice device) { emitState(state().copyWith(std::move(device))); }

void CreatePrinterDeviceCubit::updateDeviceModels(std::vector<DeviceInfoModel> models) {
    emitState(state().copyWith(std::nullopt, std::move(models)));
}

QCoro::Task<std::vector<DeviceInfoModel>> CreatePrinterDeviceCubit::discoverDeviceModels() {
    // This desktop terminal has no built-in printer: what the printer manager finds is all.
    if (discovery_) {
        const Discovery run = discovery_;
        co_return co_await run();
    }
    co_return co_await printer::PrinterManager::discovers();
}

bool CreatePrinterDeviceCubit::validated() const { return PrinterSetupRules::validated(device()); }

namespace PrinterSetupRules {

bool isValidIpv4(const QString& text) { return Validator::ip(text); }

bool labelPaperValid(const PosPrinterSetting& s) {
    return s.paperHeight >= 20 && s.paperHeight <= 200 && s.paperWidth >= 20 && s.paperWidth <= 100;
}

bool validated(const POSPrinterDevice& d) {
    if (d.name.value_or(QString()).isEmpty()) return false;
    if (!d.primaryId()) return false;
    if (d.mode == DevicePrinterMode::receipt) return true;
    return labelPaperValid(d.setting);
}

DevicePaperSize paperSizeFor(const DeviceInfoModel& m) {
    // Generator codes: 1 = 58 mm, 2 = 80 mm, 3 = 76 mm.
    if (m.paperSize == 3) return DevicePaperSize::mm76;
    if (m.paperSize == 2) return DevicePaperSize::mm80;
    if (m.paperSize == 1) return DevicePaperSize::mm58;
    return printer::isImpactSeries(m.series) ? DevicePaperSize::mm76 : DevicePaperSize::mm80;
}

POSPrinterDevice takeOverDiscovered(const POSPrinterDevice& d, const DeviceInfoModel& m, bool windows) {
    const bool impact = printer::isImpactSeries(m.series);
    POSPrinterDevice::PrimaryIdArgs a;
    a.connectionName = m.connectionName;
    a.deviceType = impact ? POSDeviceType::dot_matrix : POSDeviceType::thermal;
    a.ip = m.ip;
    const bool usb = m.type == DeviceConnectionType::usb;
    a.modelName = windows && usb ? m.connectionName.value_or(QString()) : m.name;
    a.modelSeries = printer::printerSeriesName(m.series);
    a.paperSize = paperSizeFor(m);
    a.port = m.port;
    a.portName = m.portName;
    a.productId = m.productId;
    switch (m.type) {
    case DeviceConnectionType::usb: a.type = ConnectionType::usb; break;
    case DeviceConnectionType::blt: a.type = ConnectionType::blt; break;
    case DeviceConnectionType::sunmi_internal: a.type = ConnectionType::sunmi_internal; break;
    case DeviceConnectionType::tcp:
    case DeviceConnectionType::pax_internal: a.type = ConnectionType::tcp; break;
    }
    a.vendorId = m.vendorId;
    return d.copyWitPrimaryId(a);
}

POSPrinterDevice withAddress(const POSPrinterDevice& d, const QString& address) {
    POSPrinterDevice c = d.copyWithConfigIP(address);
    // A printer reached by address is a network printer, whatever it was chosen as before;
    // a USB printer with an address would never be reached there.
    c.type = ConnectionType::tcp;
    return c;
}

std::vector<BillType> toggled(std::vector<BillType> types, BillType type, bool on) {
    const auto it = std::find(types.begin(), types.end(), type);
    if (on && it == types.end()) types.push_back(type);
    if (!on && it != types.end()) types.erase(std::remove(types.begin(), types.end(), type), types.end());
    return types;
}

bool isBillTypeSupported(const POSPrinterDevice& d, BillType type) {
    if (d.mode == DevicePrinterMode::label) return false;
    if (d.deviceType == POSDeviceType::dot_matrix)
        return type == BillType::food_service_counter_receipt || type == BillType::after_serving_the_dish_receipt;
    return true;
}

std::vector<BillType> billTypesToStore(const POSPrinterDevice& d) {
    if (d.mode == DevicePrinterMode::label) return {};
    if (d.deviceType != POSDeviceType::dot_matrix) return d.billTypes;
    std::vector<BillType> out;
    for (BillType t : d.billTypes)
        if (t == BillType::food_service_counter_receipt || t == BillType::after_serving_the_dish_receipt) out.push_back(t);
    return out;
}

PosPrinterSetting afterApplyForChange(const PosPrinterSetting& s, ApplyPrinterForType type) {
    PosPrinterSetting c = s;
    c.applyAllCategories = type == ApplyPrinterForType::category;
    c.categoryIds.clear();
    c.productIds.clear();
    return c;
}

PosPrinterSetting boundTo(const PosPrinterSetting& s, ApplyPrinterForType type) {
    PosPrinterSetting c = s;
    if (type == ApplyPrinterForType::product) {
        c.applyAllCategories = false;
        c.categoryIds.clear();
        return c;
    }
    c.productIds.clear();
    if (c.applyAllCategories) c.categoryIds.clear();
    return c;
}

SelectionCheck checkSelection(const PosPrinterSetting& s, ApplyPrinterForType type) {
    if (type == ApplyPrinterForType::product) return s.productIds.empty() ? SelectionCheck::productsRequired : SelectionCheck::ok;
    if (!s.applyAllCategories && s.categoryIds.empty()) return SelectionCheck::categoriesRequired;
    return SelectionCheck::ok;
}

PrinterNumberConsecutive withCopies(const PrinterNumberConsecutive& n, BillType type, qint64 copies) {
    PrinterNumberConsecutive c = n;
    switch (type) {
    case BillType::customer_receipt: c.customerReceipt = copies; break;
    case BillType::food_service_counter_receipt: c.foodServiceCounterReceipt = copies; break;
    case BillType::shift_receipt: c.shiftReceipt = copies; break;
    case BillType::after_serving_the_dish_receipt: c.afterServingTheDishReceipt = copies; break;
    case BillType::unknown: break;
    }
    return c;
}

qint64 copiesOf(const PrinterNumberConsecutive& n, BillType type) {
    switch (type) {
    case BillType::customer_receipt: return n.customerReceipt;
    case BillType::food_service_counter_receipt: return n.foodServiceCounterReceipt;
    case BillType::shift_receipt: return n.shiftReceipt;
    case BillType::after_serving_the_dish_receipt: return n.afterServingTheDishReceipt;
    case BillType::unknown: break;
    }
    return 0;
}

std::optional<qint64> copyCount(const QString& text) {
    bool ok = false;
    const QString t = text.trimmed();
    const qint64 v = t.toLongLong(&ok);
    if (!ok || t.isEmpty() || v < 0) return std::nullopt;
    return v;
}

bool hasNegativeCopies(const PrinterNumberConsecutive& n) {
    return n.customerReceipt < 0 || n.foodServiceCounterReceipt < 0 || n.shiftReceipt < 0 || n.afterServingTheDishReceipt < 0;
}

QString searchKey(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char(' '));
    return removeDiacritics(t.toLower()).trimmed();
}

bool matchesSearch(const QString& name, const QString& query) { return searchKey(name).contains(searchKey(query)); }

}  // namespace PrinterSetupRules

}  // namespace pos
