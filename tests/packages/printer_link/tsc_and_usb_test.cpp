#include "printer_link/connectors.h"
#include "printer_link/printer_manager.h"
#include "printer_link/tsc_formatter.h"

#include "fakes/fake_native_channel.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"
#include "support/printer_transcript.h"

#include <gtest/gtest.h>

namespace pos::printer {
namespace {

TEST(TscDataFormatter, EveryLineEndsWithABlankAndCrLf) {
    TscDataFormatter f;
    f.cls();
    EXPECT_EQ(f.build(), QByteArray::fromHex("434C53200D0A"));
    EXPECT_TRUE(f.build().isEmpty());  // build hands the commands over
}

TEST(TscDataFormatter, ALabelIsItsCommandLines) {
    TscDataFormatter f;
    f.initialPrinter().sizeByMn(50, 30).direction().gapByMn().cls().text(QStringLiteral("  Trà sữa  "), 8, 16).print().cut();
    EXPECT_EQ(f.build(), QByteArray("INITIALPRINTER \r\nSIZE 50.0 mm,30.0 mm \r\nDIRECTION 1.0 \r\nGAP 3.0 mm,0.0 mm \r\n"
                                    "CLS \r\nTEXT 8,16,\"2\",0,1,1,\"Tra sua\" \r\nPRINT 1 \r\nCUT \r\n"));
}

struct TscTextCase {
    QString content;
    QByteArray line;
};
class TscText : public ::testing::TestWithParam<TscTextCase> {};
TEST_P(TscText, ContentStaysInsideItsCommand) {
    TscDataFormatter f;
    f.text(GetParam().content, 8, 32);
    const QByteArray out = f.build();
    EXPECT_EQ(out, "TEXT 8,32,\"2\",0,1,1,\"" + GetParam().line + "\" \r\n");
    EXPECT_EQ(out.count("\r\n"), 1);
}
INSTANTIATE_TEST_SUITE_P(Contents, TscText,
                         ::testing::Values(TscTextCase{QStringLiteral("Note: \"no ice\""),
                                                       QByteArray("Note: \\[\"]no ice\\[\"]")},
                                           TscTextCase{QStringLiteral("two\nlines\r\nhere"), QByteArray("two lines here")},
                                           TscTextCase{QStringLiteral("x\"\r\nCUT"), QByteArray("x\\[\"] CUT")},
                                           TscTextCase{QStringLiteral("Đá xay 5 €"), QByteArray("Da xay 5 ?")},
                                           TscTextCase{QStringLiteral("   "), QByteArray("")}));

TEST(TscUtils, DotsPerMillimetreAndRows) {
    const std::vector<std::pair<int, int>> dpi = {{200, 8}, {300, 12}, {600, 24}};
    for (const auto& [d, dots] : dpi) EXPECT_EQ(TscUtils::dpiToDotMm(d), dots) << d;
    EXPECT_EQ(TscUtils::textAsRow(22, QStringLiteral("12:30"), QStringLiteral("1052#2/3")),
              QStringLiteral("1052#2/3         12:30"));
    EXPECT_EQ(TscUtils::textAsRow(5, QStringLiteral("end"), QStringLiteral("start")), QStringLiteral("startend"));
    EXPECT_EQ(TscDataFormatter::millimetres(40.5), QStringLiteral("40.5"));
}

// USB through the native bridge ------------------------------------------------------------------

TEST(USBPrinterConnector, OffersOnlyAvailablePrintersWithShortPortNames) {
    test::ScopedNativeChannel usb(kUsbChannel);
    usb->answer(QStringLiteral("getUsbDevices"),
                QVariantList{QVariantMap{{"name", "EPSON TM-T20"}, {"portName", "USB001-ABCDEFGHIJKLMNOP"}, {"available", true}},
                             QVariantMap{{"name", "Busy one"}, {"portName", "USB002"}, {"available", false}},
                             QVariantMap{{"name", "Unknown state"}, {"portName", "USB003"}},
                             QVariantMap{{"name", "No port"}, {"available", true}}});
    USBPrinterConnector c;
    const auto found = test::await(c.discoverPrinters());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], (DeviceInfoModel{.name = "EPSON TM-T20",
                                         .port = 9100,
                                         .type = DeviceConnectionType::usb,
                                         .portName = QStringLiteral("USB001-ABCDEFGHI"),
                                         .connectionName = "EPSON TM-T20"}));
    EXPECT_EQ(found[1].portName, QString());
    EXPECT_EQ(found[1].connectionName, QStringLiteral("No port"));
}

