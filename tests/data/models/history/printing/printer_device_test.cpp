#include "data/models/history/printing/printer_device.h"
#include "generated/s.h"

#include <gtest/gtest.h>

using namespace pos;
using json::Json;

namespace {

POSPrinterDevice fromText(const char* text) { return POSPrinterDevice::fromJson(json::parse(std::string_view(text))); }

TEST(PrinterJson, OnlyAnIdReadsEveryDefaultAndWritesEveryKeyButIsSupportDevice) {
    const auto d = fromText(R"({"id":"p"})");
    POSPrinterDevice expected;
    expected.id = QStringLiteral("p");
    EXPECT_EQ(d, expected);
    const auto j = d.toJson();
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "ip", "type", "billTypes", "deviceType", "port", "vendorId",
                                              "productId", "paperSize", "modelName", "modelSeries", "setting", "mode", "portName",
                                              "connectionName"}));
    EXPECT_EQ(j["port"], 9100);
    EXPECT_EQ(j["type"], "tcp");
    EXPECT_TRUE(j["name"].is_null());
    EXPECT_EQ(j["setting"].size(), 15u);
    EXPECT_EQ(j["setting"]["numberConsecutive"]["shiftReceipt"], 1);
    EXPECT_EQ(POSPrinterDevice::fromJson(json::toUnordered(j)), d);
}

