#include "printer_link/printer_manager.h"

#include "common/utils/string_utils.h"
#include "escpos_generator/text_encoding.h"
#include "printer_link/connectors.h"
#include "printer_link/text_picture.h"

#include <QBuffer>
#include <QImage>
#include <utility>

namespace pos::printer {

PrinterManager::PrinterManager(escpos::PaperSize paperSize, escpos::CapabilityProfile profile)
    : generator_(paperSize, std::move(profile), 5) {
    generator_.supportColor = false;
    generator_.fontMode = false;
    generator_.bigFont = true;
}

PrinterManager::~PrinterManager() = default;

QCoro::Task<bool> PrinterManager::connect(PrinterDeviceConnector params) {
    if (std::holds_alternative<USBPrinterDeviceConnector>(params)) {
        usb_ = std::get<USBPrinterDeviceConnector>(params);
        connector_ = std::make_unique<USBPrinterConnector>();
        builtIn_ = false;
    } else if (std::holds_alternative<SunmiPrinterDeviceConnector>(params)) {
        usb_.reset();
        connector_ = std::make_unique<SunmiPrinterConnector>();
        builtIn_ = true;
    } else {
        usb_.reset();
        connector_ = std::make_unique<TCPPrinterConnector>();
        builtIn_ = false;
    }
    sendFailed_ = false;
    connected_ = co_await connector_->connect(std::move(params));
    if (connected_) co_await sendBuilt(generator_.reset());
    co_return std::as_const(connected_);
}

QCoro::Task<bool> PrinterManager::disconnect() {
    if (!connector_) co_return false;
    const bool ok = co_await connector_->disconnect(usb_);
    connected_ = false;
    co_return ok && !sendFailed_;
}

QCoro::Task<bool> PrinterManager::sendBuilt(QByteArray bytes) {
    if (!connector_ || !connected_ || sendFailed_) co_return false;
    const bool ok = co_await connector_->send(std::move(bytes), usb_);
    if (!ok) sendFailed_ = true;
    co_return ok;
}

QCoro::Task<bool> PrinterManager::send(QByteArray bytes) { return sendBuilt(std::move(bytes)); }

QCoro::Task<bool> PrinterManager::text(QString text, escpos::PosStyles styles) {
    // Trailing white space goes; built before the send, so the remembered style follows call order.
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    QByteArray bytes = generator_.text(removeDiacritics(text), styles);
    return sendBuilt(std::move(bytes));
}

QCoro::Task<bool> PrinterManager::textAsRow(QString ch, QString start, QString end) {
    QByteArray bytes = generator_.textAsRow(removeDiacritics(ch), removeDiacritics(start), removeDiacritics(end));
    return sendBuilt(std::move(bytes));
}

bool PrinterManager::drawsPictures() const { return !builtIn_ && !generator_.fontMode; }

QCoro::Task<bool> PrinterManager::line(QString text, escpos::PosStyles styles) {
    if (!drawsPictures() || !TextPicture::needsPicture(text)) return this->text(std::move(text), styles);
    // The picture goes where the line would: the style the printer is left in stays the
    // generator's own, so the next line sends what it needs.
    QByteArray bytes = generator_.image(TextPicture::line(text, styles, generator_.paperSize(), generator_.bigFont));
    return sendBuilt(std::move(bytes));
}

QCoro::Task<bool> PrinterManager::lineRow(QString start, QString end) {
    if (!drawsPictures() || (!TextPicture::needsPicture(start) && !TextPicture::needsPicture(end)))
        return textAsRow(QStringLiteral(" "), std::move(start), std::move(end));
    QByteArray bytes = generator_.image(TextPicture::row(start, end, generator_.paperSize()));
    return sendBuilt(std::move(bytes));
}

QCoro::Task<bool> PrinterManager::rawBytes(QByteArray bytes) { return sendBuilt(generator_.rawBytes(bytes)); }
QCoro::Task<bool> PrinterManager::setStyles() { return sendBuilt(generator_.setStyles(escpos::presets::centered())); }
QCoro::Task<bool> PrinterManager::reset() { return sendBuilt(generator_.reset()); }
QCoro::Task<bool> PrinterManager::feed(int n) { return sendBuilt(generator_.feed(n)); }
QCoro::Task<bool> PrinterManager::cut() { return sendBuilt(generator_.cut()); }
QCoro::Task<bool> PrinterManager::drawer() { return sendBuilt(generator_.drawer()); }

QCoro::Task<bool> PrinterManager::image(QImage picture) {
    if (builtIn_) co_return false;
    QByteArray bytes = generator_.image(picture);
    co_return co_await sendBuilt(std::move(bytes));
}

QCoro::Task<bool> PrinterManager::moduleSquare(QByteArray modules, escpos::ModuleLayout layout) {
    if (builtIn_) co_return false;
    QByteArray bytes =
        generator_.moduleSquare(reinterpret_cast<const unsigned char*>(modules.constData()), modules.size(), layout);
    co_return co_await sendBuilt(std::move(bytes));
}

void PrinterManager::setGlobalThermalPrinterSetting() {
    generator_.supportColor = false;
    generator_.maxCharsPerLine.reset();
    generator_.fontMode = false;
    generator_.bigFont = true;
}

QCoro::Task<std::vector<DeviceInfoModel>> PrinterManager::discovers() {
    TCPPrinterConnector tcp;
    USBPrinterConnector usb;
    auto tcpTask = tcp.discoverPrinters();
    auto usbTask = usb.discoverPrinters();
    std::vector<DeviceInfoModel> found = co_await tcpTask;
    const std::vector<DeviceInfoModel> usbFound = co_await usbTask;
    found.insert(found.end(), usbFound.begin(), usbFound.end());
    co_return found;
}

}  // namespace pos::printer
