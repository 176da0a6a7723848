#pragma once
// The printers this terminal drives: a printer station, its print options, copies per document
// kind and a named group of printers kept on the back office.
#include "common/core/json.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

class S;

enum class BillType { customer_receipt, food_service_counter_receipt, shift_receipt, after_serving_the_dish_receipt, unknown };
enum class ConnectionType { usb, tcp, blt, sunmi_internal };
enum class POSDeviceType { thermal, dot_matrix };
enum class DeviceFontWeight { small, medium };
enum class DevicePaperSize { mm76, mm80, mm58 };
enum class DevicePrinterMode { receipt, label };
enum class DPI { dpi200, dpi300, dpi600 };
enum class ApplyPrinterForType { category, product };
enum class IngredientLabelPrintMode { barcode, qr };

POS_ENUM_TABLE(BillType, kBillTypeStrings,
               {{BillType::customer_receipt, "customer_receipt"},
                {BillType::food_service_counter_receipt, "food_service_counter_receipt"},
                {BillType::shift_receipt, "shift_receipt"},
                {BillType::after_serving_the_dish_receipt, "after_serving_the_dish_receipt"},
                {BillType::unknown, "unknown"}});
POS_ENUM_TABLE(ConnectionType, kConnectionTypeStrings,
               {{ConnectionType::usb, "usb"},
                {ConnectionType::tcp, "tcp"},
                {ConnectionType::blt, "blt"},
                {ConnectionType::sunmi_internal, "sunmi_internal"}});
POS_ENUM_TABLE(POSDeviceType, kPOSDeviceTypeStrings,
               {{POSDeviceType::thermal, "thermal"}, {POSDeviceType::dot_matrix, "dot_matrix"}});
POS_ENUM_TABLE(DeviceFontWeight, kDeviceFontWeightStrings,
               {{DeviceFontWeight::small, "small"}, {DeviceFontWeight::medium, "medium"}});
POS_ENUM_TABLE(DevicePaperSize, kDevicePaperSizeStrings,
               {{DevicePaperSize::mm76, "mm76"}, {DevicePaperSize::mm80, "mm80"}, {DevicePaperSize::mm58, "mm58"}});
POS_ENUM_TABLE(DevicePrinterMode, kDevicePrinterModeStrings,
               {{DevicePrinterMode::receipt, "receipt"}, {DevicePrinterMode::label, "label"}});
POS_ENUM_TABLE(DPI, kDPIStrings, {{DPI::dpi200, "dpi200"}, {DPI::dpi300, "dpi300"}, {DPI::dpi600, "dpi600"}});
POS_ENUM_TABLE(ApplyPrinterForType, kApplyPrinterForTypeStrings,
               {{ApplyPrinterForType::category, "category"}, {ApplyPrinterForType::product, "product"}});
POS_ENUM_TABLE(IngredientLabelPrintMode, kIngredientLabelPrintModeStrings,
               {{IngredientLabelPrintMode::barcode, "barcode"}, {IngredientLabelPrintMode::qr, "qr"}});

QString toString(BillType v);
QString toString(ConnectionType v);
QString toString(POSDeviceType v);
QString toString(DeviceFontWeight v);
QString toString(DevicePaperSize v);
QString toString(DevicePrinterMode v);
QString toString(DPI v);  // "200", "300", "600"
QString toString(ApplyPrinterForType v);
QString toString(IngredientLabelPrintMode v);
// "BillType.customer_receipt": the enumeration's name, a point and the member's name.
QString enumName(BillType v);
QString enumName(ConnectionType v);
QString enumName(POSDeviceType v);
QString enumName(DeviceFontWeight v);
QString enumName(DevicePaperSize v);
QString enumName(DevicePrinterMode v);
QString enumName(DPI v);
QString enumName(ApplyPrinterForType v);
QString enumName(IngredientLabelPrintMode v);

namespace BillTypeExt {
QString getName(BillType v, const S& s);  // empty for unknown
std::vector<BillType> supportBillTypes();
std::vector<BillType> supportMobileBillTypes();
}  // namespace BillTypeExt
namespace POSDeviceTypeExt {
QString toName(POSDeviceType v, const S& s);
QString toPaperName(POSDeviceType v, const S& s);
QString description(POSDeviceType v, const S& s);
}  // namespace POSDeviceTypeExt
namespace DeviceFontWeightExt {
QString getName(DeviceFontWeight v, const S& s);
}
namespace DevicePaperSizeExt {
int width(DevicePaperSize v);  // 76, 80, 58
QString description(DevicePaperSize v, const S& s);
}  // namespace DevicePaperSizeExt
namespace DevicePrinterModeExt {
QString getName(DevicePrinterMode v, const S& s);
}
namespace DPIExt {
int value(DPI v);
}
namespace ApplyPrinterForTypeExt {
QString getName(ApplyPrinterForType v, const S& s);
}

struct PrinterNumberConsecutive {
    qint64 customerReceipt = 1;
    qint64 foodServiceCounterReceipt = 1;
    qint64 shiftReceipt = 1;
    qint64 afterServingTheDishReceipt = 1;

