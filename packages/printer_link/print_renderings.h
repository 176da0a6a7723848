#pragma once
// The small renderings on a connected printer manager: the payment QR ticket, QR codes and
// pictures, and the receipt and label test prints of the printer setup.
//
// A send the printer does not take ends the rendering with PrinterSendError: nothing more is
// sent on that connection, and the job reports the printer as offline.
#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QString>
#include <optional>
#include <stdexcept>

namespace pos::printer {

class PrinterManager;

struct PrinterSendError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a test print says about its printer (from the stored printer record).
struct TestPrintTarget {
    std::optional<QString> modelName;
    std::optional<QString> name;
    bool isTcp = false;
    std::optional<QString> ip;
};

namespace PrinterQRCodeUtil {
// The payment QR ticket: the ready image when there is one, else a QR code of the text;
// nothing at all when both are absent.
QCoro::Task<> printQRCodeBill(PrinterManager& manager, std::optional<QString> imageUrl, std::optional<QString> qrText);
}  // namespace PrinterQRCodeUtil

namespace PrinterUtils {
// The dots across a printed QR code.
inline constexpr int kQrDots = 240;
// A QR code's modules: count x count bytes, row after row, bit 0 set where the module is dark.
struct QrModules {
    QByteArray modules;
    int count = 0;
};
// The code of the text (8-bit mode, lowest correction level, the smallest version that holds
// it); none for an empty text or one too long for a code.
std::optional<QrModules> qrModules(const QString& text);
// A QR code of the text as a 240 x 240 picture, made in memory; a null image for an empty text
// or one too long for a code.
QImage makeQrImage(const QString& text, int size = kQrDots, bool gaps = true);
// The code printed at 240 dots with gaps between its modules, its raster made from the modules.
QCoro::Task<> printQRCode(PrinterManager& manager, QString text);
// A data address ("data:image/png;base64,…") or a network address, 320 dots wide.
QCoro::Task<> printImage(PrinterManager& manager, QString address);
// Where relative image addresses live (the configured resource address).
void setImageResourceBase(const QString& base);
// PNG bytes of the picture at the address, none when it cannot be loaded in time.
QCoro::Task<std::optional<QByteArray>> loadNetworkImage(QString address);
}  // namespace PrinterUtils

namespace PrinterTestUtil {
QCoro::Task<> printTest(PrinterManager& manager, TestPrintTarget printer);
}

namespace PrinterTestLabelUtil {
QCoro::Task<> printTest(PrinterManager& manager, TestPrintTarget printer, int dpi, double labelHeightMm, double labelWidthMm);
}

// "Test Print for " + model name, else name, else "...".
QString testPrintTitle(const TestPrintTarget& printer);

}  // namespace pos::printer
