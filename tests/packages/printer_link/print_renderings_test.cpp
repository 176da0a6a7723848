#include "printer_link/print_renderings.h"
#include "printer_link/printer_manager.h"

#include "common/utils/date_time_utils.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_network_printer.h"
#include "support/async_test.h"
#include "support/printer_transcript.h"

#include <gtest/gtest.h>

#include <qrencode.h>
#include <QBuffer>

#include <algorithm>
#include <iterator>

namespace pos::printer {
namespace {

using namespace std::chrono_literals;
using test::FakeNetworkPrinter;

QByteArray printRenderingsHex(const char* spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

// Connects a manager to the printer, runs the rendering, closes, and answers the bytes that arrived.
template <class Render>
QByteArray printed(FakeNetworkPrinter& printer, Render render, escpos::PaperSize paper = escpos::PaperSize::mm80) {
    PrinterManager m(paper, escpos::CapabilityProfile::load());
    TCPPrinterDeviceConnector c;
    c.ip = printer.address();
    c.port = printer.port();
    c.closePause = 50ms;
    EXPECT_TRUE(test::await(m.connect(c)));
    test::await(render(m));
    EXPECT_TRUE(test::await(m.disconnect()));
    EXPECT_TRUE(printer.waitForClosed(int(printer.connections().size())));
    return printer.connections().back().bytes;
}

QString dataAddress(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

TEST(PrintRenderings, ThePaymentQrTicket) {
    FakeNetworkPrinter printer;
    const QString link = QStringLiteral("https://pay.example.com/o/1052?amount=90000");
    const QByteArray got =
        printed(printer, [&](PrinterManager& m) { return PrinterQRCodeUtil::printQRCodeBill(m, std::nullopt, link); });

    // Everything around the picture, byte for byte.
    const QByteArray head = printRenderingsHex("1B 40 1B 61 31 1C 2E 1B 24 00 00 1C 2E") + "Please scan the QR Code to pay!\n" +
                            printRenderingsHex("1B 64 02");
    const QByteArray tail = printRenderingsHex("1B 64 02 0A 0A 0A 0A 0A 1D 56 30");
    ASSERT_EQ(got.left(head.size()), head);
    ASSERT_EQ(got.right(tail.size()), tail);
    // A 240-dot picture: 11 strips (the last one blank), centred already.
    const QByteArray picture = got.mid(head.size(), got.size() - head.size() - tail.size());
    EXPECT_EQ(picture.size(), 2 + 3 + 11 * (5 + 3 * 240 + 1) + 2);
    EXPECT_EQ(picture.left(5), printRenderingsHex("1C 2E 1B 33 10"));

    // The printed dots are the code's modules: compare the centre of every module.
    const auto t = test::decodeEscpos(got);
    std::vector<std::vector<bool>> dots;
    for (const auto& l : t.printed)
        if (l.rasterWidth == 240) dots.insert(dots.end(), l.dots.begin(), l.dots.end());
    ASSERT_EQ(dots.size(), 11u * 24u);
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(link.toUtf8().constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1), &QRcode_free);
    ASSERT_TRUE(code);
    const int n = code->width;
    const int cell = 240 / n;
    const int offset = (240 - cell * n) / 2;
    int dark = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const bool module = code->data[y * n + x] & 1;
            dark += module;
            ASSERT_EQ(dots[size_t(offset + y * cell + cell / 2 - 1)][size_t(offset + x * cell + cell / 2 - 1)], module)
                << x << "," << y;
        }
    EXPECT_GT(dark, n);  // a real code, not a blank square
    // Rastered from the modules, the bytes are those of the code's picture.
    escpos::Generator painted(escpos::PaperSize::mm80, escpos::CapabilityProfile::load());
    painted.setStyles(escpos::presets::centered());
    EXPECT_EQ(picture, painted.image(PrinterUtils::makeQrImage(link)));
    test::saveReceiptPng(got, QStringLiteral("payment_qr"));
}

TEST(PrintRenderings, AReadyImageWinsOverTheQrText) {
    QImage image(640, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    FakeNetworkPrinter printer;
    const QByteArray got = printed(printer, [&](PrinterManager& m) {
        return PrinterQRCodeUtil::printQRCodeBill(m, dataAddress(image), QStringLiteral("https://pay.example.com/x"));
    });
    const auto t = test::decodeEscpos(got);
    // 640 x 100 scaled to 320 x 50: three strips of 320 dots, no 240-dot code.
    EXPECT_EQ(t.rasterStrips, 3);
    EXPECT_EQ(t.lines.filter(QStringLiteral("<raster 320x24>")).size(), 3);
    EXPECT_EQ(t.cuts, 1);
}

TEST(PrintRenderings, NoImageAndNoTextPrintNothing) {
    FakeNetworkPrinter printer;
    const QByteArray got =
        printed(printer, [](PrinterManager& m) { return PrinterQRCodeUtil::printQRCodeBill(m, std::nullopt, std::nullopt); });
    EXPECT_EQ(got, printRenderingsHex("1B 40"));
}

struct ImageCase {
    int width;
    int height;
    int strips;
};
class PrintImage : public ::testing::TestWithParam<ImageCase> {};
TEST_P(PrintImage, PicturesPrintThreeHundredTwentyDotsWide) {
    QImage image(GetParam().width, GetParam().height, QImage::Format_ARGB32);
    image.fill(Qt::black);
    FakeNetworkPrinter printer;
    const QByteArray got = printed(printer, [&](PrinterManager& m) { return PrinterUtils::printImage(m, dataAddress(image)); });
    const auto t = test::decodeEscpos(got);
    EXPECT_EQ(t.lines.filter(QStringLiteral("<raster 320x24>")).size(), GetParam().strips);
    EXPECT_EQ(t.rasterStrips, GetParam().strips);
}
INSTANTIATE_TEST_SUITE_P(Sizes, PrintImage,
                         ::testing::Values(ImageCase{640, 96, 3}, ImageCase{100, 30, 5}, ImageCase{320, 23, 1}));

TEST(PrintRenderings, BrokenOrBlankAddressesPrintNothing) {
    FakeNetworkPrinter printer;
    const QByteArray got = printed(printer, [](PrinterManager& m) -> QCoro::Task<> {
        co_await PrinterUtils::printImage(m, QStringLiteral("  "));
        co_await PrinterUtils::printImage(m, QStringLiteral("data:image/png;base64,bm90IGEgcGljdHVyZQ=="));
        co_await PrinterUtils::printQRCode(m, QString());
    });
    EXPECT_EQ(got, printRenderingsHex("1B 40"));
}

TEST(PrintRenderings, QrCodesAreMadeInMemory) {
    const QImage qr = PrinterUtils::makeQrImage(QStringLiteral("https://pay.example.com/o/1"));
    EXPECT_EQ(qr.size(), QSize(240, 240));
    EXPECT_TRUE(PrinterUtils::makeQrImage(QString()).isNull());
    // Too long for any code at level L.
    EXPECT_TRUE(PrinterUtils::makeQrImage(QString(8000, u'x')).isNull());
}

// A code rastered from its modules gives the bytes of its picture drawn and rastered, whatever
// the text (so the version), the size (so the cell and the centring) and the gaps.
struct QrRasterCase {
    const char* name;
    const char* text;
    int size;
    bool gaps;
};
class QrRaster : public ::testing::TestWithParam<QrRasterCase> {};

TEST_P(QrRaster, TheModulesGiveThePicturesBytes) {
    const QString text = QString::fromUtf8(GetParam().text);
    const std::optional<PrinterUtils::QrModules> code = PrinterUtils::qrModules(text);
    ASSERT_TRUE(code);
    const escpos::ModuleLayout layout = escpos::ModuleLayout::of(code->count, GetParam().size, GetParam().gaps);
    ASSERT_TRUE(layout.fits());
    const QImage picture = PrinterUtils::makeQrImage(text, GetParam().size, GetParam().gaps);
    ASSERT_FALSE(picture.isNull());
    escpos::Generator painted(escpos::PaperSize::mm80, escpos::CapabilityProfile::load());
    escpos::Generator direct(escpos::PaperSize::mm80, escpos::CapabilityProfile::load());
    // From a style other than the centred one, so that the style commands before it count too.
    for (escpos::Generator* g : {&painted, &direct}) g->text(QStringLiteral("x"), escpos::presets::title());
    const QByteArray want = painted.image(picture);
    const QByteArray got =
        direct.moduleSquare(reinterpret_cast<const unsigned char*>(code->modules.constData()), code->modules.size(), layout);
    EXPECT_EQ(got.size(), want.size());
    EXPECT_TRUE(got == want) << "first difference at byte "
                             << std::distance(got.begin(), std::mismatch(got.begin(), got.end(), want.begin(), want.end()).first);
    EXPECT_TRUE(direct.currentStyles() == painted.currentStyles());
}
INSTANTIATE_TEST_SUITE_P(
    Codes, QrRaster,
    ::testing::Values(QrRasterCase{"ShortLinkWithGaps", "https://pay.example.com/o/1", 240, true},
                      QrRasterCase{"PaymentLinkWithGaps", "https://pay.example.com/o/1052?amount=90000&shop=shop-hcm&ref=7f3a9c",
                                   240, true},
                      QrRasterCase{"VietnameseTextWithGaps", "Cà Phê Sương Sớm – Quận 1 · Bàn 12 · 4.050.000đ", 240, true},
                      QrRasterCase{"LabelWithoutGaps", "INGR-2026-12-18-0042", 160, false},
                      QrRasterCase{"CellTooSmallForAGap", "https://pay.example.com/o/1052?amount=90000", 100, true},
                      QrRasterCase{"OddSizeCentredUnevenly", "https://pay.example.com/o/1", 251, true},
                      QrRasterCase{"FullPaperWidth", "https://pay.example.com/o/1052", 576, true},
                      QrRasterCase{"OneDotModules", "https://pay.example.com/o/1052?amount=90000&shop=shop-hcm", 37, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintRenderings, ModulesThatDoNotFitAreRefused) {
    const std::optional<PrinterUtils::QrModules> code = PrinterUtils::qrModules(QStringLiteral("https://pay.example.com/o/1"));
    ASSERT_TRUE(code);
    escpos::Generator g(escpos::PaperSize::mm80, escpos::CapabilityProfile::load());
    const auto* modules = reinterpret_cast<const unsigned char*>(code->modules.constData());
    EXPECT_THROW(g.moduleSquare(modules, code->modules.size(), escpos::ModuleLayout::of(code->count, code->count - 1, true)),
                 std::invalid_argument);
    EXPECT_THROW(g.moduleSquare(modules, code->modules.size() - 1, escpos::ModuleLayout::of(code->count, 240, true)),
                 std::invalid_argument);
    EXPECT_FALSE(PrinterUtils::qrModules(QString()));
    EXPECT_FALSE(PrinterUtils::qrModules(QString(8000, u'x')));
}

struct TestPrintCase {
    const char* name;
    TestPrintTarget target;
    QStringList lines;  // before the time line
};
class ReceiptTestPrint : public ::testing::TestWithParam<TestPrintCase> {};
TEST_P(ReceiptTestPrint, SaysWhichPrinterItIs) {
    test::ScopedFakeClock clock(DateTime::local(2024, 3, 1, 9, 5));
    FakeNetworkPrinter printer;
    const QByteArray got = printed(printer, [&](PrinterManager& m) { return PrinterTestUtil::printTest(m, GetParam().target); });
    QStringList want;
    for (int i = 0; i < GetParam().lines.size(); ++i)
        want.push_back((i == 0 ? QStringLiteral("<init><x 0><end>") : QStringLiteral("<x 0><end>")) + GetParam().lines[i]);
    want.push_back(QStringLiteral("<x 0><end>") + DateTimeUtils::getDate(clock->now(), std::nullopt, true));
    want << "<feed 2>"
         << ""
         << ""
         << ""
         << ""
         << "<cut>";
    EXPECT_EQ(test::decodeEscpos(got).lines, want) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(
    Printers, ReceiptTestPrint,
    ::testing::Values(
        TestPrintCase{
            "model and address", {"TM-T82", "Bar", true, "192.168.1.20"}, {"Test Print for TM-T82", "IP: 192.168.1.20"}},
        TestPrintCase{"name, network without address", {std::nullopt, "Kitchen", true, std::nullopt}, {"Test Print for Kitchen"}},
        TestPrintCase{"usb never shows an address", {std::nullopt, "Bar", false, "10.0.0.1"}, {"Test Print for Bar"}},
        TestPrintCase{"nothing known", {std::nullopt, std::nullopt, true, std::nullopt}, {"Test Print for ..."}}));

TEST(PrintRenderings, TheLabelTestPrintByteForByte) {
    test::ScopedFakeClock clock(DateTime::local(2024, 3, 1, 9, 5));
    FakeNetworkPrinter printer;
    const TestPrintTarget target{"TSC TE200", "Labels", true, "192.168.1.30"};
    const QByteArray got =
        printed(printer, [&](PrinterManager& m) { return PrinterTestLabelUtil::printTest(m, target, 300, 30, 40); });
    const QByteArray time = DateTimeUtils::getDate(clock->now(), std::nullopt, true).toLatin1();
    const QByteArray want = printRenderingsHex("1B 40") +
                            "INITIALPRINTER \r\nSIZE 40.0 mm,30.0 mm \r\nDIRECTION 1.0 \r\nGAP 3.0 mm,0.0 mm \r\nCLS \r\n"
                            "TEXT 24,24,\"2\",0,1,1,\"Test Print for TSC TE200\" \r\n"
                            "TEXT 24,72,\"2\",0,1,1,\"IP: 192.168.1.30\" \r\n"
                            "TEXT 24,120,\"2\",0,1,1,\"" +
                            time +
                            "\" \r\n"
                            "PRINT 1 \r\n";
    EXPECT_EQ(got, want);
    EXPECT_EQ(test::decodeTsc(got.mid(2)).size(), 9);
    EXPECT_FALSE(got.contains("CUT"));
}

TEST(PrintRenderings, ARenderingStopsAtTheFirstSendThePrinterRefuses) {
    FakeNetworkPrinter printer;
    printer.dropAfter(2);  // takes the reset only
    PrinterManager m(escpos::PaperSize::mm80, escpos::CapabilityProfile::load());
    TCPPrinterDeviceConnector c;
    c.ip = printer.address();
    c.port = printer.port();
    c.closePause = 50ms;
    ASSERT_TRUE(test::await(m.connect(c)));
    ASSERT_TRUE(printer.waitForClosed(1));
    test::spin(50);
    EXPECT_THROW(test::await(PrinterTestUtil::printTest(m, TestPrintTarget{"X", {}, false, {}})), PrinterSendError);
    EXPECT_FALSE(test::await(m.disconnect()));
    EXPECT_EQ(printer.connections()[0].bytes, printRenderingsHex("1B 40"));
}

}  // namespace
}  // namespace pos::printer