TEST(USBPrinterConnector, ATicketThroughTheBridge) {
    test::ScopedNativeChannel usb(kUsbChannel);
    usb->answer(QStringLiteral("connectPrinter"), 1);
    usb->answer(QStringLiteral("printBytes"), 1);
    usb->answer(QStringLiteral("closePrinter"), 1);
    PrinterManager m(escpos::PaperSize::mm80, escpos::CapabilityProfile::load());
    ASSERT_TRUE(test::await(m.connect(USBPrinterDeviceConnector{QStringLiteral("Bar"), QStringLiteral("POS-80")})));
    EXPECT_TRUE(test::await(m.drawer()));
    EXPECT_TRUE(test::await(m.disconnect()));
    EXPECT_EQ(usb->methods(), (QStringList{"connectPrinter", "printBytes", "printBytes", "closePrinter"}));
    EXPECT_EQ(usb->calls()[0].arguments, (QVariantMap{{"name", "POS-80"}}));
    EXPECT_EQ(usb->calls()[1].arguments.value("bytes").toByteArray(), QByteArray::fromHex("1B40"));
    EXPECT_EQ(usb->calls()[2].arguments.value("bytes").toByteArray(), QByteArray::fromHex("1B70303330"));
    EXPECT_EQ(usb->calls()[2].arguments.value("name"), QVariant("POS-80"));
}

