#pragma once
// One print connection to one printer: picks the transport, opens it, puts the printer in its
// initial state, builds ESC/POS bytes with its own generator (or passes ready bytes through)
// and sends them in call order.
//
// Once a send has failed, the connection is spoiled: every later operation answers false and
// sends nothing, so a job never goes on printing after a gap in the middle of a ticket.
#include "escpos_generator/generator.h"
#include "printer_link/printer_connection.h"

#include <memory>

class QImage;

namespace pos::printer {

class PrinterManager {
public:
    PrinterManager(escpos::PaperSize paperSize, escpos::CapabilityProfile profile);
    ~PrinterManager();

    QCoro::Task<bool> connect(PrinterDeviceConnector params);
    QCoro::Task<bool> disconnect();
    // Ready bytes (TSC label commands) unchanged.
    QCoro::Task<bool> send(QByteArray bytes);

    QCoro::Task<bool> text(QString text, escpos::PosStyles styles = escpos::presets::defaultStyle());
    QCoro::Task<bool> textAsRow(QString ch = QStringLiteral(" "), QString start = {}, QString end = {});
    // One line as text() sends it when its letters are plain ASCII, else drawn as a picture of the
    // line in its style (see text_picture.h), so accented letters print as they were typed; an
    // impact printer or the built-in one, which take no pictures, get the text.
    QCoro::Task<bool> line(QString text, escpos::PosStyles styles = escpos::presets::defaultStyle());
    // textAsRow(" ", start, end) the same way.
    QCoro::Task<bool> lineRow(QString start, QString end);
    QCoro::Task<bool> rawBytes(QByteArray bytes);
    QCoro::Task<bool> setStyles();  // the centred preset
    QCoro::Task<bool> reset();
    QCoro::Task<bool> feed(int n);
    QCoro::Task<bool> cut();
    QCoro::Task<bool> drawer();
    // A raster picture; the built-in printer takes none (false).
    QCoro::Task<bool> image(QImage picture);
    // A square of modules (a QR code's, see escpos::Generator::moduleSquare), rastered from the
    // modules; the built-in printer takes none (false).
    QCoro::Task<bool> moduleSquare(QByteArray modules, escpos::ModuleLayout layout);

    void setEnableBigFont(bool on) { generator_.bigFont = on; }
    void setFontMode() { generator_.fontMode = true; }
    void setSupportColor() { generator_.supportColor = true; }
    void setMaxCharsPerLine() { generator_.maxCharsPerLine = 40; }
    void setGlobalThermalPrinterSetting();

    const escpos::Generator& generator() const { return generator_; }
    escpos::PaperSize paperSize() const { return generator_.paperSize(); }
    bool isConnected() const { return connector_ != nullptr && connected_; }
    // A send failed on this connection (the job must not go on).
    bool sendFailed() const { return sendFailed_; }

    // TCP results followed by USB results, both discoveries at once.
    static QCoro::Task<std::vector<DeviceInfoModel>> discovers();

private:
    QCoro::Task<bool> sendBuilt(QByteArray bytes);
    bool drawsPictures() const;

    escpos::Generator generator_;
    std::unique_ptr<PrinterConnector> connector_;
    std::optional<USBPrinterDeviceConnector> usb_;
    bool builtIn_ = false;
    bool connected_ = false;
    bool sendFailed_ = false;
};

}  // namespace pos::printer
