#include "presentation/widgets/qr_code/qr_code_item.h"

#include <qrencode.h>
#include <QPainter>

namespace pos {

QrCodeItem::QrCodeItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void QrCodeItem::setText(const QString& t) {
    if (t == text_) return;
    text_ = t;
    size_ = 0;
    cells_.clear();
    if (!t.isEmpty()) {
        const QByteArray utf8 = t.toUtf8();
        if (QRcode* code = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M)) {
            size_ = code->width;
            cells_.resize(size_t(size_ * size_));
            for (int i = 0; i < size_ * size_; ++i) cells_[size_t(i)] = (code->data[i] & 1) != 0;
            QRcode_free(code);
        }
    }
    update();
    Q_EMIT textChanged();
}

void QrCodeItem::paint(QPainter* painter) {
    painter->fillRect(boundingRect(), Qt::white);
    if (size_ <= 0) return;
    const int quiet = 2;
    const qreal side = qMin(width(), height());
    const qreal cell = side / qreal(size_ + 2 * quiet);
    const qreal ox = (width() - side) / 2 + quiet * cell;
    const qreal oy = (height() - side) / 2 + quiet * cell;
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x)
            if (cells_[size_t(y * size_ + x)]) painter->drawRect(QRectF(ox + x * cell, oy + y * cell, cell + 0.5, cell + 0.5));
}

}  // namespace pos
