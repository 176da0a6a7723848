#include "printer_link/printer_manager.h"
#include "printer_link/connectors.h"
#include "printer_link/print_renderings.h"

#include "fakes/fake_network_printer.h"
#include "support/async_test.h"
#include "support/printer_transcript.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>

namespace pos::printer {
namespace {

using namespace std::chrono_literals;
using test::FakeNetworkPrinter;

QByteArray printerManagerHex(const char* spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

TCPPrinterDeviceConnector at(const FakeNetworkPrinter& p, std::chrono::milliseconds closePause = 50ms) {
    TCPPrinterDeviceConnector c;
    c.name = QStringLiteral("Counter");
    c.ip = p.address();
    c.port = p.port();
    c.closePause = closePause;
    c.writeTimeout = 500ms;
    return c;
}

PrinterManager makeManager(escpos::PaperSize paper = escpos::PaperSize::mm80) {
    return PrinterManager(paper, escpos::CapabilityProfile::load());
}

QCoro::Task<bool> printSmallReceipt(PrinterManager& m) {
    bool ok = co_await m.text(QStringLiteral("Cà Phê Sương Sớm"), escpos::presets::title());
    ok = ok && co_await m.text(QStringLiteral("Bàn 4   "), escpos::presets::centered());
    ok = ok && co_await m.textAsRow(QStringLiteral(" "), QStringLiteral("2 x Phở bò"), QStringLiteral("90.000đ"));
    ok = ok && co_await m.textAsRow(QStringLiteral("-"));
    ok = ok && co_await m.text(QStringLiteral("Total 5 €"), escpos::presets::large());
    ok = ok && co_await m.feed(2);
    ok = ok && co_await m.cut();
    co_return ok;
}

TEST(PrinterManager, AReceiptReachesThePrinterByteForByte) {
    FakeNetworkPrinter printer;
    PrinterManager m = makeManager(escpos::PaperSize::mm58);
    ASSERT_TRUE(test::await(m.connect(at(printer))));
    EXPECT_TRUE(test::await(printSmallReceipt(m)));
    EXPECT_TRUE(test::await(m.disconnect()));
    ASSERT_TRUE(printer.waitForClosed(1));
    ASSERT_EQ(printer.connections().size(), 1u);
    const QByteArray got = printer.connections()[0].bytes;

    QByteArray want = printerManagerHex("1B 40");
    want += printerManagerHex("1B 24 00 00 1B 61 31 1B 45 01 1D 21 11 1C 2E") + "Ca Phe Suong Som\n";
    want += printerManagerHex("1B 24 00 00 1B 45 00 1D 21 00 1C 2E") + "Ban 4\n";
    want += printerManagerHex("1B 24 00 00 1B 61 30 1C 2E") + "2 x Pho bo" + QByteArray(15, ' ') + "90.000d\n";
    want += printerManagerHex("1B 24 00 00 1C 2E") + QByteArray(32, '-') + "\n";
    want += printerManagerHex("1B 24 00 00 1D 21 11 1C 2E") + "Total 5 ?\n";
    want += printerManagerHex("1B 64 02 0A 0A 0A 0A 0A 1D 56 30");
    EXPECT_EQ(got, want);

    const test::EscposTranscript t = test::decodeEscpos(got);
    EXPECT_EQ(t.lines,
              (QStringList{"<init><x 0><center><bold><size 2x2><end>Ca Phe Suong Som", "<x 0><plain><size 1x1><end>Ban 4",
                           "<x 0><left><end>2 x Pho bo               90.000d", "<x 0><end>--------------------------------",
                           "<x 0><size 2x2><end>Total 5 ?", "<feed 2>", "", "", "", "", "<cut>"}));
    EXPECT_EQ(t.cuts, 1);
    test::saveReceiptPng(got, QStringLiteral("small_receipt"), 384);
}

TEST(PrinterManager, TheFullWidthRasterIsSentWhole) {
    FakeNetworkPrinter printer;
    PrinterManager m = makeManager();
    ASSERT_TRUE(test::await(m.connect(at(printer))));
    QImage picture(576, 2000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A black frame, so the strips can be seen in the saved receipt.
    for (int x = 0; x < 576; ++x) picture.setPixel(x, 0, 0), picture.setPixel(x, 1999, 0);
    for (int y = 0; y < 2000; ++y) picture.setPixel(0, y, 0), picture.setPixel(575, y, 0);
    EXPECT_TRUE(test::await(m.image(picture)));
    EXPECT_TRUE(test::await(m.disconnect()));
    ASSERT_TRUE(printer.waitForClosed(1));
    const QByteArray got = printer.connections()[0].bytes;
    // Reset (2), centred block (5), spacing (3), 84 strips of 5 + 3 x 576 + 1, spacing back (2).
    EXPECT_EQ(got.size(), 2 + 5 + 3 + 84 * 1734 + 2);
    EXPECT_EQ(got.left(10), printerManagerHex("1B 40 1B 61 31 1C 2E 1B 33 10"));
    EXPECT_EQ(got.right(2), printerManagerHex("1B 32"));
    const auto t = test::decodeEscpos(got);
    EXPECT_EQ(t.rasterStrips, 84);
    EXPECT_EQ(t.lines.filter(QStringLiteral("<raster 576x24>")).size(), 84);
    EXPECT_FALSE(t.text().contains(QStringLiteral("??")));
}

TEST(PrinterManager, TheDrawerPulse) {
    FakeNetworkPrinter printer;
    PrinterManager m = makeManager();
    ASSERT_TRUE(test::await(m.connect(at(printer))));
    EXPECT_TRUE(test::await(m.drawer()));
    EXPECT_TRUE(test::await(m.disconnect()));
    ASSERT_TRUE(printer.waitForClosed(1));
    EXPECT_EQ(printer.connections()[0].bytes, printerManagerHex("1B 40 1B 70 30 33 30"));
    EXPECT_EQ(test::decodeEscpos(printer.connections()[0].bytes).lines, QStringList{"<init><drawer 30 33 30>"});
}

TEST(PrinterManager, ARefusedPrinterFailsAtOnceAndGetsNothing) {
    FakeNetworkPrinter printer;
    printer.refuse();
    PrinterManager m = makeManager();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(test::await(m.connect(at(printer))));
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_FALSE(test::await(m.text(QStringLiteral("never"))));
    EXPECT_FALSE(test::await(m.disconnect()));
    EXPECT_TRUE(printer.connections().empty());
}

TEST(PrinterManager, AnUnansweredPrinterFailsAfterTheConnectTimeOut) {
    FakeNetworkPrinter printer;
    printer.unanswered();
    PrinterManager m = makeManager();
    TCPPrinterDeviceConnector params = at(printer);
    params.timeout = 700ms;
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(test::await(m.connect(params)));
    EXPECT_GE(t.elapsed(), 700);
    EXPECT_LT(t.elapsed(), 3000);
    // Back on the network: the next connection is a normal one, and no reset went out before.
    printer.record();
    ASSERT_TRUE(test::await(m.connect(at(printer))));
    EXPECT_TRUE(test::await(m.disconnect()));
    ASSERT_TRUE(printer.waitForClosed(1));
    ASSERT_EQ(printer.connections().size(), 1u);
    EXPECT_EQ(printer.connections()[0].bytes, printerManagerHex("1B 40"));
}

TEST(PrinterManager, ADroppedConnectionEndsTheJobAndNothingMoreIsSent) {
    FakeNetworkPrinter printer;
    printer.dropAfter(10);
    PrinterManager m = makeManager();
    ASSERT_TRUE(test::await(m.connect(at(printer))));
    // The reset and the first line arrive; the printer drops the connection after 10 bytes.
    bool printed = test::await(m.text(QStringLiteral("First line of the ticket")));
    ASSERT_TRUE(printer.waitForClosed(1));
    test::spin(50);
    printed = test::await(m.text(QStringLiteral("Second line"))) && printed;
    EXPECT_FALSE(printed);
    EXPECT_TRUE(m.sendFailed());
    EXPECT_FALSE(test::await(m.cut()));
    EXPECT_FALSE(test::await(m.disconnect()));
    ASSERT_EQ(printer.connections().size(), 1u);
    EXPECT_TRUE(printer.connections()[0].droppedByPrinter);
    EXPECT_EQ(printer.connections()[0].bytes.size(), 10);
}

TEST(PrinterManager, ADropAfterTheLastSendIsSeenAtTheClose) {
    FakeNetworkPrinter printer;
    printer.dropAfter(4);
    PrinterManager m = makeManager();
    ASSERT_TRUE(test::await(m.connect(at(printer, 300ms))));
    test::await(m.text(QStringLiteral("One line")));
    // Whatever the send answered, the close knows the printer did not keep the connection.
    EXPECT_FALSE(test::await(m.disconnect()));
}

TEST(PrinterManager, AStalledPrinterFailsTheSendAfterTheWriteTimeOut) {
    FakeNetworkPrinter printer;
    printer.stall();
    PrinterManager m = makeManager();
    TCPPrinterDeviceConnector params = at(printer);
    params.writeTimeout = 300ms;
    ASSERT_TRUE(test::await(m.connect(params)));
    QElapsedTimer t;
    t.start();
    // Far more than the system's socket buffers hold.
    EXPECT_FALSE(test::await(m.send(QByteArray(64 << 20, 'x'))));
    EXPECT_GE(t.elapsed(), 300);
    // Without the time-out the send would wait for ever; the bound leaves room for a busy machine
    // copying the 64 MiB.
    EXPECT_LT(t.elapsed(), 15000);
    EXPECT_FALSE(test::await(m.drawer()));
    EXPECT_FALSE(test::await(m.disconnect()));
}

TEST(PrinterManager, ASlowPrinterStillGetsEverything) {
    FakeNetworkPrinter printer;
    printer.delayReads(300);
    PrinterManager m = makeManager();
    ASSERT_TRUE(test::await(m.connect(at(printer))));
    const QByteArray payload(2 << 20, 'y');
    EXPECT_TRUE(test::await(m.send(payload)));
    EXPECT_TRUE(test::await(m.disconnect()));
    ASSERT_TRUE(printer.waitForClosed(1));
    EXPECT_EQ(printer.connections()[0].bytes, printerManagerHex("1B 40") + payload);
}

TEST(PrinterManager, TheCloseWaitsForThePrinterToTakeTheData) {
    FakeNetworkPrinter printer;
    PrinterManager m = makeManager();
    ASSERT_TRUE(test::await(m.connect(at(printer, TCPPrinterDeviceConnector{}.closePause))));
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(test::await(m.disconnect()));
    EXPECT_GE(t.elapsed(), 1000);
}

TEST(TCPPrinterConnector, SendingWithoutAConnectionFails) {
    TCPPrinterConnector c;
    EXPECT_FALSE(test::await(c.send(QByteArray("x"), std::nullopt)));
    EXPECT_FALSE(test::await(c.disconnect(std::nullopt)));
    // Parameters of another transport are not a TCP connection.
    EXPECT_FALSE(test::await(c.connect(USBPrinterDeviceConnector{})));
}

}  // namespace
}  // namespace pos::printer
