// The USB channel of Linux against a fake printer: a pseudo-terminal for its device file and a
// small udev database that lists it.
#include "printer_link/usb_printer_channel.h"
#include "printer_link/connectors.h"
#include "printer_link/printer_manager.h"

#include "fakes/fake_usb_printer.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos::printer {
namespace {

using namespace std::chrono_literals;

UsbPrinterNode usbChannelNode(const char* manufacturer, const char* product, const char* serial = "", const char* port = "1-1") {
    UsbPrinterNode n;
    n.devNode = QStringLiteral("/dev/usb/lp0");
    n.port = QString::fromLatin1(port);
    n.vendorId = QStringLiteral("0416");
    n.productId = QStringLiteral("5011");
    n.manufacturer = QString::fromLatin1(manufacturer);
    n.product = QString::fromLatin1(product);
    n.serial = QString::fromLatin1(serial);
    return n;
}

TEST(UsbPrinterChannel, NamesPrintersByMakerAndModelAndTellsTwinsApart) {
    struct Case {
        const char* what;
        std::vector<UsbPrinterNode> nodes;
        QStringList names;
    };
    const std::vector<Case> cases{
        {"maker and model", {usbChannelNode("EPSON", "TM-T20III")}, {"EPSON TM-T20III"}},
        {"a model that names its maker", {usbChannelNode("Epson", "EPSON TM-T82")}, {"EPSON TM-T82"}},
        {"no maker", {usbChannelNode("", "POS-80")}, {"POS-80"}},
        {"nothing named", {usbChannelNode("", "")}, {"USB printer 0416:5011"}},
        {"twins by serial, else by port",
         {usbChannelNode("Xprinter", "XP-80", "A1"), usbChannelNode("Xprinter", "XP-80", "", "1-3"),
          usbChannelNode("EPSON", "TM-T20")},
         {"Xprinter XP-80 A1", "Xprinter XP-80 1-3", "EPSON TM-T20"}},
    };
    for (const Case& c : cases) {
        QStringList names;
        for (const auto& [name, node] : UsbPrinterChannel::named(c.nodes)) names << name;
        EXPECT_EQ(names, c.names) << c.what;
    }
}

TEST(UsbPrinterChannel, DiscoveryOffersThePrintersThisUserCanWriteTo) {
    test::FakeUsbPrinter counter(usbChannelNode("EPSON", "TM-T20III", "X1", "1-1.2"));
    UsbPrinterNode elsewhere = usbChannelNode("", "POS-58");
    elsewhere.devNode = QStringLiteral("/nonexistent/usb/lp7");  // a device file that cannot be written
    test::ScopedUsbChannel usb;
    usb.database().nodes = {counter.node(), elsewhere};

    test::LogCapture log;
    const auto answer = test::await(usb.channel().invokeMethod(QStringLiteral("getUsbDevices"), {})).toList();
    ASSERT_EQ(answer.size(), 2);
    EXPECT_EQ(answer[0].toMap(), (QVariantMap{{"name", "EPSON TM-T20III"},
                                              {"portName", "1-1.2"},
                                              {"available", true},
                                              {"vendorId", "0416"},
                                              {"productId", "5011"}}));
    EXPECT_FALSE(answer[1].toMap().value("available").toBool());
    EXPECT_TRUE(log.contains(QStringLiteral("\"POS-58\" (/nonexistent/usb/lp7) cannot be written to by this user")))
        << log.all().toStdString();

    // What the hardware set-up finds: the network printers (none here), then these.
    const auto found = test::await(PrinterManager::discovers());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], (DeviceInfoModel{.name = "EPSON TM-T20III",
                                         .port = 9100,
                                         .type = DeviceConnectionType::usb,
                                         .portName = QStringLiteral("1-1.2"),
                                         .connectionName = QStringLiteral("EPSON TM-T20III"),
                                         .vendorId = QStringLiteral("0416"),
                                         .productId = QStringLiteral("5011")}));
}

