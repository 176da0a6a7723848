#include "presentation/features/payment/signature_pad.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

namespace pos {

namespace {
constexpr qreal kPenWidth = 3.0;
}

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

void SignaturePad::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(penColor_, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& stroke : strokes_) {
        if (stroke.size() == 1) {
            painter->drawPoint(stroke.front());
            continue;
        }
        QPainterPath path(stroke.front());
        for (size_t i = 1; i < stroke.size(); ++i) path.lineTo(stroke[i]);
        painter->drawPath(path);
    }
}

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

QImage SignaturePad::render(QSize size) const {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(penColor_, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& stroke : strokes_) {
        if (stroke.size() == 1) {
            p.drawPoint(stroke.front());
            continue;
        }
        QPainterPath path(stroke.front());
        for (size_t i = 1; i < stroke.size(); ++i) path.lineTo(stroke[i]);
        p.drawPath(path);
    }
    return image;
}

QString SignaturePad::toBase64Png() const {
    if (strokes_.empty()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    render(QSize(int(width()), int(height()))).save(&buffer, "PNG");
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
