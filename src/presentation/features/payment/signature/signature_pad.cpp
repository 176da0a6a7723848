#include "presentation/features/payment/signature/signature_pad.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pos {

SignaturePad::SignaturePad(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAntialiasing(true);
}

void SignaturePad::setPenColor(const QColor& c) {
    if (c == penColor_) return;
    penColor_ = c;
    update();
    Q_EMIT changed();
}

void SignaturePad::drawStrokes(QPainter& p, const QColor& color) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& stroke : strokes_) {
        if (stroke.size() == 1) {
            p.drawPoint(stroke.front());
            continue;
        }
        QPainterPath path(stroke.front());
        for (size_t i = 1; i < stroke.size(); ++i) path.lineTo(stroke[i]);
        p.drawPath(path);
    }
}

void SignaturePad::paint(QPainter* painter) { drawStrokes(*painter, penColor_); }

void SignaturePad::undo() {
    if (strokes_.empty()) return;
    strokes_.pop_back();
    drawing_ = false;
    update();
    Q_EMIT changed();
}

void SignaturePad::clear() {
    if (strokes_.empty()) return;
    strokes_.clear();
    drawing_ = false;
    update();
    Q_EMIT changed();
}

QImage SignaturePad::toImage() const {
    if (strokes_.empty()) return {};
    qreal left = strokes_.front().front().x(), right = left;
    qreal top = strokes_.front().front().y(), bottom = top;
    for (const auto& stroke : strokes_)
        for (const QPointF& p : stroke) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
    const QSize size(int(std::ceil(right - left + 2 * kPenWidth)), int(std::ceil(bottom - top + 2 * kPenWidth)));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.translate(kPenWidth - left, kPenWidth - top);
    drawStrokes(p, Qt::black);
    p.end();
    return image;
}

QString SignaturePad::toBase64Png() const {
    const QImage image = toImage();
    if (image.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return QString::fromLatin1(bytes.toBase64());
}

void SignaturePad::addStroke(std::vector<QPointF> points) {
    if (points.empty()) return;
    strokes_.push_back(std::move(points));
    update();
    Q_EMIT changed();
}

void SignaturePad::begin(QPointF p) {
    drawing_ = true;
    strokes_.push_back({p});
    update();
    Q_EMIT changed();
}

void SignaturePad::extend(QPointF p) {
    if (!drawing_ || strokes_.empty()) return;
    strokes_.back().push_back(p);
    update();
}

void SignaturePad::mousePressEvent(QMouseEvent* e) {
    begin(e->position());
    e->accept();
}
void SignaturePad::mouseMoveEvent(QMouseEvent* e) { extend(e->position()); }
void SignaturePad::mouseReleaseEvent(QMouseEvent* e) {
    extend(e->position());
    drawing_ = false;
}

void SignaturePad::touchEvent(QTouchEvent* e) {
    if (e->points().isEmpty()) return;
    const QPointF p = e->points().first().position();
    switch (e->type()) {
    case QEvent::TouchBegin: begin(p); break;
    case QEvent::TouchUpdate: extend(p); break;
    default:
        extend(p);
        drawing_ = false;
        break;
    }
    e->accept();
}

}  // namespace pos