TEST(UsbPrinterChannel, ATicketReachesTheDeviceFileAsItWasBuilt) {
    test::FakeUsbPrinter printer(usbChannelNode("", "POS-80"));
    test::ScopedUsbChannel usb;
    usb.database().nodes = {printer.node()};
    PrinterManager m(escpos::PaperSize::mm80, escpos::CapabilityProfile::load());
    ASSERT_TRUE(test::await(m.connect(USBPrinterDeviceConnector{QStringLiteral("Bar"), QStringLiteral("POS-80")})));
    EXPECT_TRUE(test::await(m.drawer()));
    // More than the device takes at once: the rest follows as it makes room.
    const QByteArray picture(64 * 1024, '\x55');
    EXPECT_TRUE(test::await(m.rawBytes(picture)));
    EXPECT_TRUE(test::await(m.disconnect()));
    // The reset of the opening, the drawer pulse, then the picture's bytes behind the command
    // that precedes raw bytes.
    const QByteArray opening = QByteArray::fromHex("1B40") + QByteArray::fromHex("1B70303330");
    ASSERT_TRUE(test::waitUntil([&] { return printer.received().size() >= opening.size() + picture.size(); }));
    EXPECT_TRUE(printer.received().startsWith(opening));
    EXPECT_TRUE(printer.received().endsWith(picture));
    EXPECT_LE(printer.received().size(), opening.size() + picture.size() + 4);
    // Closed: nothing more is written under that name.
    EXPECT_EQ(test::await(usb.channel().invokeMethod(QStringLiteral("closePrinter"), {{"name", "POS-80"}})), QVariant(0));
}

TEST(UsbPrinterChannel, APrinterUnpluggedMidTicketFailsThePrintWithItsReason) {
    test::FakeUsbPrinter printer(usbChannelNode("", "POS-80"));
    test::ScopedUsbChannel usb;
    usb.database().nodes = {printer.node()};
    PrinterManager m(escpos::PaperSize::mm80, escpos::CapabilityProfile::load());
    ASSERT_TRUE(test::await(m.connect(USBPrinterDeviceConnector{QStringLiteral("Bar"), QStringLiteral("POS-80")})));
    printer.unplugAfter(30000);
    test::LogCapture log;
    EXPECT_FALSE(test::await(m.rawBytes(QByteArray(128 * 1024, 'x'))));
    EXPECT_FALSE(printer.plugged());
    EXPECT_TRUE(log.contains(QStringLiteral("USB printer \"POS-80\" failed after"))) << log.all().toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("bytes: Input/output error"))) << log.all().toStdString();
    // The connection is spoiled and the connector closed the device file after the failure.
    EXPECT_FALSE(test::await(m.cut()));
    EXPECT_EQ(test::await(usb.channel().invokeMethod(QStringLiteral("closePrinter"), {{"name", "POS-80"}})), QVariant(0));
}

TEST(UsbPrinterChannel, APrinterThatTakesNothingFailsAfterTheWriteTimeOut) {
    test::FakeUsbPrinter printer(usbChannelNode("", "POS-80"));
    test::ScopedUsbChannel usb(UsbPrinterChannel::Options{.writeTimeout = 300ms});
    usb.database().nodes = {printer.node()};
    USBPrinterConnector c;
    const USBPrinterDeviceConnector params{QStringLiteral("Bar"), QStringLiteral("POS-80")};
    ASSERT_TRUE(test::await(c.connect(params)));
    printer.stall();
    test::LogCapture log;
    EXPECT_FALSE(test::await(c.send(QByteArray(128 * 1024, 'x'), params)));
    EXPECT_TRUE(log.contains(QStringLiteral("the printer took no data for 300 ms"))) << log.all().toStdString();
}

TEST(UsbPrinterChannel, APrinterThatIsGoneDoesNotOpen) {
    test::ScopedUsbChannel usb;
    USBPrinterConnector c;
    const USBPrinterDeviceConnector params{QStringLiteral("Bar"), QStringLiteral("POS-80")};
    {
        test::LogCapture log;
        EXPECT_FALSE(test::await(c.connect(params)));  // udev does not list it
        EXPECT_TRUE(log.contains(QStringLiteral("USB printer \"POS-80\" is not connected"))) << log.all().toStdString();
    }
    test::FakeUsbPrinter printer(usbChannelNode("", "POS-80"));
    usb.database().nodes = {printer.node()};
    printer.unplug();  // listed a moment ago, its device file gone now
    test::LogCapture log;
    EXPECT_FALSE(test::await(c.connect(params)));
    EXPECT_TRUE(
        log.contains(QStringLiteral("\"POS-80\" (%1) cannot be opened: No such file or directory").arg(printer.node().devNode)))
        << log.all().toStdString();
    EXPECT_FALSE(test::await(c.send(QByteArray("x"), params)));
}

}  // namespace
}  // namespace pos::printer
