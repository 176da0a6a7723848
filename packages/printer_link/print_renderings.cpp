#include "printer_link/print_renderings.h"

#include "common/core/clock.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/image_utils.h"
#include "generated/s.h"
#include "printer_link/printer_manager.h"
#include "printer_link/tsc_formatter.h"

#include <qrencode.h>
#include <QBuffer>
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QTimer>

#include <memory>

namespace pos::printer {

namespace {
void must(bool sent) {
    if (!sent) throw PrinterSendError("The printer did not take the data");
}

QString& resourceBase() {
    static QString base;
    return base;
}

QString nowText() { return DateTimeUtils::getDate(appClock().now(), std::nullopt, true); }
}  // namespace

QString testPrintTitle(const TestPrintTarget& printer) {
    const QString name = printer.modelName && !printer.modelName->isEmpty() ? *printer.modelName
                         : printer.name && !printer.name->isEmpty()         ? *printer.name
                                                                            : QStringLiteral("...");
    return S::current().testPrint(name);
}

// QR -------------------------------------------------------------------------------------------------

std::optional<PrinterUtils::QrModules> PrinterUtils::qrModules(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1),
                                                         &QRcode_free);
    if (!code || code->width <= 0) return std::nullopt;
    QrModules m;
    m.count = code->width;
    m.modules = QByteArray(reinterpret_cast<const char*>(code->data), qsizetype(m.count) * m.count);
    return m;
}

QImage PrinterUtils::makeQrImage(const QString& text, int size, bool gaps) {
    const std::optional<QrModules> code = qrModules(text);
    if (!code) return {};
    const escpos::ModuleLayout l = escpos::ModuleLayout::of(code->count, size, gaps);
    if (!l.fits()) return {};
    // Square modules (with a small gap unless told not to), centred on a white square.
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int y = 0; y < l.count; ++y)
        for (int x = 0; x < l.count; ++x)
            if (code->modules[y * l.count + x] & 1)
                painter.drawRect(l.offset + x * l.cell, l.offset + y * l.cell, l.cell - l.gap, l.cell - l.gap);
    painter.end();
    return image;
}

QCoro::Task<> PrinterUtils::printQRCode(PrinterManager& manager, QString text) {
    if (text.isEmpty()) co_return;
    std::optional<QrModules> code;
    try {
        code = qrModules(text);
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the QR code could not be made"), std::current_exception());
        co_return;
    }
    const escpos::ModuleLayout layout = escpos::ModuleLayout::of(code ? code->count : 0, kQrDots, true);
    if (!code || !layout.fits()) {
        logger(lcApp()).w(QStringLiteral("[PRINTER] no QR code for a text of %1 characters").arg(text.size()));
        co_return;
    }
    // The raster comes from the modules themselves: the same dots as the picture of the code.
    must(co_await manager.moduleSquare(code->modules, layout));
}

// Pictures -------------------------------------------------------------------------------------------

void PrinterUtils::setImageResourceBase(const QString& base) { resourceBase() = base; }

QCoro::Task<std::optional<QByteArray>> PrinterUtils::loadNetworkImage(QString address) {
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(10000);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    co_await qCoro(reply.get()).waitForFinished();
    if (reply->error() != QNetworkReply::NoError) {
        logger(lcApp()).w(QStringLiteral("[PRINTER] the picture could not be loaded: %1").arg(reply->errorString()));
        co_return std::nullopt;
    }
    QImage image;
    if (!image.loadFromData(reply->readAll())) co_return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) co_return std::nullopt;
    co_return png;
}

QCoro::Task<> PrinterUtils::printImage(PrinterManager& manager, QString address) {
    if (address.trimmed().isEmpty()) co_return;
    std::optional<QByteArray> bytes;
    try {
        if (ImageUtils::isBase64Image(address)) {
            bytes = QByteArray::fromBase64(address.mid(address.indexOf(u',') + 1).toLatin1());
        } else {
            bytes = co_await loadNetworkImage(getImageUrl(address, resourceBase()));
        }
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("[PRINTER] the picture could not be read"), std::current_exception());
        co_return;
    }
    QImage picture;
    if (!bytes || !picture.loadFromData(*bytes)) {
        logger(lcApp()).w(QStringLiteral("[PRINTER] no picture to print"));
        co_return;
    }
    must(co_await manager.image(picture.scaledToWidth(320, Qt::SmoothTransformation)));
}

QCoro::Task<> PrinterQRCodeUtil::printQRCodeBill(PrinterManager& manager, std::optional<QString> imageUrl,
                                                 std::optional<QString> qrText) {
    if (!imageUrl && !qrText) co_return;
    manager.setGlobalThermalPrinterSetting();
    must(co_await manager.setStyles());
    must(co_await manager.text(S::current().paymentQRDescription(), escpos::presets::centered()));
    must(co_await manager.feed(2));
    if (!imageUrl) {
        co_await PrinterUtils::printQRCode(manager, qrText.value_or(QString()));
    } else {
        co_await PrinterUtils::printImage(manager, *imageUrl);
    }
    must(co_await manager.feed(2));
    must(co_await manager.cut());
}

// Test prints ----------------------------------------------------------------------------------------

QCoro::Task<> PrinterTestUtil::printTest(PrinterManager& manager, TestPrintTarget printer) {
    must(co_await manager.text(testPrintTitle(printer)));
    if (printer.isTcp && printer.ip) must(co_await manager.text(S::current().testPrintIp(*printer.ip)));
    must(co_await manager.text(nowText()));
    must(co_await manager.feed(2));
    must(co_await manager.cut());
}

QCoro::Task<> PrinterTestLabelUtil::printTest(PrinterManager& manager, TestPrintTarget printer, int dpi, double labelHeightMm,
                                              double labelWidthMm) {
    const int d = TscUtils::dpiToDotMm(dpi);
    TscDataFormatter tsc;
    tsc.initialPrinter().sizeByMn(labelWidthMm, labelHeightMm).direction().gapByMn().cls();
    tsc.text(testPrintTitle(printer), 2 * d, 2 * d);
    if (printer.isTcp && printer.ip) tsc.text(S::current().testPrintIp(*printer.ip), 2 * d, 6 * d);
    tsc.text(nowText(), 2 * d, 10 * d);
    tsc.print();
    must(co_await manager.send(tsc.build()));
}

}  // namespace pos::printer
