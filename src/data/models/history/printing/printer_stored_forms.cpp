// Stored forms of the printer records and enumerations (identifiers 10 to 18 and 25).
#include "data/models/history/printing/printer_stored_forms.h"
#include "data/models/history/printing/printer_device.h"

namespace pos {

using box::BinaryReader;
using box::BinaryWriter;
using box::EnumAdapter;
using box::FieldMap;
using box::TypeAdapter;
using box::Value;

namespace {

class ConnectionTypeAdapter : public EnumAdapter<ConnectionType> {
public:
    ConnectionTypeAdapter()
        : EnumAdapter(typeid_::connectionType, "ConnectionType",
                      {{ConnectionType::usb, 0},
                       {ConnectionType::tcp, 1},
                       {ConnectionType::blt, 2},
                       {ConnectionType::sunmi_internal, 4}}) {}
};
class BillTypeAdapter : public EnumAdapter<BillType> {
public:
    BillTypeAdapter()
        : EnumAdapter(typeid_::billType, "BillType",
                      {{BillType::customer_receipt, 0},
                       {BillType::food_service_counter_receipt, 1},
                       {BillType::shift_receipt, 2},
                       {BillType::after_serving_the_dish_receipt, 3},
                       {BillType::unknown, 4}}) {}
};
class POSDeviceTypeAdapter : public EnumAdapter<POSDeviceType> {
public:
    POSDeviceTypeAdapter()
        : EnumAdapter(typeid_::posDeviceType, "POSDeviceType", {{POSDeviceType::thermal, 0}, {POSDeviceType::dot_matrix, 1}}) {}
};
class DeviceFontWeightAdapter : public EnumAdapter<DeviceFontWeight> {
public:
    DeviceFontWeightAdapter()
        : EnumAdapter(typeid_::deviceFontWeight, "DeviceFontWeight",
                      {{DeviceFontWeight::small, 0}, {DeviceFontWeight::medium, 1}}) {}
};
class DevicePaperSizeAdapter : public EnumAdapter<DevicePaperSize> {
public:
    DevicePaperSizeAdapter()
        : EnumAdapter(typeid_::devicePaperSize, "DevicePaperSize",
                      {{DevicePaperSize::mm76, 0}, {DevicePaperSize::mm80, 1}, {DevicePaperSize::mm58, 2}}) {}
};
class DevicePrinterModeAdapter : public EnumAdapter<DevicePrinterMode> {
public:
    DevicePrinterModeAdapter()
        : EnumAdapter(typeid_::devicePrinterMode, "DevicePrinterMode",
                      {{DevicePrinterMode::receipt, 0}, {DevicePrinterMode::label, 1}}) {}
};
class DPIAdapter : public EnumAdapter<DPI> {
public:
    DPIAdapter() : EnumAdapter(typeid_::dpi, "DPI", {{DPI::dpi200, 0}, {DPI::dpi300, 1}, {DPI::dpi600, 2}}) {}
};

class PrinterNumberConsecutiveAdapter : public TypeAdapter<PrinterNumberConsecutive> {
public:
    int typeId() const override { return typeid_::printerNumberConsecutive; }
    PrinterNumberConsecutive read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        PrinterNumberConsecutive n;
        n.customerReceipt = f.integer(0, 1);
        n.foodServiceCounterReceipt = f.integer(1, 1);
        n.shiftReceipt = f.integer(2, 1);
        n.afterServingTheDishReceipt = f.integer(3, 1);
        return n;
    }
    void write(BinaryWriter& w, const PrinterNumberConsecutive& n) const override {
        box::writeRecord(w, {Value::integer(n.customerReceipt), Value::integer(n.foodServiceCounterReceipt),
                             Value::integer(n.shiftReceipt), Value::integer(n.afterServingTheDishReceipt)});
    }
};

class PosPrinterSettingAdapter : public TypeAdapter<PosPrinterSetting> {
public:
    int typeId() const override { return typeid_::posPrinterSetting; }
    PosPrinterSetting read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        PosPrinterSetting s;
        s.categoryIds = f.texts(0);
        s.applyAllCategories = f.flag(1, true);
        s.showLogo = f.flag(2, true);
        s.showPrice = f.flag(3, false);
        s.fontWeight = f.record(4, DeviceFontWeight::small);
        s.printWhenPay = f.flag(5, false);
        s.autoPrintCustomer = f.flag(6, true);
        s.productIds = f.texts(7);
        s.numberConsecutive = f.record(8, PrinterNumberConsecutive{});
        s.allowPrintOrderStation = f.flag(9, true);
        s.autoPrintShift = f.flag(10, false);
        s.separateItems = f.flag(11, false);
        s.paperHeight = f.integer(12, 30);
        s.paperWidth = f.integer(13, 50);
        s.dpi = f.record(14, DPI::dpi200);
        return s;
    }
    void write(BinaryWriter& w, const PosPrinterSetting& s) const override {
        box::writeRecord(w, {Value::texts(s.categoryIds), Value::flag(s.applyAllCategories), Value::flag(s.showLogo),
                             Value::flag(s.showPrice), Value::record(s.fontWeight), Value::flag(s.printWhenPay),
                             Value::flag(s.autoPrintCustomer), Value::texts(s.productIds), Value::record(s.numberConsecutive),
                             Value::flag(s.allowPrintOrderStation), Value::flag(s.autoPrintShift), Value::flag(s.separateItems),
                             Value::integer(s.paperHeight), Value::integer(s.paperWidth), Value::record(s.dpi)});
    }
};