TEST(PrinterJson, EnumerationStringsOfNoMember) {
    const auto d = fromText(R"({"id":"p","billTypes":["customer_receipt","voucher"],"port":9100.7})");
    EXPECT_EQ(d.billTypes, (std::vector<BillType>{BillType::customer_receipt, BillType::unknown}));
    EXPECT_EQ(d.port, 9100);
    struct Case {
        const char* text;
    };
    for (const char* bad :
         {R"({"id":"p","type":"wifi"})", R"({"id":"p","deviceType":"laser"})", R"({"id":"p","paperSize":"a4"})",
          R"({"id":"p","mode":"x"})", R"({"id":"p","setting":{"fontWeight":"huge"}})", R"({"id":"p","setting":{"dpi":"dpi100"}})",
          R"({"id":"p","billTypes":[null]})", R"({"id":"p","port":"9100"})", R"({"name":"no id"})", R"({"id":null})",
          R"({"id":"p","setting":[]})"}) {
        EXPECT_THROW(fromText(bad), json::ReadError) << bad;
    }
    try {
        fromText(R"({"id":"p","type":"wifi"})");
    } catch (const json::ReadError& e) {
        EXPECT_NE(std::string(e.what()).find("wifi"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("sunmi_internal"), std::string::npos);
    }
}

TEST(PrinterJson, CopiesPerKindDefaultToOne) {
    const auto s = PosPrinterSetting::fromJson(json::parse(std::string_view(R"({"numberConsecutive":{"customerReceipt":2}})")));
    EXPECT_EQ(s.numberConsecutive, (PrinterNumberConsecutive{2, 1, 1, 1}));
    EXPECT_EQ(PosPrinterSetting::fromJson(Json::object()).numberConsecutive, PrinterNumberConsecutive{});
}

TEST(PrinterPrimaryId, ByConnectionTypeAndPlatform) {
    struct Case {
        ConnectionType type;
        std::optional<QString> ip, vendorId, portName, connectionName;
        bool windows;
        std::optional<QString> expected;
    };
    const QString ip = QStringLiteral("10.0.0.2"), vendor = QStringLiteral("v"), port = QStringLiteral("USB001"),
                  conn = QStringLiteral("conn");
    const std::vector<Case> cases = {
        {ConnectionType::sunmi_internal, ip, vendor, port, conn, true, QStringLiteral("sunmi_internal_printer")},
        {ConnectionType::sunmi_internal, {}, {}, {}, {}, false, QStringLiteral("sunmi_internal_printer")},
        {ConnectionType::usb, ip, vendor, port, conn, true, port},
        {ConnectionType::usb, ip, vendor, {}, conn, true, conn},
        {ConnectionType::usb, ip, vendor, port, conn, false, ip},
        {ConnectionType::usb, {}, vendor, port, conn, false, vendor},
        {ConnectionType::tcp, {}, vendor, port, conn, true, vendor},
        {ConnectionType::tcp, ip, vendor, {}, {}, true, ip},
        {ConnectionType::tcp, {}, {}, port, conn, true, std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        POSPrinterDevice d;
        d.id = QStringLiteral("x");
        d.type = c.type;
        d.ip = c.ip;
        d.vendorId = c.vendorId;
        d.portName = c.portName;
        d.connectionName = c.connectionName;
        EXPECT_EQ(d.primaryIdOn(c.windows), c.expected) << "case " << i;
    }
}

TEST(PrinterCopies, ConfigIpDiscoveredPrinterAndSettings) {
    POSPrinterDevice usb;
    usb.id = QStringLiteral("u");
    usb.type = ConnectionType::usb;
    usb.port = 1234;
    usb.vendorId = QStringLiteral("v");
    usb.productId = QStringLiteral("pr");
    usb.modelName = QStringLiteral("m");
    usb.modelSeries = QStringLiteral("ms");
    usb.paperSize = DevicePaperSize::mm58;
    usb.deviceType = POSDeviceType::dot_matrix;
    usb.portName = QStringLiteral("USB1");
    const auto c = usb.copyWithConfigIP(QStringLiteral("1.2.3.4"));
    EXPECT_EQ(c.type, ConnectionType::usb);
    EXPECT_EQ(c.port, 1234);
    EXPECT_EQ(c.ip, QStringLiteral("1.2.3.4"));
    EXPECT_EQ(c.deviceType, POSDeviceType::thermal);
    EXPECT_EQ(c.paperSize, DevicePaperSize::mm80);
    EXPECT_FALSE(c.vendorId || c.productId || c.modelName || c.modelSeries);
    EXPECT_EQ(c.portName, usb.portName);

    POSPrinterDevice label = usb;
    label.mode = DevicePrinterMode::label;
    const auto p = label.copyWitPrimaryId({.ip = QStringLiteral("9.9.9.9"), .type = ConnectionType::tcp});
    EXPECT_EQ(p.mode, DevicePrinterMode::receipt);
    EXPECT_EQ(p.ip, QStringLiteral("9.9.9.9"));
    EXPECT_FALSE(p.vendorId || p.productId || p.modelName || p.modelSeries);
    EXPECT_EQ(p.portName, usb.portName);  // kept when not given
    EXPECT_EQ(p.type, ConnectionType::tcp);
    EXPECT_EQ(p.id, usb.id);

    PosPrinterSetting s;
    s.autoPrintShift = true;
    const auto s2 = s.copyWith({.productIds = std::nullopt, .showPrice = true});
    EXPECT_TRUE(s2.autoPrintShift);
    EXPECT_TRUE(s2.showPrice);
    EXPECT_EQ(applyPrinterForTypeOf(s2), ApplyPrinterForType::category);
    EXPECT_EQ(applyPrinterForTypeOf(s2.copyWith({.productIds = std::vector<QString>{QStringLiteral("p")}})),
              ApplyPrinterForType::product);

    const auto renamed = usb.copyWith({.name = QStringLiteral("Bar"), .isSupportDevice = false});
    EXPECT_EQ(renamed.name, QStringLiteral("Bar"));
    EXPECT_FALSE(renamed.isSupportDevice);
    EXPECT_NE(renamed, usb.copyWith({.name = QStringLiteral("Bar")}));
}

TEST(PrinterProfileRecord, EqualityFollowsThePrintersSettings) {
    const char* text = R"({"id":"1","name":"Front","printerIds":["a"],"printType":"x","printers":[{"id":"a"}]})";
    const auto a = PrinterProfile::fromJson(json::parse(std::string_view(text)));
    auto changed = a.printers;
    changed[0].setting.showPrice = true;
    EXPECT_NE(a, a.copyWith(changed));
    EXPECT_EQ(a, a.copyWith(a.printers));
    EXPECT_EQ(PrinterProfile::fromJson(json::toUnordered(a.toJson())), a);
}

TEST(PrinterEnums, NamesTextsAndMobileKinds) {
    const S& s = S::load(QStringLiteral("en"));
    EXPECT_EQ(BillTypeExt::supportMobileBillTypes().size(), 3u);
    EXPECT_EQ(BillTypeExt::supportBillTypes().size(), 4u);
    EXPECT_EQ(BillTypeExt::getName(BillType::customer_receipt, s), QStringLiteral("Customer receipt"));
    EXPECT_EQ(BillTypeExt::getName(BillType::unknown, s), QString());
    EXPECT_EQ(DevicePaperSizeExt::description(DevicePaperSize::mm58, s), QStringLiteral("Multiple (58mm default)"));
    EXPECT_EQ(toString(DPI::dpi300), QStringLiteral("300"));
    EXPECT_EQ(enumName(ConnectionType::sunmi_internal), QStringLiteral("ConnectionType.sunmi_internal"));
    EXPECT_EQ(enumName(BillType::after_serving_the_dish_receipt), QStringLiteral("BillType.after_serving_the_dish_receipt"));
}

}  // namespace