    static PrinterNumberConsecutive fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PrinterNumberConsecutive&) const = default;
};

struct PosPrinterSetting {
    std::vector<QString> categoryIds;
    bool applyAllCategories = true;
    bool showLogo = true;
    bool showPrice = false;
    DeviceFontWeight fontWeight = DeviceFontWeight::small;
    bool printWhenPay = false;
    bool autoPrintCustomer = true;
    std::vector<QString> productIds;
    PrinterNumberConsecutive numberConsecutive;
    bool allowPrintOrderStation = true;
    bool autoPrintShift = false;
    bool separateItems = false;
    qint64 paperHeight = 30;
    qint64 paperWidth = 50;
    DPI dpi = DPI::dpi200;

    struct Patch {
        std::optional<bool> allowPrintOrderStation{};
        std::optional<bool> applyAllCategories{};
        std::optional<bool> autoPrintCustomer{};
        std::optional<std::vector<QString>> categoryIds{};
        std::optional<DPI> dpi{};
        std::optional<DeviceFontWeight> fontWeight{};
        std::optional<PrinterNumberConsecutive> numberConsecutive{};
        std::optional<qint64> paperHeight{};
        std::optional<qint64> paperWidth{};
        std::optional<bool> printWhenPay{};
        std::optional<std::vector<QString>> productIds{};
        std::optional<bool> separateItems{};
        std::optional<bool> showLogo{};
        std::optional<bool> showPrice{};
    };
    // `autoPrintShift` is always copied unchanged.
    PosPrinterSetting copyWith(const Patch& p) const;

    static PosPrinterSetting fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PosPrinterSetting&) const = default;
};

// product when the setting names at least one product, else category.
ApplyPrinterForType applyPrinterForTypeOf(const PosPrinterSetting& s);

struct POSPrinterDevice {
    QString id;
    std::optional<QString> name;
    std::optional<QString> ip;
    ConnectionType type = ConnectionType::tcp;
    std::vector<BillType> billTypes;
    POSDeviceType deviceType = POSDeviceType::thermal;
    qint64 port = 9100;
    std::optional<QString> vendorId;
    std::optional<QString> productId;
    DevicePaperSize paperSize = DevicePaperSize::mm76;
    std::optional<QString> modelName;
    std::optional<QString> modelSeries;
    PosPrinterSetting setting;
    DevicePrinterMode mode = DevicePrinterMode::receipt;
    std::optional<QString> portName;
    std::optional<QString> connectionName;
    bool isSupportDevice = true;  // not in JSON

    // The box the configured printers live in ("pos.printer_device." + version).
    static QString boxName();
    static QString boxVersion();
    static void setBoxVersion(const QString& version);

    // A new station: a fresh UUID and every default.
    static POSPrinterDevice create();

    // The identity of the physical printer, used to group print jobs per printer.
    std::optional<QString> primaryId() const;
    std::optional<QString> primaryIdOn(bool windows) const;

    struct Patch {
        std::optional<QString> name{};
        std::optional<std::vector<BillType>> billTypes{};
        std::optional<POSDeviceType> deviceType{};
        std::optional<DevicePaperSize> paperSize{};
        std::optional<PosPrinterSetting> setting{};
        std::optional<DevicePrinterMode> mode{};
        std::optional<bool> isSupportDevice{};
    };
    POSPrinterDevice copyWith(const Patch& p) const;

    // The copy made when a discovered printer is chosen for a station: the optional texts are
    // taken as given (absent clears them), except `portName` and `connectionName`, which keep
    // their values when not given; `mode` becomes receipt.
    struct PrimaryIdArgs {
        std::optional<QString> connectionName{};
        std::optional<POSDeviceType> deviceType{};
        std::optional<QString> ip{};
        std::optional<QString> modelName{};
        std::optional<QString> modelSeries{};
        std::optional<DevicePaperSize> paperSize{};
        std::optional<qint64> port{};
        std::optional<QString> portName{};
        std::optional<QString> productId{};
        std::optional<ConnectionType> type{};
        std::optional<QString> vendorId{};
    };
    POSPrinterDevice copyWitPrimaryId(const PrimaryIdArgs& a) const;
    // The copy made when the user types a static address.
    POSPrinterDevice copyWithConfigIP(const QString& address) const;

    // Strict: a missing "id" or an enumeration text naming no member fails the read.
    static POSPrinterDevice fromJson(const json::Json& j);
    json::OJson toJson() const;  // every field but isSupportDevice
    bool operator==(const POSPrinterDevice&) const = default;
};

struct PrinterProfile {
    std::optional<QString> id;
    std::optional<QString> name;
    std::vector<QString> printerIds;
    std::optional<QString> printType;
    std::vector<POSPrinterDevice> printers;

    PrinterProfile copyWith(const std::vector<POSPrinterDevice>& newPrinters) const;
    static PrinterProfile fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PrinterProfile&) const = default;
};

}  // namespace pos