class POSPrinterDeviceAdapter : public TypeAdapter<POSPrinterDevice> {
public:
    int typeId() const override { return typeid_::posPrinterDevice; }
    POSPrinterDevice read(BinaryReader& r) const override {
        const FieldMap f = FieldMap::read(r);
        POSPrinterDevice d;
        auto id = f.optText(0);
        if (!id) throw box::TypeError("stored printer without an id");
        d.id = *id;
        d.name = f.optText(1);
        d.ip = f.optText(2);
        d.type = f.record(3, ConnectionType::tcp);
        d.billTypes = f.records<BillType>(4);
        d.deviceType = f.record(5, POSDeviceType::thermal);
        d.port = f.integer(6, 9100);
        d.vendorId = f.optText(7);
        d.productId = f.optText(8);
        d.paperSize = f.record(9, DevicePaperSize::mm76);
        d.modelName = f.optText(10);
        d.modelSeries = f.optText(11);
        d.setting = f.record(12, PosPrinterSetting{});
        d.mode = f.record(13, DevicePrinterMode::receipt);
        d.portName = f.optText(14);
        d.connectionName = f.optText(15);
        d.isSupportDevice = f.flag(16, true);
        return d;
    }
    void write(BinaryWriter& w, const POSPrinterDevice& d) const override {
        box::writeRecord(
            w, {Value::text(d.id), Value::optText(d.name), Value::optText(d.ip), Value::record(d.type),
                Value::records(d.billTypes), Value::record(d.deviceType), Value::integer(d.port), Value::optText(d.vendorId),
                Value::optText(d.productId), Value::record(d.paperSize), Value::optText(d.modelName),
                Value::optText(d.modelSeries), Value::record(d.setting), Value::record(d.mode), Value::optText(d.portName),
                Value::optText(d.connectionName), Value::flag(d.isSupportDevice)});
    }
};

}  // namespace

void registerPrinterAdapters(box::TypeRegistry& r) {
    r.add<POSPrinterDeviceAdapter>();
    r.add<ConnectionTypeAdapter>();
    r.add<BillTypeAdapter>();
    r.add<POSDeviceTypeAdapter>();
    r.add<DeviceFontWeightAdapter>();
    r.add<DevicePaperSizeAdapter>();
    r.add<PosPrinterSettingAdapter>();
    r.add<DevicePrinterModeAdapter>();
    r.add<PrinterNumberConsecutiveAdapter>();
    r.add<DPIAdapter>();
}

}  // namespace pos
