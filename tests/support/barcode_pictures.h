#pragma once
// Pictures of barcodes made with ZXing's writer, for the camera scanner's tests: a QR code or a
// Code 128 symbol of a text, or several side by side, on white with a quiet zone; written to PNG
// files that an image frame source shows.
#include <QImage>
#include <QString>
#include <QStringList>

namespace pos::test {

enum class BarcodeKind { qr, code128 };

QImage barcodePicture(BarcodeKind kind, const QString& text, int width = 320, int height = 0);
// The pictures side by side, 40 px apart, on one white picture.
QImage sideBySide(const QList<QImage>& pictures);
// Writes `picture` as `<folder>/<name>.png` and answers the path (empty when it failed).
QString writePng(const QImage& picture, const QString& folder, const QString& name);

}  // namespace pos::test
