#include "data/models/history/printing/printer_device.h"

#include "common/core/codec/json_reader.h"
#include "data/models/history/history_json.h"
#include "generated/s.h"

#include <QUuid>

namespace pos {

using hjson::Json;
using hjson::OJson;

namespace {
QString gVersion = QStringLiteral("v1");

template <class E, std::size_t N>
QString nameOf(const char* type, const EnumEntry<E> (&table)[N], E v) {
    return QString::fromLatin1(type) + QLatin1Char('.') + hjson::enumText(table, v);
}

template <class E, std::size_t N>
E strictOr(const Json& j, std::string_view key, const EnumEntry<E> (&table)[N], E fallback) {
    return hjson::strictEnum(j, key, table).value_or(fallback);
}
}  // namespace

QString toString(BillType v) { return hjson::enumText(kBillTypeStrings, v); }
QString toString(ConnectionType v) { return hjson::enumText(kConnectionTypeStrings, v); }
QString toString(POSDeviceType v) { return hjson::enumText(kPOSDeviceTypeStrings, v); }
QString toString(DeviceFontWeight v) { return hjson::enumText(kDeviceFontWeightStrings, v); }
QString toString(DevicePaperSize v) { return hjson::enumText(kDevicePaperSizeStrings, v); }
QString toString(DevicePrinterMode v) { return hjson::enumText(kDevicePrinterModeStrings, v); }
QString toString(DPI v) { return QString::number(DPIExt::value(v)); }
QString toString(ApplyPrinterForType v) { return hjson::enumText(kApplyPrinterForTypeStrings, v); }
QString toString(IngredientLabelPrintMode v) { return hjson::enumText(kIngredientLabelPrintModeStrings, v); }

QString enumName(BillType v) { return nameOf("BillType", kBillTypeStrings, v); }
QString enumName(ConnectionType v) { return nameOf("ConnectionType", kConnectionTypeStrings, v); }
QString enumName(POSDeviceType v) { return nameOf("POSDeviceType", kPOSDeviceTypeStrings, v); }
QString enumName(DeviceFontWeight v) { return nameOf("DeviceFontWeight", kDeviceFontWeightStrings, v); }
QString enumName(DevicePaperSize v) { return nameOf("DevicePaperSize", kDevicePaperSizeStrings, v); }
QString enumName(DevicePrinterMode v) { return nameOf("DevicePrinterMode", kDevicePrinterModeStrings, v); }
QString enumName(DPI v) { return nameOf("DPI", kDPIStrings, v); }
QString enumName(ApplyPrinterForType v) { return nameOf("ApplyPrinterForType", kApplyPrinterForTypeStrings, v); }
QString enumName(IngredientLabelPrintMode v) { return nameOf("IngredientLabelPrintMode", kIngredientLabelPrintModeStrings, v); }

namespace BillTypeExt {
QString getName(BillType v, const S& s) {
    switch (v) {
    case BillType::customer_receipt: return s.printerBillCustomerReceipt();
    case BillType::food_service_counter_receipt: return s.printerBillKitchenTicket();
    case BillType::shift_receipt: return s.printerBillShiftReport();
    case BillType::after_serving_the_dish_receipt: return s.printerBillFoodRunner();
    case BillType::unknown: break;
    }
    return {};
}
std::vector<BillType> supportBillTypes() {
    return {BillType::customer_receipt, BillType::food_service_counter_receipt, BillType::shift_receipt,
            BillType::after_serving_the_dish_receipt};
}
std::vector<BillType> supportMobileBillTypes() {
    return {BillType::customer_receipt, BillType::food_service_counter_receipt, BillType::shift_receipt};
}
}  // namespace BillTypeExt

namespace POSDeviceTypeExt {
QString toName(POSDeviceType v, const S& s) {
    return v == POSDeviceType::thermal ? s.printerThermalType() : s.printerImpactType();
}
QString toPaperName(POSDeviceType v, const S& s) { return v == POSDeviceType::thermal ? s.printerThermal() : s.printerImpact(); }
QString description(POSDeviceType v, const S& s) {
    return v == POSDeviceType::thermal ? s.printerDeviceTypeThermal() : s.printerDeviceTypeImpact();
}
}  // namespace POSDeviceTypeExt

namespace DeviceFontWeightExt {
QString getName(DeviceFontWeight v, const S& s) {
    return v == DeviceFontWeight::small ? s.printerFontSmall() : s.printerFontMedium();
}
}  // namespace DeviceFontWeightExt

namespace DevicePaperSizeExt {
int width(DevicePaperSize v) {
    switch (v) {
    case DevicePaperSize::mm76: return 76;
    case DevicePaperSize::mm80: return 80;
    case DevicePaperSize::mm58: return 58;
    }
    return 76;
}
QString description(DevicePaperSize v, const S& s) { return s.printerPaperSize(width(v)); }
}  // namespace DevicePaperSizeExt

namespace DevicePrinterModeExt {
QString getName(DevicePrinterMode v, const S& s) {
    return v == DevicePrinterMode::receipt ? s.printerModeReceipt() : s.printerModeLabel();
}
}  // namespace DevicePrinterModeExt

namespace DPIExt {
int value(DPI v) {
    switch (v) {
    case DPI::dpi200: return 200;
    case DPI::dpi300: return 300;
    case DPI::dpi600: return 600;
    }
    return 200;
}
}  // namespace DPIExt

namespace ApplyPrinterForTypeExt {
QString getName(ApplyPrinterForType v, const S& s) { return v == ApplyPrinterForType::category ? s.category() : s.product(); }
}  // namespace ApplyPrinterForTypeExt

// ---- PrinterNumberConsecutive ----

template <>
struct codec::Fields<PrinterNumberConsecutive> {
    static constexpr std::string_view name = "PrinterNumberConsecutive";
    static constexpr auto list =
        std::tuple{field(&PrinterNumberConsecutive::customerReceipt, "customerReceipt"),
                   field(&PrinterNumberConsecutive::foodServiceCounterReceipt, "foodServiceCounterReceipt"),
                   field(&PrinterNumberConsecutive::shiftReceipt, "shiftReceipt"),
                   field(&PrinterNumberConsecutive::afterServingTheDishReceipt, "afterServingTheDishReceipt")};
};

POS_JSON_RECORD(PrinterNumberConsecutive)

// ---- PosPrinterSetting ----

PosPrinterSetting PosPrinterSetting::copyWith(const Patch& p) const {
    PosPrinterSetting c = *this;
    hjson::patch(c.allowPrintOrderStation, p.allowPrintOrderStation);
    hjson::patch(c.applyAllCategories, p.applyAllCategories);
    hjson::patch(c.autoPrintCustomer, p.autoPrintCustomer);
    hjson::patch(c.categoryIds, p.categoryIds);
    hjson::patch(c.dpi, p.dpi);
    hjson::patch(c.fontWeight, p.fontWeight);
    hjson::patch(c.numberConsecutive, p.numberConsecutive);
    hjson::patch(c.paperHeight, p.paperHeight);
    hjson::patch(c.paperWidth, p.paperWidth);
    hjson::patch(c.printWhenPay, p.printWhenPay);
    hjson::patch(c.productIds, p.productIds);
    hjson::patch(c.separateItems, p.separateItems);
    hjson::patch(c.showLogo, p.showLogo);
    hjson::patch(c.showPrice, p.showPrice);
    return c;
}

PosPrinterSetting PosPrinterSetting::fromJson(const Json& j) {
    json::requireObject(j);
    PosPrinterSetting s;
    s.categoryIds = json::list(j, "categoryIds", json::stringElement<Json>);
    s.applyAllCategories = json::optBool(j, "applyAllCategories").value_or(true);
    s.showLogo = json::optBool(j, "showLogo").value_or(true);
    s.showPrice = json::optBool(j, "showPrice").value_or(false);
    s.fontWeight = strictOr(j, "fontWeight", kDeviceFontWeightStrings, DeviceFontWeight::small);
    s.printWhenPay = json::optBool(j, "printWhenPay").value_or(false);
    s.autoPrintCustomer = json::optBool(j, "autoPrintCustomer").value_or(true);
    s.productIds = json::list(j, "productIds", json::stringElement<Json>);
    s.numberConsecutive = hjson::optRecord<PrinterNumberConsecutive>(j, "numberConsecutive").value_or(PrinterNumberConsecutive{});
    s.allowPrintOrderStation = json::optBool(j, "allowPrintOrderStation").value_or(true);
    s.autoPrintShift = json::optBool(j, "autoPrintShift").value_or(false);
    s.separateItems = json::optBool(j, "separateItems").value_or(false);
    s.paperHeight = json::optInt(j, "paperHeight").value_or(30);
    s.paperWidth = json::optInt(j, "paperWidth").value_or(50);
    s.dpi = strictOr(j, "dpi", kDPIStrings, DPI::dpi200);
    return s;
}

OJson PosPrinterSetting::toJson() const {
    OJson o = OJson::object();
    o["categoryIds"] = json::stringList(categoryIds);
    o["applyAllCategories"] = applyAllCategories;
    o["showLogo"] = showLogo;
    o["showPrice"] = showPrice;
    o["fontWeight"] = hjson::enumJson(kDeviceFontWeightStrings, fontWeight);
    o["printWhenPay"] = printWhenPay;
    o["autoPrintCustomer"] = autoPrintCustomer;
    o["productIds"] = json::stringList(productIds);
    o["numberConsecutive"] = numberConsecutive.toJson();
    o["allowPrintOrderStation"] = allowPrintOrderStation;
    o["autoPrintShift"] = autoPrintShift;
    o["separateItems"] = separateItems;
    o["paperHeight"] = paperHeight;
    o["paperWidth"] = paperWidth;
    o["dpi"] = hjson::enumJson(kDPIStrings, dpi);
    return o;
}

ApplyPrinterForType applyPrinterForTypeOf(const PosPrinterSetting& s) {
    return s.productIds.empty() ? ApplyPrinterForType::category : ApplyPrinterForType::product;
}

// ---- POSPrinterDevice ----

QString POSPrinterDevice::boxVersion() { return gVersion; }
void POSPrinterDevice::setBoxVersion(const QString& version) { gVersion = version; }
QString POSPrinterDevice::boxName() { return QStringLiteral("pos.printer_device.") + gVersion; }

POSPrinterDevice POSPrinterDevice::create() {
    POSPrinterDevice d;
    d.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return d;
}

std::optional<QString> POSPrinterDevice::primaryId() const {
#ifdef Q_OS_WIN
    return primaryIdOn(true);
#else
    return primaryIdOn(false);
#endif
}

std::optional<QString> POSPrinterDevice::primaryIdOn(bool windows) const {
    if (type == ConnectionType::sunmi_internal) return QStringLiteral("sunmi_internal_printer");
    if (type == ConnectionType::usb && windows) return portName ? portName : connectionName;
    return ip ? ip : vendorId;
}

POSPrinterDevice POSPrinterDevice::copyWith(const Patch& p) const {
    POSPrinterDevice c = *this;
    hjson::patch(c.name, p.name);
    hjson::patch(c.billTypes, p.billTypes);
    hjson::patch(c.deviceType, p.deviceType);
    hjson::patch(c.paperSize, p.paperSize);
    hjson::patch(c.setting, p.setting);
    hjson::patch(c.mode, p.mode);
    hjson::patch(c.isSupportDevice, p.isSupportDevice);
    return c;
}

POSPrinterDevice POSPrinterDevice::copyWitPrimaryId(const PrimaryIdArgs& a) const {
    POSPrinterDevice c = *this;
    c.ip = a.ip;
    c.productId = a.productId;
    c.vendorId = a.vendorId;
    c.modelName = a.modelName;
    c.modelSeries = a.modelSeries;
    hjson::patch(c.type, a.type);
    hjson::patch(c.deviceType, a.deviceType);
    hjson::patch(c.port, a.port);
    hjson::patch(c.paperSize, a.paperSize);
    hjson::patch(c.portName, a.portName);
    hjson::patch(c.connectionName, a.connectionName);
    c.mode = DevicePrinterMode::receipt;
    return c;
}

POSPrinterDevice POSPrinterDevice::copyWithConfigIP(const QString& address) const {
    POSPrinterDevice c = *this;
    c.ip = address;
    c.deviceType = POSDeviceType::thermal;
    c.paperSize = DevicePaperSize::mm80;
    c.vendorId.reset();
    c.productId.reset();
    c.modelName.reset();
    c.modelSeries.reset();
    return c;
}

POSPrinterDevice POSPrinterDevice::fromJson(const Json& j) {
    json::requireObject(j);
    POSPrinterDevice d;
    auto id = json::optString(j, "id");
    if (!id) throw json::ReadError("printer without 'id'");
    d.id = *id;
    d.name = json::optString(j, "name");
    d.ip = json::optString(j, "ip");
    d.type = strictOr(j, "type", kConnectionTypeStrings, ConnectionType::tcp);
    d.billTypes = json::list(j, "billTypes", [](const Json& e) {
        if (e.is_null()) json::wrongKind("billTypes", "a list without nulls");
        if (!e.is_string()) json::wrongKind("billTypes", "a list of texts");
        return enumFromString(kBillTypeStrings, std::string_view(e.get_ref<const std::string&>())).value_or(BillType::unknown);
    });
    d.deviceType = strictOr(j, "deviceType", kPOSDeviceTypeStrings, POSDeviceType::thermal);
    d.port = json::optInt(j, "port").value_or(9100);
    d.vendorId = json::optString(j, "vendorId");
    d.productId = json::optString(j, "productId");
    d.paperSize = strictOr(j, "paperSize", kDevicePaperSizeStrings, DevicePaperSize::mm76);
    d.modelName = json::optString(j, "modelName");
    d.modelSeries = json::optString(j, "modelSeries");
    d.setting = hjson::optRecord<PosPrinterSetting>(j, "setting").value_or(PosPrinterSetting{});
    d.mode = strictOr(j, "mode", kDevicePrinterModeStrings, DevicePrinterMode::receipt);
    d.portName = json::optString(j, "portName");
    d.connectionName = json::optString(j, "connectionName");
    return d;
}

OJson POSPrinterDevice::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["ip"] = json::str(ip);
    o["type"] = hjson::enumJson(kConnectionTypeStrings, type);
    o["billTypes"] = json::listOf(billTypes, [](BillType b) { return hjson::enumJson(kBillTypeStrings, b); });
    o["deviceType"] = hjson::enumJson(kPOSDeviceTypeStrings, deviceType);
    o["port"] = port;
    o["vendorId"] = json::str(vendorId);
    o["productId"] = json::str(productId);
    o["paperSize"] = hjson::enumJson(kDevicePaperSizeStrings, paperSize);
    o["modelName"] = json::str(modelName);
    o["modelSeries"] = json::str(modelSeries);
    o["setting"] = setting.toJson();
    o["mode"] = hjson::enumJson(kDevicePrinterModeStrings, mode);
    o["portName"] = json::str(portName);
    o["connectionName"] = json::str(connectionName);
    return o;
}

// ---- PrinterProfile ----

PrinterProfile PrinterProfile::copyWith(const std::vector<POSPrinterDevice>& newPrinters) const {
    PrinterProfile c = *this;
    c.printers = newPrinters;
    return c;
}

template <>
struct codec::Fields<PrinterProfile> {
    static constexpr std::string_view name = "PrinterProfile";
    static constexpr auto list = std::tuple{
        field(&PrinterProfile::id, "id"), field(&PrinterProfile::name, "name"), field(&PrinterProfile::printerIds, "printerIds"),
        field(&PrinterProfile::printType, "printType"), field(&PrinterProfile::printers, "printers")};
};

POS_JSON_RECORD(PrinterProfile)

}  // namespace pos