struct UsbAnswerCase {
    const char* name;
    QVariant connectAnswer;
    bool connectFails;
    bool connected;
};
class UsbConnect : public ::testing::TestWithParam<UsbAnswerCase> {};
TEST_P(UsbConnect, OnlyAnAnswerOfOneConnects) {
    test::ScopedNativeChannel usb(kUsbChannel);
    usb->answer(QStringLiteral("connectPrinter"), GetParam().connectAnswer);
    if (GetParam().connectFails) usb->fail(QStringLiteral("connectPrinter"));
    USBPrinterConnector c;
    EXPECT_EQ(test::await(c.connect(USBPrinterDeviceConnector{"", "POS-80"})), GetParam().connected) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(Answers, UsbConnect,
                         ::testing::Values(UsbAnswerCase{"one", 1, false, true}, UsbAnswerCase{"zero", 0, false, false},
                                           UsbAnswerCase{"none", QVariant(), false, false},
                                           UsbAnswerCase{"failed call", 1, true, false}));

TEST(USBPrinterConnector, ASendWithoutANameMakesNoCall) {
    test::ScopedNativeChannel usb(kUsbChannel);
    USBPrinterConnector c;
    EXPECT_FALSE(test::await(c.send(QByteArray("x"), USBPrinterDeviceConnector{"Bar", ""})));
    EXPECT_FALSE(test::await(c.send(QByteArray("x"), std::nullopt)));
    EXPECT_TRUE(usb->calls().empty());
}

TEST(USBPrinterConnector, AFailedSendClosesThePrinter) {
    test::ScopedNativeChannel usb(kUsbChannel);
    usb->fail(QStringLiteral("printBytes"));
    USBPrinterConnector c;
    EXPECT_FALSE(test::await(c.send(QByteArray("x"), USBPrinterDeviceConnector{"Bar", "POS-80"})));
    EXPECT_EQ(usb->methods(), (QStringList{"printBytes", "closePrinter"}));
    EXPECT_EQ(usb->calls()[1].arguments, (QVariantMap{{"name", "POS-80"}}));
}

TEST(USBPrinterConnector, WithoutTheBridgeTheLogSaysWhyThePrinterCannotBeOpened) {
    // With no USB channel installed (a system without one), a USB printer from a profile made
    // elsewhere never opens, and the log names the printer and the reason; a channel that
    // refuses says nothing of the kind.
    {
        test::LogCapture log;
        USBPrinterConnector c;
        EXPECT_FALSE(test::await(c.connect(USBPrinterDeviceConnector{"Bar", "POS-80"})));
        EXPECT_TRUE(log.contains(QStringLiteral("\"POS-80\" cannot be opened: this system has no USB printer bridge")))
            << log.all().toStdString();
        EXPECT_EQ(log.count(LogLevel::Warning), 1);
    }
    test::ScopedNativeChannel usb(kUsbChannel);
    usb->fail(QStringLiteral("connectPrinter"));
    test::LogCapture log;
    USBPrinterConnector c;
    EXPECT_FALSE(test::await(c.connect(USBPrinterDeviceConnector{"Bar", "POS-80"})));
    EXPECT_FALSE(log.contains(QStringLiteral("no USB printer bridge")));
}

TEST(PrinterDiscovery, WithoutTheNativeBridgesOnlyTheNetworkAnswers) {
    // No USB channel installed: the USB part is empty, and so are both network sources.
    EXPECT_TRUE(test::await(PrinterManager::discovers()).empty());
    EXPECT_FALSE(test::await(TCPPrinterConnector::startEpsonDiscoveryService()));
    EXPECT_FALSE(test::await(TCPPrinterConnector::stopEpsonDiscoveryService()));
}

TEST(PrinterDiscovery, NetworkResultsComeFirstAndAddressesAreMerged) {
    TCPPrinterConnector::setDiscoverySources(
        []() -> QCoro::Task<std::vector<TCPPrinterInfo>> {
            co_return std::vector<TCPPrinterInfo>{{"10.0.0.5", 9100, "TM-m30", PrinterSeries::UNKNOWN}};
        },
        []() -> QCoro::Task<std::vector<TCPPrinterInfo>> {
            co_return std::vector<TCPPrinterInfo>{{"10.0.0.5", 9100, "dup", PrinterSeries::UNKNOWN},
                                                  {"10.0.0.9", 9100, "XP-80", PrinterSeries::UNKNOWN}};
        });
    test::ScopedNativeChannel usb(kUsbChannel);
    usb->answer(QStringLiteral("getUsbDevices"),
                QVariantList{QVariantMap{{"name", "USB one"}, {"portName", "USB001"}, {"available", true}}});
    const auto found = test::await(PrinterManager::discovers());
    TCPPrinterConnector::setDiscoverySources({}, {});
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].name, QStringLiteral("TM-m30"));
    EXPECT_EQ(found[0].ip, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(found[1].ip, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(found[1].type, DeviceConnectionType::tcp);
    EXPECT_EQ(found[2].type, DeviceConnectionType::usb);
}

TEST(PrinterDiscovery, TheEpsonServiceAnswersThroughItsChannel) {
    test::ScopedNativeChannel epson(kEpsonChannel);
    epson->answer(QStringLiteral("startEpsonDiscovery"), true);
    EXPECT_TRUE(test::await(TCPPrinterConnector::startEpsonDiscoveryService()));
    epson->fail(QStringLiteral("stopEpsonDiscovery"));
    EXPECT_FALSE(test::await(TCPPrinterConnector::stopEpsonDiscoveryService()));
}

TEST(SunmiPrinterConnector, TheBuiltInPrinterIsNotThere) {
    EXPECT_FALSE(SunmiPrinterConnector::isDeviceSupportSunmiPrinter());
    EXPECT_FALSE(SunmiPrinterConnector::getPaperSize().has_value());
    PrinterManager m(escpos::PaperSize::mm58, escpos::CapabilityProfile::load());
    EXPECT_FALSE(test::await(m.connect(SunmiPrinterDeviceConnector{"internal"})));
    EXPECT_FALSE(test::await(m.image(QImage(8, 8, QImage::Format_RGB32))));
    EXPECT_FALSE(test::await(m.text(QStringLiteral("x"))));
}

}  // namespace
}  // namespace pos::printer
