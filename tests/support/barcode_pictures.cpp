#include "support/barcode_pictures.h"

#include <QDir>
#include <QPainter>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <algorithm>

namespace pos::test {

QImage barcodePicture(BarcodeKind kind, const QString& text, int width, int height) {
    const bool qr = kind == BarcodeKind::qr;
    const int w = width;
    const int h = height > 0 ? height : (qr ? width : width / 3);
    ZXing::MultiFormatWriter writer(qr ? ZXing::BarcodeFormat::QRCode : ZXing::BarcodeFormat::Code128);
    writer.setMargin(qr ? 4 : 20);
    const ZXing::BitMatrix bits = writer.encode(text.toStdString(), w, h);
    QImage picture(bits.width(), bits.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < bits.height(); ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < bits.width(); ++x) line[x] = bits.get(x, y) ? 0 : 255;
    }
    return picture;
}

QImage sideBySide(const QList<QImage>& pictures) {
    int width = 40, height = 0;
    for (const QImage& p : pictures) {
        width += p.width() + 40;
        height = std::max(height, p.height());
    }
    QImage joined(width, height + 80, QImage::Format_RGB32);
    joined.fill(Qt::white);
    QPainter painter(&joined);
    int x = 40;
    for (const QImage& p : pictures) {
        painter.drawImage(x, 40 + (height - p.height()) / 2, p);
        x += p.width() + 40;
    }
    return joined;
}

QString writePng(const QImage& picture, const QString& folder, const QString& name) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    return picture.save(path, "PNG") ? path : QString();
}

}  // namespace pos::test
